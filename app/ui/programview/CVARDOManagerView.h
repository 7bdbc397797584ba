// The program view: the device programs of the workspace drawn as sheets of cells. It holds the
// connected device with its firmware numbers and runs the connection's timers. What the
// workspace document and the dialogs ask of it is virtual, so that tests put a recording view
// in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CScrollView.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"

class CVARDOAppInfo;
class CVARDODrawObject;
class CVARDOWorkTableCollection;

class CVARDOManagerView : public CScrollView {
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

    // What the main frame asks of the view. They do nothing until the program view's own work
    // fills each of them in, as its comment says.
    // The zoom in per mille, as the main tool bar's zoom box chooses it (the zoom view's work).
    virtual void OnZoom(int nZoom);
    // Saving the programs in the device's flash memory: 0 when saved, 1 after a shown failure
    // (the program transfer's work).
    virtual int SaveAllProgramsInDevice();
    // Saving all programs in a program collection file; false when nothing was saved (the
    // program save work).
    virtual bool SaveAllProgramsInFile();
    // The backup copy of the workspace and programs, and the restart of its timer from the
    // settings (the connection timers' and backup work).
    virtual void SaveBackup();
    virtual void StartSaveBackupTimer();
    // Removes every program and its drawing (the program sheets' work).
    virtual void RemoveAllProgramsFromView();
    // The view's message-pumping wait, which ends once the frame clears m_bPumpRunning (the
    // current values' work).
    virtual void PeekAndPump();
    // Loading a device program file, and binary program data (the program files' work).
    virtual bool OpenProgramFromFile(CString path);
    virtual void OpenFromBinaryFile(CString path);
    // The first program of the view's list selected, and the selection cleared (the program
    // sheets' and editing work).
    virtual void SelectFirstProgramItem();
    virtual void DeselectAll();
    // Reading all programs of the connected device (the program transfer's work).
    virtual void ReadAllProgramsFromConnectedDevice();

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
    // Programs sent to the device for testing but not yet saved there (1), read and written by
    // the frame.
    int m_nUpload = 0;
    // The current-value timer is restarted only while this is 1; the frame sets it before
    // reading programs.
    int m_nRestartCurrentValueTimer = 0;
    // The device name in the view's title.
    CString m_strDeviceName;
    // Cleared by the frame so that a running PeekAndPump ends.
    BOOL m_bPumpRunning = FALSE;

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
