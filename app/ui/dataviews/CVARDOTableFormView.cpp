/*
 * Shows recorded samples as a table with two columns, time and value, for a channel. ReadData
 * reads the flash of the connected device, makes a tab for a program and shows the first;
 * AddChannel shows a single channel of the workspace instead. Both routes create a new list
 * window, record the channel IDs in m_columns under the value column and the longest series in
 * m_nRowCount, and then call FillListCtrlWithValues. The list holds no texts: it asks
 * OnGetCellText, which looks the sample up through m_columns. The check marks in the headers
 * decide which channels Export writes.
 */
#include "app/ui/dataviews/CVARDOTableFormView.h"

#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/controls/HeaderCodes.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/core/NumberText.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOData.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOExportFile.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "app/ui/dialogs/programs/CVARDOExportFormatDlg.h"
#include "app/ui/dialogs/device/CVARDOStartTimeDlg.h"
#include "app/ui/views/IVARDOTreeRegistry.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/dataviews/IVARDODataTreeRefill.h"
#include "zukcommon/CDateTime.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CVARDOTableFormView, CVARDOFormView)

namespace {

constexpr int kRowNumberWidth = 30;
constexpr int kTimeWidth = 105;
constexpr int kValueWidth = 100;
constexpr int kSingleTimeWidth = 100;
// The table keeps no texts of its own: a hundred thousand samples would be copied into it, and
// each cell is asked of the view (OnGetCellText) as it is drawn or read.
constexpr DWORD kTableStyle = 0x50830009 | LVS_OWNERDATA;
// A program's sheet is searched over 13 by 8 positions, so up to 104 channels. With two columns
// for a channel and the two narrow edge columns, the table can reach 210 columns.
constexpr int kSheetRows = 13;
constexpr int kSheetPlaces = 8;
constexpr COLORREF kNoDataRed = RGB(255, 0, 0);
constexpr const char* kLastSaveTableDir = "LastSaveTableDir";

// The language texts of a switch, in the order they are loaded, with their failure lines.
constexpr CVARDOFormView::LanguageText kTableTexts[] = {
    {IDS_VARDO_DATE, "CVARDOTableFormView::UpdateAllPages - Failed to read string for date"},
    {IDS_VARDO_TIME, "CVARDOTableFormView::UpdateAllPages - Failed to read string for time"},
    {IDS_VARDO_READ, "CVARDOTableFormView::UpdateAllPages - Failed to read string for read button"},
    {IDS_VARDO_COPY, "CVARDOTableFormView::UpdateAllPages - Failed to read string for copy button"},
    {IDS_VARDO_SAVE, "CVARDOTableFormView::UpdateAllPages - Failed to read string for save button"},
    {IDS_VARDO_RESET, "CVARDOTableFormView::UpdateAllPages - Failed to read string for remove button"},
};
// The order is tied to kTableTexts, whose entries from the third on are the captions of these
// buttons.
constexpr UINT kTableButtons[] = {IDC_VARDO_TABLE_READ, IDC_VARDO_TABLE_COPY, IDC_VARDO_TABLE_SAVE,
                                  IDC_VARDO_TABLE_REMOVE};

// A time cell: the sample's time in the German form.
CString SampleTime(const CVARDOData& data, unsigned sample) {
    return zuk::CDateTime(data.GetDateAt(sample)).Format(1031, 0);
}

} // namespace

// LVN_GETDISPINFO has to stay routed to OnGetCellText. The table stores no texts, so its cells
// would otherwise be blank.
BEGIN_MESSAGE_MAP(CVARDOTableFormView, CVARDOFormView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_TABLE_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_TABLE_COPY, OnButtonCopy)
ON_BN_CLICKED(IDC_VARDO_TABLE_SAVE, OnButtonSave)
ON_BN_CLICKED(IDC_VARDO_TABLE_REMOVE, OnButtonRemove)
ON_BN_CLICKED(IDC_VARDO_TABLE_NO_DATA, OnButtonNoData)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_VARDO_DATA_LIST, OnColumnClick)
ON_NOTIFY(LVN_GETDISPINFO, IDC_VARDO_DATA_LIST, OnGetCellText)
ON_NOTIFY(CVARDOFolderTabCtrl::kSelectionChanged, IDC_VARDO_TABLE_FOLDER_TABS, OnSelectedProgram)
ON_NOTIFY(DTN_CLOSEUP, IDC_VARDO_TABLE_START_TIME, OnCloseUpStartTime)
END_MESSAGE_MAP()

CVARDOTableFormView::CVARDOTableFormView() : CVARDOFormView(IDD_VARDO_TABLE_FORM) {
    // The start time begins at midnight of the current day, so a first read without another choice
    // covers today's samples.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_StartTime.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

CVARDOTableFormView::~CVARDOTableFormView() = default;

void CVARDOTableFormView::DoDataExchange(CDataExchange* pDX) {
    CVARDOFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_TABLE_READ, m_btnRead);
    DDX_Control(pDX, IDC_VARDO_TABLE_COPY, m_btnCopy);
    DDX_Control(pDX, IDC_VARDO_TABLE_SAVE, m_btnSave);
    DDX_Control(pDX, IDC_VARDO_TABLE_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_VARDO_TABLE_NO_DATA, m_btnNoData);
    DDX_Control(pDX, IDC_VARDO_TABLE_START_TIME, m_startTime);
    // The two placeholders merely mark where the tabs and the table go, both of which are created
    // in code. PlaceIntoPlaceholder takes over their rectangles.
    DDX_Control(pDX, IDC_VARDO_TABLE_TABS_PLACE, m_tabsPlace);
    DDX_Control(pDX, IDC_VARDO_TABLE_LIST_PLACE, m_listPlace);
    DDX_DateTimeCtrl(pDX, IDC_VARDO_TABLE_START_TIME, m_StartTime);
}

// ---- the model -----------------------------------------------------------------------------------

CVARDOChannel* CVARDOTableFormView::FindChannel(const CString& channelId) const {
    // An open workspace takes precedence. If it lacks the channel the result is null, and m_device
    // is not searched as well. An object that is not a CVARDOChannel also gives null.
    CVARDOWorkSpace* workspace = m_pDocument != nullptr ? m_pDocument->GetWorkSpace() : nullptr;
    if (workspace != nullptr)
        return dynamic_cast<CVARDOChannel*>(workspace->GetChannelWithId(channelId));
    return m_device.get() != nullptr ? dynamic_cast<CVARDOChannel*>(m_device->getChannelWithId(channelId)) : nullptr;
}

// ---- reading -------------------------------------------------------------------------------------

BOOL CVARDOTableFormView::ReadDataFromDataTree() {
    return vardo::Guarded("CVARDOTableFormView::ReadDataFromDataTree", FALSE, [&]() -> BOOL {
        CVARDOStartTimeDlg dialog(this);
        // The dialog opens with the time now set in the view, and the old value serves when the
        // control has no window.
        if (::IsWindow(m_startTime.GetSafeHwnd()))
            m_startTime.GetTime(m_StartTime);
        dialog.m_StartTime = m_StartTime;
        if (dialog.DoModal() != IDOK)
            return FALSE;
        m_StartTime = dialog.m_StartTime;
        // The chosen time must be in the control before the read starts, because ReadData takes it
        // from there and not from m_StartTime.
        if (::IsWindow(m_startTime.GetSafeHwnd()))
            m_startTime.SetTime(m_StartTime);
        OnButtonRead();
        // TRUE means that the dialog was confirmed. A read that fails afterwards is logged by
        // OnButtonRead and does not change this result.
        return TRUE;
    });
}

BOOL CVARDOTableFormView::ReadData() {
    return vardo::Guarded("CVARDOTableFormView::ReadData", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        IVARDOProgramView* view = ProgramView();
        if (view == nullptr || !view->IsDeviceConnected()) {
            vardo::LogFailure("CVARDOTableFormView::ReadData - Invalid connection");
            return FALSE;
        }
        IVARDOViewsFrame* frame =
            m_pApplication != nullptr ? IVARDOViewsFrame::Of(m_pApplication->MainFrame()) : nullptr;
        IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApplication);
        IVARDODataTreeRefill* tree = trees != nullptr ? trees->GetDataTreeView() : nullptr;
        CVARDOGraphicFormView* chart = frame != nullptr ? frame->GetGraphicFormView() : nullptr;
        CVARDOWorkSpaceView* workspaceView = frame != nullptr ? frame->GetWorkSpaceView() : nullptr;
        // Whatever the read will use is checked before the device is touched. The first missing
        // part, in this order, is logged and ends the read.
        const struct {
            bool found;
            const char* failure;
        } needed[] = {{::IsWindow(m_startTime.GetSafeHwnd()) != FALSE, "Failed to get data time control"},
                      {tree != nullptr, "Failed to get data tree view"},
                      {frame != nullptr, "Failed to get main frame"},
                      {chart != nullptr, "Failed to get graphic form view"},
                      {workspaceView != nullptr, "Failed to get workspace view"}};
        for (const auto& need : needed)
            if (!need.found) {
                vardo::LogFailure(CString("CVARDOTableFormView::ReadData - ") + need.failure);
                return FALSE;
            }
        // Cleared before the flash read, so that a ReadStop arriving during it is still seen
        // below.
        m_bReadStop = FALSE;
        m_device = m_pDocument->GetConnectedUnit().GetDevice();
        m_startTime.GetTime(m_StartTime);
        // A missing device is treated as nothing to read, not as a failure, and the table stays as
        // it is.
        if (m_device.get() == nullptr)
            return TRUE;
        // The start time has to be at the device object before the read that uses it begins.
        m_device->SetFlashReadStartTime(zuk::CDateTime(m_StartTime.m_dt));
        view->ReadFlashDataFromConnectedDevice();
        // Kept because InitListCtrlWithProgramWithId later looks up the device by this ID when a
        // workspace is open.
        m_strDeviceId = m_device->GetId();
        // A stopped read leaves the old tabs and table in place. It returns TRUE, so OnButtonRead
        // enables its button again.
        if (m_bReadStop)
            return TRUE;
        tree->UpdateFromConnectedDeviceAllPrograms();
        chart->RemoveForm();
        workspaceView->GetTabWnd()->SetActivePane(1, TRUE);
        if (m_pTable == nullptr || !::IsWindow(m_listPlace.GetSafeHwnd()))
            return TRUE;
        PlaceIntoPlaceholder(*m_pTable, IDC_VARDO_TABLE_LIST_PLACE);
        if (!InitTabCtrl()) {
            vardo::LogFailure("CVARDOTableFormView::ReadData - Failed to initialise tab control");
            return FALSE;
        }
        // The first program is shown by a direct call, and a failure there makes the whole read
        // fail. A device without programs ends with no tabs and still succeeds.
        if (m_tabs.GetItemCount() > 0) {
            const CString programId = m_tabs.GetItemProgramId(0);
            if (!ViewProgramWithId(programId)) {
                vardo::LogFailure("CVARDOTableFormView::ReadData - Failed to view program with ID: " + programId);
                return FALSE;
            }
        }
        return TRUE;
    });
}

void CVARDOTableFormView::OnButtonRead() {
    vardo::Guarded("CVARDOTableFormView::OnButtonRead", [&] {
        // Messages are handled while the table fills, so an enabled button could start a second
        // read inside the first. After a failed read it stays disabled until CheckButtonsStatus
        // sets it again, for example when the view gets the focus.
        m_btnRead.EnableWindow(FALSE);
        if (ReadData())
            m_btnRead.EnableWindow(TRUE);
        else
            vardo::LogFailure("CVARDOTableFormView::OnButtonRead - Failed to read saved data from connected device");
    });
}

// Sets a flag and does not wait. ReadData looks at it once, after the flash read has returned.
int CVARDOTableFormView::ReadStop() {
    return vardo::Guarded("CVARDOTableFormView::ReadStop", 0, [&] {
        m_bReadStop = TRUE;
        return 1;
    });
}

void CVARDOTableFormView::OnCloseUpStartTime(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

// ---- tabs and columns ----------------------------------------------------------------------------

BOOL CVARDOTableFormView::InitTabCtrl() {
    // Rebuilds the tabs from m_device. Programs are asked for by one-based position, and a
    // position without a program is skipped, so tab index and position can differ: programs at 1
    // and 3 become tabs 0 and 1. That is why a tab carries its program ID and position.
    return vardo::Guarded("CVARDOTableFormView::InitTabCtrl", FALSE, [&]() -> BOOL {
        m_tabs.RemoveAllItems();
        if (m_device.get() != nullptr) {
            for (int index = 0; index < m_device->GetCountPrograms(); ++index) {
                const CString position = vardo::DecimalText(index + 1);
                CVARDOProgram* program = m_device->getProgramWithPosition(position);
                if (program == nullptr)
                    continue;
                const int tab = m_tabs.AddItem(program->GetName());
                if (tab >= 0) {
                    m_tabs.SetItemProgramId(tab, program->GetId());
                    m_tabs.SetItemPosition(tab, position);
                }
            }
        }
        if (m_tabs.GetItemCount() > 0)
            m_tabs.SetCurSel(0);
        return TRUE;
    });
}

void CVARDOTableFormView::OnSelectedProgram(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOTableFormView::OnSelectedProgram", [&] {
        const int selected = m_tabs.GetCurSel();
        // No selection, as when the tabs have just been removed, leaves the table unchanged.
        if (selected < 0)
            return;
        if (!ViewProgramWithId(m_tabs.GetItemProgramId(selected)))
            vardo::LogFailure("CVARDOTableFormView::OnSelectedProgram - Failed to view selected program");
    });
}

BOOL CVARDOTableFormView::ViewProgramWithId(const CString& programId) {
    return vardo::Guarded("CVARDOTableFormView::ViewProgramWithId", FALSE, [&]() -> BOOL {
        // The map is emptied before the table is replaced, so that no cell asked for in between is
        // looked up under the previous program's columns.
        m_columns.clear();
        if (!CreateTable()) {
            vardo::LogFailure("CVARDOTableFormView::ViewProgramWithId - Failed to create table");
            return FALSE;
        }
        // This step sets m_columns and m_nRowCount, on which the fill depends, so it has to come
        // between the new table and the fill.
        if (!InitListCtrlWithProgramWithId(programId)) {
            vardo::LogFailure("CVARDOTableFormView::ViewProgramWithId - Failed to initialise list control");
            return FALSE;
        }
        if (!FillListCtrlWithValues()) {
            vardo::LogFailure("CVARDOTableFormView::ViewProgramWithId - Failed to fill list control with values");
            return FALSE;
        }
        return TRUE;
    });
}

CString CVARDOTableFormView::DateTimeHeading() const {
    return vardo::LoadText(IDS_VARDO_DATE) + " " + vardo::LoadText(IDS_VARDO_TIME);
}

void CVARDOTableFormView::InsertColumn(int column, const CString& heading, int width, BOOL& inserted) {
    // The flag is shared by a series of calls. After the first failure the later ones do nothing,
    // so one line is logged and the caller tests the flag once at the end.
    if (!inserted)
        return;
    if (m_pTable->InsertColumn(column, heading, LVCFMT_CENTER, width) != column) {
        CString text;
        text.Format("CVARDOTableFormView::InitListCtrlWithProgramWithId - Failed to insert column: %i", column);
        vardo::LogFailure(text);
        inserted = FALSE;
    }
}

BOOL CVARDOTableFormView::InitListCtrlWithProgramWithId(const CString& programId) {
    return vardo::Guarded("CVARDOTableFormView::InitListCtrlWithProgramWithId", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        CVARDOWorkSpace* workspace = m_pDocument != nullptr ? m_pDocument->GetWorkSpace() : nullptr;
        // The device comes from the open workspace by the ID of the last read, otherwise from the
        // connected unit. With neither it is empty and no program is found.
        NYXAutoRelease<CVARDOTroviBox> device = workspace != nullptr       ? workspace->GetDeviceWithId(m_strDeviceId)
                                                : ProgramView() != nullptr ? m_pDocument->GetConnectedUnit().GetDevice()
                                                                           : NYXAutoRelease<CVARDOTroviBox>();
        CVARDOProgram* program = device.get() != nullptr ? device->getProgramWithId(programId) : nullptr;
        m_noData.clear();
        BOOL inserted = TRUE;
        if (program != nullptr && m_pTable != nullptr) {
            m_nRowCount = 0;
            m_columns.clear();
            InsertColumn(0, "", kRowNumberWidth, inserted);
            int column = 1;
            // The program number serves as the third coordinate, so the search below stays on this
            // program's own sheet.
            const long sheet = program->GetProgramNumber();
            // The sheet is walked row by row and by place within a row, which fixes the order of
            // the channels in the table.
            for (long y = 0; y < kSheetRows; ++y)
                for (long x = 0; x < kSheetPlaces; ++x) {
                    CVARDOChannel* channel = program->GetChannelWithXYZPosition(x, y, sheet);
                    if (channel == nullptr)
                        continue;
                    // A channel without data gets no columns. Its ID is kept for the list that
                    // OnButtonNoData shows.
                    if (channel->GetData() == nullptr) {
                        m_noData.push_back(channel->GetId());
                        continue;
                    }
                    InsertColumn(column, DateTimeHeading(), kTimeWidth, inserted);
                    CString heading;
                    heading.Format("%s [%s]", channel->GetName().GetString(), channel->GetUnit().GetString());
                    InsertColumn(column + 1, heading, kValueWidth, inserted);
                    // The key is the value column. The first channel takes columns 1 and 2 and is
                    // stored under 2, the second takes 3 and 4 and is stored under 4. Keys are
                    // therefore even, which the loops in steps of two rely on.
                    m_columns[column + 1] = channel->GetId();
                    // The longest series sets the number of rows. Series of 300 and 120 samples
                    // give 300 rows, and the second shows empty cells from row 121 on.
                    m_nRowCount = std::max(m_nRowCount, channel->GetData()->GetCount());
                    column += 2;
                }
            // The closing edge column has an odd number, 5 after two channels, so it gets neither
            // a check mark nor an entry in m_columns.
            InsertColumn(column, "", kRowNumberWidth, inserted);
            if (!inserted)
                return FALSE;
            SetColumnProperties();
        }
        SetNoDataButton(!m_noData.empty());
        return TRUE;
    });
}

// Red marks that channels were left out for lack of data; otherwise the button goes back to the
// system colours. Remove can come before the button has a window, hence the test.
void CVARDOTableFormView::SetNoDataButton(bool enabled) {
    if (!::IsWindow(m_btnNoData.GetSafeHwnd()))
        return;
    m_btnNoData.EnableWindow(enabled ? TRUE : FALSE);
    m_btnNoData.SetColour(enabled ? kNoDataRed : ::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNFACE));
    m_btnNoData.Invalidate();
}

BOOL CVARDOTableFormView::FillListCtrlWithValues() {
    return vardo::Guarded("CVARDOTableFormView::FillListCtrlWithValues", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (m_pTable == nullptr)
            return FALSE;
        m_pTable->DeleteAllItems();
        // No samples is a valid result: the table keeps its headings and shows no rows.
        if (m_nRowCount == 0)
            return TRUE;
        // The columns are gone through just when the rows were made. Messages handled in
        // FillColumns can take the table away, so the pointer is tested again before the repaint.
        const BOOL filled = FillRows() && FillColumns();
        if (m_pTable != nullptr)
            m_pTable->Invalidate();
        return filled;
    });
}

BOOL CVARDOTableFormView::FillRows() {
    // The list is told a number of rows and no items are inserted, so a very long series costs no
    // more here than a short one.
    m_pTable->SetItemCount(m_nRowCount);
    // The count is read back to notice a list that did not accept it. If 500 rows were wanted and
    // 200 exist, the log names position 201.
    if (const int rows = m_pTable->GetItemCount(); rows != m_nRowCount) {
        vardo::LogFailure("CVARDOTableFormView::FillListCtrlWithValues - Failed to create Item in position: " +
                          vardo::DecimalText(rows + 1));
        return FALSE;
    }
    m_btnRemove.EnableWindow(TRUE);
    if (m_pTable->GetColumnCount() <= 0) {
        vardo::LogFailure("CVARDOTableFormView::FillListCtrlWithValues - Invalid count column");
        return FALSE;
    }
    return TRUE;
}

// Each channel is found again in turn: the messages handled after the one before may have
// replaced the model's channels or the table.
BOOL CVARDOTableFormView::FillColumns() {
    // The loop runs over a copy, because the erase below and the messages handled on the way can
    // change m_columns.
    const std::map<int, CString> shown = m_columns;
    for (const auto& [column, channelId] : shown) {
        CVARDOChannel* channel = FindChannel(channelId);
        if (channel == nullptr) {
            // Without its entry the column stays in the table but shows empty cells, and
            // WriteExport passes over it.
            m_columns.erase(column);
            continue;
        }
        if (channel->GetData() == nullptr)
            continue;
        // Handling messages between channels keeps the window responsive. It is also the reason
        // why the table is tested again right after it.
        if (IVARDOProgramView* view = ProgramView())
            view->PumpWaitingMessages();
        if (m_pTable == nullptr)
            return FALSE;
    }
    return TRUE;
}

// Row r shows its number and sample r of each channel of the map in the channel's two columns
// (time, then value); a channel with fewer samples, or one the model has dropped, shows nothing.
CString CVARDOTableFormView::CellText(int row, int column) const {
    if (column == 0)
        return vardo::DecimalText(row + 1);
    // A column that is not a key is taken as a time column, whose channel is stored one further
    // on. With keys 2 and 4, column 3 finds 4 and shows its time, while column 4 shows its value.
    // The closing column 5 looks for 6, finds nothing and stays empty.
    const bool time = m_columns.count(column) == 0;
    const auto shown = m_columns.find(time ? column + 1 : column);
    if (shown == m_columns.end() || row < 0)
        return CString();
    const CVARDOChannel* channel = FindChannel(shown->second);
    const CVARDOData* data = channel != nullptr ? channel->GetData() : nullptr;
    if (data == nullptr || row >= data->GetCount())
        return CString();
    const auto sample = static_cast<unsigned>(row);
    return time ? SampleTime(*data, sample) : data->GetValueAt(sample);
}

void CVARDOTableFormView::OnGetCellText(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOTableFormView::OnGetCellText", [&] {
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
        // A request can be for other parts of an item, such as its image. Just text requests with
        // a usable buffer are answered.
        if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0)
            return;
        const CString text = CellText(item.iItem, item.iSubItem);
        // One place is reserved for the terminator, so a longer text is cut: a buffer of 260 takes
        // 259 characters. The size was tested above, so the subtraction cannot go below zero.
        const auto length = std::min<size_t>(static_cast<size_t>(text.GetLength()), item.cchTextMax - 1u);
        std::memcpy(item.pszText, text.GetString(), length);
        item.pszText[length] = '\0';
    });
}

void CVARDOTableFormView::AddChannel(const CString& channelId) {
    vardo::Guarded("CVARDOTableFormView::AddChannel", [&] {
        CWaitCursor wait;
        // A single channel belongs to no program tab, so the tabs go first, even if the channel
        // then turns out not to be available.
        m_tabs.RemoveAllItems();
        CVARDOWorkSpace* workspace = m_pDocument != nullptr ? m_pDocument->GetWorkSpace() : nullptr;
        if (workspace == nullptr)
            return;
        // The part of the channel ID before the first "::" is the device ID: "A::7" leads to
        // device "A". Without the separator an empty device ID is looked up.
        const int separator = channelId.Find("::");
        const CString deviceId = separator >= 0 ? channelId.Left(separator) : CString();
        NYXAutoRelease<CVARDOTroviBox> device = workspace->GetDeviceWithId(deviceId);
        if (device.get() == nullptr) {
            vardo::LogFailure("CVARDOTableFormView::AddChannel - Failed to get device with Id: " + deviceId);
            return;
        }
        auto* channel = dynamic_cast<CVARDOChannel*>(device->getChannelWithId(channelId));
        if (channel == nullptr) {
            vardo::LogFailure("CVARDOTableFormView::AddChannel - Failed to get channel with Id: " + channelId);
            return;
        }
        // A channel without data leaves the present table standing, since Remove comes after this
        // test.
        if (channel->GetData() == nullptr)
            return;
        Remove();
        if (!CreateTable()) {
            vardo::LogFailure("CVARDOTableFormView::AddChannel - Failed to create table");
            return;
        }
        m_bReadStop = FALSE;
        m_pTable->InsertColumn(0, "", LVCFMT_CENTER, kRowNumberWidth);
        m_pTable->InsertColumn(1, DateTimeHeading(), LVCFMT_CENTER, kSingleTimeWidth);
        CString heading;
        heading.Format("%s [%s]", channel->GetName().GetString(), channel->GetUnit().GetString());
        m_pTable->InsertColumn(2, heading, LVCFMT_CENTER, kValueWidth);
        m_nRowCount = channel->GetData()->GetCount();
        // Follows the same rule as a program's table, with the time in column 1 and the value
        // under key 2, so CellText and WriteExport need no special case. The map and the row count
        // must be set before the fill.
        m_columns[2] = channel->GetId();
        SetColumnProperties();
        FillListCtrlWithValues();
        // Comes last, because the buttons depend on the rows and check marks the table has by now.
        CheckButtonsStatus();
    });
}

void CVARDOTableFormView::SetColumnProperties() {
    if (m_pTable == nullptr)
        return;
    const int columns = m_pTable->GetColumnCount();
    // The check marks sit on column 0, which stands for the whole table, and on the even value
    // columns. With two channels these are 0, 2 and 4.
    for (int column = 0; column < columns; column += 2) {
        HDITEM item{};
        item.mask = HDI_FORMAT;
        // The present format is read first so that adding HDF_IMAGE keeps its other bits, such as
        // the alignment.
        m_pTable->GetHeaderCtrl()->GetItem(column, &item);
        item.mask = HDI_FORMAT | HDI_IMAGE;
        item.fmt |= HDF_IMAGE;
        item.iImage = 1;
        m_pTable->GetHeaderCtrl()->SetItem(column, &item);
    }
    for (int column = 0; column < columns; ++column) {
        LVCOLUMN format{};
        format.mask = LVCF_FMT;
        format.fmt = LVCFMT_LEFT;
        m_pTable->SetColumn(column, &format);
    }
}

void CVARDOTableFormView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOTableFormView::OnColumnClick", [&] {
        const int clicked = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
        // State 0 is a column without a check mark, such as a time column, and clicking it changes
        // nothing. State 1 is unchecked and 2 is checked.
        if (m_pTable == nullptr || clicked < 0 || m_pTable->GetHeaderCheckedState(clicked) == 0)
            return;
        const int columns = m_pTable->GetColumnCount();
        if (clicked == 0) {
            // Nothing is toggled here. The state that column 0 has at this moment is carried over
            // to the value columns.
            const int state = m_pTable->GetHeaderCheckedState(0) == 2 ? 2 : 1;
            for (int column = 2; column < columns; column += 2)
                m_pTable->SetHeaderCheckedState(column, state);
        } else {
            // Column 0 shows as checked as long as no value column is unchecked. With columns 2
            // and 4 at states 2 and 1 it gets 1; once column 4 is at 2 as well, it gets 2.
            bool anyUnchecked = false;
            for (int column = 2; column < columns; column += 2)
                anyUnchecked = anyUnchecked || m_pTable->GetHeaderCheckedState(column) == 1;
            m_pTable->SetHeaderCheckedState(0, anyUnchecked ? 1 : 2);
        }
        // Copy and save write the checked channels, so both buttons follow the check marks.
        const BOOL checked = m_pTable->IsHeaderChecked();
        m_btnCopy.EnableWindow(checked);
        m_btnSave.EnableWindow(checked);
    });
}

void CVARDOTableFormView::CheckButtonsStatus() {
    vardo::Guarded("CVARDOTableFormView::CheckButtonsStatus", [&] {
        // With a program view present, the device is fetched again from the connected unit, so a
        // device connected or removed since the last call is noticed.
        if (ProgramView() != nullptr)
            m_device = m_pDocument->GetConnectedUnit().GetDevice();
        const BOOL device = m_device.get() != nullptr ? TRUE : FALSE;
        m_btnRead.EnableWindow(device);
        m_startTime.EnableWindow(device);
        const bool rows = m_pTable != nullptr && m_pTable->GetItemCount() > 0;
        // Export needs rows as well as a check mark, while the reset button below is content with
        // columns, so a table that has just headings can still be cleared.
        const BOOL exportable = rows && m_pTable->IsHeaderChecked() ? TRUE : FALSE;
        m_btnCopy.EnableWindow(exportable);
        m_btnSave.EnableWindow(exportable);
        m_btnRemove.EnableWindow(m_pTable != nullptr && m_pTable->GetColumnCount() > 0 ? TRUE : FALSE);
    });
}

void CVARDOTableFormView::OnButtonNoData() {
    vardo::Guarded("CVARDOTableFormView::OnButtonNoData", [&] {
        CString text = vardo::LoadText(IDS_VARDO_CHANNELS_WITHOUT_DATA);
        bool listed = false;
        for (const CString& id : m_noData)
            if (CVARDOChannel* channel = FindChannel(id)) {
                CString line;
                line.Format("\r\n\tID: %d, Name: %s ", channel->GetEntryId(), channel->GetName().GetString());
                text += line;
                listed = true;
            }
        if (!listed)
            return;
        CVARDOMessageDlg message(this);
        message.m_strText = text;
        message.m_strOkText = vardo::LoadText(IDS_VARDO_OK);
        message.m_bShowAbort = FALSE;
        message.m_bShowCancel = FALSE;
        message.SetLeftAligned(true);
        message.DoModal();
    });
}

// ---- reset and language --------------------------------------------------------------------------

BOOL CVARDOTableFormView::Remove() {
    // Clears the table and its buttons but not the tabs; OnButtonRemove and AddChannel clear those
    // themselves.
    return vardo::Guarded("CVARDOTableFormView::Remove", FALSE, [&]() -> BOOL {
        m_nRowCount = 0;
        RemoveAllData();
        SetNoDataButton(false);
        // The buttons are tested singly because they may have no window yet or any more.
        for (CButton* button : {&m_btnCopy, &m_btnSave, &m_btnRemove})
            if (::IsWindow(button->GetSafeHwnd()))
                button->EnableWindow(FALSE);
        return TRUE;
    });
}

void CVARDOTableFormView::OnButtonRemove() {
    vardo::Guarded("CVARDOTableFormView::OnButtonRemove", [&] {
        m_tabs.RemoveAllItems();
        Remove();
    });
}

void CVARDOTableFormView::RemoveAllData() {
    vardo::Guarded("CVARDOTableFormView::RemoveAllData", [&] {
        if (m_pTable != nullptr && ::IsWindow(m_pTable->GetSafeHwnd())) {
            m_pTable->DeleteAllItems();
            // Columns are deleted from the last to the first, because deleting one moves those
            // behind it down by one.
            for (int column = m_pTable->GetColumnCount() - 1; column >= 0; --column)
                m_pTable->DeleteColumn(column);
            m_pTable->Invalidate();
        }
        // Emptied even when the table has no window, so that no channel remains assigned to a
        // column that is gone.
        m_columns.clear();
    });
}

BOOL CVARDOTableFormView::UpdateAllPages(HINSTANCE hInstance) {
    return vardo::Guarded("CVARDOTableFormView::UpdateAllPages", FALSE, [&]() -> BOOL {
        if (hInstance == nullptr || m_pMainView == nullptr) {
            vardo::LogFailure("CVARDOTableFormView::UpdateAllPages - Invalid instance");
            return FALSE;
        }
        CString texts[std::size(kTableTexts)];
        // The texts are loaded as a whole before the first caption is set, so a failure does not
        // leave the buttons in two languages.
        if (!LoadLanguageTexts(hInstance, kTableTexts, std::size(kTableTexts), texts))
            return FALSE;
        // The first two texts are date and time, hence the offset: the read button at index 0
        // takes texts[2], the reset button at index 3 takes texts[5].
        for (std::size_t button = 0; button < std::size(kTableButtons); ++button)
            SetDlgItemText(kTableButtons[button], texts[button + 2]);
        if (m_pTable != nullptr) {
            const CString heading = texts[0] + " " + texts[1];
            for (int column = 1; column < m_pTable->GetColumnCount(); column += 2) {
                HDITEM item{};
                // The mask names the text alone, so alignment and image of the heading stay as
                // they are.
                item.mask = HDI_TEXT;
                item.pszText = const_cast<LPSTR>(heading.GetString());
                m_pTable->GetHeaderCtrl()->SetItem(column, &item);
            }
            m_pTable->Invalidate();
        }
        return TRUE;
    });
}

// ---- export --------------------------------------------------------------------------------------

void CVARDOTableFormView::OnButtonSave() {
    Export(true);
}

void CVARDOTableFormView::OnButtonCopy() {
    Export(false);
}

void CVARDOTableFormView::Export(bool toFile) {
    const char* where = toFile ? "CVARDOTableFormView::OnButtonSave" : "CVARDOTableFormView::OnButtonCopy";
    vardo::Guarded(where, [&] {
        CVARDOExportFormatDlg format(this);
        if (format.DoModal() != IDOK)
            return;
        CString path;
        // The user picks the file before the text is put together, so cancelling costs no work.
        // Copying skips this question.
        if (toFile && !CVARDOExportFile::ChooseSaveFile(AfxGetMainWnd(), kLastSaveTableDir, path))
            return;
        CWaitCursor wait;
        CVARDOExportText text(toFile ? CVARDOExportText::LineEnd::CrLf : CVARDOExportText::LineEnd::Lf);
        // The text is finished before anything is written, so a failure leaves both the file and
        // the clipboard as they were.
        if (!WriteExport(text, format, where))
            return;
        if (toFile)
            CVARDOExportFile::Save(this, path, text, kLastSaveTableDir);
        else
            text.PutOnClipboard(GetSafeHwnd(), "CVARDOTableFormView::OnButtonCopy - memory allocation failed");
    });
}

bool CVARDOTableFormView::WriteExport(CVARDOExportText& text, const CVARDOExportFormatDlg& format, const char* where) {
    const CString separator = CVARDOExportText::SeparatorFromChoice(format.m_strSeparator);
    // The channels are gathered once in column order. Headings and sample lines all go through
    // this list, so their fields line up.
    std::vector<std::pair<int, CVARDOChannel*>> exported;
    for (int column = 2; m_pTable != nullptr && column < m_pTable->GetColumnCount(); column += 2) {
        const auto shown = m_columns.find(column);
        // Unchecked columns are left out, as are those whose channel FillColumns dropped from the
        // map.
        if (m_pTable->GetHeaderCheckedState(column) != 2 || shown == m_columns.end())
            continue;
        CVARDOChannel* channel = FindChannel(shown->second);
        // A checked channel that the model no longer has ends the whole export instead of leaving
        // a silent gap in it.
        if (channel == nullptr) {
            vardo::LogFailure(CString(where) + " - Failed to get channel from collection");
            return false;
        }
        exported.emplace_back(column, channel);
    }
    // Writes two fields for a channel, to match its time and value columns. With separator ";" and
    // two channels a line reads "title;a;title;b;".
    const auto headerLine = [&](const CString& title, auto field) {
        CString line;
        for (const auto& [column, channel] : exported)
            line += title + separator + field(*channel) + separator;
        text.AddLine(line);
    };
    if (format.m_bExportId)
        headerLine("ID", [](CVARDOChannel& channel) { return CVARDOExportText::ChannelNumberOf(channel.GetId()); });
    if (format.m_bExportUnit)
        headerLine(vardo::LoadText(IDS_VARDO_EXPORT_UNIT),
                   [](CVARDOChannel& channel) { return "[" + channel.GetUnit() + "]"; });
    if (format.m_bExportName)
        headerLine(vardo::LoadText(IDS_VARDO_EXPORT_NAME), [](CVARDOChannel& channel) { return channel.GetName(); });
    const CString value = vardo::LoadText(IDS_VARDO_EXPORT_VALUE);
    headerLine(DateTimeHeading(), [&](CVARDOChannel&) { return value; });
    const bool comma = format.m_bDecimalComma != 0;
    // The cells as the table shows them (CellText), from the channels found above rather than
    // found again for every cell.
    for (int row = 0; row < m_pTable->GetItemCount(); ++row) {
        CString line;
        for (const auto& [column, channel] : exported) {
            const CVARDOData* data = channel->GetData();
            const auto sample = static_cast<unsigned>(row);
            // A series that has ended still writes both separators. With ";" the shorter of two
            // channels adds ";;", so the fields behind it keep their places.
            const bool inSeries = data != nullptr && row < data->GetCount();
            const CString value = inSeries ? data->GetValueAt(sample) : CString();
            const CString field = value.IsEmpty() ? CString() : CVARDOExportText::WithDecimalMark(value, comma);
            line += (inSeries ? SampleTime(*data, sample) : CString()) + separator + field + separator;
        }
        // With no channel exported the line is empty, and no sample lines are added.
        if (!line.IsEmpty())
            text.AddLine(line);
    }
    return true;
}

// ---- window lifetime -----------------------------------------------------------------------------

int CVARDOTableFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The result -1 makes Windows give up creating the view. Guarded returns the same value if
    // something is thrown.
    return vardo::Guarded("CVARDOTableFormView::OnCreate", -1, [&]() -> int {
        if (CVARDOFormView::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The dialog's controls are attached later, during OnInitialUpdate, so the table is
        // created here with no size and is put in its place there.
        if (!CreateTable()) {
            vardo::LogFailure("CVARDOTableFormView::OnCreate - Failed to create table");
            return -1;
        }
        m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_VARDO_TABLE_FOLDER_TABS,
                      CVARDOFolderTabCtrl::kScrollButtons);
        return 0;
    });
}

BOOL CVARDOTableFormView::CreateTable() {
    return vardo::Guarded("CVARDOTableFormView::CreateTable", FALSE, [&]() -> BOOL {
        if (m_pTable != nullptr) {
            // The old window goes before the new one is created under the same control ID, so that
            // notifications from IDC_VARDO_DATA_LIST come from one table.
            if (::IsWindow(m_pTable->GetSafeHwnd())) {
                m_pTable->DeleteAllItems();
                m_pTable->DestroyWindow();
            }
            m_pTable.reset();
        }
        // The new table is held locally until its window exists. If creation fails m_pTable stays
        // null, which the other methods test for.
        auto table = std::make_unique<CVARDOListCtrl>();
        if (!table->CreateEx(WS_EX_CLIENTEDGE, "SysListView32", nullptr, kTableStyle, CRect(0, 0, 0, 0), this,
                             IDC_VARDO_DATA_LIST))
            return FALSE;
        table->SetFont(GetFont());
        table->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The images are loaded once and shared by later tables. The header keeps just a handle to
        // them, so they are a member that outlives the table.
        if (m_headerImages.GetSafeHandle() == nullptr)
            m_headerImages.Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255));
        table->GetHeaderCtrl()->SetImageList(&m_headerImages);
        m_pTable = std::move(table);
        if (::IsWindow(m_listPlace.GetSafeHwnd()))
            PlaceIntoPlaceholder(*m_pTable, IDC_VARDO_TABLE_LIST_PLACE);
        Arrange();
        return TRUE;
    });
}

void CVARDOTableFormView::PlaceIntoPlaceholder(CWnd& window, UINT placeholder) {
    CWnd* place = GetDlgItem(placeholder);
    if (place == nullptr)
        return;
    CRect rect;
    // The rectangle arrives in screen coordinates and has to be converted, because MoveWindow
    // places a child relative to this view.
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    window.MoveWindow(&rect);
}

void CVARDOTableFormView::OnInitialUpdate() {
    CVARDOFormView::OnInitialUpdate();
    vardo::Guarded("CVARDOTableFormView::OnInitialUpdate", [&] {
        // Without the dialog's controls there is nothing to place. Past this point the
        // placeholders and fonts can be used.
        if (!::IsWindow(m_startTime.GetSafeHwnd()))
            return;
        m_startTime.SetFormat("dd'.'MM'.'yyyy' 'HH':'mm':'ss");
        m_startTime.SetTime(m_StartTime);
        // The tabs were created in OnCreate with an empty rectangle; here they get a place and
        // fonts and are shown.
        PlaceIntoPlaceholder(m_tabs, IDC_VARDO_TABLE_TABS_PLACE);
        m_tabs.SetFonts(GetFont(), GetFont());
        m_tabs.ShowWindow(SW_SHOW);
        m_tabs.SetPopupMenu(FALSE);
        if (m_pTable != nullptr)
            PlaceIntoPlaceholder(*m_pTable, IDC_VARDO_TABLE_LIST_PLACE);
        Arrange();
    });
}

void CVARDOTableFormView::OnSize(UINT nType, int cx, int cy) {
    CVARDOFormView::OnSize(nType, cx, cy);
    // A minimised or empty window is skipped, so the layout is not squeezed to nothing and rebuilt
    // later.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        vardo::Guarded("CVARDOTableFormView::OnSize", [&] { Arrange(); });
}

// The tabs below the row of buttons, the table in the rest.
void CVARDOTableFormView::Arrange() {
    // CreateTable and size messages can get here before the buttons are attached. The layout is
    // measured from the read button, so it waits for that.
    if (m_pTable == nullptr || !::IsWindow(m_pTable->GetSafeHwnd()) || !::IsWindow(m_btnRead.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    const int below = RowBottom(m_btnRead);
    // The tab strip starts 3 below the buttons and is 20 high. If the buttons end at 40, it covers
    // 43 to 63 and the table starts at 63.
    m_tabs.MoveWindow(client.left, below + 3, client.Width(), 20);
    m_tabs.Invalidate();
    const CRect table(client.left, below + 23, client.right, client.bottom);
    m_pTable->MoveWindow(&table);
    m_pTable->Invalidate();
    m_pTable->GetHeaderCtrl()->Invalidate();
    // The hidden placeholder moves along with the table, so the next CreateTable finds the present
    // place and not the one from the dialog template.
    m_listPlace.MoveWindow(&table);
}

void CVARDOTableFormView::OnSetFocus(CWnd* pOldWnd) {
    CVARDOFormView::OnSetFocus(pOldWnd);
    vardo::Guarded("CVARDOTableFormView::OnSetFocus", [&] {
        // The buttons are checked again on focus, because the connection may have changed while
        // another window was in use.
        if (const IVARDOProgramView* view = ProgramView(); view != nullptr && ::IsWindow(view->GetSafeHwnd())) {
            CheckButtonsStatus();
            Invalidate();
        }
    });
}

BOOL CVARDOTableFormView::OnEraseBkgnd(CDC* pDC) {
    return FillClient(pDC, COLOR_BTNFACE);
}

void CVARDOTableFormView::OnDestroy() {
    vardo::Guarded("CVARDOTableFormView::OnDestroy", [&] {
        // The table's window is destroyed while the view's still exists, and before the object
        // that owns it is released.
        if (m_pTable != nullptr && ::IsWindow(m_pTable->GetSafeHwnd())) {
            m_pTable->DeleteAllItems();
            m_pTable->DestroyWindow();
        }
        m_pTable.reset();
        m_tabs.RemoveAllItems();
        m_columns.clear();
        // Cleared so that a call arriving later finds null and takes the same way as one without a
        // document.
        m_pApplication = nullptr;
        m_pDocument = nullptr;
        m_pMainView = nullptr;
    });
    // The base class comes last, after the view has given up its own windows and pointers, and it
    // runs even if the clean-up above was cut short.
    CVARDOFormView::OnDestroy();
}
