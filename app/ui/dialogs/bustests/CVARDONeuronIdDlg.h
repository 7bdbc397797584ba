// The neuron ID of the LON node from which the connected device received its last telegram
// (template 610), read at opening and again on request, so that a LON instruction can take it
// over instead of having it typed. Without a connected device it ends cancelled while opening.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDONeuronIdDlg : public CVARDOBaseDlg {
public:
    explicit CVARDONeuronIdDlg(CWnd* pParent = nullptr);

    // The last ID read, as the server gives it ("01 23 45 67 89 AB "); the caller reads it after IDOK.
    CString m_strNeuronId;

    // "Erneut einlesen".
    void OnButtonRead();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL Initialize();
    BOOL ReadNeuronId();

    CButton m_acceptButton;
    CEdit m_idField;
    CButton m_readButton;

    DECLARE_MESSAGE_MAP()
};
