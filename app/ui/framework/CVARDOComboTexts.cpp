#include "app/ui/framework/CVARDOComboTexts.h"

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"

void CVARDOComboTexts::Fill(CComboBox& box, const CStringArray& texts) {
    box.ResetContent();
    for (INT_PTR index = 0; index < texts.GetSize(); ++index)
        box.AddString(texts[index]);
}
