// The text fields of a settings page that mirror text fields of its record one to one: the
// control, the record's getter and setter. Shown in and stored from the page in table order.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

#include <cstddef>

template <class Record> struct PageTextField {
    int id;
    CString (Record::*get)() const;
    void (Record::*set)(CString);
};

template <class Record, std::size_t N>
void ShowPageTextFields(CWnd& page, const Record& record, const PageTextField<Record> (&fields)[N]) {
    for (const PageTextField<Record>& field : fields)
        page.SetDlgItemText(field.id, (record.*field.get)());
}

template <class Record, std::size_t N>
void StorePageTextFields(CWnd& page, Record& record, const PageTextField<Record> (&fields)[N]) {
    for (const PageTextField<Record>& field : fields) {
        CString text;
        page.GetDlgItemText(field.id, text);
        (record.*field.set)(text);
    }
}

template <class Record, std::size_t N>
void ClearPageTextFields(CWnd& page, const PageTextField<Record> (&fields)[N], BOOL enable) {
    for (const PageTextField<Record>& field : fields) {
        page.SetDlgItemText(field.id, "");
        if (CWnd* control = page.GetDlgItem(field.id))
            control->EnableWindow(enable);
    }
}
