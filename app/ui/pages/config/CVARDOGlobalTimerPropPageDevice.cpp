// The global timer page bound to the connected device's global timer record, to the hosting
// configuration sheet and to global timer files.
#include "app/ui/pages/config/CVARDOGlobalTimerPropPage.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/LoggedSteps.h"

#include <algorithm>

namespace {

constexpr const char* kGtdSection = "Settings";
constexpr const char* kGtdExportKey = "LastSaveGlobalTimerInFileDir";
constexpr const char* kGtdImportKey = "LastOpenGlobalTimerFromFileDir";

CString GtdFolderOf(const CString& path) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash >= 0 ? path.Left(slash) : CString();
}

// The record's and the view's calls for one kind of line.
struct WeekLines {
    using Line = CVARDOWeekTimerValueConfig;
    static int Count(const CVARDOGlobalTimer& timer) { return timer.GetWeekTimerCount(); }
    static Line* Find(const CVARDOGlobalTimer& timer, const CString& index) {
        return timer.GetWeekValueConfigWithIndex(index);
    }
    static Line* Clone(IVARDOProgramView& view, Line* line) { return view.GetCloneWeekTimerValueConfig(line); }
    static void RemoveAll(CVARDOGlobalTimer& timer) { timer.RemoveAllWeekTimers(); }
    static bool Add(CVARDOGlobalTimer& timer, Line* line) { return timer.AddWeekValueConfig(line); }
};

struct DayLines {
    using Line = CVARDODayTimerValueConfig;
    static int Count(const CVARDOGlobalTimer& timer) { return timer.GetDayTimerCount(); }
    static Line* Find(const CVARDOGlobalTimer& timer, const CString& index) {
        return timer.GetDayValueConfigWithIndex(index);
    }
    static Line* Clone(IVARDOProgramView& view, Line* line) { return view.GetCloneDayTimerValueConfig(line); }
    static void RemoveAll(CVARDOGlobalTimer& timer) { timer.RemoveAllDayTimers(); }
    static bool Add(CVARDOGlobalTimer& timer, Line* line) { return timer.AddDayValueConfig(line); }
};

} // namespace

template <class Kind>
std::vector<std::unique_ptr<typename Kind::Line>> CVARDOGlobalTimerPropPage::CloneRecordLines() const {
    std::vector<std::unique_ptr<typename Kind::Line>> clones;
    if (m_pGlobalTimer == nullptr || m_pView == nullptr)
        return clones;
    for (int index = 1; index <= Kind::Count(*m_pGlobalTimer); ++index)
        if (typename Kind::Line* line = Kind::Find(*m_pGlobalTimer, IndexText(index)))
            if (std::unique_ptr<typename Kind::Line> copy(Kind::Clone(*m_pView, line)); copy)
                clones.push_back(std::move(copy));
    return clones;
}

template <class Kind, class Lines>
void CVARDOGlobalTimerPropPage::ShowRecordLines(Lines& lines,
                                                BOOL (CVARDOGlobalTimerPropPage::*add)(typename Kind::Line*)) {
    for (auto& copy : CloneRecordLines<Kind>()) {
        typename Kind::Line* shown = copy.get();
        lines[copy->GetId()] = std::move(copy);
        (this->*add)(shown);
    }
}

template <class Kind, class Lines> BOOL CVARDOGlobalTimerPropPage::HandOverLines(const Lines& lines) {
    if (m_pGlobalTimer == nullptr || m_pView == nullptr)
        return FALSE;
    Kind::RemoveAll(*m_pGlobalTimer);
    for (const auto& [id, line] : lines) {
        std::unique_ptr<typename Kind::Line> copy(Kind::Clone(*m_pView, line.get()));
        if (copy && Kind::Add(*m_pGlobalTimer, copy.get()))
            copy.release();
    }
    return TRUE;
}

BOOL CVARDOGlobalTimerPropPage::OnSetActive() {
    CVARDOConfigBasePropPage::OnSetActive();
    UpdateActive();
    return TRUE;
}

void CVARDOGlobalTimerPropPage::StopRedraw() {
    m_weekList.SetRedraw(FALSE);
    m_dayList.SetRedraw(FALSE);
}

void CVARDOGlobalTimerPropPage::Redraw() {
    for (CTroviListX* grid : {&m_weekList, &m_dayList}) {
        grid->SetRedraw(TRUE);
        grid->Invalidate();
        grid->UpdateWindow();
    }
}

BOOL CVARDOGlobalTimerPropPage::UpdateActive() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr || m_bValuesLoaded)
            return TRUE;
        m_device = m_pView->GetConnectedTroviBox();
        if (m_device.get() == nullptr || m_pView->GetFirmwareNumber() < kFirstFirmware) {
            if (!vardo::CheckedStep(EmptyPage(), "CVARDOGlobalTimerPropPage::UpdateActive",
                                    "Failed to reset property page"))
                return FALSE;
            m_weekList.SetReadOnly(TRUE);
            m_dayList.SetReadOnly(TRUE);
            return TRUE;
        }
        CVARDOConfigurationCollection* configuration = m_device->GetConfigurationCollection();
        if (!vardo::Kept(m_pGlobalTimer, configuration != nullptr ? configuration->GetGlobalTimer() : nullptr,
                         "CVARDOGlobalTimerPropPage::UpdateActive", "Failed to get global timer"))
            return FALSE;
        StopRedraw();
        if (!InitValues()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::UpdateActive - Failed to initialise global timer values");
            Redraw();
            return FALSE;
        }
        for (CTroviListX* grid : {&m_weekList, &m_dayList}) {
            grid->SetButtonBar(TRUE);
            grid->SetReadOnly(FALSE);
        }
        Redraw();
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::InitValues() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bValuesLoaded)
            return TRUE;
        if (m_device.get() == nullptr) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        if (!vardo::CheckedStep(GlobalTimerRead(), "CVARDOGlobalTimerPropPage::InitValues",
                                "Failed to read global timer table"))
            return FALSE;
        if (!vardo::CheckedStep(UpdateValues(), "CVARDOGlobalTimerPropPage::InitValues",
                                "Failed to update global timer table"))
            return FALSE;
        for (CButton* button : {&m_fill, &m_read, &m_import})
            button->EnableWindow(TRUE);
        m_bValuesLoaded = TRUE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::GlobalTimerRead() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::GlobalTimerRead", FALSE, [&]() -> BOOL {
        if (m_pView->GetFirmwareNumber() < kFirstFirmware)
            return TRUE;
        return vardo::CheckedStep(m_pView->GetFromConnectedDeviceGlobalTimerSettings(),
                                  "CVARDOGlobalTimerPropPage::GlobalTimerRead", "Failed to read global timer settings");
    });
}

BOOL CVARDOGlobalTimerPropPage::UpdateValues() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateValues", FALSE, [&]() -> BOOL {
        if (!vardo::CheckedStep(RemoveGlobalTimerTable(), "CVARDOGlobalTimerPropPage::UpdateValues",
                                "Failed to remove global timer table"))
            return FALSE;
        if (!vardo::CheckedStep(UpdateWeekValues(), "CVARDOGlobalTimerPropPage::UpdateValues",
                                "Failed to update all week values"))
            return FALSE;
        if (!vardo::CheckedStep(UpdateDayValues(), "CVARDOGlobalTimerPropPage::UpdateValues",
                                "Failed to update all day values"))
            return FALSE;
        CheckButtonStatus();
        return vardo::CheckedStep(SortingAllValueConfigs(), "CVARDOGlobalTimerPropPage::UpdateValues",
                                  "Failed to sorting all items per id and time");
    });
}

BOOL CVARDOGlobalTimerPropPage::UpdateWeekValues() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateWeekValues", FALSE, [&]() -> BOOL {
        ShowRecordLines<WeekLines>(m_weekMap, &CVARDOGlobalTimerPropPage::AddWeekEntry);
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::UpdateDayValues() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateDayValues", FALSE, [&]() -> BOOL {
        ShowRecordLines<DayLines>(m_dayMap, &CVARDOGlobalTimerPropPage::AddDayEntry);
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        if (!vardo::CheckedStep(RemoveGlobalTimerTable(), "CVARDOGlobalTimerPropPage::EmptyPage",
                                "Failed to remove global timer table"))
            return FALSE;
        for (CButton* button : {&m_fill, &m_read, &m_import, &m_export, &m_reset})
            if (button->GetSafeHwnd() != nullptr)
                button->EnableWindow(FALSE);
        for (CTroviListX* grid : {&m_weekList, &m_dayList})
            if (grid->GetSafeHwnd() != nullptr)
                grid->SetReadOnly(TRUE);
        m_bValuesLoaded = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

CVARDOGlobalTimerPropPage::RecordCopy CVARDOGlobalTimerPropPage::CopyOfRecord() const {
    return RecordCopy{CloneRecordLines<WeekLines>(), CloneRecordLines<DayLines>()};
}

void CVARDOGlobalTimerPropPage::RestoreRecord(RecordCopy& copy) {
    if (m_pGlobalTimer == nullptr)
        return;
    m_pGlobalTimer->RemoveAllTimers();
    for (auto& line : copy.week)
        if (line && m_pGlobalTimer->AddWeekValueConfig(line.get()))
            line.release();
    for (auto& line : copy.day)
        if (line && m_pGlobalTimer->AddDayValueConfig(line.get()))
            line.release();
    // The page shows the record as it was, and keeps it as read.
    if (UpdateValues())
        m_bValuesLoaded = TRUE;
}

BOOL CVARDOGlobalTimerPropPage::ResetActive(BOOL bKeep) {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::ResetActive", FALSE, [&]() -> BOOL {
        if (bKeep && (!m_weekMap.empty() || !m_dayMap.empty()))
            return TRUE;
        // A read that fails half-way must not leave the model's record empty: the workspace
        // would save it so.
        RecordCopy copy = CopyOfRecord();
        if (m_pGlobalTimer != nullptr && !m_pGlobalTimer->RemoveAllTimers()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::ResetActive - Failed to remove all timers");
            return FALSE;
        }
        if (!vardo::CheckedStep(RemoveGlobalTimerTable(), "CVARDOGlobalTimerPropPage::ResetActive",
                                "Failed to remove global timer table"))
            return FALSE;
        if (!vardo::CheckedStep(Initialize(), "CVARDOGlobalTimerPropPage::ResetActive",
                                "Failed to initialise global timer table"))
            return FALSE;
        if (!UpdateActive()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::ResetActive - Failed to update global timer settings");
            RestoreRecord(copy);
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified)
            return FALSE;
        if (!vardo::CheckedStep(SortingAllValueConfigs(), "CVARDOGlobalTimerPropPage::UpdateEditField",
                                "Failed to sorting all items per id and time"))
            return FALSE;
        return vardo::CheckedStep(SetWeekValuesConfig(), "CVARDOGlobalTimerPropPage::UpdateEditField",
                                  "Failed to set week values config") &&
               vardo::CheckedStep(SetDayValuesConfig(), "CVARDOGlobalTimerPropPage::UpdateEditField",
                                  "Failed to set day values config");
    });
}

BOOL CVARDOGlobalTimerPropPage::SetWeekValuesConfig() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::SetWeekValuesConfig", FALSE,
                          [&]() -> BOOL { return HandOverLines<WeekLines>(m_weekMap); });
}

BOOL CVARDOGlobalTimerPropPage::SetDayValuesConfig() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::SetDayValuesConfig", FALSE,
                          [&]() -> BOOL { return HandOverLines<DayLines>(m_dayMap); });
}

BOOL CVARDOGlobalTimerPropPage::Read() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::Read", FALSE, [&]() -> BOOL {
        RecordCopy copy = CopyOfRecord();
        if (m_pGlobalTimer != nullptr && !m_pGlobalTimer->RemoveAllTimers()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::Read - Failed to remove all timers");
            return FALSE;
        }
        StopRedraw();
        if (!vardo::CheckedStep(RemoveGlobalTimerTable(), "CVARDOGlobalTimerPropPage::Read",
                                "Failed to remove global timer table"))
            return FALSE;
        m_bValuesLoaded = FALSE;
        BOOL read = TRUE;
        if (!InitValues()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::Read - Failed to initialise global timer values");
            RestoreRecord(copy);
            read = FALSE;
        }
        Redraw();
        return read;
    });
}

void CVARDOGlobalTimerPropPage::OnButtonRead() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnButtonRead", [&] {
        CWaitCursor wait;
        if (!Read())
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonRead - Failed to read global timer");
    });
}

void CVARDOGlobalTimerPropPage::OnButtonFill() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnButtonFill", [&] {
        CWaitCursor wait;
        if (!UpdateEditField())
            return;
        if (CheckAllWeekValueConfigsWithSameTimerIdForSameTime()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonFill - Exist week entries from the time program with "
                              "same time");
            return;
        }
        if (CheckAllDayValueConfigsForSameDay()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonFill - Exist entries from the day table with same day");
            return;
        }
        IVARDODocument* document = m_pApp != nullptr ? m_pApp->Document() : nullptr;
        if (document == nullptr || !document->SetConnectedDeviceGlobalTimerSettings(m_pGlobalTimer)) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonFill - Failed to set for connected device global timer "
                              "settings");
            return;
        }
        m_bModified = FALSE;
    });
}

void CVARDOGlobalTimerPropPage::OnButtonReset() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnButtonReset", [&] {
        if (!IVARDOProgramView::AskYesNo(IDS_VARDO_RESET_ALL_QUESTION, this))
            return;
        CWaitCursor wait;
        if (!RemoveGlobalTimerTable()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonReset - Failed to remove global timer table");
            return;
        }
        if (m_pGlobalTimer != nullptr && !m_pGlobalTimer->RemoveAllTimers()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonReset - Failed to remove all timers");
            return;
        }
        CheckButtonStatus();
        m_bModified = TRUE;
    });
}

CString CVARDOGlobalTimerPropPage::TimerFilter() const {
    const bool tbq = m_pApp != nullptr && m_pApp->IsTBQEdition();
    CString filter;
    filter.Format("%s(*.gtt)|*.gtt|",
                  vardo::LoadText(tbq ? IDS_VARDO_GTIMER_TBQ_FILTER : IDS_VARDO_GTIMER_OTHER_FILTER).GetString());
    return filter;
}

CString CVARDOGlobalTimerPropPage::ChooseTimerFile(BOOL open, const char* folderKey, DWORD flags) {
    const CString folder = m_pApp != nullptr ? m_pApp->GetProfileString(kGtdSection, folderKey, "") : CString();
    return CVARDOFileChooser::Choose(open, "gtt", flags, TimerFilter(), folder, AfxGetMainWnd());
}

void CVARDOGlobalTimerPropPage::RememberFolder(const char* key, const CString& path) {
    if (m_pApp != nullptr)
        m_pApp->WriteProfileString(kGtdSection, key, GtdFolderOf(path));
}

void CVARDOGlobalTimerPropPage::OnButtonExport() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnButtonExport", [&] {
        CWaitCursor wait;
        if (!SortingAllValueConfigs()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonExport - Failed to sorting all items per id and time");
            return;
        }
        if (!SetWeekValuesConfig()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonExport - Failed to set week values config");
            return;
        }
        if (!SetDayValuesConfig()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonExport - Failed to set day values config");
            return;
        }
        if (CheckAllWeekValueConfigsWithSameTimerIdForSameTime()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonExport - Exist week entries from the time programs "
                              "with same time");
            return;
        }
        if (CheckAllDayValueConfigsForSameDay()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonExport - Exist entries from the day table with same "
                              "day");
            return;
        }
        if (!ExportGlobalTimerInFile())
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonExport - Failed to export global timer table in file");
    });
}

BOOL CVARDOGlobalTimerPropPage::ExportGlobalTimerInFile() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::ExportGlobalTimerInFile", FALSE, [&]() -> BOOL {
        const CString path = ChooseTimerFile(
            FALSE, kGtdExportKey, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST);
        if (path.IsEmpty())
            return TRUE;
        if (m_pGlobalTimer != nullptr)
            m_pGlobalTimer->SetApplicationInfo(m_pView != nullptr ? m_pView->GetApplicationInfo() : nullptr);
        if (m_pGlobalTimer == nullptr || !m_pGlobalTimer->SaveToFile(path)) {
            // Logged under the program export's name, as this failure always was.
            vardo::LogFailure("CVARDOManagerView::ExportTemplate - Failed to save selected program in file: " + path);
            CVARDOFileFault::TellNotSaved(path, this);
            return FALSE;
        }
        RememberFolder(kGtdExportKey, path);
        return TRUE;
    });
}

void CVARDOGlobalTimerPropPage::OnButtonImport() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnButtonImport", [&] {
        CWaitCursor wait;
        bool opened = false;
        if (!OpenGlobalTimerFromFile(opened)) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonImport - Failed to open global timer table from file");
            return;
        }
        // A cancelled dialog keeps the page's edits that were not taken over yet.
        if (opened && !UpdateValues())
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnButtonImport - Failed to update global timer table from "
                              "file");
    });
}

BOOL CVARDOGlobalTimerPropPage::OpenGlobalTimerFromFile(bool& opened) {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::OpenGlobalTimerFromFile", FALSE, [&]() -> BOOL {
        opened = false;
        const CString path = ChooseTimerFile(TRUE, kGtdImportKey,
                                             OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST |
                                                 OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON);
        if (path.IsEmpty())
            return TRUE;
        if (m_pGlobalTimer == nullptr || !m_pGlobalTimer->OpenFromFile(path)) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OpenGlobalTimerFromFile - Failed to open global timer table "
                              "from file: " +
                              path);
            return FALSE;
        }
        RememberFolder(kGtdImportKey, path);
        m_bModified = TRUE;
        opened = true;
        return TRUE;
    });
}

void CVARDOGlobalTimerPropPage::OnDestroy() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnDestroy", [&] {
        for (auto* names : {m_weekdayNames.data(), m_weekdayLetters.data()})
            std::fill(names, names + 7, CString());
        m_timerNames.fill(CString());
        m_dayTypeNames.fill(CString());
        if (!RemoveGlobalTimerTable())
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnDestroy - Failed to remove global timer table");
    });
    CVARDOConfigBasePropPage::OnDestroy();
}
