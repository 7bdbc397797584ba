// Hosts "ListBox" windows over a list widget; with LBS_NOTIFY the user's selection changes and
// double clicks notify the parent, and losing the focus does with any style. Items have rectangles and heights in
// client coordinates (LB_GETITEMRECT, LB_ITEMFROMPOINT, LB_GETITEMHEIGHT, LB_SETITEMHEIGHT) and a top index.
#pragma once

#include "afxwin/window/ItemListHost.h"

class QListWidget;

namespace afxwin {

class ListBoxHost : public ItemListHost {
public:
    ListBoxHost(WindowRecord& record, QListWidget* list);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    int Count() const override;
    void Insert(int index, const QString& text) override;
    void Remove(int index) override;
    QString ItemText(int index) const override;
    int Selection() const override;
    void Select(int index) override;

private:
    void Notify(UINT code) const;
    // An item's rectangle in the list's client coordinates (empty for none).
    QRect ItemRect(int index) const;
    LRESULT ItemFromPoint(QPoint client) const;
    int ItemHeight(int index);
    bool SetItemHeight(int index, int height);
    int TopIndex() const;

    QListWidget* m_list;
    int m_plainHeight = -1; // the items' height set on a list that draws its own items (-1: the style's)
};

} // namespace afxwin
