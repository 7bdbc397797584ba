// The view's side of a renumbering of all table IDs: where the ID map file goes and what it
// says about the connected device.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/ui/framework/CVARDOFileDlg.h"

namespace {

constexpr const char* kIdMapFolderKey = "LastSaveAllProgramsDir";
constexpr DWORD kIdMapSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_ENABLETEMPLATE;

} // namespace

bool CVARDOManagerView::ChooseIdMapPath(CString& path) {
    return vardo::Guarded("CVARDOManagerView::ChooseIdMapPath", false, [&] {
        CString filter;
        filter.Format("%s(*.qvIDMap)|*.qvIDMap|", "IDMap");
        const CString folder = GetRememberedFolder(kIdMapFolderKey);
        CVARDOFileDlg dialog(FALSE, "qvIDMap", "*.qvIDMap", kIdMapSaveFlags, filter, AfxGetMainWnd());
        if (!folder.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = folder.GetString();
        if (dialog.DoModal() != IDOK)
            return false;
        path = dialog.GetPathName();
        RememberFolderOf(kIdMapFolderKey, path);
        return true;
    });
}

int CVARDOManagerView::GetFirmwareNumber() const {
    return m_nFirmwareVersion;
}

bool CVARDOManagerView::GetConnectedDevice(CString& name, CString& mac) const {
    const CVARDOTroviBox* device = m_connectedDevice.get();
    if (device == nullptr)
        return false;
    name = device->GetName();
    mac = device->GetMacAddress();
    return true;
}
