/*
 * Answers the item messages of combo boxes and list boxes and keeps item data and measured heights
 * beside the items a derived class holds. ControlMessage picks the action by the kind's message
 * numbers. Inserting and deleting change the items, m_data and, for variable owner-drawn lists,
 * m_heights together, since all are read by the same index. For owner-drawn kinds, Measure asks
 * the parent window for heights and DrawOwnerItem leaves the drawing to it.
 */
#include "afxwin/window/ItemListHost.h"

#include "afxwin/controls/ItemCanvas.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/OwnerDrawDelegate.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <cstring>

namespace afxwin {
ItemListHost::ItemListHost(WindowRecord& record, QWidget* widget, const ItemListMessages& messages, UINT sortStyle)
    : WindowHost(record, widget), m_codes(messages), m_sortStyle(sortStyle) {}

// WPARAM is unsigned, so a caller's -1 arrives as a huge number and fails this one comparison.
bool ItemListHost::Valid(WPARAM index) const {
    return index < static_cast<WPARAM>(Count());
}

// Read from the window's record at each call; without a record every style bit counts as unset.
DWORD ItemListHost::Style() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr ? record->style : 0;
}

// The LBS_ bits serve combo boxes too, because the CBS_ owner-draw styles have the same values.
// The has-strings bits differ, which is why StoresTexts picks by kind.
bool ItemListHost::OwnerDrawn() const {
    return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool ItemListHost::StoresTexts() const {
    const DWORD hasStrings = ControlType() == ODT_COMBOBOX ? CBS_HASSTRINGS : LBS_HASSTRINGS;
    return !OwnerDrawn() || (Style() & hasStrings);
}

// The kind is told by the address of the message table, so a combo box must be constructed with
// kComboMessages itself; a copy of it would count as a list box.
UINT ItemListHost::ControlType() const {
    return &m_codes == &kComboMessages ? ODT_COMBOBOX : ODT_LISTBOX;
}

// Rows outside the data, such as -1 for a combo box's selection field, give 0.
ULONG_PTR ItemListHost::DataOf(int row) const {
    return row >= 0 && row < static_cast<int>(m_data.size()) ? m_data[static_cast<size_t>(row)] : 0;
}

void ItemListHost::UseOwnerDraw(QAbstractItemView& view, QWidget* client) {
    if (OwnerDrawn())
        view.setItemDelegate(new OwnerDrawDelegate(*this, client));
}

int ItemListHost::Measure(int row) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr || record->parent == nullptr)
        return 0;
    // The parent starts from the cell of the control's font, as Win32's default (GetTextMetrics'
    // height, which is a pixel more than Qt's for the dialog face).
    MEASUREITEMSTRUCT measure{
        ControlType(), record->id, static_cast<UINT>(row), 0, static_cast<UINT>(CellOf(Widget()->font()).Height()),
        DataOf(row)};
    // The parent answers by writing itemHeight into `measure`; if it leaves the field alone, the
    // font's cell height stands.
    MessageDispatch::Send(record->parent, WM_MEASUREITEM, record->id, reinterpret_cast<LPARAM>(&measure));
    return static_cast<int>(measure.itemHeight);
}

int ItemListHost::OwnerItemHeight(int row) {
    // Variable lists were measured item by item in InsertAt, so this only looks the height up. A
    // fixed list asks once, for item 0, and uses the answer for every row.
    if (Style() & LBS_OWNERDRAWVARIABLE)
        return row >= 0 && row < static_cast<int>(m_heights.size()) ? m_heights[static_cast<size_t>(row)] : 0;
    if (m_fixedHeight < 0) // asked when first shown, when the control's class is in place
        m_fixedHeight = Measure(0);
    return m_fixedHeight;
}

void ItemListHost::SetOwnerItemHeight(int row, int height) {
    if (!(Style() & LBS_OWNERDRAWVARIABLE))
        m_fixedHeight = height;
    else if (row >= 0 && row < static_cast<int>(m_heights.size()))
        m_heights[static_cast<size_t>(row)] = height;
}

void ItemListHost::DrawOwnerItem(QPainter& painter, const QRect& client, const QRect& target, int row, UINT state) {
    DrawByParent(OwnerItem{Handle(), ControlType(), static_cast<UINT>(row), state, DataOf(row)}, client, painter,
                 target);
}

int ItemListHost::InsertAt(int index, const char* text) {
    const bool texts = StoresTexts();
    // Without texts the value code passes is the item's data, not a text to read.
    Insert(index, texts ? ToQString(text != nullptr ? text : "") : QString());
    m_data.insert(m_data.begin() + index, texts ? 0 : reinterpret_cast<DWORD_PTR>(text));
    // Measure hands DataOf(index) to the parent, so the data must be in m_data before this line.
    // `index` has to lie in 0..Count().
    if (Style() & LBS_OWNERDRAWVARIABLE)
        m_heights.insert(m_heights.begin() + index, Measure(index));
    return index;
}

int ItemListHost::AddString(const char* text) {
    int index = Count();
    // A list without texts is not sorted by them: what it is given is no text to read.
    if ((Style() & m_sortStyle) && StoresTexts()) {
        const QString item = ToQString(text != nullptr ? text : "");
        // Adding "b" to "a", "B", "c" steps over "a" and "B" and stops at index 2.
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
    // The buffer must have room for the text and its closing zero. The returned length leaves the
    // zero out and equals what getTextLen answers, so a caller needs that number plus one.
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT ItemListHost::FindExact(WPARAM start, LPARAM text) const {
    const bool texts = StoresTexts();
    // Zero is no text to compare with, yet it is a proper value to look for in a list that keeps
    // data only.
    if ((texts && text == 0) || Count() == 0)
        return CB_ERR;
    const QString wanted = texts ? ToQString(reinterpret_cast<const char*>(text)) : QString();
    // The search starts after `start` (-1: from the top) and wraps around, as Win32's.
    const int first = Valid(start) ? static_cast<int>(start) + 1 : 0;
    // With three items and `start` 2, `first` is 3 and the indexes tried are 0, 1, 2: the start
    // item itself is tried last.
    for (int step = 0; step < Count(); ++step) {
        const int index = (first + step) % Count();
        const bool found = texts ? ItemText(index).compare(wanted, Qt::CaseInsensitive) == 0
                                 : m_data[static_cast<size_t>(index)] == static_cast<DWORD_PTR>(text);
        if (found)
            return index;
    }
    return CB_ERR;
}

bool ItemListHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Keeps the widget's signals quiet for the whole message, so that changes made by code do not
    // look like the user's.
    QSignalBlocker blocker(Widget());
    const auto text = reinterpret_cast<const char*>(lParam);
    if (message == m_codes.addString) {
        *result = AddString(text);
    } else if (message == m_codes.insertString) {
        // A WPARAM of -1 becomes the int -1 and appends without sorting; an index equal to Count()
        // appends as well.
        const int index = static_cast<int>(wParam);
        *result = index == -1                      ? InsertAt(Count(), text)
                  : index >= 0 && index <= Count() ? InsertAt(index, text)
                                                   : CB_ERR;
    } else if (message == m_codes.deleteString) {
        // Decided before the removal: once the last of three items is gone, index 2 would no
        // longer be valid and the success would be answered as an error.
        const bool valid = Valid(wParam);
        if (valid) {
            Remove(static_cast<int>(wParam));
            m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(wParam));
            // Lists other than variable owner-drawn ones have no entries here, hence the check
            // against the size.
            if (wParam < m_heights.size())
                m_heights.erase(m_heights.begin() + static_cast<std::ptrdiff_t>(wParam));
        }
        *result = valid ? Count() : CB_ERR; // the number of items left
    } else if (message == m_codes.resetContent) {
        while (Count() > 0)
            Remove(Count() - 1);
        m_data.clear();
        // m_fixedHeight stays, so a fixed list that is filled again is not measured again.
        m_heights.clear();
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
        // `*result` is untouched here; false tells the caller that the message is none of the
        // shared ones.
        return false;
    }
    return true;
}

} // namespace afxwin
