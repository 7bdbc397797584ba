#include "app/ui/pages/settings/OptionPageParts.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CPropertyPage.h"
#include "app/core/NumberText.h"

namespace optionpage {

void SetHelpFlag(CPropertyPage& page, bool helpInstalled) {
    if (!helpInstalled)
        page.m_psp.dwFlags &= ~PSP_HASHELP;
}

int MinuteIndex(int minutes) {
    return minutes >= 1 && minutes <= kMaxMinutes ? minutes - 1 : -1;
}

void FillMinutes(CComboBox& list, int minutes) {
    list.ResetContent();
    for (int entry = 1; entry <= kMaxMinutes; ++entry)
        list.AddString(vardo::DecimalText(entry));
    list.SetCurSel(MinuteIndex(minutes));
}

void WriteIfNotEmpty(CWinApp& app, const char* key, const CString& text) {
    if (!text.IsEmpty())
        app.WriteProfileString(kSection, key, text);
}

} // namespace optionpage
