// Hosts "Static" windows: texts (mnemonic marks shown as Win32 shows them), frames and
// placeholders.
#pragma once

#include "afxwin/window/WindowHost.h"

class QLabel;

namespace afxwin {

class StaticHost : public WindowHost {
public:
    StaticHost(WindowRecord& record, QLabel* label);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    void ApplyText(const CString& text) override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode() const override { return DLGC_STATIC; }

private:
    QLabel* m_label;
};

} // namespace afxwin
