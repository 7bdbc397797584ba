// Hosts "Edit" windows over a line edit: every change of the text, typed or set, sends
// EN_UPDATE then EN_CHANGE to the parent at once (also from inside SetWindowText, as Win32
// does); focus changes send EN_SETFOCUS and EN_KILLFOCUS. ES_UPPERCASE, ES_LOWERCASE and
// ES_NUMBER act on what the user types.
#pragma once

#include "afxwin/window/WindowHost.h"

class QLineEdit;

namespace afxwin {

class EditHost : public WindowHost {
public:
    EditHost(WindowRecord& record, QLineEdit* edit);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyText(const CString& text) override;
    CString Text() const override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LRESULT Selection() const;
    void SetSelection(int start, int end);

    QLineEdit* m_edit;
};

} // namespace afxwin
