// The device's M-Bus search options (template 676, "Mbus Suchoptionen"): attempts per address (1
// to 5) and wait time per attempt (100 to 2500 ms), typed or taken from three presets. The caller
// sets both members before DoModal and reads them back after IDOK.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CNYXMBusSearchOptsDlg : public CVARDOBaseDlg {
public:
    static constexpr int kMinRetries = 1;
    static constexpr int kMaxRetries = 5;
    static constexpr int kMinWaitTime = 100;
    static constexpr int kMaxWaitTime = 2500;

    explicit CNYXMBusSearchOptsDlg(CWnd* pParent = nullptr);

    int m_nRetries = 2;
    int m_nWaitTime = 1200;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonFast();
    void OnButtonNormal();
    void OnButtonThorough();

    DECLARE_MESSAGE_MAP()

private:
    // Shows the preset without checking what was typed.
    void TakePreset(int retries, int waitTime);
};
