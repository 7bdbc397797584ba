// Hosts "SysDateTimePick32" windows over a date-time edit: the style's or the set display
// format, a drop-down calendar unless DTS_UPDOWN, a none-check for DTS_SHOWNONE. A change the
// user makes sends DTN_DATETIMECHANGE; a value set by code sends nothing, as Win32's picker.
// Opening and closing the calendar send DTN_DROPDOWN and DTN_CLOSEUP; DTM_CLOSEMONTHCAL closes
// it, also from the DTN_DROPDOWN handler, which may show a calendar of its own instead.
#pragma once

#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/window/WindowHost.h"

#include <QDateTime>

class QCheckBox;
class QDateTimeEdit;

namespace afxwin {

class DateTimeHost : public WindowHost {
public:
    DateTimeHost(WindowRecord& record, QDateTimeEdit* edit);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    // A Win32 picker format ("dd'.'MM'.'yyyy", "HH':'mm", "tt") as Qt's display format.
    static QString QtFormat(const char* win32);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DWORD Style() const;
    bool ShowsDate() const;
    LRESULT GetTime(SYSTEMTIME* time) const;
    bool SetTime(WPARAM flag, const SYSTEMTIME* time);
    // DTM_GETRANGE / DTM_SETRANGE: `times` holds the earliest and the latest time; `ends` says
    // which of them are set (GDTR_MIN, GDTR_MAX).
    LRESULT GetRange(SYSTEMTIME* times) const;
    bool SetRange(WPARAM ends, const SYSTEMTIME* times);
    bool InRange(const QDateTime& value) const;
    // The days and times the fields let the user reach: the set range within the picker's days.
    void ApplyRange();
    void ApplyFormat();
    void ShowNone(bool none);
    void NotifyChange();
    void WatchPopup();
    void CloseCalendar();

    QDateTimeEdit* m_edit;
    QCheckBox* m_none = nullptr;
    QObject* m_popup = nullptr;
    CString m_format;     // empty: the style's own format
    QDateTime m_earliest; // invalid: no lower end set
    QDateTime m_latest;   // invalid: no upper end set
    bool m_setting = false;
    bool m_droppingDown = false; // DTN_DROPDOWN is being sent
};

} // namespace afxwin
