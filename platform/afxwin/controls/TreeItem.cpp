/*
 * Lends the caller's comparison to operator< through a static pointer, set just while Qt sorts one
 * level of children.
 */
#include "afxwin/controls/TreeItem.h"

namespace afxwin {

const TreeItem::Less* TreeItem::s_sorting = nullptr;

void TreeItem::SortChildren(QTreeWidgetItem& parent, bool recurse, const Less& less) {
    // Kept and put back, so a sort begun inside a comparison leaves the outer one its own.
    const Less* outer = s_sorting;
    s_sorting = &less;
    parent.sortChildren(0, Qt::AscendingOrder);
    s_sorting = outer;
    if (recurse)
        for (int at = 0; at < parent.childCount(); ++at)
            SortChildren(*parent.child(at), true, less);
}

bool TreeItem::operator<(const QTreeWidgetItem& other) const {
    return s_sorting != nullptr ? (*s_sorting)(*this, other) : QTreeWidgetItem::operator<(other);
}

} // namespace afxwin
