#include "app/ui/framework/SheetChecks.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/LoggedSteps.h"

#include "afxwin/window/WinUserCodes.h"
#include "afxwin/window/CWnd.h"

namespace vardo {

bool HasOkAndCancel(const CWnd& sheet, const char* where) {
    return CheckedStep(sheet.GetDlgItem(IDOK) != nullptr, where, "Failed to get OK button window") &&
           CheckedStep(sheet.GetDlgItem(IDCANCEL) != nullptr, where, "Failed to get Cancel button window");
}

IVARDOApplication* ApplicationWithTexts(const char* where) {
    IVARDOApplication* app = IVARDOApplication::Running();
    if (!CheckedStep(app != nullptr, where, "Failed to get main application") ||
        !CheckedStep(app->GetLanguageResourceHandle() != nullptr, where, "Failed to get main application instance"))
        return nullptr;
    return app;
}

} // namespace vardo
