// The widget of a report list: a flat tree view whose selection the list decides (so that
// LVN_ITEMCHANGING can refuse a change) and whose painting runs the custom-draw stages.
#pragma once

#include <QTreeView>

namespace afxwin {

class ListCtrlHost;

class ReportView : public QTreeView {
public:
    explicit ReportView(QWidget* parent);
    void SetHost(ListCtrlHost* host) { m_host = host; }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ListCtrlHost* m_host = nullptr;
};

} // namespace afxwin
