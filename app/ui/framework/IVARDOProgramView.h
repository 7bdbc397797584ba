// The program view as the dialogs, pages and controls below it see it: the connected device,
// the connection's timers, the device records it reads, and the programs and entries it holds.
// The document, the frame, the trees and the data views use it too wherever they need no more
// of the view (its last block is theirs). The program view implements it; lower floors reach
// the view through it alone. The view's helpers that need no view live here too, so that the
// view keeps them under their names.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/WinHandles.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/CVARDOCommandTypeColours.h"
#include "app/ui/framework/IVARDOElementSheet.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"
#include "zukcommon/CVariantUtilities.h"

#include <memory>

class CRect;
class CStringArray;
class CVARDOAppInfo;
class CVARDOCalcValueConfig;
class CVARDOChannel;
class CVARDODayTimerValueConfig;
class CVARDOFieldValueConfig;
class CVARDOFolderTabCtrl;
class CVARDOLONBusValueConfig;
class CVARDOMbusInstruction;
class CVARDOModBusValueConfig;
class CVARDOTemplate;
class CVARDOWeekTimerValueConfig;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class CWnd;

class IVARDOProgramView {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;
    // The programs' names go with their priorities from this firmware on.
    static constexpr int kFirstFirmwareWithPriorities = 1412;

    // ---- The connected device.
    virtual Device GetConnectedTroviBox() = 0;
    virtual BOOL SetQuickConnectedDevice(Device device) = 0;
    virtual BOOL IsDeviceConnected() = 0;
    virtual bool HasDeviceFeature(const CString& letters) = 0;
    // The firmware numbers read from the connected device and its VE24 module, and its board
    // number; 0 while not read.
    virtual int GetFirmwareNumber() const = 0;
    virtual int GetVE24FirmwareNumber() const = 0;
    virtual int GetBoardNumber() const = 0;
    virtual void AddDevice(const CString& deviceId) = 0;
    virtual void CheckTroviBoxId(const CString& text, int* pAccepted) = 0;

    // ---- The connection's timers.
    virtual void StopEchoTimer() = 0;
    virtual void StopCurrentValueTimer() = 0;
    virtual void StopCheckDisconnectionTimer() = 0;
    virtual BOOL ResumeCheckDisconnectionTimer() = 0;

    // ---- The device records read from the connected device into its model.
    virtual BOOL GetFromConnectedDeviceIPSettings() = 0;
    virtual BOOL GetFromConnectedTroviBoxRouterSettings() = 0;
    virtual BOOL GetFromConnectedDeviceEmailTargets() = 0;
    virtual BOOL GetFromConnectedTroviBoxTcpIpTargets() = 0;
    virtual BOOL GetFromConnectedTroviBoxTelephoneTargets() = 0;
    virtual BOOL GetFromConnectedDeviceRssFeedCollection() = 0;
    virtual BOOL GetFromConnectedDeviceServerTime() = 0;
    virtual BOOL GetFromConnectedTroviBoxTime() = 0;
    virtual BOOL GetFromConnectedTroviBoxModemSettings() = 0;
    virtual BOOL GetFromConnectedDeviceInfoSettings() = 0;
    virtual BOOL GetFromConnectedDeviceAllCounterFactorsUnitsTarifs() = 0;
    virtual BOOL GetFromConnectedDeviceAllCLBusObisKz() = 0;
    virtual BOOL GetFromConnectedDeviceAllTempSensorOffsets() = 0;
    virtual BOOL GetFromConnectedDeviceADSettings() = 0;
    virtual BOOL GetFromConnectedDeviceADConversions() = 0;
    virtual BOOL GetFromConnectedDeviceNetworkVariables() = 0;
    virtual BOOL GetFromConnectedDeviceErrorState() = 0;
    virtual BOOL GetRelaysStateFromConnectedDevice() = 0;
    virtual BOOL GetInputsStateFromConnectedDevice() = 0;
    virtual BOOL GetFromConnectedDeviceGlobalTimerSettings() = 0;
    virtual BOOL GetFromConnectedDeviceProgramNamesWithPriorities(int* firmware, CComPtr<IVardoConnection> connection,
                                                                  CStringArray& names, zuk::CIntArray& priorities) = 0;
    virtual BOOL CalculateEstimatedFlashMemoryInDays(float* memory, double* days, CComPtr<IWorkingTableSet>& set) = 0;

    // ---- Programs, sheets and entries.
    // The zoom in per mille, as the main tool bar's zoom box chooses it.
    virtual void OnZoom(int nZoom) = 0;
    virtual CVARDOWorkTableCollection* GetWorkTableCollection() = 0;
    virtual CVARDOAppInfo* GetApplicationInfo() = 0;
    virtual BOOL CreateProgram(CString& strPosition, BOOL bShow) = 0;
    virtual BOOL InsertNewProgram() = 0;
    virtual BOOL RenameWorkTableNameWithPosition(CString name, CString position) = 0;
    virtual BOOL UpdateAllPrograms() = 0;
    virtual void CalculateTableItem() = 0;
    virtual CVARDOFolderTabCtrl* GetFolderTabCtrl() const = 0;
    virtual BOOL CreateMBusChannelFromList(int nCell, CVARDOMbusInstruction* meter, int* created, int active,
                                           int flash) = 0;
    virtual CVARDOWorkTable* AddProgramCopy(CVARDOWorkTableCollection& programs, const CString& uniqueId,
                                            const CString& operation) = 0;
    virtual bool OpenProgramFromFile(CString path) = 0;
    virtual BOOL GetUnitsForCommandType(CString type, CStringArray& units) = 0;
    virtual bool GetNameOfId(WORD id, CString& name) = 0;
    virtual int GetNextOverSramID() = 0;
    virtual BOOL GetAllFieldCommandsIdsWithSameFirstFiveBits(CString id, CStringArray& ids) = 0;
    // The program, its id and the name of the network variable with `id`.
    virtual BOOL GetParentNameAndIdAndNameForNetworkVariableWithId(CString id, CString& programName, CString& programId,
                                                                   CString& name) = 0;
    // A new entry of `owner` whose instruction carries every setting of the device's; null when
    // it cannot be read. The caller owns it.
    virtual CVARDOWorkTableEntry* ReadWorkTableEntryFromDevice(CComPtr<IVardo>& root, CComPtr<IWorkingTableSet> table,
                                                               CComPtr<IWorkingTableEntry>& entry,
                                                               CVARDOWorkTable* owner) = 0;
    // Clones: independent copies the caller owns.
    virtual CVARDOWorkTableCollection* GetProgramCollectionClone(CVARDOWorkTableCollection* source) = 0;
    virtual CVARDOWorkTableEntry* GetEntryClone(CVARDOWorkTableEntry* source) = 0;

    // ---- A listed entry's properties, from the find, references, template and external-reference
    // dialogs and the assistant: a copy of the entry in the element sheet.
    // What the sheet's page showed when it was accepted with OK.
    struct AcceptedEntry {
        bool ok = false;
        CString name;
        CString unit;
        CString address;
    };
    // The sheet on `copy`, which the page owns from now on. Without `programs` the page stores
    // nothing into a program; `device`, when given, is the device the entry belongs to. A sheet
    // that is not editable has OK disabled, so that nothing can be stored.
    virtual AcceptedEntry OpenEntrySheet(std::unique_ptr<CVARDOWorkTableEntry> copy,
                                         CVARDOWorkTableCollection* programs, bool editable, const Device& device) = 0;
    // The entry `uniqueId` of `programs`, copied by `view`, in a sheet that is not editable;
    // `owner` begins the log texts ("<owner>::GetEntryPropertyAt - ..."). An empty `uniqueId`
    // opens nothing and succeeds; false when the entry or its copy cannot be had.
    static bool ShowEntrySheet(IVARDOProgramView* view, const char* owner, const CString& uniqueId,
                               CVARDOWorkTableCollection* programs);
    virtual CVARDODayTimerValueConfig* GetCloneDayTimerValueConfig(CVARDODayTimerValueConfig* source) = 0;
    virtual CVARDOWeekTimerValueConfig* GetCloneWeekTimerValueConfig(CVARDOWeekTimerValueConfig* source) = 0;
    virtual CVARDOModBusValueConfig* GetCloneModBusValueConfig(CVARDOModBusValueConfig* source) = 0;
    virtual CVARDOFieldValueConfig* GetCloneFieldValueConfig(CVARDOFieldValueConfig* source) = 0;
    virtual CVARDOLONBusValueConfig* GetCloneLONBusValueConfig(CVARDOLONBusValueConfig* source) = 0;
    virtual CVARDOCalcValueConfig* GetCloneCalcValueConfig(CVARDOCalcValueConfig* source) = 0;
    // The transfer of programs to the connected device.
    virtual CComPtr<IWorkingTableEntry>
    CreateAndFillWorkingTableEntry(IWorkingTableSet* set, CVARDOWorkTableEntry* entry, BOOL flag, int* firmware) = 0;
    virtual BOOL SetProgramCollectionInConnectedDevice(IVardoConnection* connection, IWorkingTableSet* set) = 0;

    // ---- Templates.
    virtual BOOL IsPossibleToAddTemplateToCurrentProgram(CVARDOTemplate* pTemplate, CVARDOWorkTable*& pProgram) = 0;
    virtual BOOL AddTemplateToCurrentProgram(CVARDOTemplate* pTemplate) = 0;
    virtual BOOL ExportTemplate(CVARDOTemplate* pTemplate, BOOL* pbCancelled = nullptr) = 0;

    // ---- The entry's open property sheet, files and texts.
    virtual IVARDOElementSheet* GetOpenPropertySheet() const = 0;
    virtual void SetOpenPropertySheet(IVARDOElementSheet* sheet) = 0;
    virtual CString GetBackupFolder() = 0;
    virtual BOOL IsWorkspaceFile(CString path) = 0;
    virtual void LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id) = 0;
    virtual BYTE HexStringToByte(const CString& text) = 0;

    // ---- The view's window.
    virtual HWND GetSafeHwnd() const = 0;
    virtual void Invalidate(BOOL bErase = TRUE) = 0;
    // Taken and given back by CVARDOBoxRepaintHold alone: while held, a box's announced change
    // repaints nothing; the view repaints whole when the last hold goes, if a box changed meanwhile.
    virtual void HoldBoxRepaints(bool hold) = 0;

    // ---- Helpers that need no view.
    // `text` in the program's message dialog with the single button "Beenden", over `parent`.
    static void ShowNotice(const CString& text, CWnd* parent = nullptr);
    // The program's message dialog asking string `nTextId` with "Ja" and "Nein", over `parent`;
    // TRUE for "Ja".
    static BOOL AskYesNo(UINT nTextId, CWnd* parent = nullptr);
    // The connection exists and says it is connected.
    static bool IsConnectionUp(IVardoConnection* connection);
    // The 16 names, with their priorities from firmware `firmware` 1412 on; false when the
    // device refuses.
    static bool SendProgramNames(IVardoConnection& connection, const CStringArray& names,
                                 const zuk::CIntArray& priorities, int firmware);
    // The names and priorities of the programs at positions 1 to 16 of `programs`; "" and 0 for
    // a position without a program.
    static void ProgramNamesOf(const CVARDOWorkTableCollection& programs, CStringArray& names,
                               zuk::CIntArray& priorities);
    // Command-type colours of channels, curves and list cells, and the text colour on them.
    static COLORREF GetColorOfCommandType(const CString& strType) {
        return CVARDOCommandTypeColours::GetColorOfCommandType(strType);
    }
    static COLORREF GetTextColorOfCommandType(const CString& strType) {
        return CVARDOCommandTypeColours::GetTextColorOfCommandType(strType);
    }
    // The unit a new entry of command type `strType` starts with ("NN" for the types without one).
    static CString GetEntryDefaultUnitFromType(const CString& strType);

    // ---- What the document, the frame, its tool bars, the trees and the data views ask of the
    // view beyond the above.
    // The timers of the variable views' current values, and the backup timer from the settings.
    virtual void StopCurrentNetworkValueTimer() = 0;
    virtual void StopCurrentGlobalVariableValueTimer() = 0;
    virtual void StartSaveBackupTimer() = 0;
    // Program files and the backup copy; SaveAllProgramsInFile is false when nothing was saved.
    virtual bool SaveAllProgramsInFile() = 0;
    virtual void SaveBackup() = 0;
    virtual void OpenFromBinaryFile(CString path) = 0;
    // Removes every program, its tab and its drawing; FALSE when something could not go.
    virtual BOOL RemoveAllProgramsFromView() = 0;
    virtual BOOL ReadAllFromConnectedDevice() = 0;
    virtual BOOL ReadFlashDataFromConnectedDevice() = 0;
    // Lets waiting window messages through; FALSE when the application is to quit.
    virtual BOOL PumpWaitingMessages() = 0;
    // The sheets, their selection and the tab strip the program tool bar hands over.
    virtual void EmptySheet() = 0;
    // Lets the shown device go with its programs, tabs and boxes: the sheet shows nothing.
    virtual void SheetReset() = 0;
    virtual void SelectFirstProgramItem() = 0;
    virtual void DeselectAll() = 0;
    virtual void SetFolderTabCtrl(CVARDOFolderTabCtrl* folderTab) = 0;
    virtual void ClientToDoc(CRect& rect) = 0;
    virtual void DocToClient(CRect& rect) = 0;
    // The entry tool bars' gesture.
    virtual void ActiveProgramming() = 0;
    virtual void EndDragEntry() = 0;
    virtual void EndDragVE24Entry() = 0;
    // The template dialog made again in the language chosen since; TRUE also without one.
    virtual BOOL UpdateCommandsTemplateDlgWithLanguage() = 0;
    virtual CVARDOChannel* GetChannelClone(CVARDOChannel* source) = 0;
    // The connected device's automatic M-Bus scan, its global variables' names and its link.
    virtual BOOL SetAutoMBusDeviceScan(int on) = 0;
    virtual BOOL GetStateAutoMBusDeviceScan(int* state) = 0;
    virtual BOOL GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(int* id, CString& name) = 0;
    virtual BOOL GetConnectionAttributes(CString& hostName, CString& macAddress, CString& activeIp, CString& kindText,
                                         CString& connectTime) = 0;
    // The device the project tree switches to, a router's sub-device among them, and the reads
    // of a selected device's programs.
    virtual void SetConnectedTroviBox(Device device) = 0;
    virtual BOOL SetTroviboxDeviceInfo(Device device, IDeviceInfo* info) = 0;
    virtual BOOL IsEcho() = 0;
    virtual BOOL IsSubDeviceConnected(CString strDeviceId) = 0;
    virtual BOOL ReadSelectedDevicePrograms(CString strDeviceId) = 0;
    virtual BOOL ReadSelectedSubDevicePrograms(CString strDeviceId) = 0;

protected:
    ~IVARDOProgramView() = default;
};
