/*
 * Makes a directory tree available as a window class that a dialog template can name. The class is
 * registered during static initialisation with Create as its factory, which builds the view and
 * its model. The host then turns changes of the current item into TVN_SELCHANGED notices, while
 * callers holding only the window handle go through Of to read or set the path.
 */
#include "afxwin/dialogs/FolderTreeHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/TreeCodes.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace afxwin {
namespace {

// The constant exists for its initialiser, which does the registering.
const bool kFolderTreeHostRegistered = (WindowClass::RegisterBuiltIn(FolderTreeHost::kClassName, &FolderTreeHost::Create), true);

} // namespace

WindowHost* FolderTreeHost::Create(WindowRecord& record, QWidget* parent) {
    auto* view = new QTreeView(parent);
    auto* model = new QFileSystemModel(view);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model->setRootPath(QDir::rootPath());
    view->setModel(model);
    view->setHeaderHidden(true);
    for (int column = 1; column < model->columnCount(); ++column)
        view->hideColumn(column);
    return new FolderTreeHost(record, view, model);
}

FolderTreeHost::FolderTreeHost(WindowRecord& record, QTreeView* view, QFileSystemModel* model)
    : WindowHost(record, view), m_view(view), m_model(model) {
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        NMHDR header{};
        SendNotify(Handle(), TVN_SELCHANGED, &header);
    });
}

FolderTreeHost* FolderTreeHost::Of(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    // The name is checked before the static_cast, which would accept a host of another class.
    if (record == nullptr || record->windowClass == nullptr || record->windowClass->name != kClassName)
        return nullptr;
    return static_cast<FolderTreeHost*>(record->host);
}

QString FolderTreeHost::Selected() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

bool FolderTreeHost::Select(const QString& path) {
    if (!QFileInfo(path).isDir())
        return false;
    const QModelIndex index = m_model->index(QDir::cleanPath(path));
    if (!index.isValid())
        return false;
    // A change made here also fires currentChanged, so the program's own selections are notified
    // like the user's.
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
    return true;
}

} // namespace afxwin
