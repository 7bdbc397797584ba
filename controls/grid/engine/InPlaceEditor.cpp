#include "controls/grid/engine/InPlaceEditor.h"

#include "controls/grid/engine/ReportCtrlDefs.h"

namespace grid {

bool IsEndKey(const MSG& message) {
    return message.message == WM_KEYDOWN &&
           (message.wParam == VK_TAB || message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
}

void SendEndEdit(CWnd& editor, int iItem, int iSubItem, UINT nOption, UINT nKey, const CString& text) {
    NMRCEDIT edit;
    edit.hdr = NMHDR{editor.m_hWnd, static_cast<UINT_PTR>(editor.GetDlgCtrlID()), RCN_ENDEDIT};
    edit.iItem = iItem;
    edit.iSubItem = iSubItem;
    edit.nOption = nOption;
    edit.hWndEditor = editor.m_hWnd;
    edit.nKey = nKey;
    edit.lpszText = text;
    if (CWnd* engine = editor.GetParent())
        engine->SendMessage(WM_NOTIFY, static_cast<WPARAM>(editor.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&edit));
    if (::IsWindow(editor.m_hWnd))
        editor.PostMessage(WM_CLOSE);
}

} // namespace grid
