/*
 * Lays out the labels of a tree's items with a cache of their sizes, and hands the start and end
 * of a label edit to the TreeHost, which asks the parent window. The cache is keyed by the
 * finished style option, so a changed text, font or icon size misses it and is measured anew.
 */
#include "afxwin/controls/TreeDelegate.h"

#include "afxwin/controls/TreeHost.h"
#include "afxwin/controls/TreeView.h"

namespace afxwin {

TreeDelegate::TreeDelegate(QObject* parent, TreeHost* host) : LabelEditDelegate(parent), m_host(host) {}

namespace {

// Sizes kept at most; the labels of the largest workspaces fit many times.
constexpr int kKeptSizes = 16384;

} // namespace

QSize TreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    const QSize icon = look.icon.isNull() ? QSize() : look.icon.actualSize(look.decorationSize);
    const LabelLook key{look.text,
                        look.font,
                        static_cast<int>(look.features),
                        look.decorationSize,
                        icon,
                        static_cast<int>(look.decorationPosition),
                        static_cast<int>(look.displayAlignment)};
    if (const auto kept = m_sizes.constFind(key); kept != m_sizes.constEnd())
        return *kept;
    // Emptying the whole cache bounds its memory, also against looks no item has any longer; the
    // next layout fills it again.
    if (m_sizes.size() >= kKeptSizes)
        m_sizes.clear();
    const QSize size = LabelEditDelegate::sizeHint(option, index);
    m_sizes.insert(key, size);
    return size;
}

bool TreeDelegate::BeginEdit(const QModelIndex& index) const {
    auto* view = dynamic_cast<TreeView*>(parent());
    // Without a tree view as parent the edit is refused.
    return view != nullptr && m_host->BeginLabelEdit(view->itemFromIndex(index));
}

void TreeDelegate::EndEdit(const QModelIndex& index, const QString* text) const {
    if (auto* view = dynamic_cast<TreeView*>(parent()))
        m_host->EndLabelEdit(view->itemFromIndex(index), text);
}

} // namespace afxwin
