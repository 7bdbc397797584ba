// The test of a calculator entry on the connected device (template 305): "Start" builds the
// server's calculator from the entry's instruction (or takes the compiled object of a formula
// calculator) and lets the device compute it once with its current values.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"
#include "zukcommon/CDateTime.h"

class CVARDOCalculatorTestDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOCalculatorTestDlg(CWnd* pParent);

    // The entry under test, not owned.
    CVARDOWorkTableEntry* m_pTestEntry = nullptr;
    CString m_strTableId;
    CString m_strName;
    CString m_strUnit;
    CString m_strStatus;
    CString m_strResult;
    zuk::CDateTime m_readTime;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCalculatorTest();

private:
    bool Initialize();
    bool IsDeviceConnected();
    // The plain calculator's server object, or null after a logged build failure.
    CComPtr<ICalculatorInstruction> BuildCalculator();
    void ShowResult(const VARIANT& result);

    DECLARE_MESSAGE_MAP()
};
