// The last page of the configuration sheet: what the connected device reports about itself
// (type, firmware with that of its VE24 and LON modules, maker, serial number, options, the sizes
// of its instruction lists and memory card, card errors), read-only. Its tab carries an icon.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"

class CVARDOInfo;

class CVARDOInfoPropPage : public CVARDOLoadingDevicePage<CVARDOInfoPropPage, CVARDOBasePropPage> {
    DECLARE_DYNCREATE(CVARDOInfoPropPage)
public:
    CVARDOInfoPropPage();
    ~CVARDOInfoPropPage() override;

    BOOL OnInitDialog() override;

    // The page protocol of the configuration form view.
    BOOL EmptyPage();
    BOOL UpdateActive();

    // The option letters as shown: each word once, ascending, without "LZ" in any case.
    static CString OptionsText(const CString& options);
    // The firmware with the VE24 module's revision and the LON module's version when there are.
    static CString FirmwareText(const CString& firmware, const CString& ve24, const CString& lon);

protected:
    BOOL Initialize();
    BOOL InitValues();
    BOOL InfoRead();
    void OnButtonRead();
    void OnButtonOptionsHelp();
    void OnDestroy();

    CVARDOInfo* m_pInfo = nullptr;
    HICON m_hTabIcon = nullptr;

    DECLARE_MESSAGE_MAP()
};
