// "Firmware upload": sends a firmware file to the connected device (*.dcz) or, in VE24 mode, to
// its VE24 module (*.d24), synchronously through the document's connection, with the server
// advancing a progress window of its own. IDOK only after the server reported the transfer done.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <functional>

struct IZukProgressCtrl;

class CVARDOFirmwareUploadDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOFirmwareUploadDlg(CWnd* pParent = nullptr);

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
    using Send = std::function<HRESULT(BSTR path, IZukProgressCtrl* progress, VARIANT* result)>;
    struct Outcome {
        const char* success;
        UINT failureText;
        const char* failure;
    };
    // One upload with a new progress control; a failure shows its message with the one button
    // "Beenden".
    BOOL Transfer(const Send& send, const Outcome& outcome);
    // The settings key of the last folder of this mode's files.
    const char* FolderKey() const;

    DECLARE_MESSAGE_MAP()
};
