/*
 * Looks up the four standard buttons by id and hides them; one the sheet lacks comes back null and
 * is skipped.
 */
#include "app/ui/framework/HideSheetButtons.h"

#include "afxwin/dialogs/CPropertySheet.h"

namespace vardo {

void HideSheetButtons(CPropertySheet& sheet) {
    for (int id :
         {static_cast<int>(IDOK), static_cast<int>(IDCANCEL), static_cast<int>(ID_APPLY_NOW), static_cast<int>(IDHELP)})
        if (CWnd* button = sheet.GetDlgItem(id))
            button->ShowWindow(SW_HIDE);
}

} // namespace vardo
