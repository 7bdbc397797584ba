// A "msctls_progress32" window: how far an operation has come, in a range.
#pragma once

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/CWnd.h"

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // These return the position before.
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int StepIt();
    int GetPos() const;
    int SetStep(int nStep);
    COLORREF SetBarColor(COLORREF clrBar);
    COLORREF SetBkColor(COLORREF clrNew);
};
