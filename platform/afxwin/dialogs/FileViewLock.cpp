#include "afxwin/dialogs/FileViewLock.h"

#include "afxwin/window/WindowTable.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QWidget>

namespace afxwin {

BOOL LockFileView(HWND fileDialog) {
    const WindowRecord* record = FindWindowRecord(fileDialog);
    auto* dialog = record != nullptr && record->widget != nullptr ? record->widget->findChild<QFileDialog*>() : nullptr;
    if (dialog == nullptr)
        return FALSE;
    // A read-only model refuses renaming and deleting, the Delete key's way included.
    dialog->setOption(QFileDialog::ReadOnly, true);
    if (auto* newFolder = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragEnabled(false);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        view->setContextMenuPolicy(Qt::NoContextMenu);
    }
    return TRUE;
}

} // namespace afxwin
