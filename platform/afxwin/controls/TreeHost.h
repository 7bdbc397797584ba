// Hosts "SysTreeView32" windows: items with text, data, images and states behind handles that
// are never reused, walks, expansion with TVN_ITEMEXPANDING/ED, a caret selection that the parent
// may refuse (TVN_SELCHANGING), drop highlighting kept apart from selection, label editing,
// hit tests, sorting and drag start.
#pragma once

#include "afxwin/controls/TreeCodes.h"
#include "afxwin/window/WindowHost.h"

#include <QIcon>
#include <QPoint>
#include <unordered_map>

class QTreeWidgetItem;

namespace afxwin {

class TreeView;

class TreeHost : public WindowHost {
public:
    TreeHost(WindowRecord& record, TreeView* view);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }

    // From the view.
    void UserSelects(QTreeWidgetItem* item, UINT action);
    void UserExpands(QTreeWidgetItem* item, bool expand);
    void BeginDrag(QTreeWidgetItem* item, QPoint client);
    void NotifyClick();
    // A fill's end that waited for the tree to be shown.
    void Shown();
    bool BeginLabelEdit(QTreeWidgetItem* item);
    void EndLabelEdit(QTreeWidgetItem* item, const QString* text);

private:
    HTREEITEM Insert(const TVINSERTSTRUCT& insert);
    bool Delete(HTREEITEM handle);
    bool GetItem(TVITEM& item) const;
    bool SetItem(const TVITEM& item);
    HTREEITEM Next(HTREEITEM handle, UINT code) const;
    bool Select(HTREEITEM handle, UINT code, UINT action);
    bool ChangeCaret(HTREEITEM handle, UINT action);
    void SetDropHighlight(HTREEITEM handle);
    bool Expand(HTREEITEM handle, UINT code);
    bool EnsureVisible(HTREEITEM handle);
    // WM_SETREDRAW: while off, scrolls to items made visible wait for it to be on again; a tree
    // that is hidden then waits until it is shown.
    void SetRedraw(bool redraw);
    // The end of a fill: the label column settled, then the last scroll asked for.
    void SettleFill();
    bool ItemRect(HTREEITEM handle, bool textOnly, RECT& rect) const;
    HTREEITEM HitTest(TVHITTESTINFO& info) const;
    bool SortChildren(HTREEITEM parent, bool recurse, PFNTVCOMPARE compare, LPARAM data);
    void EditLabel(HTREEITEM handle);

    QTreeWidgetItem* ItemOf(HTREEITEM handle) const;
    static HTREEITEM HandleOf(const QTreeWidgetItem* item);
    UINT StateOf(const QTreeWidgetItem* item) const;
    // The item's look (icon, font, colours) and its selection as its state has them.
    void Refresh(QTreeWidgetItem* item);
    void ApplyLook(QTreeWidgetItem* item, UINT state);
    QIcon IconOf(int image);
    void Forget(QTreeWidgetItem* item);
    LRESULT Notify(UINT code, UINT action, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem, QPoint point = {});
    TVITEM Describe(const QTreeWidgetItem* item) const;
    // Expands or collapses without the view's signals answering as if the user did it.
    void SetExpanded(QTreeWidgetItem* item, bool expand);

    TreeView* m_view;
    std::unordered_map<UINT_PTR, QTreeWidgetItem*> m_items;
    HTREEITEM m_caret = nullptr;
    HTREEITEM m_drop = nullptr;
    HIMAGELIST m_images = nullptr;
    HIMAGELIST m_stateImages = nullptr;
    bool m_expandingByCode = false;
    bool m_redrawOff = false;
    HTREEITEM m_scrollPending = nullptr;
    bool m_settleOnShow = false;
    // By image index: the icon and the key of the list's image it was made from.
    std::unordered_map<int, std::pair<qint64, QIcon>> m_icons;
};

} // namespace afxwin
