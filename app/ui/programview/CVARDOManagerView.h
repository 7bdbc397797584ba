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
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CCmdUI;
class CVARDOAppInfo;
class CVARDOCalcValueConfig;
class CVARDOChannel;
class CVARDODayTimerValueConfig;
class CVARDODrawObject;
class CVARDOFieldValueConfig;
class CVARDOFolderTabCtrl;
class CVARDOManagerDoc;
class CVARDOLONBusValueConfig;
class CVARDOModBusValueConfig;
class CVARDOReference;
class CVARDOTemplate;
class CVARDOWeekTimerValueConfig;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class CMapStringToString;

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
    // What the document says of its connection; FALSE without a document.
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
    // Removes every program, its tab and its drawing; FALSE when something could not go.
    virtual BOOL RemoveAllProgramsFromView();
    // Lets waiting window messages through while m_bPumpMessages is set, and keeps the idle
    // time at zero meanwhile; FALSE when the application is to quit. PumpWaitingMessages is the
    // same.
    virtual BOOL PeekAndPump();
    BOOL PumpWaitingMessages() { return PeekAndPump(); }
    // The frame's stop of every pump, for the rest of the run.
    virtual BOOL StopPeekAndPump();
    // Whether the device `strDeviceId` is a sub-device reached through the connected device.
    virtual BOOL IsSubDeviceConnected(CString strDeviceId);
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
    // Cleared by the frame when it closes, so that no reading pumps messages any more.
    BOOL m_bPumpMessages = TRUE;

    // What runs of the timers, and with which period in ms.
    bool m_bKeepAliveTimer = false;
    UINT m_nKeepAlivePeriod = 0;
    int m_nEchoFailures = 0;
    bool m_bCheckDisconnectionTimer = false;
    UINT m_nCheckDisconnectionPeriod = 0;
    bool m_bCurrentValueTimer = false;
    // The current values' refresh period in seconds, and the handle of its timer (0 when none).
    int m_nCurrentValueInterval = 0;
    UINT_PTR m_nValueTimer = 0;
    bool m_bCurrentNetworkValueTimer = false;
    bool m_bCurrentGlobalVariableValueTimer = false;

    // Program sheets and tabs: one tab of the folder tab strip per program.
    // Makes sure a program is at `strPosition` (the first free one when empty) and, with
    // `bShow`, gives it a tab and makes that current; `strPosition` holds its position after.
    virtual BOOL CreateProgram(CString& strPosition, BOOL bShow);
    virtual CString GetActiveFolderTabItemProgramId();
    // Command 32811: a new program at the first free position, or the first program of a device
    // without programs (standard or empty, as the user answers).
    virtual BOOL InsertNewProgram();
    // Tabs and entry boxes rebuilt from the program collection; the last program's tab is current.
    virtual BOOL UpdateAllPrograms();
    // The shown device released and every program and drawn object removed.
    virtual void SheetReset();
    // The program at `position` takes the name a tab was renamed to.
    virtual BOOL RenameWorkTableNameWithPosition(CString name, CString position);
    // The strip the program tool bar created; null before.
    CVARDOFolderTabCtrl* GetFolderTabCtrl() const { return m_pFolderTab; }
    void SetFolderTabCtrl(CVARDOFolderTabCtrl* folderTab) { m_pFolderTab = folderTab; }
    CVARDOFolderTabCtrl* m_pFolderTab = nullptr;
    // The program's message dialog asking string `nTextId` with "Ja" and "Nein"; TRUE for "Ja".
    static BOOL AskYesNo(UINT nTextId);
    // The workspace document: the view's own, else the running application's.
    CVARDOManagerDoc* GetManagerDocument();

    // Instruction placement.
    // The unit a new entry of command type `strType` starts with ("NN" for the types without one).
    static CString GetEntryDefaultUnitFromType(const CString& strType);
    // Replace all programs by one first program, empty or with the 32 standard inputs.
    virtual BOOL CreateEmptyProgram();
    virtual BOOL CreateStandardProgram();
    // A new entry of `strType` and its box in cell `nCellIndex` of the current program; with
    // `bNameByColumn` named and addressed after its column. The box, or null.
    virtual CVARDODrawObject* CreateNewInputWithTypeInRect(const CString& strType, int nCellIndex, BOOL bNameByColumn);
    // The title over the grid with the shown device's name.
    virtual BOOL CreateDeviceTitleInProgramView();
    // Every drawn object removed and the device title emptied.
    virtual BOOL ClearSheetObjects();
    // The device's name shown in the title over the grid.
    CString m_strDeviceTitle;

    // Command-type colours of channels, curves and list cells, and the text colour on them.
    static COLORREF GetColorOfCommandType(const CString& strType);
    static COLORREF GetTextColorOfCommandType(const CString& strType);

    // Text conversions shared by the read-out and the editors.
    static CString GetOperatorText(char op);
    static CString GetOperatorDisplayText(char op) { return GetOperatorText(op); }
    CString FormatHex(unsigned value);
    CString FormatIntAsHex(unsigned value) { return FormatHex(value); }
    CString FormatByteAsHex(int value);
    BYTE HexTextToByte(CString text);
    static CString GetBracketHexText(char c);
    static CString FormatMbusPage(char c) { return GetBracketHexText(c); }

    // Clones: independent copies the caller owns; a clone keeps every identifier of its source.
    virtual CVARDOWorkTableCollection* GetProgramCollectionClone(CVARDOWorkTableCollection* source);
    virtual CVARDOWorkTableCollection* GetProgramCollectionCloneFromList(CVARDOWorkTableCollection* source,
                                                                         CMapStringToString* selection);
    virtual CVARDOWorkTable* GetProgramClone(CVARDOWorkTable* source, CVARDOWorkTableCollection* parent);
    virtual CVARDOWorkTable* GetEntryCollectionClone(CVARDOWorkTable* source);
    virtual CVARDOTemplate* GetTemplateEntryCollectionClone(CVARDOTemplate* source);
    virtual CVARDOWorkTableEntry* GetEntryClone(CVARDOWorkTableEntry* source);
    virtual bool CopyEntryReferencesFromEntry(CVARDOWorkTableEntry* from, CVARDOWorkTableEntry* to);
    virtual CVARDOReference* GetReferenceClone(CVARDOReference* source);
    virtual CVARDOChannel* GetChannelClone(CVARDOChannel* source);
    virtual CVARDODayTimerValueConfig* GetCloneDayTimerValueConfig(CVARDODayTimerValueConfig* source);
    virtual CVARDOWeekTimerValueConfig* GetCloneWeekTimerValueConfig(CVARDOWeekTimerValueConfig* source);
    virtual CVARDOModBusValueConfig* GetCloneModBusValueConfig(CVARDOModBusValueConfig* source);
    virtual CVARDOFieldValueConfig* GetCloneFieldValueConfig(CVARDOFieldValueConfig* source);
    virtual CVARDOLONBusValueConfig* GetCloneLONBusValueConfig(CVARDOLONBusValueConfig* source);
    virtual CVARDOCalcValueConfig* GetCloneCalcValueConfig(CVARDOCalcValueConfig* source);

    // Program transfer: the program of the current tab, and removing programs with their tabs.
    virtual CVARDOWorkTable* GetSelectedProgram();
    virtual BOOL RemoveProgramWithId(CString uniqueId);
    virtual BOOL RemoveSelectedProgram();
    virtual BOOL AllProgramsRemove();
    // The server entry of `entry` added to `set` with the firmware number `*firmware` and filled
    // from the entry; null when the entry cannot fill it. `flag` plays no part.
    virtual CComPtr<IWorkingTableEntry>
    CreateAndFillWorkingTableEntry(IWorkingTableSet* set, CVARDOWorkTableEntry* entry, BOOL flag, int* firmware);

    // The box of `entry` in cell `nCell` of the sheet `nZ`, added to the document; null when the
    // document refuses it.
    CVARDODrawObject* CreateEntryBox(CVARDOWorkTableEntry* entry, int nCell, int nZ);

    // All programs of the shown device, owned by the view.
    CVARDOWorkTableCollection* m_pPrograms = nullptr;

protected:
    void OnDraw(CDC* pDC) override;

    // Program sheets and tabs: command 32811 adds a program, command 33676 prints the current one.
    void OnInsertNewProgram();
    void OnUpdateInsertNewProgram(CCmdUI* pCmdUI);
    void OnPrintCurrentProgram();
    void OnUpdatePrintCurrentProgram(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    Device m_connectedDevice;
};
