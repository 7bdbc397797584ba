// Hosts "Static" windows: texts (mnemonic marks shown as Win32 shows them), frames and
// placeholders, coloured by the parent (WM_CTLCOLORSTATIC); with SS_NOTIFY a click sends
// STN_CLICKED and a double click STN_DBLCLK.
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
    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_STATIC; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
};

} // namespace afxwin
