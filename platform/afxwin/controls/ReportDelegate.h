// Paints and edits a report list's cells for the list: custom-draw colours and skips per item
// and sub-item, grid lines, selection on the first column only without full-row select, and the
// label editor opened only when LVN_BEGINLABELEDIT lets it.
#pragma once

#include <QStyledItemDelegate>

namespace afxwin {

class ListCtrlHost;

class ReportDelegate : public QStyledItemDelegate {
public:
    ReportDelegate(QObject* parent, ListCtrlHost* host);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    ListCtrlHost* m_host;
    mutable bool m_committed = false;
};

} // namespace afxwin
