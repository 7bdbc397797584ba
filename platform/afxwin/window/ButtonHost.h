// Hosts "Button" windows: push buttons, check boxes, radio buttons and group boxes by style;
// an owner-drawn button (BS_OWNERDRAW) is a push button whose parent draws its face
// (WM_DRAWITEM). Check boxes and radio buttons are coloured by the parent (WM_CTLCOLORSTATIC);
// a group box draws its frame only.
// Programmatic check changes notify nothing; a click sends BN_CLICKED to the parent; an auto
// radio button clears the other radio buttons of its group (from a WS_GROUP window to the next).
#pragma once

#include "afxwin/window/WindowHost.h"

class QAbstractButton;

namespace afxwin {

class ButtonHost : public WindowHost {
public:
    ButtonHost(WindowRecord& record, QWidget* widget);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyText(const CString& text) override;
    // A check box restyled between two and three states follows its new kind.
    void ApplyStyle() override;
    CString Text() const override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG* message) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UINT Kind() const;
    void DrawOwnerFace();
    int Check() const;
    void SetCheckState(int state);
    void OnClicked();
    void ClearGroup();
    void SetPushStyle(UINT kind);
    // In a dialog the focused push button shows the default frame, and the dialog's default
    // button shows it again once the focus leaves the push buttons for another control of the
    // dialog. `other` is the window that had or takes the focus.
    void MoveDefaultFrame(bool focusIn, HWND other);

    QAbstractButton* m_button; // null for group boxes
    int m_pressedState = 0;
};

} // namespace afxwin
