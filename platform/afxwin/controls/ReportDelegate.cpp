#include "afxwin/controls/ReportDelegate.h"

#include "afxwin/controls/ListCtrlHost.h"
#include "afxwin/gdi/DialogUnits.h"

#include <QPainter>
#include <algorithm>

namespace afxwin {

ReportDelegate::ReportDelegate(QObject* parent, ListCtrlHost* host) : LabelEditDelegate(parent), m_host(host) {}

void ReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    if (!m_host->FullRowSelect() && index.column() > 0)
        cell.state &= ~QStyle::State_Selected;
    if (m_host->DrawCell(painter, cell, index.row(), index.column()))
        QStyledItemDelegate::paint(painter, cell, index);
    if (m_host->GridLines()) {
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
}

QSize ReportDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = LabelEditDelegate::sizeHint(option, index);
    // A row holds the font's cell as the system measures it and a pixel below, as Qt's own hint
    // leaves below its shorter line; what the parent draws into a cell is sized from that cell.
    size.setHeight(std::max(size.height(), CellOf(option.font).Height() + 1));
    if (m_host->OwnerDrawn())
        size.setHeight(m_host->OwnerRowHeight(size.height()));
    return size;
}

bool ReportDelegate::BeginEdit(const QModelIndex& index) const {
    return m_host->BeginLabelEdit(index.row());
}

void ReportDelegate::EndEdit(const QModelIndex& index, const QString* text) const {
    m_host->EndLabelEdit(index.row(), text);
}

} // namespace afxwin
