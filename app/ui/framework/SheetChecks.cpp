#include "app/ui/framework/SheetChecks.h"

#include "app/core/Vocabulary.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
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

bool HasMainView(const IVARDOApplication& app, const char* where) {
    IVARDODocument* doc = app.Document();
    return CheckedStep(doc != nullptr, where, "Failed to get main document") &&
           CheckedStep(doc->GetView() != nullptr, where, "Failed to get main view");
}

bool ButtonText(UINT id, const char* button, const char* where, CString& text) {
    text = LoadText(id);
    return CheckedStep(!text.IsEmpty(), where, (CString("Failed to get string for ") + button + " button").GetString());
}

} // namespace vardo
