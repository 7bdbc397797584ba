#include "app/ui/framework/CVARDOFileFault.h"

#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "win/WinBase.h"
#include "win/WinError.h"

namespace {

struct FaultText {
    DWORD error;
    UINT text;
};

constexpr FaultText kFaultTexts[] = {
    {ERROR_DISK_FULL, IDS_VARDO_FAULT_DISK_FULL},
    {ERROR_ACCESS_DENIED, IDS_VARDO_FAULT_NO_PERMISSION},
    {ERROR_WRITE_PROTECT, IDS_VARDO_FAULT_READ_ONLY},
    {ERROR_DIRECTORY, IDS_VARDO_FAULT_IS_FOLDER},
    {ERROR_FILE_TOO_LARGE, IDS_VARDO_FAULT_TOO_LARGE},
    {ERROR_PATH_NOT_FOUND, IDS_VARDO_FAULT_NO_FOLDER},
    {ERROR_FILENAME_EXCED_RANGE, IDS_VARDO_FAULT_NAME_TOO_LONG},
    {ERROR_INVALID_NAME, IDS_VARDO_FAULT_NO_NAME},
};

} // namespace

CString CVARDOFileFault::Cause(DWORD error) {
    for (const FaultText& fault : kFaultTexts)
        if (fault.error == error)
            return vardo::LoadText(fault.text);
    return vardo::LoadText(IDS_VARDO_FAULT_WRITE);
}

CString CVARDOFileFault::Text(UINT textId, const CString& path, DWORD error) {
    CString text;
    text.Format(vardo::LoadText(textId), path.GetString(), Cause(error).GetString());
    return text;
}

CString CVARDOFileFault::WithCause(const CString& text, DWORD error) {
    CString cause;
    cause.Format(vardo::LoadText(IDS_VARDO_FAULT_CAUSE), Cause(error).GetString());
    return text + " " + cause;
}

void CVARDOFileFault::TellNotSaved(const CString& path, CWnd* parent) {
    CVARDOMessageDlg::Tell(Text(IDS_VARDO_FILE_NOT_SAVED, path, ::GetLastError()), parent);
}
