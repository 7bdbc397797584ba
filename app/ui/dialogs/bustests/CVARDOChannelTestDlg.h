// The test of one program entry of the device's own inputs or VE24 outputs (template 304): in
// read mode "Start" reads the channel's current value; in output mode it sets the VE24 relay or
// analog output to the typed test value, or without one to the current value of the entry that
// drives the output. Every device call goes through the document.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"
#include "zukcommon/CDateTime.h"

class CVARDOChannelTestDlg : public CVARDOBaseDlg {
public:
    static constexpr int kOutputMode = 0;
    static constexpr int kReadMode = 1;

    CVARDOChannelTestDlg(CWnd* pParent, int mode);

    CString m_strTableId;
    CString m_strName;
    CString m_strUnit;
    // The number of the device input or of the VE24 output channel.
    CString m_strAddress;
    CString m_strCommandType;
    // Output mode: the table ID of the driving entry; empty or "0" without one.
    CString m_strSourceId;
    // Analog output: 0 for "0...10V", 1 for any other output type.
    int m_nOutputKind = 0;
    CString m_strStatus;
    CString m_strResult;
    CString m_strCaption;
    zuk::CDateTime m_readTime;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonStartChannelTest();
    void OnChangeResult();

private:
    bool Initialize();
    // Reads the channel; false when the device gave no value.
    bool ReadChannel();
    // Sets the output from the test value or the driving entry; false on a failed setting.
    bool DriveOutput();
    bool TestVE24(double value);
    void SetStatus(UINT text);

    int m_nMode;

    DECLARE_MESSAGE_MAP()
};
