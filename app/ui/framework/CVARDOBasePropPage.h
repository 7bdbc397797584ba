// The base of the program's property pages: what the base dialog gives a dialog (the
// application, the document and the program view, the device library's members), and scrolling
// for a page whose window becomes smaller than its contents.
#pragma once

#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/CVARDOResizablePage.h"
#include "app/ui/framework/CVARDOScrollHelper.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <initializer_list>

class CVARDOConfigurationCollection;
class IVARDOApplication;
class IVARDODocument;
class IVARDOProgramView;

class CVARDOBasePropPage : public CVARDOResizablePage {
public:
    explicit CVARDOBasePropPage(UINT nIDTemplate);
    ~CVARDOBasePropPage() override;

    BOOL OnInitDialog() override;
    BOOL Initialize();

    HICON m_hIcon = nullptr;
    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDoc = nullptr;
    IVARDOProgramView* m_pView = nullptr;
    CVARDOVariant m_variant;
    CVARDOConversions m_conversions;
    CVARDOScrollHelper* m_pScrollHelper;
    CComPtr<IVardo> m_pVardo;
    CComPtr<IVardoConnection> m_pConnection;
    NYXAutoRelease<CVARDOTroviBox> m_device;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnDestroy();

    // What the device configuration pages ask around them: the firmware number that the program
    // view keeps for the connected device (0 without a view), whether the document reports the
    // restricted access right (1), the held device's configuration (null without one), the
    // enable state of several controls at once, and a topic of the application's help file.
    int ConnectedFirmware() const;
    BOOL IsGuestAccess() const;
    CVARDOConfigurationCollection* HeldConfiguration() const;
    // The MAC address of the held device's network settings; empty without.
    CString HeldMacAddress() const;
    void EnableControls(std::initializer_list<int> ids, BOOL enable);
    void ShowHelpTopic(const char* topic);

    DECLARE_MESSAGE_MAP()
};

// The base of the device-configuration pages: modified once the user changed a value after the
// page loaded its values.
class CVARDOConfigBasePropPage : public CVARDOBasePropPage {
public:
    explicit CVARDOConfigBasePropPage(UINT nIDTemplate);
    ~CVARDOConfigBasePropPage() override;

    BOOL IsModified() const { return m_bModified; }

    BOOL m_bModified = FALSE;
    BOOL m_bValuesLoaded = FALSE;
};
