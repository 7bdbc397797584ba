// The global timer page's canonical order of both lists and its two whole-table checks.
#include "app/ui/pages/config/CVARDOGlobalTimerPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <algorithm>

namespace {

constexpr LCID kGtsGerman = 1031;

bool GtsInTimerRange(long timerId) {
    return timerId >= CVARDOGlobalTimer::kFirstTimerId && timerId <= CVARDOGlobalTimer::kLastTimerId;
}

} // namespace

int CVARDOGlobalTimerPropPage::CompareWeekValueConfigTime(const CVARDOWeekTimerValueConfig* a,
                                                          const CVARDOWeekTimerValueConfig* b) {
    const DATE left = a->GetTime().GetDATE(), right = b->GetTime().GetDATE();
    return left < right ? -1 : (left > right ? 1 : 0);
}

int CVARDOGlobalTimerPropPage::CompareDayValueConfigDate(const CVARDODayTimerValueConfig* a,
                                                         const CVARDODayTimerValueConfig* b) {
    const DATE left = a->GetDate().GetDATE(), right = b->GetDate().GetDATE();
    return left < right ? -1 : (left > right ? 1 : 0);
}

BOOL CVARDOGlobalTimerPropPage::SortingAllValueConfigs() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::SortingAllValueConfigs", FALSE, [&]() -> BOOL {
        if (!SortingAllWeekValueConfigPerIdAndTime()) {
            vardo::LogFailure(
                "CVARDOGlobalTimerPropPage::SortingAllValueConfigs - Failed to sorting all week items per "
                "id and time");
            return FALSE;
        }
        if (!SortingAllDayValueConfigPerTime()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::SortingAllValueConfigs - Failed to sorting all day items per "
                              "time");
            return FALSE;
        }
        return TRUE;
    });
}

bool CVARDOGlobalTimerPropPage::NumberWeekLines() {
    const auto byTime = [](const CVARDOWeekTimerValueConfig* a, const CVARDOWeekTimerValueConfig* b) {
        return CompareWeekValueConfigTime(a, b) < 0;
    };
    int number = 0;
    std::vector<CVARDOWeekTimerValueConfig*> lines;
    for (long timerId = CVARDOGlobalTimer::kFirstTimerId; timerId <= CVARDOGlobalTimer::kLastTimerId; ++timerId) {
        if (!GetAllWeekValueConfigsWithTimerId(timerId, lines)) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::SortingAllWeekValueConfigPerIdAndTime - Failed to get all "
                              "week items with timer ID: " +
                              IndexText(static_cast<int>(timerId)));
            return false;
        }
        std::stable_sort(lines.begin(), lines.end(), byTime);
        for (CVARDOWeekTimerValueConfig* line : lines)
            line->SetIndex(IndexText(++number));
    }
    // Lines of other timer ids (from a device or a file) follow, by timer id and time: left with
    // their old numbers they would share an INDEX with a line of the range.
    lines.clear();
    for (const auto& [id, line] : m_weekMap)
        if (!GtsInTimerRange(line->GetTimerId()))
            lines.push_back(line.get());
    std::stable_sort(lines.begin(), lines.end(), [&](const auto* a, const auto* b) {
        return a->GetTimerId() != b->GetTimerId() ? a->GetTimerId() < b->GetTimerId() : byTime(a, b);
    });
    for (CVARDOWeekTimerValueConfig* line : lines)
        line->SetIndex(IndexText(++number));
    return true;
}

template <class Line>
bool CVARDOGlobalTimerPropPage::RewriteRows(CTroviListX& grid, const char* where,
                                            Line* (CVARDOGlobalTimerPropPage::*find)(const CString&) const,
                                            BOOL (CVARDOGlobalTimerPropPage::*rewrite)(IDispatch*, const Line*)) {
    const long count = grid.GetRowCount();
    for (long position = 0; position < count; ++position) {
        CTroviListXRow row(grid.GetRow(position));
        if (!row.IsValid()) {
            vardo::LogFailure(CString(where) + " - Failed to get row");
            return false;
        }
        const CString index = IndexText(static_cast<int>(position + 1));
        const Line* line = (this->*find)(index);
        if (line == nullptr) {
            vardo::LogFailure(CString(where) + " - Failed to get week config value with index: " + index);
            return false;
        }
        if (!(this->*rewrite)(row.Get(), line)) {
            vardo::LogFailure(CString(where) + " - Failed to update row with value config");
            return false;
        }
    }
    return true;
}

BOOL CVARDOGlobalTimerPropPage::SortingAllWeekValueConfigPerIdAndTime() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::SortingAllWeekValueConfigPerIdAndTime", FALSE, [&]() -> BOOL {
        return NumberWeekLines() &&
               RewriteRows(m_weekList, "CVARDOGlobalTimerPropPage::SortingAllWeekValueConfigPerIdAndTime",
                           &CVARDOGlobalTimerPropPage::GetWeekValueConfigWithIndex,
                           &CVARDOGlobalTimerPropPage::UpdateWeekRowEntryWithValueConfig);
    });
}

BOOL CVARDOGlobalTimerPropPage::SortingAllDayValueConfigPerTime() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::SortingAllDayValueConfigPerTime", FALSE, [&]() -> BOOL {
        std::vector<CVARDODayTimerValueConfig*> lines;
        if (!GetAllDayValueConfigs(lines)) {
            vardo::LogFailure(
                "CVARDOGlobalTimerPropPage::SortingAllDayValueConfigPerTime - Failed to get all day items ");
            return FALSE;
        }
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto* a, const auto* b) { return CompareDayValueConfigDate(a, b) < 0; });
        int number = 0;
        for (CVARDODayTimerValueConfig* line : lines)
            line->SetIndex(IndexText(++number));
        return RewriteRows(m_dayList, "CVARDOGlobalTimerPropPage::SortingAllDayValueConfigPerTime",
                           &CVARDOGlobalTimerPropPage::GetDayValueConfigWithIndex,
                           &CVARDOGlobalTimerPropPage::UpdateDayRowEntryWithValueConfig);
    });
}

BOOL CVARDOGlobalTimerPropPage::CheckAllWeekValueConfigsWithSameTimerIdForSameTime() {
    // A check that cannot look reports a conflict: the table must not go out unchecked.
    return vardo::Guarded(
        "CVARDOGlobalTimerPropPage::CheckAllWeekValueConfigsWithSameTimerIdForSameTime", TRUE, [&]() -> BOOL {
            std::vector<CVARDOWeekTimerValueConfig*> lines;
            for (long timerId = CVARDOGlobalTimer::kFirstTimerId; timerId <= CVARDOGlobalTimer::kLastTimerId;
                 ++timerId) {
                if (!GetAllWeekValueConfigsWithTimerId(timerId, lines)) {
                    vardo::LogFailure("CVARDOGlobalTimerPropPage::"
                                      "CheckAllWeekValueConfigsWithSameTimerIdForSameTime - Failed to "
                                      "get all week items with timer ID: " +
                                      IndexText(static_cast<int>(timerId)));
                    return TRUE;
                }
                for (const CVARDOWeekTimerValueConfig* line : lines) {
                    if (GetWeekValueConfigWithTime(timerId, line->GetTime(), line->GetIndex()) == nullptr)
                        continue;
                    CString text;
                    text.Format(vardo::LoadText(IDS_VARDO_GTIMER_SAME_TIME), line->GetName().GetString());
                    IVARDOProgramView::ShowNotice(text, this);
                    return TRUE;
                }
            }
            return FALSE;
        });
}

BOOL CVARDOGlobalTimerPropPage::CheckAllDayValueConfigsForSameDay() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::CheckAllDayValueConfigsForSameDay", TRUE, [&]() -> BOOL {
        std::vector<CVARDODayTimerValueConfig*> lines;
        if (!GetAllDayValueConfigs(lines)) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::CheckAllDayValueConfigsForSameDay - Failed to get all day "
                              "items");
            return TRUE;
        }
        for (const CVARDODayTimerValueConfig* line : lines) {
            if (GetDayValueConfigWithDate(line->GetDate(), line->GetIndex()) == nullptr)
                continue;
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_GTIMER_SAME_DATE), line->GetDate().Format(kGtsGerman, 0).GetString());
            IVARDOProgramView::ShowNotice(text, this);
            return TRUE;
        }
        return FALSE;
    });
}

void CVARDOGlobalTimerPropPage::OnButtonSort() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnButtonSort", [&] {
        if (!SortingAllValueConfigs())
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonSort - Failed to sorting all items per id and time");
    });
}
