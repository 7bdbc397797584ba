#include "app/ui/dataviews/CVARDOExportFile.h"
#include "app/ui/framework/CVARDOFileFault.h"
#include "win/WinBase.h"

#include "afxwin/docview/CWinApp.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/ProfileValues.h"

namespace {

constexpr const char* kExportSettings = "Settings";
// Overwrite prompt, read-only box hidden, the program's template, the path must exist.
constexpr DWORD kExportSaveFlags = 0x846;

} // namespace

BOOL CVARDOExportFile::ChooseSaveFile(CWnd* owner, const char* folderSetting, CString& path) {
    const CString filter = vardo::LoadText(IDS_VARDO_ALL_FILES) + " (*.*)|*.*||";
    const CString folder = folderSetting != nullptr ? vardo::ProfileText(kExportSettings, folderSetting) : CString();
    const CString chosen = CVARDOFileChooser::Choose(FALSE, "*", kExportSaveFlags, filter, folder, owner);
    if (chosen.IsEmpty())
        return FALSE;
    path = chosen;
    return TRUE;
}

BOOL CVARDOExportFile::Save(CWnd* owner, const CString& path, const CVARDOExportText& text, const char* folderSetting) {
    if (!text.WriteFile(path)) {
        vardo::LogFailure("CVARDOExportFile::Save - Failed to write file: " + path);
        ReportNotWritten(owner, path);
        return FALSE;
    }
    if (folderSetting != nullptr)
        RememberFolder(folderSetting, path);
    return TRUE;
}

void CVARDOExportFile::RememberFolder(const char* folderSetting, const CString& path) {
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kExportSettings, folderSetting, CVARDOFileSpec(path).Directory());
}

void CVARDOExportFile::ReportNotWritten(CWnd* owner, const CString& path) {
    const DWORD cause = ::GetLastError();
    CString text;
    text.Format(vardo::LoadText(IDS_CONFIGURATION_NOT_WRITTEN), path.GetString());
    CVARDOMessageDlg::Tell(CVARDOFileFault::WithCause(text, cause), owner);
}
