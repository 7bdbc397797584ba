/*
 * Finds the Qt dialog below the window's widget and switches its editing off at several levels:
 * model, actions, button and item views. The settings go onto the dialog's own objects, and
 * nothing here undoes them.
 */
#include "afxwin/dialogs/FileViewLock.h"

#include "afxwin/window/WindowTable.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QWidget>

namespace afxwin {

BOOL LockFileView(HWND fileDialog) {
    const WindowRecord* record = FindWindowRecord(fileDialog);
    auto* dialog = record != nullptr && record->widget != nullptr ? record->widget->findChild<QFileDialog*>() : nullptr;
    if (dialog == nullptr)
        return FALSE;
    // A read-only model refuses renaming and deleting; the dialog's own actions for them (and
    // their keys) are switched off.
    if (auto* model = dialog->findChild<QFileSystemModel*>())
        model->setReadOnly(true);
    for (const char* name : {"qt_rename_action", "qt_delete_action", "qt_new_folder_action"})
        if (auto* action = dialog->findChild<QAction*>(QString::fromLatin1(name))) {
            action->setEnabled(false);
            action->setVisible(false);
        }
    if (auto* newFolder = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    // The list, the detail view and the sidebar are separate item views, so each one found below
    // the dialog gets the same settings.
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragEnabled(false);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        view->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // TRUE says that the dialog was found; a model, action or button that it does not have is
    // passed over.
    return TRUE;
}

} // namespace afxwin
