#include "afxwin/window/ListBoxHost.h"

#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/ListBoxCodes.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <memory>
#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <algorithm>

namespace afxwin {
namespace {

// A control without an object of its own gets a temporary CListBox, so that a cast of the window
// GetDlgItem gives to its class finds the class it is.
std::unique_ptr<CWnd> NewCListBoxTemporary() {
    return std::make_unique<CListBox>();
}

const bool kListBoxHostRegistered =
    (WindowClass::RegisterBuiltIn("ListBox", &ListBoxHost::Create, 0, &NewCListBoxTemporary), true);

// Win32 keeps item heights below 256 pixels.
constexpr int kMaxItemHeight = 255;

// The items of a list that draws them itself, at the height set on the list.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    ItemHeightDelegate(QObject* parent, const int& height) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
    }

private:
    const int& m_height;
};

} // namespace

WindowHost* ListBoxHost::Create(WindowRecord& record, QWidget* parent) {
    return new ListBoxHost(record, new QListWidget(parent));
}

ListBoxHost::ListBoxHost(WindowRecord& record, QListWidget* list)
    : ItemListHost(record, list, kListMessages, LBS_SORT), m_list(list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    UseOwnerDraw(*list, list);
    QObject::connect(list, &QListWidget::currentRowChanged, this, [this] { Notify(LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, this, [this] { Notify(LBN_DBLCLK); });
}

bool ListBoxHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case LB_GETITEMRECT: {
        const QRect rect = ItemRect(index);
        if (rect.isEmpty() || lParam == 0) {
            *result = LB_ERR;
            return true;
        }
        *reinterpret_cast<RECT*>(lParam) = afxwin::ToRect(rect);
        *result = LB_OKAY;
        return true;
    }
    case LB_ITEMFROMPOINT:
        *result = ItemFromPoint(QPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        return true;
    case LB_GETITEMHEIGHT:
        *result = ItemHeight(index);
        return true;
    case LB_SETITEMHEIGHT:
        *result = SetItemHeight(index, static_cast<int>(LOWORD(lParam))) ? LB_OKAY : LB_ERR;
        return true;
    case LB_GETTOPINDEX:
        *result = TopIndex();
        return true;
    case LB_SETTOPINDEX:
        if (index < 0 || index >= Count()) {
            *result = LB_ERR;
            return true;
        }
        m_list->doItemsLayout(); // the scroll range of a list not laid out yet would hold it back
        m_list->scrollToItem(m_list->item(index), QAbstractItemView::PositionAtTop);
        *result = LB_OKAY;
        return true;
    default:
        return ItemListHost::ControlMessage(message, wParam, lParam, result);
    }
}

QRect ListBoxHost::ItemRect(int index) const {
    if (index < 0 || index >= Count())
        return QRect();
    const QPoint offset = m_list->viewport()->mapTo(m_list, QPoint(0, 0));
    return m_list->visualItemRect(m_list->item(index)).translated(offset);
}

// The item under the point, or the nearest one: the point is taken into the shown items' area,
// and below the last item the last is nearest.
LRESULT ListBoxHost::ItemFromPoint(QPoint client) const {
    const WORD outside = m_list->rect().contains(client) ? 0 : 1;
    if (Count() == 0)
        return MAKELONG(0, 1);
    const QRect shown = m_list->viewport()->rect();
    QPoint at = m_list->viewport()->mapFrom(m_list, client);
    at = QPoint(std::clamp(at.x(), shown.left(), shown.right()), std::clamp(at.y(), shown.top(), shown.bottom()));
    const int row = m_list->row(m_list->itemAt(at));
    return MAKELONG(static_cast<WORD>(row >= 0 ? row : Count() - 1), outside);
}

int ListBoxHost::ItemHeight(int index) {
    if (OwnerDrawn())
        return OwnerItemHeight(std::max(index, 0));
    if (m_plainHeight > 0)
        return m_plainHeight;
    return Count() > 0 ? m_list->sizeHintForRow(0) : m_list->fontMetrics().height();
}

bool ListBoxHost::SetItemHeight(int index, int height) {
    if (height <= 0 || height > kMaxItemHeight)
        return false;
    if (OwnerDrawn()) {
        SetOwnerItemHeight(index, height);
    } else {
        if (m_plainHeight < 0)
            m_list->setItemDelegate(new ItemHeightDelegate(m_list, m_plainHeight));
        m_plainHeight = height;
    }
    m_list->doItemsLayout();
    return true;
}

int ListBoxHost::TopIndex() const {
    const int row = m_list->row(m_list->itemAt(QPoint(1, 1)));
    return std::max(row, 0);
}

bool ListBoxHost::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = ItemListHost::eventFilter(watched, event);
    if (watched == Widget() && event->type() == QEvent::FocusOut)
        NotifyParent(LBN_KILLFOCUS);
    return handled;
}

void ListBoxHost::Notify(UINT code) const {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && (record->style & LBS_NOTIFY))
        NotifyParent(code);
}

int ListBoxHost::Count() const {
    return m_list->count();
}

void ListBoxHost::Insert(int index, const QString& text) {
    m_list->insertItem(index, text);
}

void ListBoxHost::Remove(int index) {
    delete m_list->takeItem(index);
}

QString ListBoxHost::ItemText(int index) const {
    return m_list->item(index)->text();
}

int ListBoxHost::Selection() const {
    return m_list->currentRow();
}

void ListBoxHost::Select(int index) {
    m_list->setCurrentRow(index);
}

} // namespace afxwin
