#include "afxwin/controls/ReportDelegate.h"

#include "afxwin/controls/ListCtrlHost.h"

#include <QLineEdit>
#include <QPainter>

namespace afxwin {

ReportDelegate::ReportDelegate(QObject* parent, ListCtrlHost* host) : QStyledItemDelegate(parent), m_host(host) {}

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

QWidget* ReportDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    if (index.column() != 0 || !m_host->BeginLabelEdit(index.row()))
        return nullptr;
    m_committed = false;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ReportDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    m_committed = true;
    const QString text = line != nullptr ? line->text() : QString();
    m_host->EndLabelEdit(index.row(), &text);
}

void ReportDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (!m_committed) // Esc or focus lost without commit: the parent hears of the cancel
        m_host->EndLabelEdit(index.row(), nullptr);
    m_committed = true;
    QStyledItemDelegate::destroyEditor(editor, index);
}

} // namespace afxwin
