// The panel with the M-Bus port (template 627) that the dialog for several selected entries
// embeds below its own controls when one of them reads a bus. It is made through its run-time
// class, then created as a child of that dialog; the host reads the chosen port code at its OK.
// Tab in the panel goes on to the host's OK, as the panel is the host's last control.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDialog.h"

class NYXCommandPropertyMBusEx : public CDialog {
    DECLARE_DYNCREATE(NYXCommandPropertyMBusEx)

public:
    enum { IDD = 627 };

    NYXCommandPropertyMBusEx();

    // Remembers the host and creates the panel as its child.
    BOOL Create(CWnd* pParent);
    // The panel's outer size, for which the host makes room.
    CSize GetSize() const;
    // The code of the chosen port: "DEF_DAFAULT", "DEF_FIELD1" or "DEF_FIELD2".
    CString GetPort() const { return m_strPort; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangePort();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_comboPort;
    CStringArray m_portCodes;
    CString m_strPort;
    CWnd* m_pParent = nullptr;
};
