#include "app/ui/dialogs/CVARDOTimerDlg.h"

#include "afx/COleDateTime.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOTimer.h"

namespace {

constexpr UINT kUnlimitedString = 33150;    // "unbegrenzt"
constexpr UINT kInvalidEndString = 33152;   // "Die Endzeit in Zeile ..."
constexpr UINT kInvalidStartString = 33153; // "Die Startzeit in Zeile ..."

COleDateTime TimerIntervalTime(const CString& text) {
    COleDateTime time;
    if (!time.ParseDateTime(text))
        time = COleDateTime(0.0);
    return time;
}

} // namespace

CVARDOTimerDlg::CVARDOTimerDlg() = default;

CVARDOTimerDlg::~CVARDOTimerDlg() {
    CVARDOTimerDlg::RemoveAllTimers();
}

BOOL CVARDOTimerDlg::RemoveAllTimers() {
    return vardo::Guarded("CVARDOTimerDlg::RemoveAllTimers", FALSE, [&] {
        DeleteTimers(m_timers);
        return TRUE;
    });
}

void CVARDOTimerDlg::DeleteTimers(TimerMap& timers) {
    for (POSITION position = timers.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOTimer* timer = nullptr;
        timers.GetNextAssoc(position, key, timer);
        delete timer;
    }
    timers.RemoveAll();
}

bool CVARDOTimerDlg::IsUnlimited(const CString& end) {
    return end.CompareNoCase(vardo::LoadText(kUnlimitedString)) == 0;
}

BOOL CVARDOTimerDlg::CheckIntervals(const CStringArray& starts, const CStringArray& ends, int& nRow, UINT& nMessageId) {
    const auto endOf = [&](int row) { return row < ends.GetSize() ? ends[row] : CString(); };
    for (int row = 0; row < starts.GetSize(); ++row) {
        const COleDateTime start = TimerIntervalTime(starts[row]);
        if (row > 0 && TimerIntervalTime(endOf(row - 1)) >= start) {
            nRow = row;
            nMessageId = kInvalidStartString;
            return FALSE;
        }
        if (!IsUnlimited(endOf(row)) && start >= TimerIntervalTime(endOf(row))) {
            nRow = row;
            nMessageId = kInvalidEndString;
            return FALSE;
        }
    }
    return TRUE;
}
