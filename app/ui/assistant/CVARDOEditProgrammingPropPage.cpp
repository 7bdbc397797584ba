// The programming page's set-up, its program tabs, the entry table with its cells and
// single-value read, and the program commands.
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"

#include "app/core/CVARDOComValues.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOProgramming.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/framework/SheetGeometry.h"

namespace {

// At this count AddProgram creates nothing more and OnUpdateNewProgram disables the command.
constexpr int kMaxProgramTabs = 16;
// The device answers a temperature input without a sensor with -999.
constexpr double kNoTemperatureAt = -998.0;
// Under this right of access the commands that add or remove programs are disabled, see
// Restricted.
constexpr int kRestrictedAccess = 1;

// The live reads of the device by an entry's DEF_ type; other types have none.
enum class LiveRead { kNone, kTemperature, kAnalogue, kCounter, kState };

// Compares without regard to case, so "def_read_ad" is an analogue read as well. An unlisted type
// gives kNone, which ReadEntryValue answers without asking the device.
LiveRead LiveReadOf(const CString& type) {
    if (type.CompareNoCase("DEF_READ_TEMP") == 0)
        return LiveRead::kTemperature;
    if (type.CompareNoCase("DEF_READ_AD") == 0)
        return LiveRead::kAnalogue;
    if (type.CompareNoCase("DEF_READ_COUNTER") == 0)
        return LiveRead::kCounter;
    if (type.CompareNoCase("DEF_READ_STATE") == 0)
        return LiveRead::kState;
    return LiveRead::kNone;
}

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditProgrammingPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditProgrammingPropPage, CVARDOAssistantDevicePage)
ON_WM_CREATE()
ON_NOTIFY(CVARDOFolderTabCtrl::kSelectionChanged, IDC_VARDO_TABLE_FOLDER_TABS, OnSelectedProgramChanged)
ON_NOTIFY(CVARDOFolderTabCtrl::kNewProgram, IDC_VARDO_TABLE_FOLDER_TABS, OnAddProgram)
ON_NOTIFY(CVARDOFolderTabCtrl::kDeleteProgram, IDC_VARDO_TABLE_FOLDER_TABS, OnDeleteProgram)
ON_NOTIFY(ACN_CHECKCHANGED, IDC_VARDO_DEVICE_PAGE_LIST, OnCheckChanged)
ON_COMMAND(ID_VARDO_INSERT_NEW_PROGRAM, OnNewProgram)
ON_COMMAND(ID_VARDO_REMOVE_PROGRAM, OnRemoveProgram)
ON_COMMAND(ID_VARDO_REMOVE_ALL_PROGRAMS, OnRemoveAllPrograms)
ON_COMMAND(ID_VARDO_TEST_PROGRAMS, OnTestPrograms)
ON_COMMAND(ID_VARDO_SAVE_PROGRAMS, OnSavePrograms)
ON_UPDATE_COMMAND_UI(ID_VARDO_INSERT_NEW_PROGRAM, OnUpdateNewProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_PROGRAM, OnUpdateRemoveProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_ALL_PROGRAMS, OnUpdateRemoveAllPrograms)
ON_UPDATE_COMMAND_UI(ID_VARDO_TEST_PROGRAMS, OnUpdateTestPrograms)
ON_UPDATE_COMMAND_UI(ID_VARDO_SAVE_PROGRAMS, OnUpdateSavePrograms)
ON_COMMAND(ID_VARDO_NEW_ENTRY, OnNewEntry)
ON_COMMAND(ID_VARDO_CUT_ENTRY, OnCutEntry)
ON_UPDATE_COMMAND_UI(ID_VARDO_NEW_ENTRY, OnUpdateNewEntry)
ON_UPDATE_COMMAND_UI(ID_VARDO_CUT_ENTRY, OnUpdateCutEntry)
ON_COMMAND(ID_VARDO_READ_PROGRAMS, OnReadDevicePrograms)
ON_COMMAND(ID_VARDO_COPY_ENTRY, OnCopyEntry)
ON_COMMAND(ID_VARDO_PASTE_ENTRY, OnPasteEntry)
ON_COMMAND(ID_VARDO_ENTRY_UP, OnEntryToTop)
ON_COMMAND(ID_VARDO_ENTRY_DOWN, OnEntryToDown)
ON_COMMAND(ID_VARDO_PROPERTIES, OnEntryProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_COPY_ENTRY, OnUpdateCopyEntry)
ON_UPDATE_COMMAND_UI(ID_VARDO_PASTE_ENTRY, OnUpdatePasteEntry)
ON_UPDATE_COMMAND_UI(ID_VARDO_ENTRY_UP, OnUpdateEntryToTop)
ON_UPDATE_COMMAND_UI(ID_VARDO_ENTRY_DOWN, OnUpdateEntryToDown)
ON_UPDATE_COMMAND_UI(ID_VARDO_PROPERTIES, OnUpdateEntryProperty)
ON_NOTIFY(CVARDOFolderTabCtrl::kMoveProgram, IDC_VARDO_TABLE_FOLDER_TABS, OnProgramMove)
ON_NOTIFY(CVARDOFolderTabCtrl::kCopyProgram, IDC_VARDO_TABLE_FOLDER_TABS, OnProgramCopy)
ON_NOTIFY(CVARDOFolderTabCtrl::kPasteProgram, IDC_VARDO_TABLE_FOLDER_TABS, OnProgramPaste)
ON_NOTIFY(CVARDOFolderTabCtrl::kExportProgram, IDC_VARDO_TABLE_FOLDER_TABS, OnProgramSave)
ON_UPDATE_COMMAND_UI(ID_VARDO_READ_PROGRAMS, OnUpdateReadDevicePrograms)
END_MESSAGE_MAP()

CVARDOEditProgrammingPropPage::CVARDOEditProgrammingPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditProgrammingPropPage), IDC_VARDO_PROGRAMMING_LIST_FRAME),
      m_checkedEntries(10) {}

// A title's place in this list is its column's index, so the order must stay in step with the
// kProg constants. The check box column has a blank as its title.
std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditProgrammingPropPage::Columns() const {
    return {{Text(IDS_VARDO_NUMBER), 3}, {" ", 2},
            {Text(IDS_VARDO_COLUMN_NAME), 7},     {Text(IDS_VARDO_HELP), 3},
            {Text(IDS_VARDO_TYPE), 5},     {Text(IDS_VARDO_ADDRESS), 4},
            {Text(IDS_VARDO_COLUMN_UNIT), 4},     {Text(IDS_VARDO_COLUMN_VALUE), 3},
            {Text(IDS_VARDO_READOUT), 6}, {Text(IDS_VARDO_QUALITY), 3}};
}

// The kind decides which handler a cell reaches: buttons go to OnButtonCell, combos take their
// entries from AddChoices, and changed combos and edits end in OnCellEdited. Value, time and
// quality are read-only because they come from the device. A column added to Columns needs its
// kind here too.
void CVARDOEditProgrammingPropPage::DeclareColumnKinds() {
    DeclareColumns({.buttons = {kProgRow, kProgHelp},
                    .readOnly = {kProgValue, kProgTime, kProgQuality},
                    .checks = {kProgCheck},
                    .combos = {kProgType, kProgUnit},
                    .edits = {kProgName, kProgAddress}});
}

void CVARDOEditProgrammingPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    // This static control is a placeholder: PlaceTabs takes its rectangle for the program tabs and
    // hides it.
    DDX_Control(pDX, IDC_VARDO_TABLE_TABS_PLACE, m_staticTabFrame);
}

int CVARDOEditProgrammingPropPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded(Where("OnCreate"), -1, [&]() -> int {
        // Returning -1 from OnCreate makes Windows destroy the window, so the base's failure must
        // be passed on before any child is created.
        if (CVARDOAssistantDevicePage::OnCreate(lpCreateStruct) == -1)
            return -1;
        // Created with an empty rectangle, since the placeholder in the dialog template is not
        // bound yet. PlaceTabs gives the tabs their size later.
        m_programTabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_VARDO_TABLE_FOLDER_TABS,
                             CVARDOFolderTabCtrl::kScrollButtons);
        // The bitmap is cut into images 16 pixels wide, and magenta is the colour drawn as
        // transparent.
        m_listCtrl.GetImageList().Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255));
        return 0;
    });
}

BOOL CVARDOEditProgrammingPropPage::Initialize() {
    // Each step needs the one before: the type names come from the application, the programming
    // from the device that InitializeCommon sets up, the collection from the programming. The
    // first failure ends the set-up.
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        if (m_pApp == nullptr || !m_pApp->GetAllCommmandTypesAsCStringArray(m_typeNames)) {
            LogFailureAt("Initialize", "Failed to get all types");
            return FALSE;
        }
        if (!CheckedAt(m_pApp->GetAllDefCommmandTypesAsCStringArray(m_defTypeNames), "Initialize",
                       "Failed to get all defined types"))
            return FALSE;
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pProgramming, m_device->GetProgramming(), "Failed to get programming"))
            return FALSE;
        if (!Kept(m_pWorkTableCollection, m_pProgramming->GetWorkTableCollection(), "Failed to get program collection"))
            return FALSE;
        if (!CheckedAt(ReadAllProgramsFromConnectedDevice(), "Initialize",
                       "Failed to read all programs from connected device"))
            return FALSE;
        // Reached only after the programs have been read, so a failed read does not enable the
        // button from here.
        if (m_pAssistantDlg != nullptr)
            m_pAssistantDlg->EnableFinishButton(true);
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::CheckPageData() {
    return vardo::Guarded(Where("CheckPageData"), FALSE, [&]() -> BOOL {
        if (m_pProgramming != nullptr && IsLastPage())
            m_pSheet->InitPageInformation();
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::OnInitDialog() {
    return vardo::Guarded(Where("OnInitDialog"), FALSE, [&]() -> BOOL {
        if (!CVARDOAssistantDevicePage::OnInitDialog())
            return FALSE;
        m_listCtrl.SetHeaderCheckedState(kProgCheck, 1);
        // The base's OnInitDialog must have succeeded before this line, as the collection is used
        // without a null check. Programs read from the device get their tabs; a device without
        // programs starts with the standard program, so the page does not open empty.
        if (m_pWorkTableCollection->GetProgramCount() > 0) {
            if (!CheckedAt(CreateAllReadProgram(), "OnInitDialog", "Failed to create all read program"))
                return FALSE;
        } else if (!CreateStandardProgram()) {
            LogFailureAt("OnInitDialog", "Failed to create standard program");
            return FALSE;
        }
        // Whatever was just loaded or created counts as untested. RefreshCommands follows, so the
        // tool bar starts with the right buttons enabled.
        m_bProgramsTested = FALSE;
        RefreshCommands();
        return TRUE;
    });
}

// The base anchors once the table sits on its placeholder; the tabs take theirs first, so both
// keep their places as the page grows.
void CVARDOEditProgrammingPropPage::AnchorControls() {
    // The tool bar comes first because making room for it moves the placeholders, and PlaceTabs
    // must read the tab placeholder's final position. Without a tool bar the page goes on, and
    // nothing is moved.
    if (CreateToolBar())
        MakeRoomForToolBar();
    else
        LogFailureAt("OnInitDialog", "Failed to create tool bar");
    PlaceTabs();
    CVARDOAssistantDevicePage::AnchorControls();
    // The tabs stay at the bottom edge and stretch with the width. They are skipped if their
    // window was not created.
    if (m_programTabs.GetSafeHwnd() != nullptr)
        AddAnchor(IDC_VARDO_TABLE_FOLDER_TABS, AnchorBottomLeft, AnchorBottomRight);
}

// Creation must precede loading, since LoadToolBar fills an existing window. Either failure gives
// false, and AnchorControls then skips the layout step.
bool CVARDOEditProgrammingPropPage::CreateToolBar() {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
    return m_toolBar.Create(this, kStyle, AFX_IDW_CONTROLBAR_FIRST) && m_toolBar.LoadToolBar(IDR_VARDO_PROGRAMMING_TOOLBAR);
}

// As a tool bar in a dialog does: the bars' room taken from the client area in query mode, every
// other child moved by it and the page grown by it, then the bars laid out for real.
void CVARDOEditProgrammingPropPage::MakeRoomForToolBar() {
    CRect before;
    GetClientRect(&before);
    CRect after;
    // With reposQuery no bar is moved; the area left over for the other children is only written
    // to "after". A bar 28 pixels high at the top turns a client area of 400 by 300 into one
    // starting at y = 28 and 272 high, which gives an offset of (0, 28).
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0, reposQuery, &after);
    const CPoint offset(after.left - before.left, after.top - before.top);
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        // The bar itself must not be shifted, since the final RepositionBars places it. The
        // handles are compared too, because GetWindow may return another CWnd object for the same
        // window.
        if (child == &m_toolBar || child->m_hWnd == m_toolBar.m_hWnd)
            continue;
        CRect place;
        child->GetWindowRect(&place);
        // GetWindowRect gives screen coordinates while MoveWindow expects a child's position in
        // its parent's client area.
        ScreenToClient(&place);
        place.OffsetRect(offset);
        child->MoveWindow(&place, FALSE);
    }
    CRect window;
    GetWindowRect(&window);
    // The page grows by what the bar took. With the figures above, 300 - 272 adds 28 pixels at the
    // bottom, so the shifted children still fit.
    window.right += before.Width() - after.Width();
    window.bottom += before.Height() - after.Height();
    // The page is itself a child window, so its new rectangle must be in its parent's client
    // coordinates before the move.
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&window);
    MoveWindow(&window, FALSE);
    // This call moves the bars, now that the page has its new size.
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
}

void CVARDOEditProgrammingPropPage::PlaceTabs() {
    // Either window can be missing when its creation failed. The page then does without placed
    // tabs.
    if (m_programTabs.GetSafeHwnd() == nullptr || m_staticTabFrame.GetSafeHwnd() == nullptr)
        return;
    CRect place;
    m_staticTabFrame.GetWindowRect(&place);
    ScreenToClient(&place);
    // The placeholder is hidden before the tabs take its rectangle, otherwise both would be drawn
    // in the same place.
    m_staticTabFrame.ShowWindow(SW_HIDE);
    m_programTabs.MoveWindow(&place);
    // The tabs are created in code and so do not receive the dialog's font by themselves. The
    // page's font serves as both of the fonts they take.
    if (GetFont() != nullptr)
        m_programTabs.SetFonts(GetFont(), GetFont());
    m_programTabs.ShowWindow(SW_SHOW);
    if (CWinApp* app = AfxGetApp())
        m_programTabs.SetDragCursors(app->LoadCursor(IDC_VARDO_TAB_DRAG_MOVE), app->LoadCursor(IDC_VARDO_TAB_DRAG_COPY));
}

BOOL CVARDOEditProgrammingPropPage::FillListCtrl() {
    // No rows are loaded here. The table depends on the selected program and is filled by
    // FillListCtrlWithProgramWithId.
    return TRUE;
}

void CVARDOEditProgrammingPropPage::ClearLists() {
    // Tabs, rows and the two entry maps refer to programs and entries by ID, so they are emptied
    // before the programs themselves go.
    m_programTabs.RemoveAllItems();
    m_listCtrl.DeleteAllItems();
    m_typeNames.RemoveAll();
    m_defTypeNames.RemoveAll();
    m_checkedEntries.RemoveAll();
    m_entryClipboard.RemoveAll();
    // The device's programs leave the model with the page; a page built later reads them again.
    if (m_pWorkTableCollection != nullptr)
        m_pWorkTableCollection->RemoveAllPrograms();
}

bool CVARDOEditProgrammingPropPage::Restricted() const {
    // Without a document there is no right of access to ask for, and the page counts as
    // unrestricted.
    return m_pDoc != nullptr && m_pDoc->GetRightOfAccess() == kRestrictedAccess;
}

// No frame's idle pass reaches the page inside the modal assistant, so the page refreshes its
// commands itself after each change.
void CVARDOEditProgrammingPropPage::RefreshCommands() {
    // ContinueModal also brings m_checkedEntries in line with the boxes, so a refresh updates both
    // the membership and the tool bar.
    ContinueModal();
}

void CVARDOEditProgrammingPropPage::ProgramsChanged() {
    // Any change makes an earlier test worthless. If the programs were not tested anyway there is
    // nothing to withdraw, and the function leaves without refreshing. Callers that changed rows
    // or tabs therefore call RefreshCommands themselves as well.
    if (!m_bProgramsTested)
        return;
    m_bProgramsTested = FALSE;
    RefreshFillButton();
    RefreshCommands();
}

bool CVARDOEditProgrammingPropPage::AnsweredYes(UINT text) {
    return IVARDOProgramView::AskYesNo(text, this) != FALSE;
}

void CVARDOEditProgrammingPropPage::ShowNotice(UINT text) {
    IVARDOProgramView::ShowNotice(Text(text));
}

// ---- the program list ----------------------------------------------------------------------

int CVARDOEditProgrammingPropPage::AddTabFor(CVARDOWorkTable* program, bool activate) {
    // Returns the new tab's index, or -1 if the tab control did not add it.
    const int tab = m_programTabs.AddItem(program->GetName());
    if (tab == -1)
        return -1;
    // The ID and position stored in the tab are what the handlers later use to find the program.
    // They are set before the tab is selected, so that a selected tab already leads to its
    // program.
    m_programTabs.SetItemProgramId(tab, program->GetUniqueId());
    m_programTabs.SetItemPosition(tab, program->GetPosition());
    if (activate)
        m_programTabs.SetCurSel(tab);
    m_programTabs.Invalidate();
    return tab;
}

// Replaces the table's rows with the entries of one program. An empty ID just clears the table and
// counts as success; an unknown ID leaves it cleared and fails.
BOOL CVARDOEditProgrammingPropPage::FillListCtrlWithProgramWithId(const CString& programId) {
    return vardo::Guarded(Where("FillListCtrlWithProgramWithId"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        m_listCtrl.DeleteAllItems();
        if (programId.IsEmpty())
            return TRUE;
        const CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithId(programId);
        if (program == nullptr) {
            LogFailureAt("FillListCtrlWithProgramWithId", "Failed to get program with ID: " + programId);
            return FALSE;
        }
        for (int index = 0; index < program->GetEntryCount(); ++index) {
            CVARDOWorkTableEntry* entry = program->getEntryAt(index);
            // Skipped entries leave no gap, because AddEntry numbers by the rows present and not
            // by this index.
            if (entry == nullptr)
                continue;
            AddEntry(entry);
            CString checkedFrom;
            // A rebuilt row starts unchecked, so its box is restored from m_checkedEntries. This
            // is how checks survive a change to another tab and back. The row just added is the
            // last one, hence the count less one.
            if (m_checkedEntries.Lookup(entry->GetUniqueId(), checkedFrom))
                m_listCtrl.SetCheckbox(m_listCtrl.GetItemCount() - 1, kProgCheck, 1);
        }
        // The header's box depends on the rows' boxes and is brought up to date once, after all
        // rows are in.
        m_listCtrl.UpdateHeaderControl(kProgCheck);
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

// Appends one row for an entry and leaves the entry itself unchanged. With four rows present the
// new row has index 4 and shows the number 5.
BOOL CVARDOEditProgrammingPropPage::AddEntry(CVARDOWorkTableEntry* entry) {
    return vardo::Guarded(Where("AddEntry"), FALSE, [&]() -> BOOL {
        const int row = m_listCtrl.GetItemCount();
        // The entry's unique ID becomes the row's item ID. EntryOfRow and the check box handling
        // rely on it to get from a row back to its entry.
        m_listCtrl.AddItem(row, vardo::DecimalText(row + 1), "COMMAND", entry->GetUniqueId());
        m_listCtrl.SetCheckbox(row, kProgCheck, 0);
        m_listCtrl.SetItemText(row, kProgName, entry->GetName());
        m_listCtrl.SetItemText(row, kProgHelp, "...");
        // The entry holds the DEF_ name, while the table shows the name the user picks from.
        // SetTypeForItem translates the other way.
        m_listCtrl.SetItemText(row, kProgType, m_pApp->GetTypeFromDefinedCommandType(entry->GetTypeName()));
        m_listCtrl.SetItemText(row, kProgAddress, entry->GetAddress());
        m_listCtrl.SetItemText(row, kProgUnit, entry->GetUnit());
        // Values are not part of the entry; they stay blank until OnItemRead fills them.
        for (int column : {kProgValue, kProgTime, kProgQuality})
            m_listCtrl.SetItemText(row, column, "");
        return TRUE;
    });
}

void CVARDOEditProgrammingPropPage::OnNewEntry() {
    vardo::Guarded(Where("OnNewEntry"), [&] {
        CString address;
        // The new entry goes behind the existing rows of the selected program, with no type
        // chosen, an empty address and the "unnamed" text as its name.
        CVARDOWorkTableEntry* entry =
            CreateNewInputWithTypeInRect("DEF_UNDEFINED", m_listCtrl.GetItemCount(), m_programTabs.GetCurSel(),
                                         m_programTabs.GetCurSelProgramId(), address, Text(IDS_VARDO_UNNAMED));
        if (entry == nullptr) {
            LogFailureAt("OnNewEntry", "Failed to create new entry");
            return;
        }
        if (!AddEntry(entry)) {
            LogFailureAt("AddEntry", "Failed to add new entry");
            return;
        }
        // The new row is at the end and may lie below the visible part.
        ScrollList(SB_BOTTOM);
        m_listCtrl.Invalidate();
        ProgramsChanged();
        RefreshCommands();
    });
}

void CVARDOEditProgrammingPropPage::OnCutEntry() {
    vardo::Guarded(Where("OnCutEntry"), [&] {
        if (!AnsweredYes(IDS_VARDO_DELETE_SELECTED_ENTRIES_QUESTION))
            return;
        // The program is found by the position kept in the selected tab, and an empty position
        // means there is no program to cut from.
        const CString position = m_programTabs.GetCurSelPosition();
        if (position.IsEmpty()) {
            LogFailureAt("OnCutEntry", "Empty program position");
            return;
        }
        CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithPosition(position);
        if (program == nullptr) {
            LogFailureAt("OnCutEntry", "Failed to get program from position: " + position);
            return;
        }
        // Entries leave the program, but the rows stay until the table is refilled below. The row
        // index therefore remains valid throughout the loop, and neighbouring checked rows are not
        // skipped.
        for (int row = 0; row < m_listCtrl.GetItemCount(); ++row) {
            const CString entryId = m_listCtrl.GetItemID(row);
            if (m_listCtrl.GetCheckbox(row, kProgCheck) != 1 || entryId.IsEmpty())
                continue;
            program->RemoveEntryWithId(entryId);
            // The ID must leave both maps as well, or they would go on naming an entry the program
            // no longer has.
            m_checkedEntries.RemoveKey(entryId);
            m_entryClipboard.RemoveKey(entryId);
        }
        // Refilling removes the cut rows and renumbers the rest: cutting row 2 of 4 leaves rows 1
        // to 3.
        if (!FillListCtrlWithProgramWithId(program->GetUniqueId())) {
            LogFailureAt("OnCutEntry", "Failed to fill list control with program with ID: " + program->GetUniqueId());
            return;
        }
        m_listCtrl.UpdateHeaderControl(kProgCheck);
        ProgramsChanged();
        RefreshCommands();
    });
}

void CVARDOEditProgrammingPropPage::OnUpdateNewEntry(CCmdUI* pCmdUI) {
    // The table's size is limited to kEntryCells rows, and a new entry needs a program to belong
    // to.
    pCmdUI->Enable(m_listCtrl.GetItemCount() < vardo::sheet::kEntryCells && m_programTabs.GetItemCount() > 0);
}

void CVARDOEditProgrammingPropPage::OnUpdateCutEntry(CCmdUI* pCmdUI) {
    // Counts the boxes of the rows shown, which are also the rows OnCutEntry goes through. Checks
    // kept for other programs do not enable the command.
    pCmdUI->Enable(m_listCtrl.GetCheckedCount(kProgCheck) > 0);
}

BOOL CVARDOEditProgrammingPropPage::ViewSelectedProgram() {
    return vardo::Guarded(Where("ViewSelectedProgram"), FALSE, [&]() -> BOOL {
        const CString programId = m_programTabs.GetCurSelProgramId();
        // Here an empty ID is an error, unlike in FillListCtrlWithProgramWithId, because a program
        // is expected to be selected.
        if (programId.IsEmpty()) {
            LogFailureAt("ViewSelectedProgram", "Empty selected item ID");
            return FALSE;
        }
        if (!FillListCtrlWithProgramWithId(programId)) {
            LogFailureAt("ViewSelectedProgram", "Failed to fill list control with program with ID: " + programId);
            return FALSE;
        }
        RefreshCommands();
        return TRUE;
    });
}

void CVARDOEditProgrammingPropPage::OnSelectedProgramChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnSelectedProgramChanged"), [&] {
        // No selection is a regular state, for instance without any tabs, and must not be logged
        // as a failure.
        if (m_programTabs.GetCurSel() >= 0 && !ViewSelectedProgram())
            LogFailureAt("OnSelectedProgramChanged", "Failed to view selected program");
    });
}

void CVARDOEditProgrammingPropPage::OnCheckChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnClick"), [&] {
        const auto* cell = reinterpret_cast<const NMASSISTANTCTRL*>(pNMHDR);
        // The notification is accepted for the check column and for existing rows only; clicks
        // elsewhere, such as on the header, carry no entry.
        if (cell == nullptr || cell->column != kProgCheck || cell->row < 0 || cell->row >= m_listCtrl.GetItemCount())
            return;
        const CString entryId = m_listCtrl.GetItemID(cell->row);
        const CString programId = m_programTabs.GetCurSelProgramId();
        if (entryId.IsEmpty() || programId.IsEmpty()) {
            LogFailureAt("OnClick", "Empty item oder program ID");
            return;
        }
        // The map leads from an entry's ID to the ID of its program, so a checked entry can still
        // be assigned after another tab was selected.
        if (m_listCtrl.GetCheckbox(cell->row, kProgCheck) == 1)
            m_checkedEntries.SetAt(entryId, programId);
        else
            m_checkedEntries.RemoveKey(entryId);
        RefreshCommands();
    });
}

// Membership follows the rows' boxes, whichever click set them.
BOOL CVARDOEditProgrammingPropPage::ContinueModal() {
    vardo::Guarded(Where("ContinueModal"), [&] {
        // The page can be asked before its tabs or table exist, so the windows are tested first.
        // Without a selected program the membership is left alone.
        const CString programId = m_programTabs.GetSafeHwnd() != nullptr ? m_programTabs.GetCurSelProgramId() : CString();
        if (programId.IsEmpty() || m_listCtrl.GetSafeHwnd() == nullptr)
            return;
        // Only the rows shown are compared. Entries checked in other programs have no row at the
        // moment and keep their place in the map.
        for (int row = 0; row < m_listCtrl.GetItemCount(); ++row) {
            if (m_listCtrl.GetCheckbox(row, kProgCheck) == 1)
                m_checkedEntries.SetAt(m_listCtrl.GetItemID(row), programId);
            else
                m_checkedEntries.RemoveKey(m_listCtrl.GetItemID(row));
        }
    });
    // Runs the ON_UPDATE_COMMAND_UI handlers for the buttons, after the membership is up to date.
    // TRUE disables buttons whose command has no handler.
    if (m_toolBar.GetSafeHwnd() != nullptr)
        m_toolBar.OnUpdateCmdUI(this, TRUE);
    return CVARDOAssistantDevicePage::ContinueModal();
}

// ---- cells ---------------------------------------------------------------------------------

CVARDOWorkTableEntry* CVARDOEditProgrammingPropPage::EntryOfRow(int row, const char* operation) {
    // Leads from a row to its entry by way of the row's item ID. A null result has already been
    // logged under the caller's operation name, so callers simply give up.
    const CString entryId = m_listCtrl.GetItemID(row);
    if (entryId.IsEmpty()) {
        LogFailureAt(operation, "Empty item ID");
        return nullptr;
    }
    CVARDOWorkTableEntry* entry = m_pWorkTableCollection->getEntryWithId(entryId);
    if (entry == nullptr)
        LogFailureAt(operation, "Failed to get entry with ID: " + entryId);
    return entry;
}

// Fills the drop-down of a combo cell. The types are the same for each row, but the units depend
// on the type in the same row, whose displayed name is first turned back into its DEF_ name.
// Without a view the unit list stays empty.
void CVARDOEditProgrammingPropPage::AddChoices(int column, int row, CStringList& choices) {
    if (column == kProgType) {
        for (INT_PTR index = 0; index < m_typeNames.GetSize(); ++index)
            choices.AddTail(m_typeNames[index]);
    } else if (column == kProgUnit && m_pView != nullptr) {
        CStringArray units;
        m_pView->GetUnitsForCommandType(m_pApp->GetDefinedCommandTypeFromType(Cell(row, kProgType)), units);
        for (INT_PTR index = 0; index < units.GetSize(); ++index)
            choices.AddTail(units[index]);
    }
}

void CVARDOEditProgrammingPropPage::OnCellEdited(int row, int column, const CString& text) {
    // Covers the two combo and the two edit columns from DeclareColumnKinds. Each setter writes
    // both the entry and the cell.
    switch (column) {
    case kProgName:
        SetNameForItem(text, row);
        break;
    case kProgType:
        SetTypeForItem(text, row);
        break;
    case kProgAddress:
        SetAddressForItem(text, row);
        break;
    case kProgUnit:
        SetUnitForItem(text, row);
        break;
    default:
        break;
    }
}

// A cell's trimmed text into the row's entry, then the table and the program's changed state.
BOOL CVARDOEditProgrammingPropPage::SetEntryText(const char* operation, CString text, int row, int column,
                                                 void (CVARDOWorkTableEntry::*store)(CString)) {
    return vardo::Guarded(Where(operation), FALSE, [&]() -> BOOL {
        text.Trim();
        // The entry is looked up before anything is written, so a row without an entry keeps its
        // old cell text and the programs do not count as changed.
        CVARDOWorkTableEntry* entry = EntryOfRow(row, operation);
        if (entry == nullptr)
            return FALSE;
        (entry->*store)(text);
        m_listCtrl.SetItemText(row, column, text);
        m_listCtrl.Invalidate();
        ProgramsChanged();
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::SetNameForItem(CString text, int row) {
    return SetEntryText("SetNameForItem", text, row, kProgName, &CVARDOWorkTableEntry::SetName);
}

BOOL CVARDOEditProgrammingPropPage::SetTypeForItem(CString text, int row) {
    return vardo::Guarded(Where("SetTypeForItem"), FALSE, [&]() -> BOOL {
        text.Trim();
        CVARDOWorkTableEntry* entry = EntryOfRow(row, "SetTypeForItem");
        if (entry == nullptr)
            return FALSE;
        // Two translations are needed: the displayed name into its DEF_ name, and that into the
        // number the entry stores.
        const CString defined = m_pApp->GetDefinedCommandTypeFromType(text);
        const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(defined);
        entry->setWorkTableType(code);
        m_listCtrl.SetItemText(row, kProgType, text);
        CStringArray units;
        // The units on offer follow the type, so the first unit of the new type replaces the old
        // one in both entry and cell. If the type has no units, the previous unit stays.
        if (m_pView != nullptr && m_pView->GetUnitsForCommandType(defined, units) && units.GetSize() > 0)
            SetUnitForItem(units[0], row);
        m_listCtrl.Invalidate();
        ProgramsChanged();
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::SetAddressForItem(CString text, int row) {
    return SetEntryText("SetAddressForItem", text, row, kProgAddress, &CVARDOWorkTableEntry::SetAddress);
}

BOOL CVARDOEditProgrammingPropPage::SetUnitForItem(CString text, int row) {
    return SetEntryText("SetUnitForItem", text, row, kProgUnit, &CVARDOWorkTableEntry::SetUnit);
}

// ---- reading one value -----------------------------------------------------------------------

void CVARDOEditProgrammingPropPage::OnButtonCell(int row, int column) {
    // The row's number button reads the value, the help button opens the entry's properties. The
    // column decides, so at most one of the two runs.
    if (column == kProgRow && !OnItemRead(row))
        LogFailureAt("OnItemRead", "Failed to read item");
    if (column == kProgHelp && !GetEntryPropertyAt(row))
        LogFailureAt("OnItemRead", "Failed get selected entry property");
}

// A type without a live read shows no value and no quality; a refusal of the device keeps the
// last value and shows "Schlecht".
BOOL CVARDOEditProgrammingPropPage::ReadEntryValue(int row, CString& value, CString& readTime, CString& quality) {
    // The caller can tell three outcomes apart. TRUE means all three texts are set; FALSE with a
    // quality text means the device gave no usable value; FALSE with an empty quality means there
    // was nothing to read.
    return vardo::Guarded(Where("ReadEntryValue"), FALSE, [&]() -> BOOL {
        const CVARDOWorkTableEntry* entry = EntryOfRow(row, "ReadEntryValue");
        if (entry == nullptr)
            return FALSE;
        const CString type = entry->GetTypeName();
        const LiveRead kind = LiveReadOf(type);
        // Emptied before the first return on the type, so the caller gets no leftovers for a type
        // without a live read.
        value.Empty();
        readTime.Empty();
        quality.Empty();
        if (kind == LiveRead::kNone)
            return FALSE;
        // The address is text and the device wants a number. atol reads the leading digits, so "7"
        // gives channel 7, and a text without digits gives 0.
        const CComVariant channel(static_cast<long>(std::atol(entry->GetAddress())));
        CComVariant reading, unit, result;
        // Starts as a failure, so a path that makes no call cannot pass for a successful read.
        HRESULT hr = E_FAIL;
        switch (kind) {
        case LiveRead::kTemperature:
            hr = m_pConnection->ReadTemperature(channel, &reading);
            break;
        case LiveRead::kAnalogue:
            hr = m_pConnection->ReadAD(channel, &reading);
            break;
        case LiveRead::kCounter:
            hr = m_pConnection->ReadCounterValue(channel, &reading, &unit, &result);
            break;
        case LiveRead::kState:
            hr = m_pConnection->ReadState(channel, &reading);
            break;
        case LiveRead::kNone:
            break;
        }
        CComVariant number;
        // A counter read reports its outcome twice. The call may succeed while the result flag
        // still says no, and that counts as a refusal.
        const bool counterRefused = kind == LiveRead::kCounter && SUCCEEDED(hr) && !CVARDOComValues::Flag(result);
        // The order of the tests matters: the reading is converted only after a successful call,
        // and dblVal is looked at only after a successful conversion. A temperature of -999 is
        // below the limit of -998 and becomes a bad reading, while -20.5 passes. The limit applies
        // to temperatures alone; a counter or analogue value may be any number.
        if (FAILED(hr) || counterRefused || FAILED(number.ChangeType(VT_R8, &reading)) ||
            (kind == LiveRead::kTemperature && number.dblVal <= kNoTemperatureAt)) {
            quality = Text(IDS_VARDO_BAD);
            return FALSE;
        }
        double read = number.dblVal;
        value = m_pDoc->GetValueFormatFromType(type, read);
        // The time is taken after the reading has been accepted, so a refused read brings no new
        // time.
        readTime = TakeReadTime();
        quality = Text(IDS_VARDO_GOOD);
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::OnItemRead(int row) {
    return vardo::Guarded(Where("OnItemRead"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        CString value, readTime, quality;
        const BOOL read = ReadEntryValue(row, value, readTime, quality);
        // An empty quality means the type has no live read, and the blank texts then clear old
        // cells. After a refusal this block is skipped, so the last good value stays beside its
        // own time while the quality shows that the new attempt failed.
        if (read || quality.IsEmpty()) {
            m_listCtrl.SetItemText(row, kProgValue, value);
            m_listCtrl.SetItemText(row, kProgTime, readTime);
        }
        m_listCtrl.SetItemText(row, kProgQuality, quality);
        m_listCtrl.Invalidate();
        if (!read)
            LogFailureAt("OnItemRead", "Failed to read item value");
        return read;
    });
}

// ---- program commands ------------------------------------------------------------------------

BOOL CVARDOEditProgrammingPropPage::AddProgram() {
    return vardo::Guarded(Where("AddProgram"), FALSE, [&]() -> BOOL {
        // The question about a standard or an empty program is asked for the first tab only; later
        // programs start empty. At 16 tabs nothing is created, and the function still returns
        // TRUE.
        const int tabs = m_programTabs.GetItemCount();
        if (tabs == 0) {
            if (AnsweredYes(IDS_VARDO_EMPTY_PROGRAM_QUESTION)) {
                if (!CheckedAt(CreateStandardProgram(), "AddProgram", "Failed to create standard program"))
                    return FALSE;
            } else if (!CreateEmptyProgram()) {
                vardo::LogFailure("CVARDOEditProgrammingPropPage::AddProgram- Failed to create empty program");
                return FALSE;
            }
        } else if (tabs < kMaxProgramTabs) {
            CreateEmptyProgram();
        }
        ProgramsChanged();
        m_listCtrl.UpdateHeaderControl(kProgCheck);
        m_listCtrl.Invalidate();
        RefreshCommands();
        return TRUE;
    });
}

// The remaining programs are renumbered and their tabs rebuilt, so a program added later never
// takes the position of one that stays.
BOOL CVARDOEditProgrammingPropPage::RemoveProgram() {
    return vardo::Guarded(Where("RemoveProgram"), FALSE, [&]() -> BOOL {
        // Declining is no failure, so it returns TRUE and the callers log nothing.
        if (!Confirmed(IDS_VARDO_REMOVE_SELECTED_PROGRAM_QUESTION))
            return TRUE;
        const CString position = m_programTabs.GetCurSelPosition();
        if (position.IsEmpty()) {
            LogFailureAt("RemoveProgram", "Empty program position");
            return FALSE;
        }
        const CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithPosition(position);
        if (program == nullptr) {
            LogFailureAt("RemoveProgram", "Failed to get program from position: " + position);
            return FALSE;
        }
        // Copied, because the ID is needed for log texts and calls after the program has been
        // taken out of the collection.
        const CString programId = program->GetUniqueId();
        // The rows shown are those of the selected program, so this drops its checked entries and
        // leaves those of other programs. It must happen while the rows still exist.
        for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
            m_checkedEntries.RemoveKey(m_listCtrl.GetItemID(row));
        // Remembered before the tab goes, to choose a neighbour afterwards.
        const int removedTab = m_programTabs.GetCurSel();
        if (!m_programTabs.RemoveItemWithProgramId(programId)) {
            LogFailureAt("RemoveProgram", "Failed to remove program item with ID: " + programId);
            return FALSE;
        }
        if (!m_pWorkTableCollection->RemoveProgramWithId(programId)) {
            LogFailureAt("RemoveProgram", "Failed to remove program with ID: " + programId);
            return FALSE;
        }
        // Positions first, then tabs: each tab keeps a copy of its program's position, and the
        // rebuild must pick up the new ones.
        m_pWorkTableCollection->UpdateProgramsPosition();
        if (!CreateAllReadProgram())
            return FALSE;
        const int tabs = m_programTabs.GetItemCount();
        if (tabs > 0) {
            // The tab that moved into the gap is selected, or the last one if the gap was at the
            // end. Removing index 1 of 4 selects index 1 again; removing index 3 of 4 leaves three
            // tabs, so index 2 is selected.
            m_programTabs.SetCurSel(removedTab < tabs ? removedTab : tabs - 1);
            const CString shown = m_programTabs.GetCurSelProgramId();
            if (!FillListCtrlWithProgramWithId(shown)) {
                LogFailureAt("RemoveProgram", "Failed to fill list control with program with ID: " + shown);
                return FALSE;
            }
        }
        ProgramsChanged();
        RefreshCommands();
        return TRUE;
    });
}

// Empties tabs, table and collection together, so no tab or row is left that names a removed
// program. Unlike RemoveProgram, it returns FALSE when the user declines.
BOOL CVARDOEditProgrammingPropPage::RemoveAllPrograms() {
    return vardo::Guarded(Where("RemoveAllPrograms"), FALSE, [&]() -> BOOL {
        if (!Confirmed(IDS_VARDO_REMOVE_ALL_PROGRAMS_QUESTION))
            return FALSE;
        m_programTabs.RemoveAllItems();
        m_listCtrl.DeleteAllItems();
        m_pWorkTableCollection->RemoveAllPrograms();
        ProgramsChanged();
        RefreshCommands();
        return TRUE;
    });
}

void CVARDOEditProgrammingPropPage::OnNewProgram() {
    if (!AddProgram())
        LogFailureAt("OnNewProgram", "Failed to add program");
}

void CVARDOEditProgrammingPropPage::OnRemoveProgram() {
    if (!RemoveProgram())
        LogFailureAt("OnRemoveProgram", "Failed to remove selected program");
}

void CVARDOEditProgrammingPropPage::OnRemoveAllPrograms() {
    // The result is not logged, since FALSE may simply mean that the user said no.
    RemoveAllPrograms();
}

// The tab control's notification takes the same path as the tool bar command, so both ask the same
// questions and keep the same limit.
void CVARDOEditProgrammingPropPage::OnAddProgram(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!AddProgram())
        LogFailureAt("OnAddProgram", "Failed to add program");
}

// Also shares its path with the tool bar: RemoveProgram works on the selected tab and takes
// nothing from the notification.
void CVARDOEditProgrammingPropPage::OnDeleteProgram(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!RemoveProgram())
        LogFailureAt("OnDeleteProgram", "Failed to remove selected program");
}

void CVARDOEditProgrammingPropPage::OnUpdateNewProgram(CCmdUI* pCmdUI) {
    // Uses the same limit as AddProgram: with 15 tabs the command is enabled, with 16 it is not.
    pCmdUI->Enable(m_programTabs.GetItemCount() < kMaxProgramTabs && !Restricted());
}

void CVARDOEditProgrammingPropPage::OnUpdateRemoveProgram(CCmdUI* pCmdUI) {
    // Needs a selected tab as well as an existing one, because RemoveProgram finds its program
    // through the selection.
    pCmdUI->Enable(m_programTabs.GetItemCount() > 0 && m_programTabs.GetCurSel() >= 0 && !Restricted());
}

void CVARDOEditProgrammingPropPage::OnUpdateRemoveAllPrograms(CCmdUI* pCmdUI) {
    // No selection is needed here, since RemoveAllPrograms does not look at one.
    pCmdUI->Enable(m_programTabs.GetItemCount() > 0 && !Restricted());
}
