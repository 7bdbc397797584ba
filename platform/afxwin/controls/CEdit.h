// An "Edit" window: text the user edits, with its selection and limit; a multi-line one
// (ES_MULTILINE) with its lines.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void LimitText(int nChars = 0);
    UINT GetLimitText() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // Masks the text with `ch`, or shows it again with 0; the field repaints.
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;

    // Lines as the window shows them; a line index of -1 is the caret's line.
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines, int nChars = 0);
    int LineIndex(int nLine = -1) const;
    int LineFromChar(int nIndex = -1) const;
    int LineLength(int nLine = -1) const;
    // The line's text without its line break, at most nMaxLength characters; no terminating zero.
    int GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const;
};
