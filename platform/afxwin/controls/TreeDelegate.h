// The label editor of a tree control's items, asking the tree's parent through its host.
#pragma once

#include "afxwin/controls/LabelEditDelegate.h"

#include <QFont>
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
    // What a label's size depends on. Compared and hashed field by field: a key spelt out as
    // text cost more than the look-up it saved.
    struct LabelLook {
        QString text;
        QFont font;
        int features = 0;
        QSize decoration;
        QSize icon;
        int decorationPosition = 0;
        int alignment = 0;
        bool operator==(const LabelLook&) const = default;
        friend size_t qHash(const LabelLook& look, size_t seed = 0) {
            return qHashMulti(seed, look.text, look.font, look.features, look.decoration.width(),
                              look.decoration.height(), look.icon.width(), look.icon.height(), look.decorationPosition,
                              look.alignment);
        }
    };

    TreeHost* m_host;
    mutable QHash<LabelLook, QSize> m_sizes;
};

} // namespace afxwin
