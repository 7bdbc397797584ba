// What the two export format dialogs share: the column separator and the precision lists, the
// decimal mark ("Komma" or "Punkt", one excluding the other) and OK, which takes both lists'
// choices. Every opening starts from the defaults: "Tab", "6" and the decimal comma.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOExportFormatBaseDlg : public CVARDOBaseDlg {
public:
    // The chosen separator as the list shows it ("Tab", "Strichpunkt", "Leerzeichen").
    CString m_strSeparator;
    // The chosen number of decimals, "0" to "6".
    CString m_strPrecision;
    int m_bDecimalComma = 1;
    int m_bDecimalPoint = 0;

protected:
    CVARDOExportFormatBaseDlg(UINT nIDTemplate, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    // The lists and the decimal mark at their defaults; `where` names the derived dialog in the
    // failure line.
    BOOL InitFormat(const char* where);
    void OnClickComma();
    void OnClickPoint();
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    // The decimal mark after a click on `clicked`; a third check state changes nothing.
    void FollowDecimalMark(int clicked, int other, int& clickedFlag, int& otherFlag);

    CComboBox m_separator;
    CComboBox m_precision;
};
