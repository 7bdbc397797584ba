/*
 * Turns Qt's paint and size requests for a row into calls on the host, with the row number as item
 * index and Qt's style state as ODS_ flags.
 */
#include "afxwin/window/OwnerDrawDelegate.h"

#include "afxwin/window/ItemListHost.h"
#include "afxwin/window/OwnerDraw.h"

#include <QAbstractItemView>
#include <QPainter>

namespace afxwin {

OwnerDrawDelegate::OwnerDrawDelegate(ItemListHost& host, QWidget* client)
    : QStyledItemDelegate(client), m_host(host), m_client(client) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const UINT state = (option.state & QStyle::State_Selected ? ODS_SELECTED : 0u) |
                       (option.state & QStyle::State_HasFocus ? ODS_FOCUS : 0u) |
                       (option.state & QStyle::State_Enabled ? 0u : ODS_DISABLED);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Qt gives the row in viewport coordinates; the offset moves it into the client widget's. With
    // the viewport at (2, 2), a row at (0, 20) becomes (2, 22).
    const QPoint offset = view != nullptr ? view->viewport()->mapTo(m_client, QPoint(0, 0)) : QPoint();
    m_host.DrawOwnerItem(*painter, option.rect.translated(offset), option.rect, index.row(), state);
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(option.rect.width(), m_host.OwnerItemHeight(index.row()));
}

} // namespace afxwin
