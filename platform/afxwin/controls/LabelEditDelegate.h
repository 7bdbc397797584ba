// The in-place label editor of the item controls (report list, tree): opened only when the
// control's begin notification lets it, and ending with the edited text or as cancelled (Esc,
// focus lost without commit), so that the control's end notification decides.
#pragma once

#include <QStyledItemDelegate>

namespace afxwin {

class LabelEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    // False refuses the editor.
    virtual bool BeginEdit(const QModelIndex& index) const = 0;
    // `text` null: cancelled.
    virtual void EndEdit(const QModelIndex& index, const QString* text) const = 0;

private:
    mutable bool m_committed = false;
};

} // namespace afxwin
