// The label editor of a tree control's items, asking the tree's parent through its host.
#pragma once

#include "afxwin/controls/LabelEditDelegate.h"

namespace afxwin {

class TreeHost;

class TreeDelegate : public LabelEditDelegate {
public:
    TreeDelegate(QObject* parent, TreeHost* host);

protected:
    bool BeginEdit(const QModelIndex& index) const override;
    void EndEdit(const QModelIndex& index, const QString* text) const override;

private:
    TreeHost* m_host;
};

} // namespace afxwin
