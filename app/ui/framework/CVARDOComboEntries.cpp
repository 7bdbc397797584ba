#include "app/ui/framework/CVARDOComboEntries.h"

#include "afxwin/controls/CComboBox.h"

int CVARDOComboEntries::BeginningWith(const CComboBox& list, const CString& text) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CString entry;
        list.GetLBText(i, entry);
        if (entry.Left(text.GetLength()).CompareNoCase(text) == 0)
            return i;
    }
    return -1;
}
