/*
 * Implements the "SysTreeView32" control on a Qt tree widget. ControlMessage decodes the TVM_
 * messages and passes them to methods that work on items; m_items maps the handles given to the
 * program to those items, and data roles on each item hold its lParam, images and state bits.
 * Changes made by the user come in from the view and its delegate, and are put to the parent
 * window through Notify or SendNotify, where a nonzero answer can refuse them. m_caret and m_drop
 * are handles, and Forget has to clear them before an item is destroyed. After a stored state
 * changes, Refresh brings the item's look and Qt's selection into line with it.
 */
#include "afxwin/controls/TreeHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/ImageListTable.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/controls/TreeDelegate.h"
#include "afxwin/controls/TreeItem.h"
#include "afxwin/controls/TreeView.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"
#include "win/CodePage.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

namespace afxwin {
namespace {

const bool kTreeHostRegistered = (WindowClass::RegisterBuiltIn("SysTreeView32", &TreeHost::Create), true);

// What the layer keeps on each item beside its text.
constexpr int kHandleRole = Qt::UserRole;
// The program's own lParam, handed back in notifications and to a sort callback.
constexpr int kDataRole = Qt::UserRole + 1;
// Both image numbers index the list in m_images; ApplyLook picks one of them by TVIS_SELECTED.
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;
constexpr int kStateRole = Qt::UserRole + 4; // the kept bits: bold, cut, state image, expanded once
// The selected state is kept apart from the caret, as Win32 keeps it: the caret takes it when it
// moves, and a parent may take it from the caret or give it to another item.
constexpr UINT kKeptStates = TVIS_BOLD | TVIS_CUT | TVIS_STATEIMAGEMASK | TVIS_EXPANDEDONCE | TVIS_SELECTED;

// Handles are numbers handed out once, across all trees, so a stale one finds nothing.
UINT_PTR NextHandle() {
    // The first handle is 0x80004 and the next 0x80008, so zero stays free to mean no item.
    static UINT_PTR next = 0x80000;
    return next += 4;
}

bool IsSpecial(HTREEITEM handle) {
    return handle == TVI_ROOT || handle == TVI_FIRST || handle == TVI_LAST || handle == TVI_SORT;
}

// Case-insensitive as the tree sorts its labels.
// The labels as the program's text compares them: cp1252 bytes, letters folded to lower case.
bool LabelLess(const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    // Folded bytes are compared as unsigned, since char may be signed: an e with an acute accent
    // is 0xE9 in cp1252, 233 and so after "z" (122), but -23 and before every ASCII letter if
    // signed.
    const std::string left = win::Utf8ToCp1252(a->text(0).toStdString());
    const std::string right = win::Utf8ToCp1252(b->text(0).toStdString());
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char x, char y) {
        return static_cast<unsigned char>(win::ToLowerCp1252(x)) < static_cast<unsigned char>(win::ToLowerCp1252(y));
    });
}

} // namespace

WindowHost* TreeHost::Create(WindowRecord& record, QWidget* parent) {
    return new TreeHost(record, new TreeView(parent));
}

TreeHost::TreeHost(WindowRecord& record, TreeView* view) : WindowHost(record, view), m_view(view) {
    view->SetHost(this);
    view->setItemDelegate(new TreeDelegate(view, this));
    WatchViewport(view->viewport());
    // Qt sends these signals for expansions from code as well as from the user; UserExpands tells
    // them apart by m_expandingByCode.
    QObject::connect(view, &QTreeWidget::itemExpanded, this,
                     [this](QTreeWidgetItem* item) { UserExpands(item, true); });
    QObject::connect(view, &QTreeWidget::itemCollapsed, this,
                     [this](QTreeWidgetItem* item) { UserExpands(item, false); });
    ApplyStyle();
}

void TreeHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr)
        return;
    const DWORD style = record->style;
    // Top-level items get expand marks only when TVS_LINESATROOT comes together with buttons or
    // lines; either kind alone leaves the root level bare.
    m_view->setRootIsDecorated((style & TVS_LINESATROOT) && (style & (TVS_HASBUTTONS | TVS_HASLINES)));
    m_view->setItemsExpandable(true);
    m_view->setEditTriggers(style & TVS_EDITLABELS
                                ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                : QAbstractItemView::NoEditTriggers);
    m_view->setDragEnabled(!(style & TVS_DISABLEDRAGDROP));
}

// ---- items ------------------------------------------------------------------------------------

QTreeWidgetItem* TreeHost::ItemOf(HTREEITEM handle) const {
    // Null, TVI_ROOT and the handles of deleted items are not keys of the map, so they give
    // nullptr and callers must treat the root themselves.
    auto found = m_items.find(reinterpret_cast<UINT_PTR>(handle));
    return found != m_items.end() ? found->second : nullptr;
}

HTREEITEM TreeHost::HandleOf(const QTreeWidgetItem* item) {
    return item != nullptr ? reinterpret_cast<HTREEITEM>(item->data(0, kHandleRole).value<qulonglong>()) : nullptr;
}

UINT TreeHost::StateOf(const QTreeWidgetItem* item) const {
    // The state is put together from three places: the kept bits on the item, the drop target in
    // m_drop and the expansion Qt holds. Storing the last two on the item as well would let the
    // copies drift apart.
    UINT state = item->data(0, kStateRole).toUInt() & kKeptStates;
    state |= HandleOf(item) == m_drop ? TVIS_DROPHILITED : 0u;
    state |= item->isExpanded() ? TVIS_EXPANDED : 0u;
    return state;
}

TVITEM TreeHost::Describe(const QTreeWidgetItem* item) const {
    TVITEM description{};
    // A missing item gives an all-zero record, which a notification uses for the side that has no
    // item, such as the old item of a first selection.
    if (item == nullptr)
        return description;
    description.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    description.hItem = HandleOf(item);
    description.state = StateOf(item);
    description.lParam = static_cast<LPARAM>(item->data(0, kDataRole).toLongLong());
    return description;
}

QIcon TreeHost::IconOf(int image) {
    const ImageListRecord* list = ImageListTable::Find(m_images);
    // With no image list, or a number outside it, the item shows without an icon.
    if (list == nullptr || image < 0 || image >= static_cast<int>(list->images.size()))
        return QIcon();
    // One icon for each image of the list, made again when the list's image changed: a tree
    // shows a few images on thousands of items.
    const qint64 key = list->images[static_cast<std::size_t>(image)].cacheKey();
    auto& [madeFrom, icon] = m_icons[image];
    if (icon.isNull() || madeFrom != key) {
        icon = QIcon(ImageListPixmap(m_images, image));
        madeFrom = key;
    }
    return icon;
}

void TreeHost::ApplyLook(QTreeWidgetItem* item, UINT state) {
    // Works from the state passed in, so Insert can dress an item before it belongs to the tree.
    const int image = item->data(0, (state & TVIS_SELECTED) ? kSelectedImageRole : kImageRole).toInt();
    item->setIcon(0, IconOf(image));
    QFont font = m_view->font();
    font.setBold((state & TVIS_BOLD) != 0);
    item->setFont(0, font);
    // A drop target shows highlighted, apart from the selection.
    item->setBackground(0, (state & TVIS_DROPHILITED) ? m_view->palette().highlight() : QBrush());
    item->setForeground(0, (state & TVIS_DROPHILITED) ? m_view->palette().highlightedText() : QBrush());
}

void TreeHost::Refresh(QTreeWidgetItem* item) {
    const UINT state = StateOf(item);
    ApplyLook(item, state);
    // Select and Deselect touch this item alone; other items keep their selection, which is how a
    // selected item and the caret can differ.
    m_view->selectionModel()->select(m_view->indexFromItem(item), (state & TVIS_SELECTED)
                                                                      ? QItemSelectionModel::Select
                                                                      : QItemSelectionModel::Deselect);
}

HTREEITEM TreeHost::Insert(const TVINSERTSTRUCT& insert) {
    QTreeWidgetItem* parent =
        insert.hParent == nullptr || insert.hParent == TVI_ROOT ? nullptr : ItemOf(insert.hParent);
    // A parent handle that is neither the root nor known fails the insertion, so the item does not
    // land at the top level by mistake.
    if (parent == nullptr && insert.hParent != nullptr && insert.hParent != TVI_ROOT)
        return nullptr;
    QTreeWidgetItem* under = parent != nullptr ? parent : m_view->invisibleRootItem();
    const TVITEM& item = insert.item;
    auto* created = new TreeItem;
    const auto handle = NextHandle();
    created->setData(0, kHandleRole, QVariant::fromValue<qulonglong>(handle));
    created->setText(0, (item.mask & TVIF_TEXT) ? TextOf(item.pszText) : QString());
    created->setData(0, kDataRole, QVariant::fromValue<qlonglong>((item.mask & TVIF_PARAM) ? item.lParam : 0));
    created->setData(0, kImageRole, (item.mask & TVIF_IMAGE) ? item.iImage : 0);
    created->setData(0, kSelectedImageRole, (item.mask & TVIF_SELECTEDIMAGE) ? item.iSelectedImage : 0);
    // Only bits named in stateMask count. Expansion and drop highlight are not among the kept
    // states, so they are not taken over here.
    created->setData(0, kStateRole, (item.mask & TVIF_STATE) ? (item.state & item.stateMask & kKeptStates) : 0u);
    // Lets a program announce children it will add when the item is first expanded: the expand
    // mark shows although there are none yet.
    if ((item.mask & TVIF_CHILDREN) && item.cChildren > 0)
        created->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    created->setFlags(created->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    // The default is the end. It also serves an hInsertAfter whose item is unknown or sits under
    // another parent.
    int position = under->childCount(); // TVI_LAST, and an unknown sibling
    if (insert.hInsertAfter == TVI_FIRST) {
        position = 0;
    } else if (insert.hInsertAfter == TVI_SORT) {
        position = 0; // after the labels that do not sort behind it
        // The scan stops at the first child that sorts behind the new label. Among "a", "b" and
        // "c" a new "b" passes the first two and lands at position 2, after its equal. The result
        // is sorted only if the children already were.
        while (position < under->childCount() && !LabelLess(created, under->child(position)))
            ++position;
    } else if (!IsSpecial(insert.hInsertAfter) && ItemOf(insert.hInsertAfter) != nullptr &&
               ItemOf(insert.hInsertAfter)->parent() == parent) {
        position = under->indexOfChild(ItemOf(insert.hInsertAfter)) + 1;
    }
    // The look is given before the item is in the tree, where each of its parts would be a
    // change the view hears of; a new item is selected only when its state says so.
    const UINT state = StateOf(created);
    ApplyLook(created, state);
    under->insertChild(position, created);
    // From here on the handle can be looked up; the map does not own the item, the tree does.
    m_items[handle] = created;
    if (state & TVIS_SELECTED)
        m_view->selectionModel()->select(m_view->indexFromItem(created), QItemSelectionModel::Select);
    return reinterpret_cast<HTREEITEM>(handle);
}

void TreeHost::Forget(QTreeWidgetItem* item) {
    // Children are reported before their parent, the last child first. Nothing is destroyed during
    // the walk, so the child positions hold and the program can still read each item by its handle
    // while it frees what lParam points to.
    for (int child = item->childCount() - 1; child >= 0; --child)
        Forget(item->child(child));
    Notify(TVN_DELETEITEM, 0, item, nullptr);
    const HTREEITEM handle = HandleOf(item);
    if (m_caret == handle)
        m_caret = nullptr;
    if (m_drop == handle)
        m_drop = nullptr;
    // Erased after the notification, so that the handle still works in the parent's TVN_DELETEITEM
    // handler.
    m_items.erase(reinterpret_cast<UINT_PTR>(handle));
}

bool TreeHost::Delete(HTREEITEM handle) {
    if (handle == nullptr || handle == TVI_ROOT) {
        QTreeWidgetItem* root = m_view->invisibleRootItem();
        // Each round removes the first top-level item with all below it, so the loop ends with an
        // empty tree.
        while (root->childCount() > 0)
            Delete(HandleOf(root->child(0)));
        return true;
    }
    QTreeWidgetItem* item = ItemOf(handle);
    if (item == nullptr)
        return false;
    // Must come before the delete: deleting a QTreeWidgetItem destroys its whole subtree, and the
    // handles of all those items have to leave m_items first.
    Forget(item);
    delete item;
    return true;
}

// Fills just the fields the caller's mask names and leaves the rest as they came. An unknown
// handle returns false and writes nothing.
bool TreeHost::GetItem(TVITEM& item) const {
    QTreeWidgetItem* found = ItemOf(item.hItem);
    if (found == nullptr)
        return false;
    if (item.mask & TVIF_TEXT)
        CopyOutText(found->text(0), item.pszText, item.cchTextMax);
    if (item.mask & TVIF_PARAM)
        item.lParam = static_cast<LPARAM>(found->data(0, kDataRole).toLongLong());
    if (item.mask & TVIF_IMAGE)
        item.iImage = found->data(0, kImageRole).toInt();
    if (item.mask & TVIF_SELECTEDIMAGE)
        item.iSelectedImage = found->data(0, kSelectedImageRole).toInt();
    if (item.mask & TVIF_STATE)
        item.state = StateOf(found) & item.stateMask;
    // One for an item that has children or was announced as having some, otherwise zero.
    if (item.mask & TVIF_CHILDREN)
        item.cChildren = found->childCount() > 0 || found->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    return true;
}

bool TreeHost::SetItem(const TVITEM& item) {
    QTreeWidgetItem* found = ItemOf(item.hItem);
    if (found == nullptr)
        return false;
    if (item.mask & TVIF_TEXT)
        found->setText(0, TextOf(item.pszText));
    if (item.mask & TVIF_PARAM)
        found->setData(0, kDataRole, QVariant::fromValue<qlonglong>(item.lParam));
    if (item.mask & TVIF_IMAGE)
        found->setData(0, kImageRole, item.iImage);
    if (item.mask & TVIF_SELECTEDIMAGE)
        found->setData(0, kSelectedImageRole, item.iSelectedImage);
    // With a count of zero the expand mark follows the real children, so an item that has some
    // keeps its mark.
    if (item.mask & TVIF_CHILDREN)
        found->setChildIndicatorPolicy(item.cChildren > 0 ? QTreeWidgetItem::ShowIndicator
                                                          : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (item.mask & TVIF_STATE) {
        const UINT mask = item.stateMask & kKeptStates;
        const UINT kept = found->data(0, kStateRole).toUInt();
        // Bits outside the mask survive. With bold (0x10) and cut (0x04) kept, a mask of 0x10 and
        // a state of 0 leave 0x04.
        found->setData(0, kStateRole, (kept & ~mask) | (item.state & mask));
        // The drop highlight belongs to one item at a time and lives in m_drop. Clearing the bit
        // on an item that is not the target leaves the real target highlighted.
        if (item.stateMask & TVIS_DROPHILITED)
            SetDropHighlight(item.state & TVIS_DROPHILITED ? item.hItem : (m_drop == item.hItem ? nullptr : m_drop));
        if ((item.stateMask & TVIS_EXPANDED) && ((item.state & TVIS_EXPANDED) != 0) != found->isExpanded())
            SetExpanded(found, (item.state & TVIS_EXPANDED) != 0); // a state change, not an expansion
    }
    Refresh(found);
    return true;
}

// ---- walks ------------------------------------------------------------------------------------

HTREEITEM TreeHost::Next(HTREEITEM handle, UINT code) const {
    QTreeWidgetItem* root = m_view->invisibleRootItem();
    QTreeWidgetItem* item = ItemOf(handle);
    // A top-level item reports no parent, so the invisible root stands in for it. Steps before the
    // first or past the last child give nullptr.
    auto sibling = [](QTreeWidgetItem* from, int step) -> QTreeWidgetItem* {
        QTreeWidgetItem* parent = from->parent() != nullptr ? from->parent() : from->treeWidget()->invisibleRootItem();
        const int at = parent->indexOfChild(from) + step;
        return at >= 0 && at < parent->childCount() ? parent->child(at) : nullptr;
    };
    // These codes need no starting item and are answered before the handle is checked, so a null
    // handle is fine for them.
    switch (code) {
    case TVGN_ROOT:
        return root->childCount() > 0 ? HandleOf(root->child(0)) : nullptr;
    case TVGN_CARET:
        return m_caret;
    case TVGN_DROPHILITE:
        return m_drop;
    case TVGN_FIRSTVISIBLE:
        return HandleOf(m_view->itemAt(0, 0));
    case TVGN_CHILD: {
        QTreeWidgetItem* parent = handle == nullptr || handle == TVI_ROOT ? root : item;
        return parent != nullptr && parent->childCount() > 0 ? HandleOf(parent->child(0)) : nullptr;
    }
    case TVGN_LASTVISIBLE: {
        // Goes down through the last child of each expanded item, which ends at the lowest row the
        // tree can show, whether or not it is scrolled into view.
        QTreeWidgetItem* last = root->childCount() > 0 ? root->child(root->childCount() - 1) : nullptr;
        while (last != nullptr && last->isExpanded() && last->childCount() > 0)
            last = last->child(last->childCount() - 1);
        return HandleOf(last);
    }
    default:
        break;
    }
    if (item == nullptr)
        return nullptr;
    switch (code) {
    case TVGN_NEXT:
        return HandleOf(sibling(item, 1));
    case TVGN_PREVIOUS:
        return HandleOf(sibling(item, -1));
    case TVGN_PARENT:
        // Null for a top-level item, as its parent is the root.
        return HandleOf(item->parent());
    case TVGN_NEXTVISIBLE:
        return HandleOf(m_view->itemBelow(item));
    case TVGN_PREVIOUSVISIBLE:
        return HandleOf(m_view->itemAbove(item));
    default:
        return nullptr;
    }
}

// ---- selection, drop highlight, expansion ---------------------------------------------------

void TreeHost::NotifyClick() {
    NMHDR header{};
    SendNotify(Handle(), NM_CLICK, &header);
}

// The item records carry handle, state and lParam but no text. The parent's answer is returned;
// callers use it where the notification can refuse something.
LRESULT TreeHost::Notify(UINT code, UINT action, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem, QPoint point) {
    NMTREEVIEW info{};
    info.action = action;
    info.itemOld = Describe(oldItem);
    info.itemNew = Describe(newItem);
    info.ptDrag = POINT{point.x(), point.y()};
    return SendNotify(Handle(), code, &info.hdr);
}

bool TreeHost::ChangeCaret(HTREEITEM handle, UINT action) {
    QTreeWidgetItem* item = ItemOf(handle);
    // Selecting the caret again succeeds without any notification. The same goes for null when
    // there is no caret.
    if (handle == m_caret)
        return true;
    QTreeWidgetItem* old = ItemOf(m_caret);
    if (Notify(TVN_SELCHANGING, action, old, item) != 0)
        return false; // the parent keeps the selection where it is
    // Set before anything in the view changes, so a request for the same item that comes in
    // meanwhile ends at the check above and does not notify twice.
    m_caret = handle;
    if (old != nullptr) {
        // The selected bit is taken from the old item before the new one gets it, and each Refresh
        // swaps the item between its normal and its selected image.
        old->setData(0, kStateRole, old->data(0, kStateRole).toUInt() & ~TVIS_SELECTED);
        Refresh(old);
    }
    if (item != nullptr) {
        item->setData(0, kStateRole, item->data(0, kStateRole).toUInt() | TVIS_SELECTED);
        Refresh(item);
        for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
            SetExpanded(up, true); // the selection is always visible
        // NoUpdate moves Qt's current item alone, because Refresh has already set the selection.
        m_view->selectionModel()->setCurrentIndex(m_view->indexFromItem(item), QItemSelectionModel::NoUpdate);
        m_view->scrollToItem(item);
    } else {
        m_view->selectionModel()->clear();
    }
    Notify(TVN_SELCHANGED, action, old, item);
    return true;
}

void TreeHost::SetDropHighlight(HTREEITEM handle) {
    QTreeWidgetItem* old = ItemOf(m_drop);
    // m_drop changes before either item is refreshed, since StateOf derives the highlight from it;
    // the old item would otherwise stay highlighted. A null or unknown handle just removes the
    // highlight.
    m_drop = ItemOf(handle) != nullptr ? handle : nullptr;
    if (old != nullptr)
        Refresh(old);
    if (QTreeWidgetItem* item = ItemOf(m_drop))
        Refresh(item);
}

bool TreeHost::Select(HTREEITEM handle, UINT code, UINT action) {
    // Null is let through, as it takes away the caret or the drop highlight; a handle that is not
    // null must belong to an item.
    if (handle != nullptr && ItemOf(handle) == nullptr)
        return false;
    switch (code) {
    case TVGN_CARET:
        return ChangeCaret(handle, action);
    case TVGN_DROPHILITE:
        SetDropHighlight(handle);
        return true;
    case TVGN_FIRSTVISIBLE:
        if (QTreeWidgetItem* item = ItemOf(handle))
            m_view->scrollToItem(item, QAbstractItemView::PositionAtTop);
        return handle != nullptr;
    default:
        return false;
    }
}

void TreeHost::UserSelects(QTreeWidgetItem* item, UINT action) {
    if (!ChangeCaret(HandleOf(item), action)) {
        // Qt moves its current item after asking; put it back on the item the parent kept.
        QMetaObject::invokeMethod(
            m_view,
            [this] {
                // Looked up when the queued call runs, since the caret may have moved or its item
                // may be gone by then.
                QTreeWidgetItem* caret = ItemOf(m_caret);
                m_view->selectionModel()->setCurrentIndex(caret != nullptr ? m_view->indexFromItem(caret)
                                                                           : QModelIndex(),
                                                          QItemSelectionModel::ClearAndSelect);
            },
            Qt::QueuedConnection);
    }
}

void TreeHost::SetExpanded(QTreeWidgetItem* item, bool expand) {
    // The former value is put back instead of false, so a call nested inside another one does not
    // end the outer one's silence early.
    const bool was = m_expandingByCode;
    m_expandingByCode = true;
    item->setExpanded(expand);
    m_expandingByCode = was;
}

void TreeHost::UserExpands(QTreeWidgetItem* item, bool expand) {
    // SetExpanded holds this flag while Qt emits the signal, so changes from code, and the undoing
    // of a refused one, do not come back here as the user's.
    if (m_expandingByCode)
        return;
    // Qt has changed it already: ask as Win32 asks before, and undo a refused change.
    const UINT action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    if (Notify(TVN_ITEMEXPANDING, action, nullptr, item) != 0) {
        // Goes through SetExpanded so that the way back is not announced as a new change.
        SetExpanded(item, !expand);
        return;
    }
    // As Win32's tree: the first expansion is announced before the item counts as expanded once.
    Notify(TVN_ITEMEXPANDED, action, nullptr, item);
    // Recorded here too, so a later expansion from code is not announced as a first one.
    if (expand)
        item->setData(0, kStateRole, item->data(0, kStateRole).toUInt() | TVIS_EXPANDEDONCE);
}

bool TreeHost::Expand(HTREEITEM handle, UINT code) {
    QTreeWidgetItem* item = ItemOf(handle);
    if (item == nullptr)
        return false;
    // TVE_TOGGLE is 3, both the collapse (1) and the expand (2) bit, so the mask cuts off the
    // flags above them. TVE_COLLAPSE with TVE_COLLAPSERESET, 0x8001, leaves 1 and collapses.
    const UINT what = code & TVE_TOGGLE;
    const bool expand = what == TVE_TOGGLE ? !item->isExpanded() : what == TVE_EXPAND;
    // An item already in the wanted state succeeds silently. A reset goes on even then, because
    // the expanded-once mark still has to be cleared.
    if (expand == item->isExpanded() && !(code & TVE_COLLAPSERESET))
        return true;
    // From code only the first expansion of an item is announced, as Win32's tree does.
    const bool announce = expand && !(item->data(0, kStateRole).toUInt() & TVIS_EXPANDEDONCE);
    if (announce && Notify(TVN_ITEMEXPANDING, TVE_EXPAND, nullptr, item) != 0)
        return false;
    // Comes after TVN_ITEMEXPANDING, in which a parent may fill in the children or refuse the
    // expansion.
    SetExpanded(item, expand);
    if (announce)
        Notify(TVN_ITEMEXPANDED, TVE_EXPAND, nullptr, item);
    if (expand)
        item->setData(0, kStateRole, item->data(0, kStateRole).toUInt() | TVIS_EXPANDEDONCE);
    // With the mark gone, the next expansion from code is announced again as a first one.
    if (code & TVE_COLLAPSERESET)
        item->setData(0, kStateRole, item->data(0, kStateRole).toUInt() & ~TVIS_EXPANDEDONCE);
    return true;
}

bool TreeHost::EnsureVisible(HTREEITEM handle) {
    QTreeWidgetItem* item = ItemOf(handle);
    if (item == nullptr)
        return false;
    // The collapsed ancestors open as an expansion from code would open them; Qt's own scroll
    // would open them as the user does.
    std::vector<QTreeWidgetItem*> ancestors;
    for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
        ancestors.push_back(up);
    // The list was gathered from the item upwards and is walked backwards, so the outermost
    // ancestor opens first. For an item under A, B and C it holds C, B, A and opens A, B, C. A
    // refused expansion does not stop the others.
    for (auto up = ancestors.rbegin(); up != ancestors.rend(); ++up)
        Expand(HandleOf(*up), TVE_EXPAND);
    // A scroll lays out every item; while the window does not redraw, only the last item asked
    // for is scrolled to, when the redrawing resumes.
    if (m_redrawOff)
        m_scrollPending = handle;
    else
        m_view->scrollToItem(item);
    return true;
}

void TreeHost::SetRedraw(bool redraw) {
    m_redrawOff = !redraw;
    if (!redraw)
        return;
    // A hidden tree (the pane's other tab) is laid out and its labels measured when it comes to
    // the front: the user may never look at it before its next fill.
    if (!m_view->isVisible()) {
        // The work is put off, not dropped: Shown does it once the tree appears, and the label
        // column is held until then.
        m_settleOnShow = true;
        m_view->HoldLabelColumn();
        return;
    }
    SettleFill();
}

void TreeHost::Shown() {
    if (m_settleOnShow && !m_redrawOff) // else the redrawing's return settles it
        SettleFill();
}

void TreeHost::SettleFill() {
    m_settleOnShow = false;
    // The width first: the scroll across to an item goes by the column as it stays.
    m_view->SettleLabelColumn();
    // Only the handle was kept, so an item deleted during the fill is simply not found and the
    // scroll is skipped.
    QTreeWidgetItem* item = ItemOf(m_scrollPending);
    m_scrollPending = nullptr;
    if (item == nullptr)
        return;
    // An ancestor collapsed since stays so: the scroll goes to the outermost one, which shows.
    for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
        if (!up->isExpanded())
            item = up;
    m_view->scrollToItem(item);
}

// ---- geometry ---------------------------------------------------------------------------------

bool TreeHost::ItemRect(HTREEITEM handle, bool textOnly, RECT& rect) const {
    QTreeWidgetItem* item = ItemOf(handle);
    if (item == nullptr)
        return false;
    // In the viewport's coordinates; the translation at the end turns them into the control's
    // client coordinates.
    QRect area = m_view->visualItemRect(item);
    if (area.isEmpty())
        return false; // not visible: a collapsed parent hides it
    if (textOnly) {
        // Qt's delegate puts a margin on both sides of the icon, which is the small icon size
        // unless the view was given one.
        const QStyle* style = m_view->style();
        const int iconWidth = m_view->iconSize().isValid()
                                  ? m_view->iconSize().width()
                                  : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
        const int icon = item->icon(0).isNull() ? 0 : iconWidth + 2 * margin;
        // Moving the left edge also narrows the cell, so the width below stays within it. A cell
        // at 20, 100 wide, with a 16-pixel icon and a margin of 3 gives a left edge of 42 and 78
        // pixels left; a text of 50 then takes 56.
        area.setLeft(area.left() + icon);
        area.setWidth(std::min(area.width(), QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)) + 6));
    } else {
        // The whole row reaches across the control, not just to the end of the item's column.
        area.setLeft(0);
        area.setRight(m_view->viewport()->width() - 1);
    }
    rect = afxwin::ToRect(area.translated(m_view->viewport()->geometry().topLeft()));
    return true;
}

HTREEITEM TreeHost::HitTest(TVHITTESTINFO& info) const {
    // From the control's client coordinates to the viewport's, in which Qt finds items.
    const QPoint point = QPoint(info.pt.x, info.pt.y) - m_view->viewport()->geometry().topLeft();
    info.hItem = nullptr;
    info.flags = 0;
    const QRect client = m_view->viewport()->rect();
    // Outside the viewport the vertical and the horizontal flag add up: a point above and to the
    // left gets both TVHT_ABOVE and TVHT_TOLEFT, and no item.
    info.flags |= point.y() < 0 ? TVHT_ABOVE : point.y() > client.bottom() ? TVHT_BELOW : 0u;
    info.flags |= point.x() < 0 ? TVHT_TOLEFT : point.x() > client.right() ? TVHT_TORIGHT : 0u;
    if (info.flags != 0)
        return nullptr;
    // The row at the point's height: the label's column ends with the widest label, the row
    // goes on across the control.
    QTreeWidgetItem* item = m_view->itemAt(QPoint(m_view->header()->sectionViewportPosition(0), point.y()));
    if (item == nullptr) {
        info.flags = TVHT_NOWHERE;
        return nullptr;
    }
    info.hItem = HandleOf(item);
    const QRect row = m_view->visualItemRect(item);
    RECT label{};
    ItemRect(info.hItem, true, label);
    // ItemRect answers in the control's coordinates, so the viewport's offset is taken off again
    // before comparing with the point.
    const int labelLeft = label.left - m_view->viewport()->x();
    const int labelRight = label.right - m_view->viewport()->x();
    // The expand mark takes the one indentation step just left of the row. With a row starting at
    // 40 and an indentation of 20, x from 20 to 39 is the button of an item with children, and
    // anything less is indent.
    if (point.x() < row.left())
        info.flags = (item->childCount() > 0 && point.x() >= row.left() - m_view->indentation()) ? TVHT_ONITEMBUTTON
                                                                                                 : TVHT_ONITEMINDENT;
    else if (point.x() < labelLeft)
        info.flags = TVHT_ONITEMICON;
    else if (point.x() < labelRight)
        info.flags = TVHT_ONITEMLABEL;
    else
        info.flags = TVHT_ONITEMRIGHT;
    return info.hItem;
}

// ---- sorting, editing, drag -------------------------------------------------------------------

bool TreeHost::SortChildren(HTREEITEM parent, bool recurse, PFNTVCOMPARE compare, LPARAM data) {
    // Null and TVI_ROOT sort the top level; an unknown handle returns false and leaves the order
    // alone.
    QTreeWidgetItem* under = parent == nullptr || parent == TVI_ROOT ? m_view->invisibleRootItem() : ItemOf(parent);
    if (under == nullptr)
        return false;
    // In place: taking the children out and putting them back would cost a look at every
    // expanded item of the whole tree for each parent sorted, and lose their expansion.
    TreeItem::SortChildren(*under, recurse, [&](const QTreeWidgetItem& a, const QTreeWidgetItem& b) {
        if (compare == nullptr)
            return LabelLess(&a, &b);
        // The callback gets the lParam values of the two items, not their handles, and a negative
        // answer puts the first before the second.
        return compare(a.data(0, kDataRole).toLongLong(), b.data(0, kDataRole).toLongLong(), data) < 0;
    });
    return true;
}

void TreeHost::EditLabel(HTREEITEM handle) {
    if (QTreeWidgetItem* item = ItemOf(handle)) {
        m_view->setFocus();
        // Does not depend on the edit triggers set in ApplyStyle, which concern the user's own
        // ways of starting an edit.
        m_view->editItem(item, 0);
    }
}

bool TreeHost::BeginLabelEdit(QTreeWidgetItem* item) {
    if (item == nullptr)
        return false;
    NMTVDISPINFO info{};
    // A local copy that the record points to, so pszText is good only while the notification is
    // being handled.
    std::string text = FromQString(item->text(0));
    info.item = Describe(item);
    info.item.mask |= TVIF_TEXT;
    info.item.pszText = text.data();
    return SendNotify(Handle(), TVN_BEGINLABELEDIT, &info.hdr) == 0; // nonzero refuses the editor
}

void TreeHost::EndLabelEdit(QTreeWidgetItem* item, const QString* text) {
    // An item whose handle has left m_items is on its way out, so its edit is dropped without a
    // notification.
    if (item == nullptr || ItemOf(HandleOf(item)) != item)
        return;
    NMTVDISPINFO info{};
    std::string edited = text != nullptr ? FromQString(*text) : std::string();
    info.item = Describe(item);
    info.item.mask |= TVIF_TEXT;
    // A null text tells the parent that the edit was cancelled, while an empty string is a label
    // the user emptied.
    info.item.pszText = text != nullptr ? edited.data() : nullptr;
    info.item.cchTextMax = static_cast<int>(edited.size()) + 1;
    // TRUE from the parent takes the new label; a cancel (null text) changes nothing.
    if (SendNotify(Handle(), TVN_ENDLABELEDIT, &info.hdr) != 0 && text != nullptr)
        item->setText(0, *text);
}

void TreeHost::BeginDrag(QTreeWidgetItem* item, QPoint client) {
    Notify(TVN_BEGINDRAG, 0, nullptr, item, client);
}

// ---- messages ---------------------------------------------------------------------------------

bool TreeHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Meant for the messages that carry an item in lParam; others pass a structure there or, like
    // TVM_GETITEMSTATE, the item in wParam.
    auto handle = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
    case TVM_INSERTITEM:
        *result = lParam != 0 ? reinterpret_cast<LRESULT>(Insert(*reinterpret_cast<const TVINSERTSTRUCT*>(lParam))) : 0;
        return true;
    case TVM_DELETEITEM:
        *result = Delete(handle);
        return true;
    case TVM_GETITEM:
        *result = lParam != 0 && GetItem(*reinterpret_cast<TVITEM*>(lParam));
        return true;
    case TVM_SETITEM:
        *result = lParam != 0 && SetItem(*reinterpret_cast<const TVITEM*>(lParam));
        return true;
    case TVM_GETITEMSTATE: {
        QTreeWidgetItem* item = ItemOf(reinterpret_cast<HTREEITEM>(wParam));
        *result = item != nullptr ? static_cast<LRESULT>(StateOf(item) & static_cast<UINT>(lParam)) : 0;
        return true;
    }
    case TVM_GETCOUNT:
        *result = static_cast<LRESULT>(m_items.size());
        return true;
    case TVM_GETNEXTITEM:
        *result = reinterpret_cast<LRESULT>(Next(handle, static_cast<UINT>(wParam)));
        return true;
    case TVM_SELECTITEM:
        *result = Select(handle, static_cast<UINT>(wParam), TVC_UNKNOWN);
        return true;
    case TVM_EXPAND:
        *result = Expand(handle, static_cast<UINT>(wParam));
        return true;
    case TVM_GETITEMRECT: {
        // The handle lies over the first bytes of the rectangle and is passed by value, so it has
        // been read before ItemRect writes there. When there is no rectangle to give, the caller's
        // memory stays unchanged.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // The item's handle comes in the rectangle's place, as Win32 takes it.
        *result = rect != nullptr && ItemRect(*reinterpret_cast<HTREEITEM*>(rect), wParam != 0, *rect);
        return true;
    }
    case TVM_HITTEST:
        *result = lParam != 0 ? reinterpret_cast<LRESULT>(HitTest(*reinterpret_cast<TVHITTESTINFO*>(lParam))) : 0;
        return true;
    case TVM_SETIMAGELIST: {
        // The caller gets the former list of the same slot back.
        HIMAGELIST& slot = wParam == TVSIL_STATE ? m_stateImages : m_images;
        *result = reinterpret_cast<LRESULT>(slot);
        slot = reinterpret_cast<HIMAGELIST>(lParam);
        // Icons are kept by image number, so those of the former list are dropped before every
        // item takes its icon anew.
        m_icons.clear();
        for (auto& [number, item] : m_items)
            Refresh(item);
        return true;
    }
    case TVM_GETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? m_stateImages : m_images);
        return true;
    case TVM_SORTCHILDREN:
        *result = SortChildren(handle, wParam != 0, nullptr, 0);
        return true;
    case TVM_SORTCHILDRENCB: {
        // Unlike TVM_SORTCHILDREN, a missing callback fails here and does not fall back to sorting
        // by label.
        const auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
        *result = sort != nullptr && sort->lpfnCompare != nullptr &&
                  SortChildren(sort->hParent, wParam != 0, sort->lpfnCompare, sort->lParam);
        return true;
    }
    case TVM_ENSUREVISIBLE:
        *result = EnsureVisible(handle);
        return true;
    case WM_SETREDRAW:
        SetRedraw(wParam != 0);
        return false; // the window's default handling stops or resumes its painting
    case TVM_EDITLABEL:
        EditLabel(handle);
        *result = 0; // the editor is the view's own, not an "Edit" window
        return true;
    case TVM_ENDEDITLABELNOW:
        if (QWidget* editor = m_view->indexWidget(m_view->currentIndex()))
            editor->clearFocus();
        *result = TRUE;
        return true;
    case TVM_GETVISIBLECOUNT: {
        // An empty tree has no row height and Qt answers -1, so the floor of 1 keeps the division
        // valid. Only whole rows count: a height of 205 with rows of 20 gives 10.
        const int row = std::max(1, m_view->sizeHintForRow(0));
        *result = m_view->viewport()->height() / row;
        return true;
    }
    case TVM_GETINDENT:
        *result = m_view->indentation();
        return true;
    case TVM_SETINDENT:
        m_view->setIndentation(static_cast<int>(wParam));
        *result = 0;
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
