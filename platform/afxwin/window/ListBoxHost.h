// Hosts "ListBox" windows over a list widget; with LBS_NOTIFY the user's selection changes and
// double clicks notify the parent.
#pragma once

#include "afxwin/window/ItemListHost.h"

class QListWidget;

namespace afxwin {

class ListBoxHost : public ItemListHost {
public:
    ListBoxHost(WindowRecord& record, QListWidget* list);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

protected:
    int Count() const override;
    void Insert(int index, const QString& text) override;
    QString ItemText(int index) const override;
    int Selection() const override;
    void Select(int index) override;

private:
    void Notify(UINT code) const;

    QListWidget* m_list;
};

} // namespace afxwin
