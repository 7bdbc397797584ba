// "Firmware upload": sends a firmware file to the connected device (*.dcz) or, in VE24 mode, to
// its VE24 module (*.d24), synchronously through the document's connection, with the server
// advancing a progress window of its own. IDOK only after the server reported the transfer done.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOFirmwareUploadDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOFirmwareUploadDlg(CWnd* pParent = nullptr);
    ~CVARDOFirmwareUploadDlg() override;

    CString m_strFirmwarePath;
    bool m_bVE24Mode = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Initialize();
    void GetPath();
    void OnOK() override;
    BOOL UploadToDevice();
    BOOL UploadToModule();
    // Whether the device reports bad flash pages and the user goes on all the same.
    bool AcceptMemoryErrors();
    void EnableButtons(BOOL enable);
    // The failure message with its one button "Beenden", then the log line; FALSE.
    BOOL ShowUploadFailure(UINT text, const char* logLine);
    // The settings key of the last folder of this mode's files.
    const char* FolderKey() const;

    DECLARE_MESSAGE_MAP()
};
