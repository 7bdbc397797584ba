// The label editor of a tree control's items, asking the tree's parent through its host.
#pragma once

#include "afxwin/controls/LabelEditDelegate.h"

#include <QHash>
#include <QSize>
#include <QString>

namespace afxwin {

class TreeHost;

class TreeDelegate : public LabelEditDelegate {
public:
    TreeDelegate(QObject* parent, TreeHost* host);

    // A label's size is laid out once: the tree asks for the same labels' sizes again with each
    // change of its geometry (its column follows the widest label), so each size is kept under
    // everything it depends on.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool BeginEdit(const QModelIndex& index) const override;
    void EndEdit(const QModelIndex& index, const QString* text) const override;

private:
    TreeHost* m_host;
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace afxwin
