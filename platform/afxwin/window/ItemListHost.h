// The item messages combo boxes and list boxes share (add, insert, delete, reset, count, text,
// find, item data, selection), over a Qt item view. Programmatic selection changes notify
// nothing; the user's send the kind's code.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/WindowHost.h"

#include <vector>

namespace afxwin {

class ItemListHost : public WindowHost {
public:
    // `messages`: the kind's numbers (CB_* or LB_*); `sortStyle`: its style that sorts.
    ItemListHost(WindowRecord& record, QWidget* widget, const ItemListMessages& messages, UINT sortStyle);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }
    UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

protected:
    virtual int Count() const = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void Remove(int index) = 0;
    virtual QString ItemText(int index) const = 0;
    virtual int Selection() const = 0;
    virtual void Select(int index) = 0;

private:
    bool Valid(WPARAM index) const;
    int InsertAt(int index, const char* text);
    int AddString(const char* text);
    LRESULT CopyText(WPARAM index, LPARAM buffer) const;
    LRESULT FindExact(WPARAM start, LPARAM text) const;

    const ItemListMessages& m_codes;
    UINT m_sortStyle;
    std::vector<DWORD_PTR> m_data; // item data, parallel to the items
};

} // namespace afxwin
