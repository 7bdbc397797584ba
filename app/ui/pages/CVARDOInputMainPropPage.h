// The general page of one program entry in the element property sheet. Only the fields the
// program view hands over and takes back are here; the page's full contents, its checks and how
// it writes the entry come with the element pages' own work.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOInputMainPropPage : public CVARDOBasePropPage {
public:
    explicit CVARDOInputMainPropPage(BOOL bHelp);
    ~CVARDOInputMainPropPage() override;

    BOOL m_bHelp = FALSE;
    // Handed over before the sheet runs: the entry clone's values, the clone itself, the
    // collection it belongs to and the connected device.
    CString m_strName;
    int m_nType = 0;
    CString m_strProgramId;
    CString m_strTypeName = "DEF_UNDEFINED";
    BOOL m_bReferenced = FALSE;
    CVARDOWorkTableEntry* m_pEntry = nullptr;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    // Taken back after OK, with the name, type name and referenced flag above.
    CString m_strUnit;
    CString m_strAddress;
    BOOL m_bActive = FALSE;
    BOOL m_bFlash = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
