#include "app/ui/framework/NewWorkspaceFile.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"

namespace vardo {

CString TemporaryWorkspaceFolder() {
    CString folder = CVARDOFileSpec(CVARDOFileSpec::FS_TEMP_FOLDER).Directory();
    folder.TrimRight('/');
    return folder.IsEmpty() ? CString("/") : folder;
}

CString NewWorkspaceFileName(const IVARDOApplication* app, const CString& folder, const CString& name) {
    return folder + "/" + name + (app != nullptr && app->IsTBQEdition() ? ".tbq" : ".vtm");
}

} // namespace vardo
