#include "afxwin/window/ItemListHost.h"

#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QSignalBlocker>

namespace afxwin {

ItemListHost::ItemListHost(WindowRecord& record, QWidget* widget, const Codes& codes)
    : WindowHost(record, widget), m_codes(codes) {}

int ItemListHost::AddString(const char* text) {
    QString item = ToQString(text != nullptr ? text : "");
    int index = Count();
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && (record->style & m_codes.sortStyle)) {
        index = 0; // sorted lists keep case-insensitive order; equal texts go after their kind
        while (index < Count() && ItemText(index).compare(item, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    Insert(index, item);
    return index;
}

bool ItemListHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    QSignalBlocker blocker(Widget());
    if (message == m_codes.addString) {
        *result = AddString(reinterpret_cast<const char*>(lParam));
    } else if (message == m_codes.getCount) {
        *result = Count();
    } else if (message == m_codes.getCurSel) {
        *result = Selection();
    } else if (message == m_codes.setCurSel) {
        const int index = static_cast<int>(wParam);
        const bool valid = index >= 0 && index < Count();
        Select(valid ? index : -1);
        *result = valid ? index : CB_ERR; // -1 clears the selection and answers CB_ERR, as Win32
    } else {
        return false;
    }
    return true;
}

} // namespace afxwin
