// Dialog data exchange: DoDataExchange moves values between a dialog's members and its
// controls (m_bSaveAndValidate: controls to members) through the DDX_ routines and checks them
// with the DDV_ routines. A value that does not pass shows the layer's prompt, puts the focus
// back on its control and ends the exchange (UpdateData answers FALSE).
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"
#include "afx/CTime.h"
#include "afxwin/window/CWnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control `nIDC`, remembered as the one a failure returns the focus to.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focus back on the last prepared control (an edit's text selected), then ends the exchange.
    [[noreturn]] void Fail();
    // Shows `prompt` in the layer's message box, then Fail.
    [[noreturn]] void FailWith(const CString& prompt);

    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value); // also DWORD, the same type here
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// `nIDC` is the first radio button of its group; the value is the checked one's index or -1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// A date and time picker's value; saving from a picker that shows no time leaves a CTime as it
// was and makes a COleDateTime null; loading a null COleDateTime makes the picker show none.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value);
// Attaches `rControl` to the control `nIDC` the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
// Saving: at most `nChars` characters; loading into an edit: the edit takes no more.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
