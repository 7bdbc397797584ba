#include "afxwin/window/ListBoxHost.h"

#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QListWidget>

namespace afxwin {
namespace {

const bool kListBoxHostRegistered = (WindowClass::RegisterBuiltIn("ListBox", &ListBoxHost::Create), true);

} // namespace

WindowHost* ListBoxHost::Create(WindowRecord& record, QWidget* parent) {
    return new ListBoxHost(record, new QListWidget(parent));
}

ListBoxHost::ListBoxHost(WindowRecord& record, QListWidget* list)
    : ItemListHost(record, list, kListMessages, LBS_SORT), m_list(list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    UseOwnerDraw(*list, list);
    QObject::connect(list, &QListWidget::currentRowChanged, this, [this] { Notify(LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, this, [this] { Notify(LBN_DBLCLK); });
}

void ListBoxHost::Notify(UINT code) const {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr && (record->style & LBS_NOTIFY))
        NotifyParent(code);
}

int ListBoxHost::Count() const {
    return m_list->count();
}

void ListBoxHost::Insert(int index, const QString& text) {
    m_list->insertItem(index, text);
}

void ListBoxHost::Remove(int index) {
    delete m_list->takeItem(index);
}

QString ListBoxHost::ItemText(int index) const {
    return m_list->item(index)->text();
}

int ListBoxHost::Selection() const {
    return m_list->currentRow();
}

void ListBoxHost::Select(int index) {
    m_list->setCurrentRow(index);
}

} // namespace afxwin
