// The program view: the device programs of the workspace drawn as sheets of cells, one sheet
// per folder tab. The connected unit with its firmware numbers and its link's timers is the
// document's (CVARDOConnectedUnit); the view hands on what the windows below it still ask of the
// unit through the view. What the workspace document and the dialogs ask of it is virtual, so
// that tests put a recording view in its place. The members are grouped by the work they do;
// each group has its own source.
#pragma once

#include "afx/CMapStringToString.h"
#include "afx/CString.h"
#include "afx/CObList.h"
#include "afx/CTypedPtrList.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/NYXAutoRelease.h"
#include "app/device/CVARDOConnectedUnit.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOTableIdRenumbering.h"
#include "afxwin/controls/CImageList.h"
#include "app/ui/dataviews/CVARDODropTargetContainer.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/document/IVARDOSheetView.h"
#include "app/ui/framework/SheetGeometry.h"
#include "app/ui/programview/CVARDOCommandTemplates.h"
#include "app/ui/programview/CVARDODroppedEntries.h"
#include "app/ui/programview/CVARDOProgramTransfer.h"
#include "app/ui/programview/CVARDOZoomView.h"
#include "app/ui/programview/IVARDOBoxValueHost.h"
#include "app/ui/programview/IVARDOCommandTemplateHost.h"
#include "app/ui/programview/IVARDODroppedEntryHost.h"
#include "app/ui/programview/IVARDOEntryClipboardHost.h"
#include "app/ui/programview/IVARDOEntryRemovalHost.h"
#include "app/ui/programview/IVARDOProgramFilesHost.h"
#include "app/ui/programview/IVARDOProgramPropertiesHost.h"
#include "app/ui/programview/IVARDOProgramTransferHost.h"
#include "app/ui/programview/IVARDOSheetCommandHost.h"
#include "app/ui/readout/CVARDOClipRect.h"
#include "app/ui/readout/CVARDOReadoutDriver.h"
#include "app/ui/readout/CVARDOReadoutSession.h"
#include "app/ui/programview/CVARDOBackupSnapshot.h"
#include "app/ui/programview/CVARDOBackupWriter.h"
#include "com/CComPtr.h"
#include "zukcommon/CVariantUtilities.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <optional>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class IVARDOViewsFrame;
class IVARDOApplication;
class CVARDOAppInfo;
class CVARDOCalcValueConfig;
class CVARDOInstruction;
class CVARDOData;
class CVARDOTableFormView;
class NYXVardoGlobalData;
class CVARDOCommandsTemplateDlg;
class CVARDOChannel;
class CVARDODayTimerValueConfig;
class CVARDODrawInputTableItem;
class CVARDODrawObject;
class CMapStringToString;
class CVARDOFieldValueConfig;
class CVARDOFolderTabCtrl;
class CVARDOMBusReadChannelDlg;
class CVARDOLONBusValueConfig;
class CVARDOManagerDoc;
class CVARDOModBusValueConfig;
class CVARDOMbusInstruction;
class CVARDOReference;
class CVARDOTemplate;
class CVARDOTemplateCollection;
class CVARDOWeekTimerValueConfig;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOManagerView : public CVARDOZoomView,
                          public CVARDOTableIdRenumbering,
                          public IVARDOProgramTransferHost,
                          public IVARDOEntryRemovalHost,
                          public IVARDOBoxValueHost,
                          public IVARDOProgramFilesHost,
                          public IVARDOSheetCommandHost,
                          public IVARDOEntryClipboardHost,
                          public IVARDOCommandTemplateHost,
                          public IVARDOProgramPropertiesHost,
                          public IVARDODroppedEntryHost,
                          public IVARDOSheetView {
    DECLARE_DYNCREATE(CVARDOManagerView)
public:
    CVARDOManagerView();
    ~CVARDOManagerView() override;

    // String `*id` of the module `*module` into `text`; empty when there is no module.
    void LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id) override;

    // The program view of `document`; null without a document or a view.
    static CVARDOManagerView* OfDocument(CVARDOManagerDoc* document);
    // The connected unit of the view's document; a view without a document keeps one of its own.
    CVARDOConnectedUnit& ConnectedUnit() override;
    // The connected device; an empty holder means none.
    Device GetConnectedTroviBox() override;
    void SetConnectedTroviBox(Device device) override;
    // What the document says of its connection; FALSE without a document.
    BOOL IsDeviceConnected() override;
    // The same as ConnectedDeviceFirmwareTextContains.
    bool HasDeviceFeature(const CString& letters) override { return ConnectedDeviceFirmwareTextContains(letters); }
    // The connected unit's timers.
    void StopEchoTimer() override;
    void StopCheckDisconnectionTimer() override;
    // The idle check again with the period it had, after a pause (the variable views' refresh
    // pauses it).
    BOOL ResumeCheckDisconnectionTimer() override;
    void StartCurrentValueTimer();
    void StopCurrentValueTimer() override;
    // The current values of the selected program's boxes read again, on the unit's timer.
    void ReadCurrentValuesOnTimer();
    void StopCurrentNetworkValueTimer() override;
    void StopCurrentGlobalVariableValueTimer() override;

    // The backup timer (33604), from the settings "SaveCopyTimer", "SaveWorkspaceBackupCopy" and
    // "SaveProgramsBackupCopy".
    virtual void StopSaveBackupTimer();
    // Nothing can have changed since the last backup copy: no input, no operation, the same
    // workspace.
    bool IsBackupCurrent();
    // SaveBackup's copies; `aside`: the workspace copy is made a few projects at a time between
    // the window's messages (ContinueBackupCopy, on the slice timer) and written on the backup
    // writer's thread, the window going on meanwhile.
    void WriteBackupCopies(bool aside);
    void ContinueBackupCopy();
    // A workspace copy being made or written.
    bool IsBackupUnderWay();
    // The workspace copy being made is dropped: the old copy stays.
    void CancelBackupCopy();
    // The default folder of the backup copies: the user's data folder with the edition's
    // sub-folder and a trailing '/'. Throws std::runtime_error without a data folder.
    CString GetBackupFolder() override;

    // Sheets and drawn objects.
    void AddDevice(const CString& deviceId) override;
    void EmptySheet() override;
    // -1 when the tab strip has no window or no tab.
    int GetActiveFolderTabItem() override;
    // Empty when there is no tab.
    CString GetActiveFolderTabItemPosition() override;
    BOOL IsSelected(CVARDODrawObject* object) override;
    // 1 when the object is the cell object of the selected cell, else 0.
    int IsSelectedCell(CVARDODrawObject* object) override;
    void Remove(CVARDODrawObject* object) override;
    CVARDOAppInfo* GetApplicationInfo() override;
    CVARDOWorkTableCollection* GetWorkTableCollection() override;

    // What the main frame asks of the view. They do nothing until the program view's own work
    // fills each of them in, as its comment says.
    // The zoom in per mille, as the main tool bar's zoom box chooses it (the zoom view's work).
    void OnZoom(int nZoom) override;
    // Saving the programs in the device's flash memory: 0 when saved, 1 after a shown failure
    // (the program transfer's work).
    virtual int SaveAllProgramsInDevice();
    // Saving all programs in a program collection file; false when nothing was saved (the
    // program save work).
    bool SaveAllProgramsInFile() override;
    // The backup copy of the workspace and programs, and the restart of its timer from the
    // settings (the connection timers' and backup work).
    void SaveBackup() override;
    void StartSaveBackupTimer() override;
    // Removes every program, its tab and its drawing; FALSE when something could not go.
    BOOL RemoveAllProgramsFromView() override;
    // Programs edited in the view and not sent to a unit would be replaced: the user is asked
    // first. FALSE: keep them, the replacing step does not run.
    BOOL AskBeforeReplacingPrograms() override;
    // The sheets of programs read from another unit than `device` go before it is taken as the
    // connected one, edited ones only when the user says so. FALSE: the user keeps them.
    virtual BOOL TakeAwayProgramsOfOtherUnit(const Device& device);
    // The programs as the unit held them when they were last read or sent, in their file form.
    std::string m_strProgramsAsOnUnit;
    // Lets waiting window messages through while m_bPumpMessages is set, and keeps the idle
    // time at zero meanwhile; FALSE when the application is to quit. PumpWaitingMessages is the
    // same.
    BOOL PeekAndPump() override;
    BOOL PumpWaitingMessages() override { return PeekAndPump(); }
    // The frame's stop of every pump, for the rest of the run.
    virtual BOOL StopPeekAndPump();
    // Whether the device `strDeviceId` is a sub-device reached through the connected device.
    BOOL IsSubDeviceConnected(CString strDeviceId) override;
    // The check made before the connected device's OPC server file is written: whether the view
    // holds a connected device. It writes nothing itself; the argument is not looked at.
    virtual BOOL SaveToOPCServerFileConnectedTrovibox(CString strUnused);
    // Loading a device program file, and binary program data (the program files' work).
    bool OpenProgramFromFile(CString path) override;
    void OpenFromBinaryFile(CString path) override;
    // The first program of the view's list selected, and the selection cleared (the program
    // sheets' and editing work).
    void SelectFirstProgramItem() override;
    void DeselectAll() override;
    // Reading all programs of the connected device (the program transfer's work).
    virtual BOOL ReadAllProgramsFromConnectedDevice();
    // The entry tool bars' gesture: a press makes the program view the frame's active view, and
    // a release ends the entry drag of its family (the mouse and drawing tools' work).
    void ActiveProgramming() override;
    void EndDragEntry() override;
    void EndDragVE24Entry() override;
    // What the project tree asks of the view; they do nothing and answer FALSE until the
    // keep-alive exchange (the connection timers') and the program transfer's reads of one
    // device come with the view's second half.
    BOOL IsEcho() override;
    BOOL ReadSelectedDevicePrograms(CString strDeviceId) override;
    BOOL ReadSelectedSubDevicePrograms(CString strDeviceId) override;

    // The connected device's board number, the digits of its board text once the device
    // information was read (0 until then).
    int GetBoardNumber() const override { return UnitOf().m_nHardwareVersion; }
    int GetVE24FirmwareNumber() const override { return UnitOf().m_nVE24FirmwareVersion; }
    // The view's window, as the dialogs below the view ask for it.
    HWND GetSafeHwnd() const override { return CVARDOZoomView::GetSafeHwnd(); }
    void Invalidate(BOOL bErase = TRUE) override { CVARDOZoomView::Invalidate(bErase); }
    CDC* GetDC() override { return CVARDOZoomView::GetDC(); }
    int ReleaseDC(CDC* dc) override { return CVARDOZoomView::ReleaseDC(dc); }
    // The sheets as their drawn objects and the document see them.
    BOOL CurrentValuesShown() const override { return m_bCurrentValues; }
    void ShowCurrentValues(BOOL shown) { m_bCurrentValues = shown; }
    BOOL IsSheetActive() const override { return m_bActive; }
    int GetZoom() const override { return m_nZoom; }
    IVARDOProgramView& ProgramView() override { return *this; }
    // The state of a running program transfer; the disconnect sets it back to 0.
    int m_nProgramTransferState = 0;
    // Current values are shown; the unit refreshes them while it reads them cyclically.
    BOOL m_bCurrentValues = TRUE;
    // Where the sheet was last clicked or dropped on, in logical units: a new box of a type
    // still to be chosen takes the cell under it.
    CPoint m_ptDrop{0, 0};
    // Set while the view is the active one; the zoom in per mille.
    BOOL m_bActive = FALSE;
    int m_nZoom = 1000;
    CVARDOConversions m_conversions;
    // Programs sent to the device for testing but not yet saved there (1), read and written by
    // the frame: the last test transfer succeeded.
    int m_nUpload = 0;
    // The current-value timer is restarted only while this is 1; the frame sets it before
    // reading programs.
    int m_nRestartCurrentValueTimer = 0;
    // The device name in the view's title.
    CString m_strDeviceName;
    // Cleared by the frame when it closes, so that no reading pumps messages any more.
    BOOL m_bPumpMessages = TRUE;

    // The holds of the boxes' repaints, and whether a box changed under them.
    int m_nBoxRepaintHolds = 0;
    bool m_bBoxRepaintHeld = false;

    // The handle of the backup timer (0 while it does not run).
    UINT_PTR m_nBackupTimer = 0;
    // What the last backup copy was written after: the application's activity count, the
    // document's change count and the workspace it held. The timer's next copy is written only
    // when one of them moved, so that the program at rest writes nothing (empty until a first
    // copy); an edit counts while no input is counted (the input hooks run only while connected).
    std::optional<unsigned long> m_backupActivity;
    unsigned long m_backupChanges = 0;
    const void* m_pBackupWorkSpace = nullptr;
    // The timer's workspace copy being made, and the file it goes to.
    std::unique_ptr<CVARDOBackupSnapshot> m_pBackupCopy;
    CString m_strBackupCopyPath;
    // The timer's workspace copy goes to the disk on a thread of its own.
    CVARDOBackupWriter m_backupWriter;

    // ==== Device read-out (app/device, the sheets' in app/ui/readout), one source per area.

    // ---- Access (CVARDOManagerViewReadoutAccess.cpp): a new reference to the document's
    // connection, null (logged) without a connected device or a document.
    CComPtr<IVardoConnection> checkConnection() override;

    // ---- The read-out driver (CVARDOReadoutDriver, called in CVARDOManagerViewReadoutAccess.cpp).
    // After a failure the view shows the device model's programs again and the user is told what
    // could not be read.
    BOOL ReadAllFromConnectedDevice() override;
    virtual BOOL ReadConfigurationFromConnectedDevice();
    // `tabWindow` is the main frame's right-hand CVARDOTabWnd.
    virtual BOOL UpdateFromConnectedDeviceCurrentPage(CObject* tabWindow);
    virtual BOOL InitialiseConnectedDevice();
    void CheckTroviBoxId(const CString& text, int* pAccepted) override;

    // ---- Program read-out (CVARDODeviceProgramsReadout): the programs of a working
    // table set, read from the device (`fileMode` false) or built from a program file, laid out
    // and handed to the device model. Commands it leaves out are counted in m_nCommandsLeftOut
    // and the user is told how many.
    BOOL ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) override;
    int m_nCommandsLeftOut = 0;

    // ---- Instruction read-out (CVARDOInstructionReadout): a new entry of `owner` whose
    // instruction carries every setting of the device's; null (logged) when it cannot be read.
    // The caller owns it.
    CVARDOWorkTableEntry* ReadWorkTableEntryFromDevice(CComPtr<IVardo>& root, CComPtr<IWorkingTableSet> table,
                                                       CComPtr<IWorkingTableEntry>& entry,
                                                       CVARDOWorkTable* owner) override;
    static CString GetCalcDefFunctionFromVardoLibFunction(int function);
    // Both times as texts: a date timer's as dates, a weekly timer's as HH:MM:SS.
    static BOOL FormatTimerTimes(BOOL dateTimer, const zuk::CDateTime& start, const zuk::CDateTime& end,
                                 CString& startText, CString& endText);

    // ---- Communication settings (CVARDOCommSettingsReadout).
    BOOL GetFromConnectedDeviceIPSettings() override;
    BOOL GetFromConnectedTroviBoxRouterSettings() override;
    BOOL GetFromConnectedDeviceEmailTargets() override;
    BOOL GetFromConnectedTroviBoxTcpIpTargets() override;
    BOOL GetFromConnectedTroviBoxTelephoneTargets() override;
    BOOL GetFromConnectedDeviceRssFeedCollection() override;

    // ---- Time and modem settings (CVARDOTimeModemReadout).
    BOOL GetFromConnectedDeviceServerTime() override;
    BOOL GetFromConnectedTroviBoxTime() override;
    BOOL GetFromConnectedTroviBoxModemSettings() override;

    // ---- Device information (CVARDODeviceInfoReadout).
    BOOL GetFromConnectedDeviceInfoSettings() override;

    // ---- Counter, sensor and analog calibration (CVARDOCalibrationReadout).
    BOOL GetFromConnectedDeviceAllCounterFactorsUnitsTarifs() override;
    BOOL GetFromConnectedDeviceAllCLBusObisKz() override;
    BOOL GetFromConnectedDeviceAllCounterValuesUnits() override;
    BOOL GetFromConnectedDeviceAllTempSensorOffsets() override;
    BOOL GetFromConnectedDeviceADSettings() override;
    BOOL GetFromConnectedDeviceADConversions() override;

    // ---- Network variables and error behaviour (CVARDONetworkErrorReadout).
    BOOL GetFromConnectedDeviceNetworkVariables() override;
    BOOL GetFromConnectedDeviceErrorState() override;

    // ---- Flash data (CVARDOFlashReadout).
    // The channels and series of the connected device replace its own only when the read has
    // finished; ESC, a failure or a lost connection leave them as they were.
    BOOL ReadFlashDataFromConnectedDevice() override;
    // Set by the measured-data table on ESC; the caller clears it before a read.
    BOOL m_bStopRead = FALSE;

    // ---- The program sheet: geometry, drawing, zoom, colours and update hints
    // (CVARDOManagerView.cpp).
    // Sheet to logical coordinates at the zoom and origin the last OnPrepareDC left.
    int GetClipX(int x);
    int GetClipY(int y);
    void GetClipPoint(int x, int y, CPoint* point);
    void GetClipLine(int x1, int y1, int x2, int y2, CPoint* first, CPoint* second);
    // Stored as transformed, not normalised.
    void GetClipRect(int x1, int y1, int x2, int y2, CRect* rect);
    // Draws the transformed line as far as it crosses m_rcClip.
    void DrawClipLine(CDC* pDC, int x1, int y1, int x2, int y2);
    // The 22 head-cell rectangles, and the 104 entry cells with the title strip.
    void CalculateTableCell();
    void CalculateTableItem() override;
    void DrawGrid(CDC* pDC);
    void ClientToDoc(CPoint& point);
    void ClientToDoc(CRect& rect) override;
    void DocToClient(CPoint& point) override;
    // Normalised.
    void DocToClient(CRect& rect) override;
    void InvalObj(CVARDODrawObject* object) override;
    void InvalObjValueRect(CVARDODrawObject* object) override;
    // The drop target's rectangle becomes the client rectangle.
    virtual void SetDropRect();
    // Shows the zoom in the main tool bar's zoom box when an item reads it.
    void SetZoomProcent(int nZoom);
    // The rectangle of the table, 0 to 126; an empty one for any other index.
    CRect GetCellRect(int index) const;
    BOOL CanZoomIn() const { return m_bCanZoomIn; }
    BOOL CanZoomOut() const { return m_bCanZoomOut; }
    int GetDCZoom() const override { return m_nDCZoom; }
    COLORREF GetGridColor() const { return m_crGrid; }
    BOOL IsGridShown() const { return m_bGrid; }
    CVARDOFolderTabCtrl* GetFolderTabCtrl() const override { return m_pFolderTab; }
    // The program tool bar hands over the tab strip it creates.
    void SetFolderTabCtrl(CVARDOFolderTabCtrl* folderTab) override { m_pFolderTab = folderTab; }
    CVARDOTemplateCollection* GetTemplateCollection() const { return m_pTemplates; }
    HCURSOR GetSheetCursor() const { return m_hCursor; }

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The view's part when the link to the unit has ended: no transfer, its read-out timers
    // stopped, the entry tool bar as chosen, and an open element sheet without its device test.
    void ResetAfterDisconnect();
    void HoldBoxRepaints(bool hold) override;

    // Display commands.
    void OnViewGrid();
    void OnUpdateViewGrid(CCmdUI* pCmdUI);
    void OnChangeGridColor();
    void OnChangePaperColor();
    void OnChangeBackGndColor();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewZoomDefault();
    void OnUpdateViewZoomIn(CCmdUI* pCmdUI);
    void OnUpdateViewZoomOut(CCmdUI* pCmdUI);

    // ---- Sheet form and entry placement (CVARDOManagerViewSheetForm.cpp).
    // Adds the 22 head cells to the document and repaints.
    BOOL CreateTableForm() override;
    // The box of the program at `position` ("1" to "16") in the cell, or null.
    CVARDODrawObject* GetObjectWithPosFromProgramWithPosition(const CString& position, int x, int y);
    // The box moves to its entry's cell; FALSE when the entry's cell is off the grid.
    BOOL UpdateObjPosFromEntry(CVARDODrawObject* object) override;
    // The box's new cell into its entry, asking before an entry there is replaced.
    BOOL UpdateEntryPosFromObj(CVARDODrawObject* object);
    BOOL UpdateEntryPosFromObjWithoutReplace(CVARDODrawObject* object);
    // Column + 8 x row, unchecked; and back, the column taken non-negative.
    static int GetCellNumber(int column, int row) { return vardo::sheet::CellNumber(column, row); }
    static void GetCellColumnAndRow(int cell, int& column, int& row) {
        vardo::sheet::CellColumnAndRow(cell, column, row);
    }
    // The entry cell (0 to 103) holding the logical point, -1 when none: smaller bounds inside.
    int GetEntryRectIndexFromPoint(int x, int y) override;
    BOOL FindEntryRectIndex(int x, int y, int& nIndex);
    int GetCellNumberAtPoint(int x, int y) { return GetEntryRectIndexFromPoint(x, y); }

    // ---- Selection (CVARDOManagerViewSelection.cpp).
    void Select(CVARDODrawObject* object, BOOL bAdd = FALSE) override;
    // `rect` in client coordinates.
    void SelectWithinRect(CRect rect, BOOL bAdd = FALSE);
    // The position the object had in the selection; null when it was not selected.
    POSITION Deselect(CVARDODrawObject* object);
    void DeselectAllCommandsWithXPos(int x);
    void DeselectAllCommandsWithYPos(int y);
    void SelectAllCommands();
    void SelectAllCommandsWithXPos(int* x);
    void SelectAllCommandsWithYPos(int* y);
    // The entry boxes whose identifier is a key of the map and whose table ID is its value.
    BOOL SelectAllCommands(CMapStringToString& map) override;
    // The one selected object, null unless exactly one is selected.
    CVARDODrawObject* GetSelectedObject() override;
    CVARDODrawObject* GetSelectedCell() const override { return m_pSelectedCell; }
    const CTypedPtrList<CObList, CVARDODrawObject*>& GetSelection() const override { return m_selection; }

    // ---- The command boxes of the sheets (CVARDOSheetCommands, called in
    // CVARDOManagerViewSelection.cpp), the tabs, the workspace file check and the template window.
    // Every entry box's referenced mark from the program collection.
    void UpdateReferencedMarksOfAllCommands() override;
    void RefreshReferenceMarks() override { UpdateReferencedMarksOfAllCommands(); }
    // The element sheet of an entry box (CVARDOManagerViewElementSheet.cpp).
    void OpenElementSheet(CVARDODrawObject& object) override;
    // The object drawn last, on top of the others, and repainted; nothing when it is not in the
    // document's list.
    void MoveObjectToFront(CVARDODrawObject* object);
    // The selected objects that are commands.
    int GetCountSelectedCommands();
    // Whether every selected command can move to the cell under its position's top-left corner
    // in the current program: each corner in a cell, no unselected command there. TRUE with
    // nothing selected.
    BOOL IsPossibleEntrySelectionToMove();
    // The first command of the document's list in `*cell` of program `*program` (from 0).
    CVARDODrawObject* GetCommandWithTableRectAndZPos(int* cell, int* program);
    // The cells recomputed from the view's size, every command placed again from its entry.
    BOOL UpdateAllCommandsWithTableRect();
    // The element property sheet that is open, not owned; null when none.
    IVARDOElementSheet* GetOpenPropertySheet() const override { return m_pOpenPropertySheet; }
    void SetOpenPropertySheet(IVARDOElementSheet* sheet) override { m_pOpenPropertySheet = sheet; }
    // The tab strip's window exists and holds a tab.
    BOOL IsFolderTabCtrlHaveItems() override;
    // The template dialog the view holds made again, for the same template and setting, so that
    // it shows the language chosen since; TRUE also without one.
    BOOL UpdateCommandsTemplateDlgWithLanguage() override;
    // The modeless template dialog, owned; null when none is open.
    std::unique_ptr<CVARDOCommandsTemplateDlg> m_pCommandsTemplateDlg;
    // An existing file in an existing folder with the edition's extension (".tbq" for the first
    // edition, ".vtm" otherwise, case ignored).
    BOOL IsWorkspaceFile(CString path) override;

    // Program sheets and tabs: one tab of the folder tab strip per program.
    // Makes sure a program is at `strPosition` (the first free one when empty) and, with
    // `bShow`, gives it a tab and makes that current; `strPosition` holds its position after.
    BOOL CreateProgram(CString& strPosition, BOOL bShow) override;
    CString GetActiveFolderTabItemProgramId() override;
    // Command 32811: a new program at the first free position, or the first program of a device
    // without programs (standard or empty, as the user answers).
    BOOL InsertNewProgram() override;
    // Tabs and entry boxes rebuilt from the program collection; the last program's tab is current.
    BOOL UpdateAllPrograms() override;
    // The shown device released and every program and drawn object removed.
    void SheetReset() override;
    // The program at `position` takes the name a tab was renamed to.
    BOOL RenameWorkTableNameWithPosition(CString name, CString position) override;
    // The workspace document: the view's own, else the running application's.
    CVARDOManagerDoc* GetManagerDocument() override;

    // Instruction placement.
    // Replace all programs by one first program, empty or with the 32 standard inputs.
    BOOL CreateEmptyProgram() override;
    BOOL CreateStandardProgram() override;
    // A new entry of `strType` and its box in cell `nCellIndex` of the current program; with
    // `bNameByColumn` named and addressed after its column. The box, or null.
    CVARDODrawObject* CreateNewInputWithTypeInRect(const CString& strType, int nCellIndex, BOOL bNameByColumn) override;
    // "Neue Anweisung...": an entry of a type still to be chosen in the cell last clicked, its
    // property sheet open at once; kept only when a type was chosen.
    void OnCreateNewInput();
    // The recording settings of the selected entry boxes of the current program, all at once;
    // TRUE when confirmed or when there is no current program. Command 32828 calls it.
    virtual BOOL EditSelectedInputsProperty();
    void OnEditSelectedInputsProperty();
    // The title over the grid with the shown device's name.
    BOOL CreateDeviceTitleInProgramView() override;
    // Every drawn object removed and the device title emptied.
    virtual BOOL ClearSheetObjects();
    void ServeWindowsIfDue();
    // The device's name shown in the title over the grid.
    CString m_strDeviceTitle;

    // Text conversions shared by the read-out and the editors.
    static CString GetOperatorText(char op);
    static CString GetOperatorDisplayText(char op) { return GetOperatorText(op); }
    CString FormatHex(unsigned value);
    CString FormatIntAsHex(unsigned value) { return FormatHex(value); }
    CString FormatByteAsHex(int value);
    BYTE HexTextToByte(CString text);
    static CString GetBracketHexText(char c);
    static CString FormatMbusPage(char c) { return GetBracketHexText(c); }

    // Clones (CVARDOProgramClones, called in CVARDOManagerViewProgramCopy.cpp): independent
    // copies the caller owns; a clone keeps every identifier of its source.
    CVARDOWorkTableCollection* GetProgramCollectionClone(CVARDOWorkTableCollection* source) override;
    virtual CVARDOWorkTableCollection* GetProgramCollectionCloneFromList(CVARDOWorkTableCollection* source,
                                                                         CMapStringToString* selection);
    virtual CVARDOWorkTable* GetProgramClone(CVARDOWorkTable* source, CVARDOWorkTableCollection* parent);
    virtual CVARDOWorkTable* GetEntryCollectionClone(CVARDOWorkTable* source);
    virtual CVARDOTemplate* GetTemplateEntryCollectionClone(CVARDOTemplate* source);
    CVARDOWorkTableEntry* GetEntryClone(CVARDOWorkTableEntry* source) override;
    AcceptedEntry OpenEntrySheet(std::unique_ptr<CVARDOWorkTableEntry> copy, CVARDOWorkTableCollection* programs,
                                 bool editable, const Device& device) override;
    virtual bool CopyEntryReferencesFromEntry(CVARDOWorkTableEntry* from, CVARDOWorkTableEntry* to);
    virtual CVARDOReference* GetReferenceClone(CVARDOReference* source);
    CVARDOChannel* GetChannelClone(CVARDOChannel* source) override;
    CVARDODayTimerValueConfig* GetCloneDayTimerValueConfig(CVARDODayTimerValueConfig* source) override;
    CVARDOWeekTimerValueConfig* GetCloneWeekTimerValueConfig(CVARDOWeekTimerValueConfig* source) override;
    CVARDOModBusValueConfig* GetCloneModBusValueConfig(CVARDOModBusValueConfig* source) override;
    CVARDOFieldValueConfig* GetCloneFieldValueConfig(CVARDOFieldValueConfig* source) override;
    CVARDOLONBusValueConfig* GetCloneLONBusValueConfig(CVARDOLONBusValueConfig* source) override;
    CVARDOCalcValueConfig* GetCloneCalcValueConfig(CVARDOCalcValueConfig* source) override;

    // Program transfer: the program of the current tab, and removing programs with their tabs.
    CVARDOWorkTable* GetSelectedProgram() override;
    BOOL RemoveProgramWithId(CString uniqueId) override;
    virtual BOOL RemoveSelectedProgram();
    virtual BOOL AllProgramsRemove();
    // The server entry of `entry` added to `set` with the firmware number `*firmware` and filled
    // from the entry; null when the entry cannot fill it. `flag` plays no part.
    CComPtr<IWorkingTableEntry> CreateAndFillWorkingTableEntry(IWorkingTableSet* set, CVARDOWorkTableEntry* entry,
                                                               BOOL flag, int* firmware) override;
    // A new working-table set with one filled server entry per entry box of the document, in
    // the boxes' order over all sheets; FALSE at the first box that cannot give one, the partly
    // filled set then stays with the caller.
    BOOL CreateWorkingTableSetFromFolderTabs(CComPtr<IWorkingTableSet>& set) override;
    // The same set with the connected device's MAC address in every box and entry, left in the
    // document.
    BOOL CreateChannelsFromFolderTabs() override;
    // The transfer of the sheets to the connected device (CVARDOProgramTransfer, called in
    // CVARDOManagerViewTransfer.cpp).
    // The set sent as the device's working table; FALSE after the device's refusal was shown.
    BOOL SetProgramCollectionInConnectedDevice(IVardoConnection* connection, IWorkingTableSet* set) override;
    // "Programme testen": every entry of every sheet and the 16 program names (with priorities
    // from firmware 1412) sent; the new tested flag (m_nUpload).
    virtual BOOL TestAllProgramsInDevice();
    // The device's table and names read into sheets; TRUE without a connected device.
    virtual BOOL ViewAllProgramsFromConnectedDevice();
    // What a renumbering of the table IDs asks of the view: the ID map file's path from the save
    // dialog (in the folder of the last export of all programs, which it remembers), the
    // firmware number and the connected device.
    bool ChooseIdMapPath(CString& path) override;
    int GetFirmwareNumber() const override;
    bool GetConnectedDevice(CString& name, CString& mac) const override;
    void OnTestAllProgramsInDevice();
    void OnUpdateTestAllProgramsInDevice(CCmdUI* pCmdUI);
    void OnSaveAllProgramsInDevice();
    void OnUpdateSaveAllProgramsInDevice(CCmdUI* pCmdUI);
    void OnCloseTroviBoxPrograms();
    void OnUpdateCloseTroviBoxPrograms(CCmdUI* pCmdUI);
    // Command 33597: the tabs and boxes of all programs rebuilt, the current tab kept; enabled
    // while a tab exists.
    void OnCommandAllProgramsRefresh();
    void OnUpdateAllProgramsRefresh(CCmdUI* pCmdUI);
    // Commands 32832 and 32842 of the menu: the selected program or all programs removed from
    // the view after the question; enabled while a tab exists and the log-in may write.
    void OnProgramRemove();
    void OnAllProgramsRemove();
    void OnUpdateProgramRemove(CCmdUI* pCmdUI);
    // The current values on the boxes (CVARDOBoxValueReading, called in
    // CVARDOManagerViewTimers.cpp): every box of the active program read from the device, and
    // every box given the value of the document's working table; command 32879 switches their
    // display and chooses the reading.
    virtual void UpdateForSelectedProgramCommandsValueFromDevice();
    void UpdateSelectedProgramValuesFromWorkingTable() override;
    void OnCurrentValue();
    void OnUpdateCurrentValue(CCmdUI* pCmdUI);
    // Command 32784: the current value of the one selected box's entry in the device.
    void OnEditInputReadValue();
    void OnUpdateEditInputReadValue(CCmdUI* pCmdUI);
    // Command templates (CVARDOCommandTemplates, called in CVARDOManagerViewEditing.cpp):
    // placement of a template at the first place of the current program where it fits (a message
    // when none), insertion of copies of its entries, the selection as a template for export
    // (command 33567), the template files (command 32788 imports one).
    virtual BOOL IsTemplatePosibleToAddInCurrentProgram(CVARDOWorkTable* pProgram, CVARDOTemplate* pTemplate);
    BOOL IsPossibleToAddTemplateToCurrentProgram(CVARDOTemplate* pTemplate, CVARDOWorkTable*& pProgram) override;
    BOOL AddTemplateToCurrentProgram(CVARDOTemplate* pTemplate) override;
    CVARDODrawInputTableItem* GetObjectWithXYZPositionFromSelection(int x, int y, int z);
    // The nIndex-th selected box of the current tab, cells counted row by row.
    CVARDODrawInputTableItem* GetSelectedCommandObjectAt(int nIndex);
    virtual BOOL SelectedCommandsAsTeplateExport();
    void OnSelectedCommandsAsTeplateExport();
    void OnImportCommandsFromTemplate();
    virtual BOOL OpenTemplateFromFile(const CString& strPath);
    // Asks for the file and writes the template; the template goes once written. A cancelled
    // file choice is no failure: it returns TRUE with `pbCancelled` set, where given.
    BOOL ExportTemplate(CVARDOTemplate* pTemplate, BOOL* pbCancelled = nullptr) override;
    // The template made from the selection, until it is exported or the next one is made.
    std::unique_ptr<CVARDOTemplate> m_pExportTemplate;
    // The program files (CVARDOProgramFiles, called in CVARDOManagerViewProgramCopy.cpp):
    // commands 32909 (the current program) and 32823 (all programs), enabled while a tab exists.
    void OnSaveCurrentProgramInFile();
    void OnUpdateSaveCurrentProgramInFile(CCmdUI* pCmdUI);
    void OnSaveAllProgramsInFile();
    void OnUpdateSaveAllProgramsInFile(CCmdUI* pCmdUI);

    // The box of `entry` in cell `nCell` of the sheet `nZ`, added to the document; null when the
    // document refuses it.
    CVARDODrawObject* CreateEntryBox(CVARDOWorkTableEntry* entry, int nCell, int nZ) override;

    // ---- Firmware versions and the router walk (CVARDOFirmwareReadout).
    // Removes from the zero-terminated `text`, in place, every character not in `set`; null
    // stays null.
    static char* StripToCharSet(char* text, const char* set);
    // The firmware version's digits ("V2.3.09" gives "2309"), empty when nothing was read; the
    // version and the board go into information texts 4 and 2, and a board "S3" without a valid
    // clock gets the message 33917. Stores the document for the read-outs after it.
    virtual CString GetFromConnectedDeviceFirmwareVersion();
    // The VE24 module's firmware revision's digits (the revision into information text 5).
    virtual CString GetFromConnectedDeviceVE24FirmwareVersion();
    // The device's network settings, and those of each sub-device behind a router that answers
    // the echo on its line (a "TCP/IP" one on line 2, an "RS485" one on line 1); the routing
    // saved before a sub-device's step is restored on every way out of it. A sub-device of no
    // known line is passed over with a log line.
    virtual BOOL UpdateFromConnectedTroviBoxRouterNetworkProperty();
    // The line to a sub-device by its network attribute's TYPE (case ignored): "TCP/IP" 2,
    // "RS485" 1, any other NO_ROUTE_LINE.
    static EN_ROUTE_LINE GetSubDeviceRouteLine(const CString& type);

    // ---- Channels of the commands the device logs
    // (CVARDOChannelPrograms): the connected device's channel programs
    // rebuilt from its programs, one per program with a command both active and stored in flash,
    // one channel per such command in sheet order, sub-channels for the values of Modbus RTU,
    // field-bus and LON commands. Touches no connection.
    BOOL CreateActiveAndFlashProgramChannelsFromConnectedDevice() override;

    // ---- Device states and tables (CVARDODeviceStatesReadout), through
    // the document stored by the firmware read-out. From firmware 2021 on the states come as
    // lists; a read that fails leaves the record as it was.
    BOOL GetRelaysStateFromConnectedDevice() override;
    BOOL GetInputsStateFromConnectedDevice() override;
    // The device's global values into its constants collection (20, or 60 from 2514 on).
    BOOL GetFromConnectedDeviceConstantsSettings() override;
    // Week and day tables; the week table stays when the day table fails after it.
    BOOL GetFromConnectedDeviceGlobalTimerSettings() override;
    // Only checks that the device's error-state record exists; no device traffic.
    BOOL GetFromConnectedDeviceHardwareErrorMessageBehaviour() override;

    // ---- Program names and name look-ups of ids (CVARDOIdNames).
    // Names, and from firmware 1412 on priorities, of the device's programs; both lists emptied
    // first.
    BOOL GetFromConnectedDeviceProgramNamesWithPriorities(int* firmware, CComPtr<IVardoConnection> connection,
                                                          CStringArray& names, zuk::CIntArray& priorities) override;
    // The name of a command, global variable or network variable with the id, in that order,
    // then of the device's global variable names; `name` untouched when false.
    bool GetNameOfId(WORD id, CString& name) override;
    // Read once per device record (ids 65100 + position, only named ones); an empty map when
    // they cannot be read, and the next call asks again.
    const CVARDOTroviBox::ConstantsCache& GetConnectedDeviceGlobalVariableNames();
    BOOL GetParentNameAndIdAndNameForNetworkVariableWithId(CString id, CString& programName, CString& programId,
                                                           CString& name) override;
    // `name` left as it was without a connected device or global timer record.
    BOOL GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(int* id, CString& name) override;
    BOOL GetAllFieldCommandsIdsWithSameFirstFiveBits(CString id, CStringArray& ids) override;
    // 0 without a program collection.
    int GetNextOverSramID() override;

    // ---- Scans in the device (CVARDODeviceScans): the M-Bus scan, its
    // automatic repetition, the ZAV gateway's heat-cost-allocator scan (a device without the
    // gateway refuses it) and the M-Bus search options (command 33854), which the dialog shows
    // in its range, 1 to 5 attempts and 100 to 2500 ms, and writes back on OK; a refusal is
    // logged and reported. Only the options show messages.
    virtual BOOL StartMBusDeviceScan();
    // The M-Bus generator, made anew (the one before destroyed) as a modeless window of its own
    // that the view owns.
    virtual BOOL CreateReadMBusChannelFromFileDialog();
    std::unique_ptr<CVARDOMBusReadChannelDlg> m_pMBusReadChannelDlg;
    virtual BOOL StartZUZDeviceScan();
    BOOL SetAutoMBusDeviceScan(int on) override;
    // 1 or 0 into `state`, only when the device answered.
    BOOL GetStateAutoMBusDeviceScan(int* state) override;
    void OnExtrasMbusscanoptionen();

    // ---- Resetting the device (CVARDODeviceReset): 16 empty
    // program names (priorities 0 from firmware 1412 on), or one "Programm 1" first; the
    // measured data erased; the default calibration sent. What a step changed stays changed when
    // a later step fails.
    virtual BOOL SaveEmptyProgramListInConnectedDevice();
    virtual BOOL CreateAndSaveEmptyFirstProgramInConnectedDevice();
    virtual BOOL RemoveAllMeasuredDataInDevice();
    virtual BOOL ResetCalibrationSettingsInConnectedDevice();

    // ---- Flash reach and features (CVARDOConnectedDeviceQueries).
    // The days `*memory` kilobytes last for the logging of the view's programs, through a working
    // table set built from the sheets into `set`; 0 days and TRUE without entries.
    BOOL CalculateEstimatedFlashMemoryInDays(float* memory, double* days, CComPtr<IWorkingTableSet>& set) override;
    // Whether the connected device's firmware text (information text 4) contains `text`; false
    // without a connected device or information record.
    virtual bool ConnectedDeviceFirmwareTextContains(const CString& text);
    bool HasConnectedDeviceFeature(const CString& text) { return ConnectedDeviceFirmwareTextContains(text); }
    // The connected device's host name, MAC address, active address, link kind and connect time.
    BOOL GetConnectionAttributes(CString& hostName, CString& macAddress, CString& activeIp, CString& kindText,
                                 CString& connectTime) override;
    // The device the quick connection dialog connected becomes the connected one and the frame
    // configures it; FALSE only for no device.
    BOOL SetQuickConnectedDevice(Device device) override;
    // Command 33824 "Trends-Protokollierung ...": a connected device, more than guest access,
    // firmware above 2307, the feature "SP", and a current program tab.
    void OnUpdateWeblogDatapoints(CCmdUI* pCmdUI);
    // Commands 33824 and 33923 (CVARDODeviceFiles): the web log's data points and
    // the files on the device's card, each over the document's current connection.
    void OnWeblogDatapoints();
    void OnDatafiles();

    // ---- Device information (CVARDODeviceIdentity) and value vocabularies
    // (CVARDOManagerViewReadoutAccess.cpp).
    // The network identity `info` reports into the device's TCP/IP record, all values read
    // first; the device renamed after the host name (letter case aside, marking the workspace
    // modified) and its node replaced in the project tree. FALSE, changing nothing, without a
    // device, an information object or a TCP/IP record, or when a value cannot be read.
    BOOL SetTroviboxDeviceInfo(Device device, IDeviceInfo* info) override;
    // Codes as the server's instruction objects report them into the model's names and texts;
    // empty for an unknown code, except the transport layer ("DEF_FIELD1") and the parity
    // ("None[N]"). The transport layer comes as 0 to 2 or as '0' to '2'.
    static CString GetLineTypeDefName(int lineType);
    static CString GetSeverityText(int severity);
    static CString GetTimerModeName(int mode);
    static CString GetMultiTimerTypeText(int mode) { return GetTimerModeName(mode); }
    static CString GetModBusFunctionText(int function);
    static CString GetModBusTransportLayerName(BYTE layer);
    static CString GetModBusTransportLayerText(BYTE layer) { return GetModBusTransportLayerName(layer); }
    static CString GetParityText(BYTE parity);
    static CString GetModBusParityText(BYTE parity) { return GetParityText(parity); }
    // A byte typed as hexadecimal ("5b", "0x5B"): the digits up to the first other character,
    // of which the low 8 bits stay; 0 for an empty text.
    BYTE HexStringToByte(const CString& text) override;
    static CString GetModBusValueTypeName(int valueType);
    static CString GetModBusValueTypeText(int valueType) { return GetModBusValueTypeName(valueType); }

    // ---- Entry and program properties, tool bars and find (CVARDOManagerViewEditing.cpp; the
    // programs' property dialogs are CVARDOProgramProperties' work).
    // The program frame shows or hides the entry tool bars after the flags; FALSE without a
    // program frame.
    virtual BOOL ViewEntryToolBar();
    virtual BOOL ViewEntryVE24ToolBar();
    // The VE24 entry tool bar docked in the row of the entry tool bar.
    virtual BOOL DockEntryControlBarsToTop();
    // Commands 33919 and 33527 toggle the flags.
    void OnViewEntryToolBar();
    void OnUpdateViewEntryToolBar(CCmdUI* pCmdUI);
    void OnViewEntryVE24ToolBar();
    void OnUpdateViewEntryVE24ToolBar(CCmdUI* pCmdUI);
    BOOL m_bShowEntryToolBar = TRUE;
    BOOL m_bShowVE24EntryToolBar = TRUE;
    // The property editor that fits the selection: the active program's for none, the entry's for
    // one, the common one for several. EditSelectionProperty is the same, TRUE.
    void OnEditSelectionProperty();
    virtual BOOL EditSelectionProperty();
    // The dialogs of the active tab's program and of all programs, on clones of the programs.
    virtual void EditSelectedProgramProperty();
    virtual void EditSheetProperty();
    void OnEditSheetProperty();
    void OnUpdateWithProgramTabs(CCmdUI* pCmdUI);
    virtual void CommandFind();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Editing with mouse, keys and menus (CVARDOManagerViewEditing.cpp). The drawing tools
    // get the mouse only while the view is active; a running entry-type drag takes it instead.
    void OnEditSelectAll();
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    // Deletes the selected entries after asking; the system clipboard stays as it is.
    void OnEditClear() override;
    void OnUpdateEditClear(CCmdUI* pCmdUI);
    void OnClearSelectedElement();
    void OnEditSelectedInputProperty();
    void OnEditElementProperties();
    void OnEditSheetSettings();
    void OnSelectTool();
    void OnUpdateSelectTool(CCmdUI* pCmdUI);
    void OnTextTool();
    void OnUpdateTextTool(CCmdUI* pCmdUI);
    // Set while the context menu of an empty cell chose the paste's cell (m_ptDrop).
    BOOL m_bPasteAtPoint = FALSE;

    // ---- The entry clipboard (CVARDOEntryClipboard, called in CVARDOManagerViewEditing.cpp):
    // m_strClipboardId.
    // The entry of the only selected box in the active tab's program; null after the log line.
    virtual CVARDOWorkTableEntry* GetSelectedEntry();
    virtual BOOL IsActiveSelectedChannel();
    void OnEditInputCopy();
    void OnUpdateEditInputCopy(CCmdUI* pCmdUI);
    void OnEditInputPaste();
    // The cell a paste goes to: the empty cell of the last context menu, else the first free
    // cell of the sheet in front; false when the sheet has none.
    bool ChoosePastePoint();
    void OnUpdateEditInputPaste(CCmdUI* pCmdUI);
    void OnUpdateEditInputPasteHere(CCmdUI* pCmdUI);
    // A clone of the copied entry, named "Kopie von <name>", in the cell of m_ptDrop of the
    // active program, with a new unique ID and the next table ID.
    virtual BOOL CreateNewInputFromClipboard();
    void OnEditInputRemove();
    void OnEditInputCut();

    // ---- New entries by drag and drop (CVARDODroppedEntries; the drag and the calls in
    // CVARDOManagerViewEditing.cpp).
    // The command type of an entry tool bar's button; "DEF_UNDEFINED" for another command.
    static CString GetEntryTypeOfToolBarCommand(int id);
    void OnEntryToolBarCommand(UINT nID);
    void OnVE24EntryToolBarCommand(UINT nID);
    void OnUpdateEntryToolBarCommand(CCmdUI* pCmdUI);
    void OnUpdateVE24EntryToolBarCommand(CCmdUI* pCmdUI);
    void StartDragEntry();
    void StartDragVE24Entry();
    void BeginDragEntry();
    void BeginDragVE24Entry();
    // The dragged type's entry in cell `nCell` of the active program, after asking before an
    // entry there goes.
    void CreateDragDropEntry(int nCell);
    // The M-Bus entry that reads the meter updated (`*created` 0), or a new one with its box in
    // cell `nCell` of the active program (`*created` 1); a failure leaves `*created`.
    BOOL CreateMBusChannelFromList(int nCell, CVARDOMbusInstruction* meter, int* created, int active,
                                   int flash) override;
    // The dragged buttons' commands, -1 when none, and the drags under way.
    int m_nEntryToolId = -1;
    int m_nVE24EntryToolId = -1;
    BOOL m_bDragEntry = FALSE;
    BOOL m_bDragVE24Entry = FALSE;

    // ---- Taking what an action list describes out of the view and the model
    // (CVARDOEntryRemovals): an entry with its box, the entries of a holder program or of
    // a template, a program, the programs of a collection.
    virtual BOOL RemoveEntryFromUndoRedoAction(CVARDOWorkTableEntry* entry);
    virtual BOOL RemoveEntryCollectionFromUndoRedoAction(CVARDOWorkTable* entries);
    virtual BOOL RemoveTemplateEntryCollectionFromUndoRedoAction(CVARDOTemplate* entries);
    virtual BOOL RemoveProgramFromUndoRedoAction(CVARDOWorkTable* program);
    virtual BOOL RemoveProgramCollectionFromUndoRedoAction(CVARDOWorkTableCollection* programs);

    // ---- Whole programs on the tab strip (CVARDOManagerViewProgramCopy.cpp): copy (the unique
    // ID into the strip), paste of a clone as program n + 1, refused at 16 programs, and move.
    virtual BOOL CopyProgram();
    virtual BOOL PasteProgram(CString uniqueId);
    // A copy of the program with `uniqueId`, "Kopie von" its name, added to `programs` behind
    // their last position; refused with a message when they already hold 16. `operation` begins
    // the log lines. Null when nothing was added.
    CVARDOWorkTable* AddProgramCopy(CVARDOWorkTableCollection& programs, const CString& uniqueId,
                                    const CString& operation) override;
    virtual BOOL MoveProgram(int& from, int& to, BOOL flag);
    void OnCopyProgram();
    void OnUpdateCopyProgram(CCmdUI* pCmdUI);
    void OnPasteProgram();
    void OnUpdatePasteProgram(CCmdUI* pCmdUI);
    // The unit texts the server offers for a command type; empty for "DEF_UNDEFINED".
    BOOL GetUnitsForCommandType(CString type, CStringArray& units) override;

protected:
    // The mouse, the context menu and the tab strip's notifications.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnFolderTabSelect(NMHDR* header, LRESULT* result);
    void OnFolderTabProperties(NMHDR* header, LRESULT* result);
    void OnFolderTabNewProgram(NMHDR* header, LRESULT* result);
    void OnDeleteProgram(NMHDR* header, LRESULT* result);
    void OnDeleteAllPrograms(NMHDR* header, LRESULT* result);
    void OnProgramMove(NMHDR* header, LRESULT* result);
    void OnProgramCopy(NMHDR* header, LRESULT* result);
    void OnProgramPaste(NMHDR* header, LRESULT* result);
    void OnProgramPrint(NMHDR* header, LRESULT* result);
    // The strip's save (10) and refresh-all (11) notifications: the commands 32909 and 33597.
    void OnProgramSave(NMHDR* header, LRESULT* result);
    void OnAllProgramsRefresh(NMHDR* header, LRESULT* result);
    // The drop of a dragged entry type at the client point, and the end of either drag.
    void DropDraggedEntry(CPoint point);
    void EndEntryDrag();
    // The context menu for the logical point (0 for none), after what it prepares, and its pop-up.
    UINT ContextMenuAt(CPoint local, const CString& position, bool overCell);
    void TrackContextMenu(UINT menu, CPoint screen);
    // The selected box's entry out of the model, the box out of the selection and the document
    // and deleted; FALSE after `operation`'s line.
    BOOL RemoveSelectedBox(const char* operation, CVARDODrawObject* object) override;
    // The entry added to its program, its box on the cell it ends on; null after the line.
    CVARDODrawObject* AddEntryWithBox(const char* operation, std::unique_ptr<CVARDOWorkTableEntry> entry,
                                      int z) override;
    void BeginImageDrag(CImageList& images, const IMAGEINFO& info, int image);

    void OnDraw(CDC* pDC) override;
    void OnDestroy();
    // The backup's timer.
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    // The colour dialog preset with `color`; on OK the colour is stored under `key`.
    bool ChooseColor(COLORREF& color, const char* key);
    // The transform the last OnPrepareDC set up.
    vardo::sheet::Transform SheetTransform() const;
    // The transform of the screen at the current zoom and scroll offset.
    void SetScreenTransform();
    // The grid of the document's sheet size.
    vardo::sheet::Grid SheetGrid() const;
    // Fetches the application, main frame and document where still null; false at the first
    // missing one, after `operation`'s log line.
    bool FetchMainObjects(const char* operation);
    // After a workspace named at start that did not open.
    void ForgetUnopenedWorkspace();
    CVARDOWorkTableEntry* EntryOfBox(const char* operation, CVARDODrawObject* object);
    // The document this view shows: the one fetched, else the view's own.
    CVARDOManagerDoc* ShownDocument() override;

    // The log texts of one walk of the entry boxes into a working-table set.
    struct BoxWalkTexts {
        const char* operation;
        const char* createFailed;
        const char* noEntry;
        const char* noServerEntry;
    };
    // Creates `set` and fills it from the entry boxes; a non-empty `mac` goes into every box and
    // entry first.
    BOOL FillWorkingTableSetFromBoxes(const BoxWalkTexts& texts, CComPtr<IWorkingTableSet>& set, const CString& mac);

    // ==== Device read-out helpers (app/ui/readout).
    // The device model's programs shown again, as the unit holds them.
    void ShowDeviceProgramsAgain();
    // A read-out under the device session (CVARDOReadoutSession): what it found before, given
    // back after a cancel; the area under way as the progress shows it; whether the user stopped
    // it.
    using ReadoutBefore = CVARDOReadoutSession::Before;
    // `programs` (owned from now on) in place of the view's programs, with their sheets.
    void ShowProgramsInstead(CVARDOWorkTableCollection* programs) override;
    ReadoutBefore KeepBeforeReadout() override;
    // The programs now shown are what the unit holds: read from it or taken by it.
    void NoteProgramsAsOnUnit() override;
    void RestoreAfterCancelledReadout(const ReadoutBefore& before) override;
    void ShowReadoutArea(UINT area) override;
    bool ReadoutCancelled() override;

    // What the read-outs of the unit ask of the view beyond its other members: the document, the
    // one the firmware read-out stored, the wait cursor, a message box and the project tree.
    IVARDOUnitDocument* UnitDocument() override;
    IVARDOUnitDocument* StoreUnitDocument() override;
    IVARDOUnitDocument* StoredUnitDocument() override;
    void BeginWait() override;
    void EndWait() override;
    void ShowMessage(UINT textId) override;
    void ShowDeviceAnew(Device device) override;
    // The read-out session over the view's connected device and programs.
    CVARDOReadoutSession ReadoutSession();
    // The view's main frame, else the running application's; null without one.
    IVARDOViewsFrame* ReadoutFrame() override;
    // The entries a drop makes, over the view's programs, dragged buttons and drop point.
    CVARDODroppedEntries DroppedEntries();
    // The read-out driver over the view's programs, connected device and numbers.
    CVARDOReadoutDriver ReadoutDriver();
    // What the program transfer keeps of the view: its programs, device, numbers and frame.
    CVARDOProgramTransfer::ViewState TransferState();
    // What the command templates keep of the view: its programs, templates and template windows.
    CVARDOCommandTemplates::ViewState TemplateState();

    // Program sheets and tabs: command 32811 adds a program, command 33676 prints the current one.
    void OnInsertNewProgram();
    void OnUpdateInsertNewProgram(CCmdUI* pCmdUI);
    void OnPrintCurrentProgram();
    void OnUpdatePrintCurrentProgram(CCmdUI* pCmdUI);

    // The unit of a view shown without a document, as in a test of the lone view.
    CVARDOConnectedUnit m_standbyUnit;
    const CVARDOConnectedUnit& UnitOf() const;

    // ---- The program sheet's state (CVARDOManagerView.cpp).
    int m_nClipOriginX = 0;
    int m_nClipOriginY = 0;
    int m_nHalfSheetCx = 0;
    int m_nHalfSheetCy = 0;
    int m_nDCZoom = 1000;
    int m_nMinZoom = vardo::sheet::kMinZoom;
    int m_nMaxZoom = vardo::sheet::kMaxZoom;
    CSize m_sizeSheet{0, 0};
    HCURSOR m_hCursor = nullptr;
    BOOL m_bGrid = TRUE;
    BOOL m_bCanZoomIn = TRUE;
    BOOL m_bCanZoomOut = TRUE;
    vardo::sheet::CellTable m_rcCells{};
    CVARDODrawObject* m_pSelectedCell = nullptr;
    CTypedPtrList<CObList, CVARDODrawObject*> m_selection{10};
    COLORREF m_crGrid = 0;
    CVARDOClipRect m_rcClip;
    CVARDOFolderTabCtrl* m_pFolderTab = nullptr;
    CVARDOManagerDoc* m_pDoc = nullptr;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    CVARDOTemplateCollection* m_pTemplates = nullptr;
    CVARDOAppInfo* m_pAppInfo = nullptr;
    // The drag images of the entry types (the VE24 ones in the first edition only), made by the
    // initial update, with the size information of each list's first image.
    CImageList m_imageEntries;
    CImageList m_imageVE24Entries;
    IMAGEINFO m_infoEntries{};
    IMAGEINFO m_infoVE24Entries{};
    // Made by the initial update: it looks for the main frame when it is made.
    std::unique_ptr<CVARDODropTargetContainer> m_pDropTarget;
    IVARDOApplication* m_pApp = nullptr;
    IVARDOViewsFrame* m_pMainFrame = nullptr;
    // Identifier of the entry box on the view's own clipboard.
    CString m_strClipboardId;
    IVARDOElementSheet* m_pOpenPropertySheet = nullptr;

    DECLARE_MESSAGE_MAP()
};
