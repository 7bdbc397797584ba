// "ModBus - Ausleseergebnis " (template 405) for a Modbus RTU read entry: "Start" runs the
// entry's instruction once through the connected device and shows the answering slave's address,
// the function, the number of words, the Modbus exception code and one row per value; "Hex Frame"
// puts the raw answer on the clipboard. The element page opens it modally with the entry once the
// editor's checks passed. The Modbus TCP test shares all of it but the server's instruction.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"
#include "com/CComVariant.h"

class CVARDOModBusTestDlg : public CVARDOBusTestDlg {
public:
    enum { IDD = 405 };

    explicit CVARDOModBusTestDlg(CWnd* pParent = nullptr);

protected:
    // For a dialog on the same template that reads another kind of Modbus instruction: its
    // class name heads its log lines, `section` keeps its placement.
    CVARDOModBusTestDlg(CWnd* pParent, const char* className, const char* section);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void InitValueListCtrl();
    void ResizeValueListCtrl();
    void OnButtonStart();
    void OnButtonHexFrame();
    DECLARE_MESSAGE_MAP()

    // The answer frame of the last read onto the clipboard; nothing without one. `method` names
    // the button's handler in the log.
    void CopyHexFrame(const char* method);

    // The server's instruction built from the entry and run once on the device; null, logged
    // under `where`, when that cannot be done or the device gave no collection.
    virtual CComPtr<IModBusDataCollection> ReadCollection(IVardoConnection& connection, const CString& where);
    // The entry's bus address, as the server takes it.
    CComVariant EntryAddress() const;

private:
    bool Initialize();
    bool FillListCtrlWithValues(IModBusDataCollection* collection);
    void ShowAnswerFields();

    CString m_strAddress;
    CString m_strWordCount;
    CString m_strFunction;
    CStatic m_listPlace;
    CComPtr<IModBusDataCollection> m_pCollection;
};
