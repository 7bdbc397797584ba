// Hosts "SysDateTimePick32" windows over a date-time edit: the style's or the set display
// format, a drop-down calendar unless DTS_UPDOWN, a none-check for DTS_SHOWNONE. A change the
// user makes sends DTN_DATETIMECHANGE; a value set by code sends nothing, as Win32's picker.
// Opening and closing the calendar send DTN_DROPDOWN and DTN_CLOSEUP.
#pragma once

#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/window/WindowHost.h"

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
    void ApplyFormat();
    void ShowNone(bool none);
    void NotifyChange();
    void WatchPopup();

    QDateTimeEdit* m_edit;
    QCheckBox* m_none = nullptr;
    QObject* m_popup = nullptr;
    CString m_format; // empty: the style's own format
    bool m_setting = false;
};

} // namespace afxwin
