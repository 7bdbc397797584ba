// Dialog templates create their control entries named by class identifier through the control
// containment: the entry's text is the control's window name, its init data the control's
// persisted properties.
#include "afxwin/ole/COleControlSite.h"
#include "afxwin/resource/DialogBuilder.h"
#include "com/Guid.h"

namespace {

HWND CreateTemplateControl(const afxwin::DialogItemResource& item, CWnd& dialog, const RECT& place,
                           const std::string& initData) {
    const std::optional<GUID> clsid = com::GuidFromString(item.windowClass);
    if (!clsid)
        return nullptr;
    HWND created = nullptr;
    const BYTE* persist = initData.empty() ? nullptr : reinterpret_cast<const BYTE*>(initData.data());
    if (FAILED(COleControlSite::CreateControl(*clsid, dialog, place, item.id, item.style, item.text, persist,
                                              static_cast<DWORD>(initData.size()), &created)))
        return nullptr;
    return created;
}

const bool kRegistered = [] {
    afxwin::DialogBuilder::SetClassIdControlFactory(&CreateTemplateControl);
    return true;
}();

} // namespace
