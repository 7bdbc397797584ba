#include "app/ui/framework/CVARDOComboTexts.h"

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "app/core/Vocabulary.h"

void CVARDOComboTexts::Fill(CComboBox& box, const CStringArray& texts) {
    box.ResetContent();
    for (INT_PTR index = 0; index < texts.GetSize(); ++index)
        box.AddString(texts[index]);
}

void CVARDOComboTexts::Fill(CComboBox& box, std::span<const CString> texts) {
    box.ResetContent();
    for (const CString& text : texts)
        box.AddString(text);
}

void CVARDOComboTexts::Fill(CComboBox& box, std::span<const char* const> texts) {
    box.ResetContent();
    for (const char* text : texts)
        box.AddString(text);
}

void CVARDOComboTexts::Fill(CComboBox& box, std::span<const UINT> textIds) {
    box.ResetContent();
    for (UINT id : textIds)
        box.AddString(vardo::LoadText(id));
}
