// Hosts "Edit" windows over a line edit: every change of the text, typed or set, sends
// EN_CHANGE to the parent at once (also from inside SetWindowText, as Win32 does).
#pragma once

#include "afxwin/window/WindowHost.h"

class QLineEdit;

namespace afxwin {

class EditHost : public WindowHost {
public:
    EditHost(WindowRecord& record, QLineEdit* edit);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    void ApplyText(const CString& text) override;
    CString Text() const override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }

private:
    QLineEdit* m_edit;
};

} // namespace afxwin
