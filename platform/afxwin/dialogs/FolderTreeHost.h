// Hosts the folder browser's tree of folders: Qt's tree view over the file system's folders,
// the root folder at the top. A new selection is told to the browser as TVN_SELCHANGED.
#pragma once

#include "afxwin/window/WindowHost.h"

#include <QString>

class QFileSystemModel;
class QTreeView;

namespace afxwin {

class FolderTreeHost : public WindowHost {
public:
    static constexpr const char* kClassName = "AfxFolderTree";

    FolderTreeHost(WindowRecord& record, QTreeView* view, QFileSystemModel* model);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);
    // The host of a folder tree window, null for any other window.
    static FolderTreeHost* Of(HWND hWnd);

    bool DrawsItself() const override { return false; }

    // The selected folder's path, empty when none is selected.
    QString Selected() const;
    // Selects the folder at `path` and shows it; FALSE when there is no such folder.
    bool Select(const QString& path);

private:
    QTreeView* m_view;
    QFileSystemModel* m_model;
};

} // namespace afxwin
