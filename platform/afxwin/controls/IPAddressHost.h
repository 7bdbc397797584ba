// Hosts "SysIPAddress32" windows: four number fields 0 to 255 (or the range set per field)
// between points. Typing a third digit or a point moves on to the next field, Backspace at the
// start of a field back to the previous one; a field entered by a click takes its whole text. When the user leaves a
// field whose text changed, the value is cut into its range and IPN_FIELDCHANGED goes to the parent; every change of
// the text sends EN_CHANGE, an address set by code one EN_CHANGE and no IPN_FIELDCHANGED.
#pragma once

#include "afxwin/controls/IPAddressCodes.h"
#include "afxwin/window/WindowHost.h"

#include <array>

class QLineEdit;

namespace afxwin {

class IPAddressHost : public WindowHost {
public:
    static constexpr int kFields = 4;

    IPAddressHost(WindowRecord& record, QWidget* frame);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyText(const CString& text) override;
    CString Text() const override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Range {
        int low = 0;
        int high = 255;
    };

    int FieldOf(QObject* widget) const;
    void EnterField(int field);
    void LeaveField(int field);
    bool OnFieldKey(int field, int key, const QString& text);
    void MoveTo(int field, bool atEnd);
    // The fields' values, -1 for a blank one.
    int Value(int field) const;
    void SetFields(const std::array<int, kFields>& values);
    LRESULT GetAddress(DWORD* address) const;

    std::array<QLineEdit*, kFields> m_fields{};
    std::array<Range, kFields> m_ranges{};
    int m_current = -1;
    QString m_entered;         // the current field's text when the user entered it
    int m_enteredByClick = -1; // the field entered without the keyboard, until a key or a click
};

} // namespace afxwin
