// The program view: the device programs of the workspace drawn as sheets of cells, one sheet
// per folder tab. It holds the connected device with its firmware numbers and runs the
// connection's timers. What the workspace document and the dialogs ask of it is virtual, so
// that tests put a recording view in its place. The members are grouped by the work they do;
// each group has its own source.
#pragma once

#include "afx/CMapStringToString.h"
#include "afx/CString.h"
#include "afx/CObList.h"
#include "afx/CTypedPtrList.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/controls/CVARDODropTargetContainer.h"
#include "app/ui/programview/CVARDOZoomView.h"
#include "app/ui/programview/SheetGeometry.h"
#include "app/ui/readout/CVARDOClipRect.h"

#include <memory>

class CCmdUI;
class CMainFrame;
class CVARDOManagerApp;
class CVARDOAppInfo;
class CVARDODrawObject;
class CVARDOFolderTabCtrl;
class CVARDOManagerDoc;
class CVARDOTemplateCollection;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOManagerView : public CVARDOZoomView {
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
    BOOL m_bShowCurrentValues = TRUE;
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
    void CalculateTableItem();
    void DrawGrid(CDC* pDC);
    void ClientToDoc(CPoint& point);
    void ClientToDoc(CRect& rect);
    void DocToClient(CPoint& point);
    // Normalised.
    void DocToClient(CRect& rect);
    void InvalObj(CVARDODrawObject* object);
    void InvalObjValueRect(CVARDODrawObject* object);
    // The drop target's rectangle becomes the client rectangle.
    virtual void SetDropRect();
    // Shows the zoom in the main tool bar's zoom box when an item reads it.
    void SetZoomProcent(int nZoom);
    // The rectangle of the table, 0 to 126; an empty one for any other index.
    CRect GetCellRect(int index) const;
    BOOL CanZoomIn() const { return m_bCanZoomIn; }
    BOOL CanZoomOut() const { return m_bCanZoomOut; }
    int GetDCZoom() const { return m_nDCZoom; }
    COLORREF GetGridColor() const { return m_crGrid; }
    BOOL IsGridShown() const { return m_bGrid; }
    CVARDOFolderTabCtrl* GetFolderTabCtrl() const { return m_pFolderTab; }
    // The program tool bar hands over the tab strip it creates.
    void SetFolderTabCtrl(CVARDOFolderTabCtrl* folderTab) { m_pFolderTab = folderTab; }
    CVARDOManagerDoc* GetManagerDocument() const { return m_pDoc; }
    CVARDOTemplateCollection* GetTemplateCollection() const { return m_pTemplates; }
    HCURSOR GetSheetCursor() const { return m_hCursor; }

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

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
    BOOL CreateTableForm();
    // The box of the program at `position` ("1" to "16") in the cell, or null.
    CVARDODrawObject* GetObjectWithPosFromProgramWithPosition(const CString& position, int x, int y);
    // The box moves to its entry's cell; FALSE when the entry's cell is off the grid.
    BOOL UpdateObjPosFromEntry(CVARDODrawObject* object);
    // The box's new cell into its entry, asking before an entry there is replaced.
    BOOL UpdateEntryPosFromObj(CVARDODrawObject* object);
    BOOL UpdateEntryPosFromObjWithoutReplace(CVARDODrawObject* object);
    // Column + 8 x row, unchecked; and back, the column taken non-negative.
    static int GetCellNumber(int column, int row) { return vardo::sheet::CellNumber(column, row); }
    static void GetCellColumnAndRow(int cell, int& column, int& row) {
        vardo::sheet::CellColumnAndRow(cell, column, row);
    }
    // The entry cell (0 to 103) holding the logical point, -1 when none: smaller bounds inside.
    int GetEntryRectIndexFromPoint(int x, int y);
    BOOL FindEntryRectIndex(int x, int y, int& nIndex);
    int GetCellNumberAtPoint(int x, int y) { return GetEntryRectIndexFromPoint(x, y); }

    // ---- Selection (CVARDOManagerViewSelection.cpp).
    void Select(CVARDODrawObject* object, BOOL bAdd = FALSE);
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
    BOOL SelectAllCommands(CMapStringToString& map);
    // The one selected object, null unless exactly one is selected.
    CVARDODrawObject* GetSelectedObject();
    CVARDODrawObject* GetSelectedCell() const { return m_pSelectedCell; }
    const CTypedPtrList<CObList, CVARDODrawObject*>& GetSelection() const { return m_selection; }

    // ---- Sheet operations of the read-out (app/ui/readout/CVARDOManagerViewSheetOperations.cpp).
    // Every entry box's referenced mark from the program collection.
    void UpdateReferencedMarksOfAllCommands();
    void RefreshReferenceMarks() { UpdateReferencedMarksOfAllCommands(); }

protected:
    void OnDraw(CDC* pDC) override;
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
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
    CVARDOWorkTableEntry* EntryOfBox(const char* operation, CVARDODrawObject* object);
    // The document this view shows: the one fetched, else the view's own.
    CVARDOManagerDoc* ShownDocument();

    Device m_connectedDevice;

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
    // Made by the initial update: it looks for the main frame when it is made.
    std::unique_ptr<CVARDODropTargetContainer> m_pDropTarget;
    CVARDOManagerApp* m_pApp = nullptr;
    CMainFrame* m_pMainFrame = nullptr;
    // Identifier of the entry box on the view's own clipboard.
    CString m_strCopiedEntryId;

    DECLARE_MESSAGE_MAP()
};
