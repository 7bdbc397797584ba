// A "msctls_updown32" window: arrows that step a position, shown in a buddy window.
#pragma once

#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/CWnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // The position before.
    int SetPos(int nPos);
    // The position; with a buddy that shows it, read from the buddy's text (the high word is
    // nonzero when that text is no number).
    int GetPos() const;
    int GetPos32(BOOL* lpbError = nullptr) const;
};
