// The members combo boxes and list boxes share; each kind sends its own message numbers.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"

namespace afxwin {

// The message table is a template argument, so the list box and combo box kinds differ only in the
// numbers sent. The class holds no state; the answers come from the control.
template <const ItemListMessages& M> class ItemListControl : public CWnd {
public:
    int AddString(LPCSTR lpszString) { return Send(M.addString, 0, lpszString); }
    int InsertString(int nIndex, LPCSTR lpszString) { return Send(M.insertString, nIndex, lpszString); }
    int DeleteString(UINT nIndex) { return Send(M.deleteString, nIndex); }
    void ResetContent() { Send(M.resetContent); }
    int GetCount() const { return Send(M.getCount); }
    int GetCurSel() const { return Send(M.getCurSel); }
    int SetCurSel(int nSelect) { return Send(M.setCurSel, nSelect); }
    // Goes past Send, whose int result would cut a pointer kept as item data on a 64-bit build.
    DWORD_PTR GetItemData(int nIndex) const {
        return static_cast<DWORD_PTR>(SendMessage(M.getItemData, static_cast<WPARAM>(nIndex)));
    }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) {
        return static_cast<int>(
            SendMessage(M.setItemData, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
    }
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
        return Send(M.findStringExact, nIndexStart, lpszFind);
    }

    // An owner-drawn kind draws and measures its items here when the parent reflects
    // WM_DRAWITEM and WM_MEASUREITEM; by default nothing is drawn and the height stays.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

protected:
    // The two reflected messages end here with TRUE, which marks them as handled even when the
    // virtual does nothing; others go on to the base class.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message == WM_DRAWITEM)
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        else if (message == WM_MEASUREITEM)
            MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        else
            return CWnd::OnChildNotify(message, wParam, lParam, pResult);
        return TRUE;
    }

    // Asks for the length first to size the buffer: a text of 5 characters gets 6 bytes, the last
    // for the closing null. A negative length, the answer for a bad index, empties the string.
    void ItemText(int nIndex, CString& rString) const {
        const int length = Send(M.getTextLen, nIndex);
        if (length < 0) {
            rString.Empty();
            return;
        }
        std::string text(static_cast<size_t>(length) + 1, '\0');
        SendMessage(M.getText, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text.data()));
        rString = text.c_str();
    }

private:
    // Narrows the answer to int, enough for counts, indexes and the negative error codes.
    int Send(UINT message, int wParam = 0, LPCSTR text = nullptr) const {
        return static_cast<int>(SendMessage(message, static_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(text)));
    }
};

} // namespace afxwin
