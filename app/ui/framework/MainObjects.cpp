#include "app/ui/framework/MainObjects.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/Guard.h"

namespace vardo {
namespace {

BOOL Missing(const char* owner, const char* what) {
    LogFailure(Where(owner, "Initialize") + " - Failed to get main " + what);
    return FALSE;
}

} // namespace

BOOL FindMainObjects(const char* owner, IVARDOApplication*& app, IVARDODocument*& doc, IVARDOProgramView*& view) {
    app = IVARDOApplication::Running();
    if (app == nullptr)
        return Missing(owner, "application");
    doc = app->Document();
    if (doc == nullptr)
        return Missing(owner, "document");
    view = doc->GetView();
    if (view == nullptr)
        return Missing(owner, "view");
    return TRUE;
}

} // namespace vardo
