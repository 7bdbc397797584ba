// The program view: the device programs of the workspace drawn as sheets of cells. It holds the
// connected device with its firmware numbers and runs the connection's timers. What the
// workspace document and the dialogs ask of it is virtual, so that tests put a recording view
// in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CView.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"

class CVARDOAppInfo;
class CVARDODrawObject;
class CVARDOWorkTableCollection;

class CVARDOManagerView : public CView {
    DECLARE_DYNCREATE(CVARDOManagerView)
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CVARDOManagerView();
    ~CVARDOManagerView() override;

    // String `*id` of the module `*module` into `text`; empty when there is no module.
    virtual void LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id);

    // The connected device; an empty holder means none.
    virtual Device GetConnectedTroviBox();
    virtual void SetConnectedTroviBox(Device device);
    virtual BOOL IsDeviceConnected();
    // True when a device is connected and the fourth text of its information record holds
    // `letters`.
    virtual bool HasDeviceFeature(const CString& letters);
    // The firmware number and the two further numbers read from the connected device, back to 0.
    virtual void ResetConnectedDeviceValues();

    // Timers of the connection. The keep-alive start resets the echo failures and starts the
    // disconnection check with the same period; its stop stops that check too.
    virtual void StartKeepAliveTimer(UINT period);
    virtual void StopKeepAliveTimer();
    virtual void StartCheckDisconnectionTimer(UINT period);
    virtual void StopCheckDisconnectionTimer();
    virtual void StartCurrentValueTimer();
    virtual void StopCurrentValueTimer();
    virtual void StopCurrentNetworkValueTimer();
    virtual void StopCurrentGlobalVariableValueTimer();

    // Reading from the connected device.
    virtual BOOL ReadConfigurationFromConnectedDevice();
    virtual bool GetFromConnectedDeviceNetworkVariables();

    // Sheets and drawn objects.
    virtual void AddDevice(const CString& deviceId);
    virtual void CheckTroviBoxId(const CString& text, int* pAccepted);
    virtual void EmptySheet();
    // -1 when the tab strip has no window or no tab.
    virtual int GetActiveFolderTabItem();
    // Empty when there is no tab.
    virtual CString GetActiveFolderTabItemPosition();
    virtual BOOL IsSelected(CVARDODrawObject* object);
    // 1 when the object is the cell object of the selected cell, else 0.
    virtual int IsSelectedCell(CVARDODrawObject* object);
    virtual void Remove(CVARDODrawObject* object);
    virtual void ViewEntryToolBar();
    virtual CVARDOAppInfo* GetApplicationInfo();
    virtual CVARDOWorkTableCollection* GetWorkTableCollection();

    // The connected device's firmware number (0 when none) and its VE24 module's (0 when none
    // was read).
    int m_nFirmwareVersion = 0;
    int m_nVE24FirmwareVersion = 0;
    int m_nHardwareVersion = 0;
    int m_nBootVersion = 0;
    // The state of a running program transfer; the disconnect sets it back to 0.
    int m_nProgramTransferState = 0;
    // Current values are shown, and refreshed by the timer.
    BOOL m_bShowCurrentValues = FALSE;
    BOOL m_bRefreshCurrentValues = FALSE;
    // Set while the view is the active one; the zoom in per mille.
    BOOL m_bActive = FALSE;
    int m_nZoom = 1000;
    CVARDOConversions m_conversions;

    // What runs of the timers, and with which period in ms.
    bool m_bKeepAliveTimer = false;
    UINT m_nKeepAlivePeriod = 0;
    int m_nEchoFailures = 0;
    bool m_bCheckDisconnectionTimer = false;
    UINT m_nCheckDisconnectionPeriod = 0;
    bool m_bCurrentValueTimer = false;
    bool m_bCurrentNetworkValueTimer = false;
    bool m_bCurrentGlobalVariableValueTimer = false;

protected:
    void OnDraw(CDC* pDC) override;

    Device m_connectedDevice;
};
