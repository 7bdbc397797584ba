#include "afxwin/controls/TreeDelegate.h"

#include "afxwin/controls/TreeHost.h"
#include "afxwin/controls/TreeView.h"

namespace afxwin {

TreeDelegate::TreeDelegate(QObject* parent, TreeHost* host) : LabelEditDelegate(parent), m_host(host) {}

bool TreeDelegate::BeginEdit(const QModelIndex& index) const {
    auto* view = dynamic_cast<TreeView*>(parent());
    return view != nullptr && m_host->BeginLabelEdit(view->itemFromIndex(index));
}

void TreeDelegate::EndEdit(const QModelIndex& index, const QString* text) const {
    if (auto* view = dynamic_cast<TreeView*>(parent()))
        m_host->EndLabelEdit(view->itemFromIndex(index), text);
}

} // namespace afxwin
