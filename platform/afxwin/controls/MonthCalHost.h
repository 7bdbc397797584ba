// Hosts "SysMonthCal32" windows over a calendar: the selected day, set by code without a
// notification; a day the user picks sends MCN_SELCHANGE, then MCN_SELECT.
#pragma once

#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/window/WindowHost.h"

class QCalendarWidget;

namespace afxwin {

class MonthCalHost : public WindowHost {
public:
    MonthCalHost(WindowRecord& record, QCalendarWidget* calendar);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

private:
    void Notify(UINT code);

    QCalendarWidget* m_calendar;
    bool m_setting = false;
};

} // namespace afxwin
