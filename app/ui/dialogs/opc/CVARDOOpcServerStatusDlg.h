// The status that the OPC server reported, as the OPC server tree's record holds it (the tree
// owns the record); "Aktualisieren" lets the tree ask the server again. Without an answer the
// fields keep their texts.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOOpcServerInfo;

class CVARDOOpcServerStatusDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOOpcServerStatusDlg(CWnd* pParent = nullptr);

    CVARDOOpcServerInfo* m_pOpcServerInfo = nullptr;

    CString m_strName;
    CString m_strStartTime;
    CString m_strCurrentTime;
    CString m_strLastUpdateTime;
    CString m_strServerState;
    CString m_strGroupCount;
    CString m_strBandWidth;
    CString m_strMajorVersion;
    CString m_strMinorVersion;
    CString m_strBuildNumber;
    CString m_strVendorInfo;
    CString m_strReserved;

protected:
    BOOL OnInitDialog() override;
    BOOL Initialize();
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonUpdate();
    void OnButtonTest();

    DECLARE_MESSAGE_MAP()
};
