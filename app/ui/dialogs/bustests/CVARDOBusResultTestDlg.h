// The bus tests that show the device's answer as text: "Auslesung:", "Status:" and "Ergebnis:"
// in a frame, "Start" and "Beenden". Each "Start" runs the derived dialog's one test, whose
// result sets "Keine Fehler" or "Fehler"; the fields widen with the dialog, the answer grows
// with it.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"

class CVARDOBusResultTestDlg : public CVARDOBusTestDlg {
public:
    CVARDOBusResultTestDlg(UINT nIDTemplate, CWnd* pParent, const char* className, const char* section);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnButtonStart();
    DECLARE_MESSAGE_MAP()

    // One test; true when the device answered as it should.
    virtual bool Initialize() = 0;
    // The first steps of a test: an entry, a document and its connection, held in the dialog's
    // connection member; false, logged under `where`, at the first that is missing.
    bool TakeEntryAndConnection(const char* where);

    CEdit m_resultField;
    CEdit m_statusField;
    CEdit m_readTimeField;
    CButton m_startButton;
};
