// A "RichEdit20A" window: text in character formats and colours. It answers the edit's
// messages as well (selection, lines, scrolling, read-only), so it shares the edit's wrapper.
#pragma once

#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/RichEditCodes.h"

class CRichEditCtrl : public CEdit {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const;
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr);
    CString GetSelText() const;
    long GetTextLength() const;
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    void LimitText(long nChars = 0);
    long GetLimitText() const;

    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    // The start of the first match of `pFindText->lpstrText` in its range, or -1.
    long FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const;
    // The paragraphs of the selection; only PFM_ALIGNMENT counts.
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    BOOL SetParaFormat(PARAFORMAT& pf);
    // The previous background colour; bSysColor takes the window colour of the system.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
    DWORD GetEventMask() const;
    DWORD SetEventMask(DWORD dwEventMask);

    long StreamIn(int nFormat, EDITSTREAM& es);
    long StreamOut(int nFormat, EDITSTREAM& es);
};

// The rich edit controls are the layer's own, always there: TRUE.
BOOL AfxInitRichEdit();
BOOL AfxInitRichEdit2();
