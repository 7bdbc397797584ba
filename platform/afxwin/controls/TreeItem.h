// An item of a tree control's view that orders by the comparison of the sort under way, so that
// Qt's own sort moves the children in place: the view hears of the new order once, and what is
// expanded and selected stays with its items.
#pragma once

#include <QTreeWidgetItem>

#include <functional>

namespace afxwin {

class TreeItem : public QTreeWidgetItem {
public:
    using Less = std::function<bool(const QTreeWidgetItem&, const QTreeWidgetItem&)>;

    // Sorts the children of `parent` (and theirs when `recurse`) by `less`, keeping the order
    // of those it finds equal.
    static void SortChildren(QTreeWidgetItem& parent, bool recurse, const Less& less);

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    // The comparison of the sort under way; none outside a sort.
    static const Less* s_sorting;
};

} // namespace afxwin
