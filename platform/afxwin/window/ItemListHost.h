// The item messages combo boxes and list boxes share (add, count, selection), over a Qt item
// model. Programmatic selection changes notify nothing; the user's send the kind's code.
#pragma once

#include "afxwin/window/WindowHost.h"

class QAbstractItemModel;

namespace afxwin {

class ItemListHost : public WindowHost {
public:
    struct Codes {
        UINT addString, getCount, getCurSel, setCurSel;
        UINT sortStyle;
    };

    ItemListHost(WindowRecord& record, QWidget* widget, const Codes& codes);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool DrawsItself() const override { return false; }

protected:
    virtual int Count() const = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual QString ItemText(int index) const = 0;
    virtual int Selection() const = 0;
    virtual void Select(int index) = 0;

private:
    int AddString(const char* text);

    Codes m_codes;
};

} // namespace afxwin
