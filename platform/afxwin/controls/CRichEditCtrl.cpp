#include "afxwin/controls/CRichEditCtrl.h"

#include "afxwin/controls/MessageParams.h"

#include <vector>

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("RichEdit20A", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
    CHARRANGE range{};
    GetSel(range);
    nStartChar = range.cpMin;
    nEndChar = range.cpMax;
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const {
    SendMessage(EM_EXGETSEL, 0, afxwin::PointerParam(&cr));
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    CHARRANGE range{static_cast<LONG>(nStartChar), static_cast<LONG>(nEndChar)};
    SetSel(range);
}

void CRichEditCtrl::SetSel(CHARRANGE& cr) {
    SendMessage(EM_EXSETSEL, 0, afxwin::PointerParam(&cr));
}

CString CRichEditCtrl::GetSelText() const {
    CHARRANGE range{};
    GetSel(range);
    CString text;
    GetTextRange(range.cpMin, range.cpMax, text);
    return text;
}

long CRichEditCtrl::GetTextLength() const {
    return static_cast<long>(SendMessage(WM_GETTEXTLENGTH));
}

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const {
    const long length = GetTextLength();
    const long last = nLast < 0 || nLast > length ? length : nLast;
    std::vector<char> buffer(static_cast<size_t>(std::max(last - nFirst, 0L)) + 1, '\0');
    TEXTRANGE range{{nFirst, static_cast<LONG>(last)}, buffer.data()};
    const int copied = static_cast<int>(SendMessage(EM_GETTEXTRANGE, 0, afxwin::PointerParam(&range)));
    refString = buffer.data();
    return copied;
}

void CRichEditCtrl::LimitText(long nChars) {
    SendMessage(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(nChars));
}

long CRichEditCtrl::GetLimitText() const {
    return static_cast<long>(SendMessage(EM_GETLIMITTEXT));
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const {
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, afxwin::PointerParam(&cf)));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const {
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, afxwin::PointerParam(&cf)));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf) {
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, afxwin::PointerParam(&cf)));
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const {
    pf.cbSize = sizeof pf;
    return static_cast<DWORD>(SendMessage(EM_GETPARAFORMAT, 0, afxwin::PointerParam(&pf)));
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf) {
    pf.cbSize = sizeof pf;
    return static_cast<BOOL>(SendMessage(EM_SETPARAFORMAT, 0, afxwin::PointerParam(&pf)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf) {
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, afxwin::PointerParam(&cf)));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
    return static_cast<COLORREF>(
        SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(bSysColor), static_cast<LPARAM>(cr)));
}

DWORD CRichEditCtrl::GetEventMask() const {
    return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK));
}

DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask) {
    return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
}

long CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(nFormat), afxwin::PointerParam(&es)));
}

long CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(SendMessage(EM_STREAMOUT, static_cast<WPARAM>(nFormat), afxwin::PointerParam(&es)));
}

long CRichEditCtrl::FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const {
    return static_cast<long>(SendMessage(EM_FINDTEXTEX, static_cast<WPARAM>(dwFlags), afxwin::PointerParam(pFindText)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf) {
    cf.cbSize = sizeof(CHARFORMAT2);
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, afxwin::PointerParam(&cf)));
}

BOOL AfxInitRichEdit() {
    return TRUE;
}

BOOL AfxInitRichEdit2() {
    return TRUE;
}
