// "MBus - Ausleseergebnis" (template 239) for an M-Bus read entry: "Start" reads the meter once
// through the connected device by EN 1434-3 and shows its identification, manufacturer, medium,
// addresses, status, frame size, version and access counter with one row per data record.
// "Format kopieren" puts the record layout on the clipboard, "Hex Frame" the raw telegram. The
// element page opens it modally with the entry.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"

class CVARDOMbusInstruction;

class CVARDOMBusTestDlg : public CVARDOBusTestDlg {
public:
    enum { IDD = 239 };

    explicit CVARDOMBusTestDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void InitValueListCtrl();
    void ResizeValueListCtrl();
    void OnButtonStart();
    void OnButtonCopy();
    void OnButtonHexFrame();
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    // Copies the model instruction's settings into the server's object; the port and the
    // synchronise flag only for firmware that knows them.
    void FillInstruction(const CVARDOMbusInstruction& instruction, IMBusInstruction& server);
    // Shows the meter's answer for error code 1, or the message of a known failure code.
    bool ShowAnswer(long errorCode);
    void ShowFailure(UINT text, const char* logText);
    void FillHeader();
    bool EmptyFields();
    bool FillListCtrlWithValues(IMBusDataCollection* collection);

    CString m_strVendorShort;
    CString m_strVendorLong;
    CString m_strMediumCopy;
    CString m_strVersionCopy;
    CStatic m_listPlace;
    CEdit m_readTimeField;
    CEdit m_idField;
    CEdit m_manufacturerField;
    CEdit m_mediumField;
    CEdit m_primaryField;
    CEdit m_statusField;
    CEdit m_sizeField;
    CEdit m_versionField;
    CButton m_copyButton;
    CButton m_startButton;
    int m_nHasData = 0;
    CComPtr<IMBusDataCollection> m_pCollection;
};
