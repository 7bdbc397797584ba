/*
 * Shows a report list in a QTreeView but leaves the decisions to the list's host. Mouse and key
 * presses are passed to the host as selection requests, and painting is wrapped in the host's
 * stages before and after Qt's own drawing. The host is attached after construction with SetHost,
 * so the methods that use it test for null first.
 */
#include "afxwin/controls/ReportView.h"

#include "afxwin/controls/ListCtrlHost.h"

#include <QHeaderView>
#include <QInputEvent>
#include <QMouseEvent>
#include <QPainter>

namespace afxwin {

ReportView::ReportView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    // Qt then measures one row and uses its height for all of them.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false); // Win32 columns keep the widths they are given
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QItemSelectionModel::SelectionFlags ReportView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const bool userPick =
        event != nullptr && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress);
    if (userPick && m_host != nullptr && index.isValid())
        m_host->UserSelects(index.row(), static_cast<const QInputEvent*>(event)->modifiers());
    // Qt itself is told to change nothing; the selection moves only when the host moves it.
    return QItemSelectionModel::NoUpdate;
}

// The platform's list reports a double click on its empty part too (with no item); the view's
// own signal comes only for rows.
void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (m_host != nullptr && !indexAt(event->position().toPoint()).isValid())
        m_host->DoubleClickBesideRows();
}

void ReportView::paintEvent(QPaintEvent* event) {
    if (m_host == nullptr) {
        QTreeView::paintEvent(event);
        return;
    }
    m_host->PaintThroughWindow(*viewport(), [&] {
        {
            // This painter must be gone before QTreeView::paintEvent opens its own, since a widget
            // takes one active painter at a time. Hence the inner block.
            QPainter painter(viewport());
            m_host->BeginPaint(painter);
        }
        QTreeView::paintEvent(event);
        QPainter painter(viewport());
        m_host->EndPaint(painter);
    });
}

void ReportView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (m_host != nullptr && m_host->OwnerDrawn())
        m_host->DrawOwnerRow(*painter, option.rect, index.row());
    else
        QTreeView::drawRow(painter, option, index);
}

} // namespace afxwin
