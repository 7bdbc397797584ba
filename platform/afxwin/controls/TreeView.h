// The widget of a tree control: a Qt tree whose selection, expansion, label editing and drag
// start go through its host first, so that the parent can refuse them as Win32's tree lets it.
#pragma once

#include <QTreeWidget>

namespace afxwin {

class TreeHost;

class TreeView : public QTreeWidget {
public:
    explicit TreeView(QWidget* parent);
    void SetHost(TreeHost* host) { m_host = host; }
    // The label column as wide as its widest label now, with the scroll ranges that follow, so that
    // the next paint shows the tree as it stays, not a width that the toolkit's deferred resize
    // changes again (and paints again) an event pass later.
    void SettleLabelColumn();
    // The label column keeps its width until it is settled: a hidden tree's header would else
    // lay out and measure every item on its own timer, though nobody sees them.
    void HoldLabelColumn();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    // A left click, on an item or beside the items, is NM_CLICK to the parent.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Through the window's WM_PAINT, so that a handler may draw over the tree after Default().
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    TreeHost* m_host = nullptr;
    QPoint m_pressedAt;
};

} // namespace afxwin
