/*
 * Turns Qt's editor calls into BeginEdit and EndEdit. createEditor clears m_committed,
 * setModelData sets it and passes the text on without writing to the model, and destroyEditor
 * reports a cancel if it is still clear.
 */
#include "afxwin/controls/LabelEditDelegate.h"

#include <QLineEdit>

namespace afxwin {

QWidget* LabelEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // The column is tested first, so BeginEdit isn't asked about other columns.
    if (index.column() != 0 || !BeginEdit(index))
        return nullptr;
    m_committed = false;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void LabelEditDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    m_committed = true;
    const QString text = line != nullptr ? line->text() : QString();
    EndEdit(index, &text);
}

void LabelEditDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (!m_committed) // Esc or focus lost without commit: the parent hears of the cancel
        EndEdit(index, nullptr);
    m_committed = true;
    QStyledItemDelegate::destroyEditor(editor, index);
}

} // namespace afxwin
