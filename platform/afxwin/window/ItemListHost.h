// The item messages combo boxes and list boxes share (add, insert, delete, reset, count, text,
// find, item data, selection), over a Qt item view. Programmatic selection changes notify
// nothing; the user's send the kind's code. Owner-drawn kinds (…_OWNERDRAWFIXED, …_VARIABLE)
// leave their items to the parent (WM_MEASUREITEM, WM_DRAWITEM); without …_HASSTRINGS such a
// list keeps no texts: what code adds is the item's data, and a search compares data.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/WindowHost.h"

#include <vector>

class QAbstractItemView;
class QPainter;

namespace afxwin {

class ItemListHost : public WindowHost {
public:
    // `messages`: the kind's numbers (CB_* or LB_*); `sortStyle`: its style that sorts.
    ItemListHost(WindowRecord& record, QWidget* widget, const ItemListMessages& messages, UINT sortStyle);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    bool OwnerDrawn() const;
    // Lets the parent draw item `row` (-1: none, in a combo box's selection field) at `client`
    // (client coordinates), which is `target` on `painter`.
    void DrawOwnerItem(QPainter& painter, const QRect& client, const QRect& target, int row, UINT state);
    // The height the parent measured for item `row`.
    int OwnerItemHeight(int row);
    // A new height for item `row` of a variable owner-drawn list, or for every item of a fixed one.
    void SetOwnerItemHeight(int row, int height);

protected:
    virtual int Count() const = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void Remove(int index) = 0;
    virtual QString ItemText(int index) const = 0;
    virtual int Selection() const = 0;
    virtual void Select(int index) = 0;

    // The delegate that lets the parent draw and measure the items, for the kind's item view.
    void UseOwnerDraw(QAbstractItemView& view, QWidget* client);

private:
    bool Valid(WPARAM index) const;
    bool StoresTexts() const;
    UINT ControlType() const; // ODT_COMBOBOX or ODT_LISTBOX
    ULONG_PTR DataOf(int row) const;
    DWORD Style() const;
    int Measure(int row);
    int InsertAt(int index, const char* text);
    int AddString(const char* text);
    LRESULT CopyText(WPARAM index, LPARAM buffer) const;
    LRESULT FindExact(WPARAM start, LPARAM text) const;

    const ItemListMessages& m_codes;
    UINT m_sortStyle;
    std::vector<DWORD_PTR> m_data; // item data, parallel to the items
    std::vector<int> m_heights;    // measured heights of a variable owner-drawn list, parallel too
    int m_fixedHeight = -1;        // measured once for a fixed owner-drawn list (-1: not yet)
};

} // namespace afxwin
