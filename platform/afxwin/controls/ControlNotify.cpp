/*
 * Sends a control's WM_NOTIFY to the parent found in its window record.
 */
#include "afxwin/controls/ControlNotify.h"

#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowTable.h"

namespace afxwin {

LRESULT SendNotify(HWND from, UINT code, NMHDR* header) {
    WindowRecord* record = FindWindowRecord(from);
    if (record == nullptr || record->parent == nullptr)
        return 0;
    // Filled in place, so a header that opens a larger structure carries its extra fields along.
    header->hwndFrom = from;
    header->idFrom = record->id;
    header->code = code;
    return MessageDispatch::Send(record->parent, WM_NOTIFY, record->id, reinterpret_cast<LPARAM>(header));
}

} // namespace afxwin
