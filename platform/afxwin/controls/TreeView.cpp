#include "afxwin/controls/TreeView.h"

#include "afxwin/controls/TreeCodes.h"
#include "afxwin/controls/TreeHost.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace afxwin {

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::DragOnly);
    // Win32's tree shows a label whole and scrolls across to it, never cutting it with "...".
    setTextElideMode(Qt::ElideNone);
    // One height for every item, as Win32's tree has: the layout asks no item for its size,
    // which would lay out each label's text.
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void TreeView::HoldLabelColumn() {
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
}

void TreeView::SettleLabelColumn() {
    {
        // The header resizes the column lazily, at the layout's first look at its width; a resize
        // told to the tree repaints the column once more after the next paint. The geometry and
        // the repaint follow here instead.
        const QSignalBlocker quiet(header());
        if (header()->sectionResizeMode(0) != QHeaderView::ResizeToContents)
            header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        executeDelayedItemsLayout();
        header()->resizeSections(QHeaderView::ResizeToContents);
    }
    updateGeometries();
    viewport()->update(); // one with the fill's own repaint when the redrawing resumes
}

QItemSelectionModel::SelectionFlags TreeView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const bool byMouse = event != nullptr && event->type() == QEvent::MouseButtonPress;
    const bool byKey = event != nullptr && event->type() == QEvent::KeyPress;
    if ((byMouse || byKey) && m_host != nullptr && index.isValid())
        m_host->UserSelects(itemFromIndex(index), byMouse ? TVC_BYMOUSE : TVC_BYKEYBOARD);
    return QItemSelectionModel::NoUpdate; // the host selects what the parent allows
}

void TreeView::mousePressEvent(QMouseEvent* event) {
    m_pressedAt = event->position().toPoint();
    QTreeWidget::mousePressEvent(event);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_host != nullptr)
        m_host->NotifyClick();
}

void TreeView::paintEvent(QPaintEvent* event) {
    if (m_host == nullptr) {
        QTreeWidget::paintEvent(event);
        return;
    }
    m_host->PaintThroughWindow(*viewport(), [&] { QTreeWidget::paintEvent(event); });
}

void TreeView::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    if (m_host != nullptr)
        m_host->Shown();
}

void TreeView::startDrag(Qt::DropActions) {
    // The parent runs the drag it wants (TVN_BEGINDRAG); the tree itself carries nothing.
    if (QTreeWidgetItem* item = itemAt(m_pressedAt); item != nullptr && m_host != nullptr)
        m_host->BeginDrag(item, viewport()->mapToParent(m_pressedAt));
}

} // namespace afxwin
