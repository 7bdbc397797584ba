#include "afxwin/window/ItemListHost.h"

#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QSignalBlocker>
#include <cstring>

namespace afxwin {

ItemListHost::ItemListHost(WindowRecord& record, QWidget* widget, const ItemListMessages& messages, UINT sortStyle)
    : WindowHost(record, widget), m_codes(messages), m_sortStyle(sortStyle) {}

bool ItemListHost::Valid(WPARAM index) const {
    return index < static_cast<WPARAM>(Count());
}

int ItemListHost::InsertAt(int index, const char* text) {
    Insert(index, ToQString(text != nullptr ? text : ""));
    m_data.insert(m_data.begin() + index, 0);
    return index;
}

int ItemListHost::AddString(const char* text) {
    QString item = ToQString(text != nullptr ? text : "");
    int index = Count();
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && (record->style & m_sortStyle)) {
        index = 0; // sorted lists keep case-insensitive order; equal texts go after their kind
        while (index < Count() && ItemText(index).compare(item, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertAt(index, text);
}

LRESULT ItemListHost::CopyText(WPARAM index, LPARAM buffer) const {
    if (!Valid(index) || buffer == 0)
        return CB_ERR;
    const std::string text = FromQString(ItemText(static_cast<int>(index)));
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT ItemListHost::FindExact(WPARAM start, LPARAM text) const {
    if (text == 0 || Count() == 0)
        return CB_ERR;
    const QString wanted = ToQString(reinterpret_cast<const char*>(text));
    // The search starts after `start` (-1: from the top) and wraps around, as Win32's.
    const int first = Valid(start) ? static_cast<int>(start) + 1 : 0;
    for (int step = 0; step < Count(); ++step) {
        const int index = (first + step) % Count();
        if (ItemText(index).compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
    }
    return CB_ERR;
}

bool ItemListHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    QSignalBlocker blocker(Widget());
    const auto text = reinterpret_cast<const char*>(lParam);
    if (message == m_codes.addString) {
        *result = AddString(text);
    } else if (message == m_codes.insertString) {
        const int index = static_cast<int>(wParam);
        *result = index == -1 ? InsertAt(Count(), text) : index >= 0 && index <= Count() ? InsertAt(index, text) : CB_ERR;
    } else if (message == m_codes.deleteString) {
        const bool valid = Valid(wParam);
        if (valid) {
            Remove(static_cast<int>(wParam));
            m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(wParam));
        }
        *result = valid ? Count() : CB_ERR; // the number of items left
    } else if (message == m_codes.resetContent) {
        while (Count() > 0)
            Remove(Count() - 1);
        m_data.clear();
        *result = 0;
    } else if (message == m_codes.getCount) {
        *result = Count();
    } else if (message == m_codes.getCurSel) {
        *result = Selection();
    } else if (message == m_codes.setCurSel) {
        const bool valid = Valid(wParam);
        Select(valid ? static_cast<int>(wParam) : -1);
        *result = valid ? static_cast<LRESULT>(wParam) : CB_ERR; // -1 clears the selection and answers CB_ERR
    } else if (message == m_codes.getText) {
        *result = CopyText(wParam, lParam);
    } else if (message == m_codes.getTextLen) {
        *result = Valid(wParam) ? static_cast<LRESULT>(FromQString(ItemText(static_cast<int>(wParam))).size()) : CB_ERR;
    } else if (message == m_codes.getItemData) {
        *result = Valid(wParam) ? static_cast<LRESULT>(m_data[wParam]) : CB_ERR;
    } else if (message == m_codes.setItemData) {
        if (Valid(wParam))
            m_data[wParam] = static_cast<DWORD_PTR>(lParam);
        *result = Valid(wParam) ? 0 : CB_ERR;
    } else if (message == m_codes.findStringExact) {
        *result = FindExact(wParam, lParam);
    } else {
        return false;
    }
    return true;
}

} // namespace afxwin
