// The program sheet: its geometry and transform, drawing, zoom, colours and update hints, and
// what the view keeps of the connected device until the connection's own work takes it over.
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "afxwin/docview/CDocTemplate.h"
#include "afxwin/docview/DocViewCodes.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Cursors.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOTemplateCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/framework/ProfileValues.h"
#include "win/ReplaceFileContent.h"
#include "win/Resource.h"
#include "win/WinBase.h"

// Lets the framework create the view from its runtime class, which needs the constructor without
// arguments below.
IMPLEMENT_DYNCREATE(CVARDOManagerView, CVARDOZoomView)

namespace {

// The display commands of the "Ansicht" menu.
constexpr UINT kGridColorCommand = 32792;
constexpr UINT kPaperColorCommand = 32793;
constexpr UINT kBackgroundColorCommand = 32794;
constexpr UINT kZoomDefaultCommand = 32872;
constexpr UINT kZoomInCommand = 32873;
constexpr UINT kZoomOutCommand = 32874;
// The drag images: 19 pixels square on the grey that is transparent.
constexpr int kDragImageSize = 19;
constexpr COLORREF kDragImageMask = 0xC0C0C0;

} // namespace

// Messages without an entry here go on to the map of CVARDOZoomView. Several IDs share a handler,
// such as the two that lead to OnViewZoomDefault, so a change to that handler reaches each of
// them. A command with a handler but no update entry is enabled by the framework.
BEGIN_MESSAGE_MAP(CVARDOManagerView, CVARDOZoomView)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_COMMAND(ID_VARDO_GRID, OnViewGrid)
ON_UPDATE_COMMAND_UI(ID_VARDO_GRID, OnUpdateViewGrid)
ON_COMMAND(kGridColorCommand, OnChangeGridColor)
ON_COMMAND(kPaperColorCommand, OnChangePaperColor)
ON_COMMAND(kBackgroundColorCommand, OnChangeBackGndColor)
ON_COMMAND(kZoomInCommand, OnViewZoomIn)
ON_COMMAND(kZoomOutCommand, OnViewZoomOut)
ON_COMMAND(kZoomDefaultCommand, OnViewZoomDefault)
ON_COMMAND(ID_VARDO_ZOOM, OnViewZoomDefault)
ON_UPDATE_COMMAND_UI(kZoomInCommand, OnUpdateViewZoomIn)
ON_UPDATE_COMMAND_UI(kZoomOutCommand, OnUpdateViewZoomOut)
ON_COMMAND(ID_VARDO_SELECTED_INPUTS_PROPERTIES, OnEditSelectionProperty)
ON_COMMAND(ID_VARDO_INSERT_NEW_PROGRAM, OnInsertNewProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_INSERT_NEW_PROGRAM, OnUpdateInsertNewProgram)
ON_COMMAND(ID_VARDO_PRINT_CURRENT_PROGRAM, OnPrintCurrentProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_PRINT_CURRENT_PROGRAM, OnUpdatePrintCurrentProgram)
// "Datei" > "Drucken" and Ctrl+P print the sheet in front through the class library's printing.
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdatePrintCurrentProgram)
ON_WM_TIMER()
ON_COMMAND(ID_VARDO_TEST_PROGRAMS, OnTestAllProgramsInDevice)
ON_UPDATE_COMMAND_UI(ID_VARDO_TEST_PROGRAMS, OnUpdateTestAllProgramsInDevice)
ON_COMMAND(ID_VARDO_SAVE_PROGRAMS, OnSaveAllProgramsInDevice)
ON_UPDATE_COMMAND_UI(ID_VARDO_SAVE_PROGRAMS, OnUpdateSaveAllProgramsInDevice)
ON_COMMAND(32839, OnCloseTroviBoxPrograms)
ON_UPDATE_COMMAND_UI(32839, OnUpdateCloseTroviBoxPrograms)
ON_COMMAND(ID_VARDO_REFRESH_ALL_PROGRAMS, OnCommandAllProgramsRefresh)
ON_UPDATE_COMMAND_UI(ID_VARDO_REFRESH_ALL_PROGRAMS, OnUpdateAllProgramsRefresh)
ON_COMMAND(ID_VARDO_REMOVE_PROGRAM, OnProgramRemove)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_PROGRAM, OnUpdateProgramRemove)
ON_COMMAND(ID_VARDO_REMOVE_ALL_PROGRAMS, OnAllProgramsRemove)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_ALL_PROGRAMS, OnUpdateProgramRemove)
ON_COMMAND(ID_VARDO_IMPORT_TEMPLATE, OnImportCommandsFromTemplate)
ON_COMMAND(ID_VARDO_EXPORT_TEMPLATE, OnSelectedCommandsAsTeplateExport)
ON_COMMAND(ID_VARDO_NEW_INSTRUCTION, OnCreateNewInput)
ON_COMMAND(ID_VARDO_CURRENT_VALUE, OnCurrentValue)
ON_UPDATE_COMMAND_UI(ID_VARDO_CURRENT_VALUE, OnUpdateCurrentValue)
ON_COMMAND(ID_VARDO_ENTRY_CURRENT_VALUE, OnEditInputReadValue)
ON_UPDATE_COMMAND_UI(ID_VARDO_ENTRY_CURRENT_VALUE, OnUpdateEditInputReadValue)
ON_COMMAND(ID_VARDO_EXPORT_PROGRAM, OnSaveCurrentProgramInFile)
ON_UPDATE_COMMAND_UI(ID_VARDO_EXPORT_PROGRAM, OnUpdateSaveCurrentProgramInFile)
ON_COMMAND(ID_VARDO_EXPORT_ALL_PROGRAMS, OnSaveAllProgramsInFile)
ON_UPDATE_COMMAND_UI(ID_VARDO_EXPORT_ALL_PROGRAMS, OnUpdateSaveAllProgramsInFile)
// The entry tool bars, properties and find.
ON_COMMAND(ID_VARDO_VIEW_ENTRY_TOOLBAR, OnViewEntryToolBar)
ON_UPDATE_COMMAND_UI(ID_VARDO_VIEW_ENTRY_TOOLBAR, OnUpdateViewEntryToolBar)
ON_COMMAND(ID_VARDO_VIEW_VE24_ENTRY_TOOLBAR, OnViewEntryVE24ToolBar)
ON_UPDATE_COMMAND_UI(ID_VARDO_VIEW_VE24_ENTRY_TOOLBAR, OnUpdateViewEntryVE24ToolBar)
ON_COMMAND(ID_VARDO_PROPERTIES, OnEditSelectionProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_PROPERTIES, OnUpdateWithProgramTabs)
ON_COMMAND(ID_VARDO_PROGRAMS_PROPERTIES, OnEditSheetProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_PROGRAMS_PROPERTIES, OnUpdateWithProgramTabs)
ON_COMMAND(ID_VARDO_FIND_ENTRY, CommandFind)
ON_UPDATE_COMMAND_UI(ID_VARDO_FIND_ENTRY, OnUpdateWithProgramTabs)
// Editing with mouse, keys and menus, the entry clipboard, the drag of new entries and the
// programs on the tab strip.
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_CONTEXTMENU()
ON_WM_MOUSEWHEEL()
ON_COMMAND(ID_VARDO_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_VARDO_SELECT_ALL, OnUpdateEditSelectAll)
ON_COMMAND(ID_VARDO_CLEAR_ALL, OnEditClear)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR_ALL, OnUpdateEditClear)
ON_COMMAND(ID_VARDO_CLEAR, OnClearSelectedElement)
ON_COMMAND(ID_VARDO_REMOVE_INSTRUCTION, OnEditInputRemove)
ON_COMMAND(ID_VARDO_ELEMENT_PROPERTIES, OnEditSelectedInputProperty)
ON_COMMAND(ID_VARDO_TREE_PROPERTIES, OnEditElementProperties)
ON_COMMAND(ID_VARDO_SHEET_PROPERTIES, OnEditSheetSettings)
ON_UPDATE_COMMAND_UI(ID_VARDO_SHEET_PROPERTIES, OnUpdateWithProgramTabs)
ON_COMMAND(ID_VARDO_SELECT_TOOL, OnSelectTool)
ON_UPDATE_COMMAND_UI(ID_VARDO_SELECT_TOOL, OnUpdateSelectTool)
ON_COMMAND(ID_VARDO_TEXT_TOOL, OnTextTool)
ON_UPDATE_COMMAND_UI(ID_VARDO_TEXT_TOOL, OnUpdateTextTool)
ON_COMMAND(ID_EDIT_COPY, OnEditInputCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditInputCopy)
ON_COMMAND(ID_VARDO_COPY_INSTRUCTION, OnEditInputCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditInputPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditInputPaste)
ON_COMMAND(ID_VARDO_PASTE_INSTRUCTION, OnEditInputPaste)
ON_UPDATE_COMMAND_UI(ID_VARDO_PASTE_INSTRUCTION, OnUpdateEditInputPasteHere)
ON_COMMAND(ID_EDIT_CUT, OnEditInputCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditClear)
// The BACnet entry type is offered nowhere and kept disabled: the ranges leave it out.
ON_COMMAND_RANGE(ID_VARDO_ENTRY_TEMPERATURE, ID_VARDO_ENTRY_BACNET - 1, OnEntryToolBarCommand)
ON_COMMAND_RANGE(ID_VARDO_ENTRY_BACNET + 1, ID_VARDO_ENTRY_MODBUS_TCP, OnEntryToolBarCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_VARDO_ENTRY_TEMPERATURE, ID_VARDO_ENTRY_MODBUS_TCP, OnUpdateEntryToolBarCommand)
ON_COMMAND_RANGE(ID_VARDO_VE24_ENTRY_ANALOG, ID_VARDO_VE24_ENTRY_STATE, OnVE24EntryToolBarCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_VARDO_VE24_ENTRY_ANALOG, ID_VARDO_VE24_ENTRY_STATE, OnUpdateVE24EntryToolBarCommand)
ON_COMMAND(ID_VARDO_BEGIN_ENTRY_DRAG, StartDragEntry)
ON_COMMAND(ID_VARDO_BEGIN_VE24_ENTRY_DRAG, StartDragVE24Entry)
ON_COMMAND(ID_VARDO_COPY_PROGRAM, OnCopyProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_COPY_PROGRAM, OnUpdateCopyProgram)
ON_COMMAND(ID_VARDO_PASTE_PROGRAM, OnPasteProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_PASTE_PROGRAM, OnUpdatePasteProgram)
ON_NOTIFY(CVARDOFolderTabCtrl::kSelectionChanged, IDC_VARDO_FOLDER_TAB, OnFolderTabSelect)
ON_NOTIFY(CVARDOFolderTabCtrl::kProperties, IDC_VARDO_FOLDER_TAB, OnFolderTabProperties)
ON_NOTIFY(CVARDOFolderTabCtrl::kNewProgram, IDC_VARDO_FOLDER_TAB, OnFolderTabNewProgram)
ON_NOTIFY(CVARDOFolderTabCtrl::kDeleteProgram, IDC_VARDO_FOLDER_TAB, OnDeleteProgram)
ON_NOTIFY(CVARDOFolderTabCtrl::kDeleteAllPrograms, IDC_VARDO_FOLDER_TAB, OnDeleteAllPrograms)
ON_NOTIFY(CVARDOFolderTabCtrl::kMoveProgram, IDC_VARDO_FOLDER_TAB, OnProgramMove)
ON_NOTIFY(CVARDOFolderTabCtrl::kCopyProgram, IDC_VARDO_FOLDER_TAB, OnProgramCopy)
ON_NOTIFY(CVARDOFolderTabCtrl::kPasteProgram, IDC_VARDO_FOLDER_TAB, OnProgramPaste)
ON_NOTIFY(CVARDOFolderTabCtrl::kExportProgram, IDC_VARDO_FOLDER_TAB, OnProgramSave)
ON_NOTIFY(CVARDOFolderTabCtrl::kRefreshAllPrograms, IDC_VARDO_FOLDER_TAB, OnAllProgramsRefresh)
ON_NOTIFY(CVARDOFolderTabCtrl::kPrintProgram, IDC_VARDO_FOLDER_TAB, OnProgramPrint)
// The device's web log and card files.
ON_COMMAND(ID_NYX_WEBLOG_DATAPOINTS, OnWeblogDatapoints)
ON_UPDATE_COMMAND_UI(ID_NYX_WEBLOG_DATAPOINTS, OnUpdateWeblogDatapoints)
ON_COMMAND(ID_NYX_DATAFILES, OnDatafiles)
END_MESSAGE_MAP()

CVARDOManagerView::CVARDOManagerView() {
    // MM_LOMETRIC counts in tenths of a millimetre and lets y grow upwards, so a point below the
    // origin has a negative y. The printing area and the clip rectangle in OnPrepareDC rest on
    // both facts.
    m_nMapMode = MM_LOMETRIC;
    // Zoom is kept in thousandths: 1000 is full size, 1500 is 150 percent. OnZoom writes the same
    // key, so a new view starts with the last zoom.
    m_nZoom = ReadSetting("Zoom", 1000);
    m_nDCZoom = m_nZoom;
    // The colour is stored as a plain int by ChooseColor and cast back here; both sides must keep
    // the same form.
    m_crGrid = static_cast<COLORREF>(ReadSetting("ColorGrid", 0xC0C0C0));
    if (CWinApp* app = AfxGetApp())
        m_hCursor = app->LoadCursor(IDC_VARDO_SHEET_CURSOR);
    // The view owns both collections through raw pointers. OnDestroy frees them together with the
    // window and sets them to null; the destructor covers a view that did not get that far.
    m_pPrograms = new CVARDOWorkTableCollection;
    m_pTemplates = new CVARDOTemplateCollection;
    CVARDOTableIdRenumbering::SetCurrent(this);
}

CVARDOManagerView::~CVARDOManagerView() {
    // Another view may have registered itself since this one was constructed. Clearing the
    // registration without the test would take it away from that view.
    if (CVARDOTableIdRenumbering::GetCurrent() == this)
        CVARDOTableIdRenumbering::SetCurrent(nullptr);
    delete m_pPrograms;
    delete m_pTemplates;
    delete m_pAppInfo;
}

void CVARDOManagerView::LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id) {
    // The text is emptied before the checks, so a missing module, a null id and an unknown string
    // all leave the caller with an empty text and not with the previous one.
    text.Empty();
    if (module == nullptr || *module == nullptr) {
        vardo::LogFailure("CVARDOManagerView::LoadStringFromDLL - Invalid resource instance");
        return;
    }
    if (id == nullptr)
        return;
    // The texts of the string tables are short; a longer one is cut, as the language modules expect.
    char buffer[255] = {};
    // The size passed includes the terminating zero, so at most 254 characters arrive. A result of
    // 0 means that nothing was loaded, and text stays empty.
    if (::LoadString(*module, *id, buffer, sizeof buffer) > 0)
        text = buffer;
}

CVARDOManagerView* CVARDOManagerView::OfDocument(CVARDOManagerDoc* document) {
    // The cast also gives null when the document has no view yet or its view is of another class,
    // so callers have to test the result.
    return document != nullptr ? dynamic_cast<CVARDOManagerView*>(document->GetView()) : nullptr;
}

// With a document the unit belongs to the document; without one the view's own standby unit
// answers, so callers get a valid reference either way. Nothing here carries the state of the
// standby unit over once a document appears, so the reference should be fetched anew and not kept.
CVARDOConnectedUnit& CVARDOManagerView::ConnectedUnit() {
    CVARDOManagerDoc* document = GetManagerDocument();
    return document != nullptr ? document->GetConnectedUnit() : m_standbyUnit;
}

const CVARDOConnectedUnit& CVARDOManagerView::UnitOf() const {
    // The const is taken off just to reuse the choice made in ConnectedUnit; the unit is handed
    // out as const again.
    return const_cast<CVARDOManagerView*>(this)->ConnectedUnit();
}

CVARDOManagerView::Device CVARDOManagerView::GetConnectedTroviBox() {
    return ConnectedUnit().GetDevice();
}

void CVARDOManagerView::SetConnectedTroviBox(Device device) {
    ConnectedUnit().SetDevice(device);
}

// ---- The program sheet.

vardo::sheet::Transform CVARDOManagerView::SheetTransform() const {
    // Built anew on each call from the current members, which OnPrepareDC and SetScreenTransform
    // write. A transform kept across a zoom, a scroll or a change between screen and printer is
    // out of date.
    return vardo::sheet::Transform{m_nHalfSheetCx, m_nHalfSheetCy, m_nDCZoom, m_nClipOriginX, m_nClipOriginY};
}

vardo::sheet::Grid CVARDOManagerView::SheetGrid() const {
    // The grid depends on the sheet size alone and is in unzoomed sheet coordinates. Zoom and
    // scroll offset come in later through SheetTransform.
    return vardo::sheet::GridOf(m_sizeSheet.cx, m_sizeSheet.cy);
}

int CVARDOManagerView::GetClipX(int x) {
    return SheetTransform().X(x);
}

int CVARDOManagerView::GetClipY(int y) {
    return SheetTransform().Y(y);
}

void CVARDOManagerView::GetClipPoint(int x, int y, CPoint* point) {
    vardo::Guarded("CVARDOManagerView::GetClipPoint", [&] {
        if (point != nullptr)
            *point = CPoint(GetClipX(x), GetClipY(y));
    });
}

void CVARDOManagerView::GetClipLine(int x1, int y1, int x2, int y2, CPoint* first, CPoint* second) {
    vardo::Guarded("CVARDOManagerView::GetClipLine", [&] {
        // GetClipPoint ignores a null target, so a caller may ask for just one end of the line.
        GetClipPoint(x1, y1, first);
        GetClipPoint(x2, y2, second);
    });
}

void CVARDOManagerView::GetClipRect(int x1, int y1, int x2, int y2, CRect* rect) {
    vardo::Guarded("CVARDOManagerView::GetClipRect", [&] {
        if (rect != nullptr)
            *rect = SheetTransform().Rect(x1, y1, x2, y2);
    });
}

void CVARDOManagerView::DrawClipLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    vardo::Guarded("CVARDOManagerView::DrawClipLine", [&] {
        const vardo::sheet::Transform transform = SheetTransform();
        POINT first{transform.X(x1), transform.Y(y1)};
        POINT second{transform.X(x2), transform.Y(y2)};
        // The ends are transformed before clipping because m_rcClip is in the coordinates of the
        // device context, not of the sheet. ClipLine gets the two points themselves, and a line it
        // rejects is not drawn.
        if (pDC == nullptr || !m_rcClip.ClipLine(first, second))
            return;
        pDC->MoveTo(first.x, first.y);
        pDC->LineTo(second.x, second.y);
    });
}

// Writes into the same m_rcCells as CalculateTableItem, this one the head cells and that one the
// entry cells. The rectangles hold the zoom and origin of the moment of the call, so both have to
// run again after either changes.
void CVARDOManagerView::CalculateTableCell() {
    vardo::Guarded("CVARDOManagerView::CalculateTableCell",
                   [&] { vardo::sheet::FillHeadCells(m_rcCells, SheetGrid(), SheetTransform()); });
}

void CVARDOManagerView::CalculateTableItem() {
    vardo::Guarded("CVARDOManagerView::CalculateTableItem",
                   [&] { vardo::sheet::FillEntryCells(m_rcCells, SheetGrid(), SheetTransform()); });
}

CRect CVARDOManagerView::GetCellRect(int index) const {
    // The lower bound is tested before the cast, since a negative index would turn into a huge
    // size_t. An index out of range gives an empty rectangle.
    return index >= 0 && index < vardo::sheet::kCellCount ? m_rcCells[static_cast<size_t>(index)] : CRect();
}

void CVARDOManagerView::DrawGrid(CDC* pDC) {
    vardo::Guarded("CVARDOManagerView::DrawGrid", [&] {
        CPen pen;
        if (pDC == nullptr || !pen.CreatePen(PS_SOLID, 1, m_crGrid))
            return;
        CPen* previous = pDC->SelectObject(&pen);
        const vardo::sheet::Grid grid = SheetGrid();
        // The loop includes kColumns itself, because the last column needs a closing line: three
        // columns would take four lines. Positions are in sheet coordinates, and DrawClipLine
        // applies the zoom.
        for (int column = 0; column <= vardo::sheet::kColumns; ++column) {
            const int x = grid.left + column * grid.cellWidth;
            DrawClipLine(pDC, x, grid.bottom, x, grid.top);
        }
        // Rows are counted upwards from the bottom edge, again with one line more than there are
        // rows.
        for (int row = 0; row <= vardo::sheet::kRows; ++row) {
            const int y = grid.bottom + row * grid.cellHeight;
            DrawClipLine(pDC, grid.left, y, grid.right, y);
        }
        // The pen has to be out of the context before its destructor runs at the end of this
        // block, as GDI does not delete an object that is still selected.
        pDC->SelectObject(previous);
    });
}

// Sets up the clip rectangle and the transform members that OnDraw, the clip helpers and the cell
// calculation read afterwards, so it has to run for a context before anything is drawn on it.
void CVARDOManagerView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    vardo::Guarded("CVARDOManagerView::OnPrepareDC", [&] {
        CVARDOZoomView::OnPrepareDC(pDC, pInfo);
        CRect area;
        if (pDC->IsPrinting()) {
            // HORZSIZE and VERTSIZE are in millimetres, and times 10 they match the units of
            // MM_LOMETRIC: a width of 210 mm becomes 2100. The bottom is negative because y grows
            // upwards.
            const int width = pDC->GetDeviceCaps(HORZSIZE) * 10;
            const int height = pDC->GetDeviceCaps(VERTSIZE) * 10;
            area = CRect(0, 0, width, -height);
            m_nClipOriginX = 0;
            m_nClipOriginY = height;
            // Paper is printed at full size whatever the zoom on screen. m_nZoom is left alone, so
            // the next preparation for the screen brings the user's zoom back.
            m_nDCZoom = 1000;
        } else {
            GetLogClientRect(area);
            area.OffsetRect(-m_ptOffset.x, -m_ptOffset.y);
            SetScreenTransform();
        }
        // The area grows by m_nPixelSize on each side so that lines right on the edge are not
        // clipped away. Top takes plus and bottom minus because y grows upwards: with a pixel size
        // of 3, top 0 and bottom -2970 become 3 and -2973.
        const int pixel = m_nPixelSize;
        m_rcClip = CVARDOClipRect(CRect(area.left - pixel, area.top + pixel, area.right + pixel, area.bottom - pixel));
    });
}

// Reads m_ptOffset, m_totalLog and m_nZoom, so it has to run after these have their new values.
// Both OnPrepareDC and OnZoom use it, which keeps painting and cell placement on the same origin.
void CVARDOManagerView::SetScreenTransform() {
    m_nClipOriginX = m_ptOffset.x;
    m_nClipOriginY = m_ptOffset.y + m_totalLog.cy;
    m_nDCZoom = m_nZoom;
}

CVARDOManagerDoc* CVARDOManagerView::ShownDocument() {
    // The document is looked up until one is found and then kept. FetchMainObjects can fill the
    // same member by way of the application, so the result may be valid before the framework has
    // attached a document to this view.
    if (m_pDoc == nullptr)
        m_pDoc = CVARDOManagerDoc::Of(GetDocument());
    return m_pDoc;
}

void CVARDOManagerView::OnDraw(CDC* pDC) {
    vardo::Guarded("CVARDOManagerView::OnDraw", [&] {
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnDraw - Invalid main document");
            return;
        }
        CBrush paper;
        if (!paper.CreateSolidBrush(m_crPaper))
            return;
        // The area comes from m_rcClip, which OnPrepareDC set for this context. The order matters:
        // paper first, then the grid, then the document's objects on top, since each step paints
        // over the one before.
        const CRect area(m_rcClip.left, m_rcClip.top, m_rcClip.right, m_rcClip.bottom);
        pDC->FillRect(&area, &paper);
        // The grid belongs to the screen and is left out in print. It also needs an active tab, so
        // an empty view shows plain paper.
        if (!pDC->IsPrinting() && m_bGrid && GetActiveFolderTabItem() >= 0)
            DrawGrid(pDC);
        document->Draw(pDC, this);
    });
}

namespace {

// `convert` with a client context of the view prepared as for drawing; nothing without a window.
template <class Convert> void ThroughClientDC(CVARDOManagerView& view, const char* operation, Convert&& convert) {
    vardo::Guarded(operation, [&] {
        if (view.GetSafeHwnd() == nullptr)
            return;
        CClientDC dc(&view);
        // This preparation also writes m_rcClip and the transform members, so a conversion leaves
        // the view on its screen transform. Without a window the point or rectangle is left as it
        // was.
        view.OnPrepareDC(&dc, nullptr);
        convert(dc);
    });
}

} // namespace

void CVARDOManagerView::ClientToDoc(CPoint& point) {
    ThroughClientDC(*this, "CVARDOManagerView::ClientToDoc", [&](CDC& dc) { dc.DPtoLP(&point); });
}

void CVARDOManagerView::ClientToDoc(CRect& rect) {
    ThroughClientDC(*this, "CVARDOManagerView::ClientToDoc", [&](CDC& dc) { dc.DPtoLP(&rect); });
}

void CVARDOManagerView::DocToClient(CPoint& point) {
    ThroughClientDC(*this, "CVARDOManagerView::DocToClient", [&](CDC& dc) { dc.LPtoDP(&point); });
}

void CVARDOManagerView::DocToClient(CRect& rect) {
    ThroughClientDC(*this, "CVARDOManagerView::DocToClient", [&](CDC& dc) {
        // The y axis turns over between sheet and pixels, so top and bottom can change places.
        // Normalising afterwards lets the callers inflate and invalidate the result; without it
        // InflateRect could shrink the height.
        dc.LPtoDP(&rect);
        rect.NormalizeRect();
    });
}

void CVARDOManagerView::InvalObj(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerView::InvalObj", [&] {
        if (object == nullptr || m_hWnd == nullptr)
            return;
        CRect rect = object->GetPosition();
        DocToClient(rect);
        // The margins are in pixels, as the rectangle is already converted. A selected box in the
        // active view gets 8 + 1 = 9 on each side, any other box 1: a selected one at (10, 10, 50,
        // 30) invalidates (1, 1, 59, 39).
        if (m_bActive && IsSelected(object))
            rect.InflateRect(8, 8);
        rect.InflateRect(1, 1);
        // The background is not erased, because OnDraw fills the whole clip area with paper
        // anyway; this avoids flicker.
        InvalidateRect(&rect, FALSE);
    });
}

void CVARDOManagerView::InvalObjValueRect(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerView::InvalObjValueRect", [&] {
        if (object == nullptr || m_hWnd == nullptr)
            return;
        // Limited to the value part of the box, so a new reading does not repaint the rest. The
        // selection margin is not needed for it.
        CRect rect = object->GetValueRect();
        DocToClient(rect);
        rect.InflateRect(1, 1);
        InvalidateRect(&rect, FALSE);
    });
}

void CVARDOManagerView::SetDropRect() {
    vardo::Guarded("CVARDOManagerView::SetDropRect", [&] {
        // Called from OnSize too, which can come before OnInitialUpdate has made the target; there
        // is nothing to set then.
        if (m_pDropTarget == nullptr)
            return;
        if (m_hWnd != nullptr)
            GetClientRect(&m_pDropTarget->m_rectDrop);
        m_pDropTarget->SetManagerView(this);
    });
}

void CVARDOManagerView::EmptySheet() {
    vardo::Guarded("CVARDOManagerView::EmptySheet", [&] {
        using FormView = IVARDOViewsFrame::FormView;
        auto* frame = dynamic_cast<IVARDOViewsFrame*>(AfxGetMainWnd());
        // An empty optional stands for success. Without a frame the calibration view is reported
        // as the missing one, so this case ends in the same log and return as a real failure.
        const std::optional<FormView> missing =
            frame != nullptr ? frame->ResetShownFormViews() : std::optional<FormView>(FormView::Calibration);
        if (missing) {
            vardo::LogFailure(*missing == FormView::Calibration
                                  ? "CVARDOManagerDoc::EmptySheet - Failed to get calibration form view"
                                  : "CVARDOManagerDoc::EmptySheet - Failed to get config form view");
            return;
        }
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}

// Fills m_pApp, m_pMainFrame and m_pDoc in this order, as the later lookups go through the
// application. Members already set are kept, so a repeated call looks only for what is still
// missing. After false at least one of them is null and the caller must stop.
bool CVARDOManagerView::FetchMainObjects(const char* operation) {
    const CString prefix = vardo::Where("CVARDOManagerView", operation);
    if (m_pApp == nullptr)
        m_pApp = IVARDOApplication::Running();
    if (m_pApp == nullptr) {
        vardo::LogFailure(prefix + " - Failed to get main application");
        return false;
    }
    // The frame registers itself while it is being created, before it is the main window.
    if (m_pMainFrame == nullptr)
        m_pMainFrame = IVARDOViewsFrame::Of(m_pApp->MainFrame());
    if (m_pMainFrame == nullptr)
        m_pMainFrame = dynamic_cast<IVARDOViewsFrame*>(m_pApp->m_pMainWnd);
    if (m_pMainFrame == nullptr) {
        vardo::LogFailure(prefix + " - Failed to get main frame");
        return false;
    }
    // The document is taken from the application and not from GetDocument, because the view may
    // not be attached to one yet; OnInitialUpdate makes up for that afterwards.
    if (m_pDoc == nullptr)
        m_pDoc = CVARDOManagerDoc::Of(m_pApp);
    if (m_pDoc == nullptr) {
        vardo::LogFailure(prefix + " - Failed to get main document");
        return false;
    }
    return true;
}

// The framework took the file's name as the document's when it handed it over; a file that did
// not open leaves the program as it was without one, so neither the title nor a later save
// names it.
void CVARDOManagerView::ForgetUnopenedWorkspace() {
    // Uses m_pApp and m_pDoc without a test, so FetchMainObjects must have succeeded before.
    m_pApp->SetWorkspaceFileName("");
    m_pDoc->ClearPathName();
    if (CDocTemplate* docTemplate = m_pDoc->GetDocTemplate())
        docTemplate->SetDefaultTitle(m_pDoc);
}

void CVARDOManagerView::OnInitialUpdate() {
    vardo::Guarded("CVARDOManagerView::OnInitialUpdate", [&] {
        CVARDOZoomView::OnInitialUpdate();
        // The target is made once and kept for a repeated call. SetDropRect does nothing without
        // it, so the creation comes first, and the rectangle and the view are set before Register
        // lets drops arrive.
        if (m_pDropTarget == nullptr)
            m_pDropTarget = std::make_unique<CVARDODropTargetContainer>();
        SetDropRect();
        m_pDropTarget->Register(this);
        if (!FetchMainObjects("OnInitialUpdate"))
            return;
        if (m_pAppInfo == nullptr)
            m_pAppInfo = new CVARDOAppInfo;
        // A view that the framework did not connect joins the document here, before a file is
        // opened into it.
        if (GetDocument() == nullptr)
            m_pDoc->AddView(this);
        if (const CString path = m_pDoc->GetPathToOpen(); !path.IsEmpty()) {
            // The name is set before Open runs and taken back if Open fails. The list of recent
            // files follows the outcome: a path that opened is remembered, one that did not is
            // dropped.
            m_pApp->SetWorkspaceFileName(path);
            if (m_pDoc->Open()) {
                m_pMainFrame->RememberRecentWorkspace(path);
            } else {
                ForgetUnopenedWorkspace();
                m_pMainFrame->ForgetRecentWorkspace(path);
            }
        }
        // The handle test keeps a repeated call from creating the list twice, and GetImageInfo is
        // reached only after a successful Create. The VE24 images are needed in the TBQ edition
        // alone.
        if (m_pApp->IsTBQEdition() && m_imageVE24Entries.GetSafeHandle() == nullptr &&
            m_imageVE24Entries.Create(IDB_VARDO_VE24_ENTRY_DRAG_IMAGES, kDragImageSize, 0, kDragImageMask))
            m_imageVE24Entries.GetImageInfo(0, &m_infoVE24Entries);
        if (m_imageEntries.GetSafeHandle() == nullptr &&
            m_imageEntries.Create(IDB_VARDO_ENTRY_DRAG_IMAGES, kDragImageSize, 0, kDragImageMask))
            m_imageEntries.GetImageInfo(0, &m_infoEntries);
        CVARDOWorkSpaceView* workSpaceView = m_pMainFrame->GetWorkSpaceView();
        // Leaving here, or after a failed docking below, skips the steps that follow, among them
        // the start of the backup timer.
        if (workSpaceView == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnInitialUpdate - Failed to get workspace view");
            return;
        }
        // The tree tabs lay themselves out on their first paint and size.
        if (HWND tabs = workSpaceView->GetTabWnd()->m_hWnd) {
            ::SendMessage(tabs, WM_PAINT, 0, 0);
            ::SendMessage(tabs, WM_SIZE, 0, 0);
        }
        if (m_pApp->IsTBQEdition() && !DockEntryControlBarsToTop())
            return;
        SetZoomProcent(m_nZoom);
        // Backups killed midway, when the program ended with them, left their temporary files
        // in the backup folder: they go before the first backup of this run.
        win::RemoveLeftoverTemporaries(
            win::PosixPath(vardo::ProfileText("Settings", "SaveBackupDirectory", GetBackupFolder())));
        StartSaveBackupTimer();
    });
}

void CVARDOManagerView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    vardo::Guarded("CVARDOManagerView::OnActivateView", [&] {
        CVARDOZoomView::OnActivateView(bActivate, pActivateView, pDeactiveView);
        // Repeated notices of the same state are dropped, so the update below runs once per
        // change.
        if (bActivate == m_bActive)
            return;
        // On activation the flag is set before the update, on deactivation not until after it.
        // OnUpdate thus sees m_bActive as TRUE both ways, and an InvalObj call from it takes the
        // wider margin that covers the selection marks being drawn or removed.
        if (bActivate)
            m_bActive = bActivate;
        if (!m_selection.IsEmpty())
            OnUpdate(nullptr, IVARDODocument::HintCode(IVARDODocument::Hint::SelectionCleared), nullptr);
        m_bActive = bActivate;
    });
}

void CVARDOManagerView::OnZoom(int nZoom) {
    vardo::Guarded("CVARDOManagerView::OnZoom", [&] {
        // The wish is clamped here, so callers may ask for values beyond the limits. The two flags
        // decide whether the zoom commands are enabled.
        const vardo::sheet::ZoomState state = vardo::sheet::ClampZoom(nZoom, m_nMinZoom, m_nMaxZoom);
        m_bCanZoomOut = state.canZoomOut ? TRUE : FALSE;
        m_bCanZoomIn = state.canZoomIn ? TRUE : FALSE;
        // The size is fetched anew at each zoom. Without a document the last known size stays in
        // use.
        if (CVARDOManagerDoc* document = ShownDocument())
            m_sizeSheet = document->GetSize();
        // The scroll area is the sheet size times the zoom: a width of 2100 at zoom 1500 gives
        // 3150.
        const CSize zoomed(afxwin::MulDiv(m_sizeSheet.cx, state.zoom, 1000),
                           afxwin::MulDiv(m_sizeSheet.cy, state.zoom, 1000));
        SetScrollSizes(m_nMapMode, zoomed);
        m_nZoom = state.zoom;
        // The cells placed before the next paint already take the new zoom.
        SetScreenTransform();
        SetZoomProcent(m_nZoom);
        // The clamped value is saved and not the requested one, so the next start does not begin
        // outside the limits.
        WriteSetting("Zoom", m_nZoom);
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}

void CVARDOManagerView::OnViewZoomIn() {
    // No limit is tested here, as OnZoom clamps the sum. The same holds for zooming out.
    vardo::Guarded("CVARDOManagerView::OnViewZoomIn", [&] { OnZoom(m_nZoom + vardo::sheet::kZoomStep); });
}

void CVARDOManagerView::OnViewZoomOut() {
    vardo::Guarded("CVARDOManagerView::OnViewZoomOut", [&] { OnZoom(m_nZoom - vardo::sheet::kZoomStep); });
}

void CVARDOManagerView::OnViewZoomDefault() {
    vardo::Guarded("CVARDOManagerView::OnViewZoomDefault", [&] {
        // The centre has to be read while the old zoom is in force and is turned into unzoomed
        // coordinates. At zoom 2000 a centre x of 3000 becomes 1500, and after the change to 1000
        // the view centres on 1500, so the same spot stays in the middle.
        const CPoint centre = GetLogClientCenter();
        const CPoint unzoomed(afxwin::MulDiv(centre.x, 1000, m_nZoom), afxwin::MulDiv(centre.y, 1000, m_nZoom));
        OnZoom(1000);
        // Scales with m_nZoom and not with a fixed 1000, because OnZoom may have clamped the
        // value.
        CenterOnPoint(afxwin::MulDiv(unzoomed.x, m_nZoom, 1000), afxwin::MulDiv(unzoomed.y, m_nZoom, 1000));
    });
}

void CVARDOManagerView::OnUpdateViewZoomIn(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bCanZoomIn);
}

void CVARDOManagerView::OnUpdateViewZoomOut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bCanZoomOut);
}

void CVARDOManagerView::SetZoomProcent(int nZoom) {
    vardo::Guarded("CVARDOManagerView::SetZoomProcent", [&] {
        auto* frame = dynamic_cast<IVARDOMainFrame*>(AfxGetMainWnd());
        CComboBox* zoomBox = frame != nullptr ? frame->ZoomBox() : nullptr;
        if (zoomBox == nullptr) {
            vardo::LogFailure("CVARDOManagerView::SetZoomProcent - Failed to get main toolbar");
            return;
        }
        CComboBox& box = *zoomBox;
        if (box.GetSafeHwnd() == nullptr)
            return;
        // Thousandths become whole percent by integer division: 1250 and 1255 both look for "125".
        const CString wanted = vardo::DecimalText(nZoom / 10);
        for (int index = 0; index < box.GetCount(); ++index) {
            CString text;
            box.GetLBText(index, text);
            const int percent = text.Find('%');
            // The text before the percent sign must match exactly, so "125%" and "125" fit but
            // "125 %" does not, because of the blank. If no item fits, the selection stays as it
            // is.
            if ((percent >= 0 ? text.Left(percent) : text) == wanted) {
                // Setting the selection from code sends no change notice to the parent, so this
                // does not lead back into OnZoom.
                box.SetCurSel(index);
                return;
            }
        }
    });
}

// Works on the caller's member by reference. Cancel leaves the colour, the setting and the sheet
// untouched; OK changes all three.
bool CVARDOManagerView::ChooseColor(COLORREF& color, const char* key) {
    CColorDialog dialog(color, 0, this);
    if (dialog.DoModal() != IDOK)
        return false;
    color = dialog.GetColor();
    WriteSetting(key, static_cast<int>(color));
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
    return true;
}

void CVARDOManagerView::OnChangeGridColor() {
    vardo::Guarded("CVARDOManagerView::OnChangeGridColor", [&] { ChooseColor(m_crGrid, "ColorGrid"); });
}

void CVARDOManagerView::OnChangePaperColor() {
    vardo::Guarded("CVARDOManagerView::OnChangePaperColor", [&] { ChooseColor(m_crPaper, "ColorPaper"); });
}

void CVARDOManagerView::OnChangeBackGndColor() {
    vardo::Guarded("CVARDOManagerView::OnChangeBackGndColor", [&] { ChooseColor(m_crBackground, "ColorBackGnd"); });
}

void CVARDOManagerView::OnViewGrid() {
    // The choice lasts as long as the view; unlike the colours it is not written to the settings
    // here.
    m_bGrid = !m_bGrid;
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CVARDOManagerView::OnUpdateViewGrid(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bGrid ? 1 : 0);
}

void CVARDOManagerView::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOManagerView::OnSize", [&] {
        CVARDOZoomView::OnSize(nType, cx, cy);
        // A minimised or empty window would give a drop rectangle without area, so the last useful
        // one is kept until the window has a size again.
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
            SetDropRect();
    });
}

void CVARDOManagerView::OnDestroy() {
    vardo::Guarded("CVARDOManagerView::OnDestroy", [&] {
        // A frame made later for the same document finds its own view.
        if (CVARDOManagerDoc* document = ShownDocument())
            document->ForgetView(this);
        // The unit's checks ran for the sheets shown here: they end with the window.
        ConnectedUnit().EndTimers();
        // Deleting the lists also clears their handles, which are what OnInitialUpdate tests
        // before it creates them.
        m_imageEntries.DeleteImageList();
        m_imageVE24Entries.DeleteImageList();
        // The registration is tied to the window, so it has to be withdrawn while the handle is
        // still valid, before the base class finishes the destruction.
        if (m_pDropTarget != nullptr)
            m_pDropTarget->Revoke();
        if (m_hCursor != nullptr) {
            ::DestroyCursor(m_hCursor);
            m_hCursor = nullptr;
        }
        // The collections are emptied before they are deleted. Setting the pointers to null
        // afterwards is required, since the destructor deletes the same members again and delete
        // on null does nothing.
        if (m_pPrograms != nullptr)
            m_pPrograms->RemoveAllPrograms();
        delete m_pPrograms;
        m_pPrograms = nullptr;
        if (m_pTemplates != nullptr)
            m_pTemplates->RemoveAllPrograms();
        delete m_pTemplates;
        m_pTemplates = nullptr;
        // The dialogs are released with the window and do not wait for the destructor, which may
        // run later.
        m_pCommandsTemplateDlg.reset();
        m_pMBusReadChannelDlg.reset();
        delete m_pAppInfo;
        m_pAppInfo = nullptr;
    });
    // Stands outside the guarded block, so a return within that block cannot skip the base class's
    // own clean-up.
    CVARDOZoomView::OnDestroy();
}
