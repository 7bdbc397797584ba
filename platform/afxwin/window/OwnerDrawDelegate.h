// Draws the items of an owner-drawn list box or combo box list: each item's parent draws it
// (WM_DRAWITEM) at the height the parent measured (WM_MEASUREITEM).
#pragma once

#include <QStyledItemDelegate>

namespace afxwin {

class ItemListHost;

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    // `client`: the widget whose coordinates are the window's client coordinates.
    OwnerDrawDelegate(ItemListHost& host, QWidget* client);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ItemListHost& m_host;
    QWidget* m_client;
};

} // namespace afxwin
