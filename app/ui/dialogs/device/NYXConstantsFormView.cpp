/*
 * Shows the device's global constants in a grid of ID, name and value, and moves them between
 * grid, device and *.cst files. Activating the page matches its connection with the document's and
 * reads the constants again; edits, imports and resets change only the grid until Save sends it.
 * Reading and importing are framed by StartFill, which stops redrawing and clears old rows, and
 * EndFill, which shows the result. IDs run without gaps from kFirstConstantId, so a row's position
 * and its ID can be derived from each other. m_bHasContent tells whether there are rows to clear
 * or reset.
 */
#include "app/ui/dialogs/device/NYXConstantsFormView.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "afx/CStringArray.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <memory>

namespace {

// The values are the column positions in the grid, used for inserting the columns as well as for
// reading and writing cells.
enum ConstantColumn : long { kConstantIdColumn, kConstantNameColumn, kConstantValueColumn };
// Counted in characters and checked when a name edit ends.
constexpr int kConstantNameLength = 25;
constexpr int kOldFirmwareConstants = 20;
// The first firmware number that gets the full set of constants; lower ones get
// kOldFirmwareConstants.
constexpr long kAllConstantsFirmware = 2514;
// The access right the document has to report before Save is enabled.
constexpr int kFullAccess = 2;
constexpr long kConstantsValuePlaces = 6;
constexpr const char* kConstantsFolderKey = "LastSaveConstantsFileDir";
// The page's buttons in their row, left to right, and the pixels between them, the grid and the
// page's edges.
constexpr int kConstantsButtons[] = {IDC_NYX_CONSTANTS_IMPORT, IDC_NYX_CONSTANTS_EXPORT, IDC_NYX_CONSTANTS_RESET,
                                     IDC_NYX_CONSTANTS_READ, IDC_NYX_CONSTANTS_SAVE};
constexpr int kConstantsMargin = 7;

// The value cell as the single-precision number the grid keeps, widened.
double ConstantValue(const CTroviListXRow& row) {
    CComVariant cell = row.GetCell(kConstantValueColumn);
    // A cell that does not convert to a number, such as an empty one, counts as 0.
    return SUCCEEDED(cell.ChangeType(VT_R4)) ? static_cast<double>(cell.fltVal) : 0.0;
}

int ConstantId(const CTroviListXRow& row) {
    return static_cast<int>(CVARDOComValues::Number(row.GetCell(kConstantIdColumn)));
}

CString FolderOf(const CString& path) {
    // Either kind of slash may come last. "data\set/a.cst" gives "data\set/", with the slash kept,
    // and a bare file name gives an empty folder.
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash >= 0 ? path.Left(slash + 1) : CString();
}

} // namespace

IMPLEMENT_DYNCREATE(NYXConstantsFormView, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(NYXConstantsFormView, CVARDOConfigBasePropPage)
ON_BN_CLICKED(IDC_NYX_CONSTANTS_READ, OnButtonRead)
ON_BN_CLICKED(IDC_NYX_CONSTANTS_SAVE, OnButtonSave)
ON_BN_CLICKED(IDC_NYX_CONSTANTS_RESET, OnButtonRemove)
ON_BN_CLICKED(IDC_NYX_CONSTANTS_IMPORT, OnButtonImport)
ON_BN_CLICKED(IDC_NYX_CONSTANTS_EXPORT, OnButtonExport)
ON_WM_ERASEBKGND()
ON_WM_WINDOWPOSCHANGED()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(NYXConstantsFormView, CVARDOConfigBasePropPage)
ON_EVENT(NYXConstantsFormView, IDC_NYX_CONSTANTS_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

NYXConstantsFormView::NYXConstantsFormView() : CVARDOConfigBasePropPage(IDD_NYX_CONSTANTS_PAGE) {}

// Firmware 2513 gives 20 constants, 2514 gives kMostConstants.
int NYXConstantsFormView::ConstantLimit(long firmware) {
    return firmware < kAllConstantsFirmware ? kOldFirmwareConstants : kMostConstants;
}

void NYXConstantsFormView::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_CONSTANTS_GRID, m_grid);
}

BOOL NYXConstantsFormView::OnInitDialog() {
    CVARDOConfigBasePropPage::OnInitDialog();
    vardo::Guarded("NYXConstantsFormView::OnInitDialog", [&] { InitListCtrl(); });
    return TRUE;
}

// Each activation replaces the rows with what the device holds, so edits that were not saved do
// not outlast a change of page.
BOOL NYXConstantsFormView::OnSetActive() {
    CVARDOConfigBasePropPage::OnSetActive();
    vardo::Guarded("NYXConstantsFormView::OnSetFocus", [&] { ReadVariable(TRUE); });
    return TRUE;
}

// Creates the columns once. While the grid has no window it returns with m_bGridInitialized still
// false, and StartFill or ReadVariable tries again later.
void NYXConstantsFormView::InitListCtrl() {
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    m_grid.SetLocaleID(CVARDOGridColumns::Locale(m_pApp));
    // The returned column interface belongs to the caller and is not needed further, so it is
    // released at once. The ID column is read-only because saving and exporting identify a
    // constant by the ID in its row.
    if (IDispatch* id = m_grid.InsertColumn(vardo::LoadText(IDS_NYX_CONSTANTS_COLUMN_ID), kConstantIdColumn, 50,
                                            DataType_I4, ColumnType_Readonly))
        id->Release();
    if (IDispatch* name = m_grid.InsertColumn(vardo::LoadText(IDS_NYX_CONSTANTS_COLUMN_NAME), kConstantNameColumn,
                                              400, DataType_BStr, 0))
        name->Release();
    CTroviListXColumn value(m_grid.InsertColumn(vardo::LoadText(IDS_NYX_CONSTANTS_COLUMN_VALUE),
                                                kConstantValueColumn, 150, DataType_R4, 0));
    if (value.IsValid())
        value.SetDecimalPlace(kConstantsValuePlaces);
    m_bGridInitialized = true;
}

// Read depends on the connection alone and the file and reset buttons on there being rows. Save
// also needs full access, so without it a user can still view, import and export.
void NYXConstantsFormView::EnableButtons(bool hasRows) {
    const bool full = m_pDoc != nullptr && m_pDoc->GetRightOfAccess() == kFullAccess;
    const auto enable = [&](int id, bool on) {
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(on);
    };
    enable(IDC_NYX_CONSTANTS_READ, m_pConnection != nullptr);
    enable(IDC_NYX_CONSTANTS_IMPORT, hasRows);
    enable(IDC_NYX_CONSTANTS_EXPORT, hasRows);
    enable(IDC_NYX_CONSTANTS_RESET, hasRows);
    enable(IDC_NYX_CONSTANTS_SAVE, hasRows && full);
}

void NYXConstantsFormView::ClearRows() {
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.DeleteAll();
    m_bHasContent = false;
}

void NYXConstantsFormView::AddConstantRow(int id, const CString& name, double value) {
    CTroviListXRow row = CTroviListXRow::AppendTo(m_grid);
    if (!row.IsValid())
        return;
    row.SetValue(kConstantIdColumn, CComVariant(id));
    row.SetValue(kConstantNameColumn, CComVariant(name.GetString()));
    // The column is single precision, so a double is narrowed here and digits beyond a float's
    // precision are lost.
    row.SetValue(kConstantValueColumn, CComVariant(static_cast<float>(value)));
}

// Appends rows from the current count on and derives each ID from its position: with 12 rows and a
// count of 20 it adds IDs 65112 to 65119. This holds only while the existing rows run without gaps
// from the first ID. A count already reached adds nothing.
void NYXConstantsFormView::FillEmptyRowsUpTo(long count) {
    for (long row = m_grid.GetRowCount(); row < count; ++row)
        AddConstantRow(kFirstConstantId + static_cast<int>(row), CString(), 0.0);
}

// Needs a connection; both callers test for one first. A failed query throws.
long NYXConstantsFormView::Firmware() {
    CComVariant firmware;
    com::ThrowIfFailed(m_pConnection->get_FirmVer(&firmware));
    return CVARDOComValues::Number(firmware);
}

// Appends the device's constants to a grid that StartFill has emptied. On the early returns
// m_bHasContent stays false and the grid stays without rows.
void NYXConstantsFormView::FillListCtrlWithValues() {
    CWaitCursor wait;
    if (m_pConnection == nullptr) {
        vardo::LogFailure("NYXConstantsFormView::FillListCtrlWithValues - No Connection established");
        return;
    }
    SAFEARRAY* values = nullptr;
    SAFEARRAY* names = nullptr;
    CComVariant result;
    com::ThrowIfFailed(m_pConnection->GetGlobalVars(&values, &names, &result));
    CComVariant nameList;
    // The variant takes over the names array and destroys it on every way out, exceptions
    // included. The values array has no such owner and is destroyed by hand once it is copied.
    if (names != nullptr) {
        nameList.vt = VT_ARRAY | VT_BSTR;
        nameList.parray = names;
    }
    zuk::CDoubleArray numbers;
    if (values != nullptr) {
        zuk::CVariantUtilities::CDoubleArrayFromSafeArray(numbers, values);
        SafeArrayDestroy(values);
    }
    // Tested only after both arrays have been taken over, so that a refused read releases them
    // too.
    if (!CVARDOComValues::Flag(result)) {
        vardo::LogFailure("NYXConstantsFormView::FillListCtrlWithValues - GetGlobalVars returned error");
        return;
    }
    CStringArray texts;
    zuk::CVariantUtilities::CStringArrayFromVariant(texts, nameList);
    // The names decide how many rows there are, up to kMostConstants; a name without a matching
    // value gets 0.
    for (INT_PTR i = 0; i < texts.GetSize() && i < kMostConstants; ++i)
        AddConstantRow(kFirstConstantId + static_cast<int>(i), texts[i], i < numbers.GetSize() ? numbers[i] : 0.0);
    // Fills the grid up to what the firmware can hold, so that unused constants can be edited as
    // well: 15 names from a device with a limit of 20 give five more empty rows. Rows beyond the
    // limit are not removed.
    FillEmptyRowsUpTo(ConstantLimit(Firmware()));
    EnableButtons(m_grid.GetRowCount() > 0);
    m_grid.SetSelectedRow(0);
    m_grid.SetSelectedRow(-1);
    m_bHasContent = true;
}

void NYXConstantsFormView::OnButtonRead() {
    vardo::Guarded("NYXConstantsFormView::OnButtonRead", [&] {
        CWaitCursor wait;
        StartFill();
        FillListCtrlWithValues();
        EndFill();
    });
}

// Leaves an empty grid with its columns in place and redrawing switched off, which avoids
// repainting for each added row. EndFill has to follow to make the grid visible again.
void NYXConstantsFormView::StartFill() {
    m_grid.SetRedraw(FALSE);
    if (!m_bGridInitialized)
        InitListCtrl();
    if (m_bHasContent)
        ClearRows();
}

void NYXConstantsFormView::EndFill() {
    m_grid.SetRedraw(TRUE);
    m_grid.Invalidate();
    m_grid.UpdateWindow();
}

// The device takes the constants by position, which is the ID less 65100; a row goes to the place
// of the ID it shows.
void NYXConstantsFormView::OnButtonSave() {
    vardo::Guarded("NYXConstantsFormView::OnButtonSave", [&] {
        if (m_pConnection == nullptr) {
            vardo::LogFailure("NYXConstantsFormView::OnButtonSave - No connection established");
            return;
        }
        // Asked from the device again at each save, because an import can have filled the grid
        // with more rows than this firmware takes.
        const int limit = ConstantLimit(Firmware());
        long count = m_grid.GetRowCount();
        if (count > limit) {
            CString message;
            message.Format(vardo::LoadText(IDS_NYX_CONSTANTS_TOO_MANY), limit);
            AfxMessageBox(message, MB_OK);
            // After the message the save goes on with the places that fit: of 26 rows against a
            // limit of 20, IDs 65100 to 65119 are sent and the last six are left out.
            count = limit;
        }
        CWaitCursor wait;
        CStringArray names;
        zuk::CDoubleArray values;
        // Sized in advance because the rows are written by place and not appended; a place that no
        // row claims keeps an empty name.
        names.SetSize(count);
        values.SetSize(count);
        for (long position = 0; position < m_grid.GetRowCount(); ++position) {
            CTroviListXRow row(m_grid.GetRow(position));
            // ID 65107 goes to place 7. An unreadable row gets -1, so the range check below drops
            // it together with the IDs beyond the limit.
            const int place = row.IsValid() ? ConstantId(row) - kFirstConstantId : -1;
            if (place < 0 || place >= count)
                continue;
            names[place] = row.GetValue(kConstantNameColumn);
            values[place] = ConstantValue(row);
        }
        SAFEARRAY* valueArray = nullptr;
        CComVariant nameList;
        zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&valueArray, values);
        zuk::CVariantUtilities::VariantFromCStringArray(nameList, names);
        CComVariant result;
        // The names array is only lent to the call and still belongs to nameList.
        const HRESULT sent = m_pConnection->SetGlobalVars(valueArray, nameList.parray, &result);
        // Destroyed before the result is checked, because ThrowIfFailed would otherwise leave
        // without releasing it.
        if (valueArray != nullptr)
            SafeArrayDestroy(valueArray);
        com::ThrowIfFailed(sent);
        // The call can succeed while the device refuses the values; the flag tells the two apart.
        if (!CVARDOComValues::Flag(result)) {
            vardo::LogFailure("NYXConstantsFormView::OnButtonSave - SetGlobalVars call failed");
            return;
        }
        // Reached only after an accepted save. The connected device object may hold constants from
        // before, so its cache is reset; without a view or device there is nothing to reset.
        IVARDOProgramView::Device device = m_pView != nullptr ? m_pView->GetConnectedTroviBox() : nullptr;
        if (device.get() != nullptr)
            device->ResetConstantsCache();
    });
}

// Keeps the rows and their IDs and clears only names and values. The device keeps its constants
// until Save is pressed.
void NYXConstantsFormView::OnButtonRemove() {
    if (m_grid.GetSafeHwnd() == nullptr || !m_bHasContent)
        return;
    vardo::Guarded("NYXConstantsFormView::OnButtonRemove", [&] {
        for (long position = 0; position < m_grid.GetRowCount(); ++position) {
            CTroviListXRow row(m_grid.GetRow(position));
            if (!row.IsValid())
                continue;
            row.SetValue(kConstantNameColumn, CComVariant(""));
            row.SetValue(kConstantValueColumn, CComVariant(0.0f));
        }
    });
}

// Checks names only. A value that is missing or does not convert to text is left to the grid.
void NYXConstantsFormView::OnItemEditEnd(LONG, LONG column, const VARIANT* value, BOOL* result) {
    if (column != kConstantNameColumn)
        return;
    vardo::Guarded("NYXConstantsFormView::OnItemEditEnd", [&] {
        CComVariant text;
        if (value == nullptr || FAILED(text.ChangeType(VT_BSTR, value)))
            return;
        // Exactly 25 characters still pass; the 26th brings the warning.
        if (SysStringLen(text.bstrVal) <= static_cast<UINT>(kConstantNameLength))
            return;
        *result = TRUE;
        AfxMessageBox(vardo::LoadText(IDS_NYX_CONSTANT_NAME_TOO_LONG), MB_ICONWARNING);
    });
}

// A constant goes to the row of its ID, so that what is shown is what a program reading that ID
// gets; IDs the device does not have are left out and named.
bool NYXConstantsFormView::ImportConstants(const NYXConstantsConfigCollection& constants) {
    // Stays -1 when no ID is usable, which makes the row count below fall back to its minimum.
    int last = -1;
    CString refused;
    for (const auto& [id, constant] : constants) {
        if (id < kFirstConstantId || id >= kFirstConstantId + kMostConstants) {
            CString text;
            // Builds one list for the message: refused IDs 5 and 7, met in that order, give "5,
            // 7".
            text.Format(refused.IsEmpty() ? "%d" : ", %d", id);
            refused += text;
            continue;
        }
        last = std::max(last, id - kFirstConstantId);
    }
    // A highest ID of 65103 makes last 3, and the grid still gets 20 rows. IDs missing from the
    // file keep an empty name and 0.
    FillEmptyRowsUpTo(std::max(last + 1, kOldFirmwareConstants));
    for (const auto& [id, constant] : constants) {
        // The refused IDs come round again in this pass; they get a null row and are skipped by
        // the validity check.
        CTroviListXRow row(id >= kFirstConstantId && id <= kFirstConstantId + last ? m_grid.GetRow(id - kFirstConstantId)
                                                                                   : nullptr);
        if (!row.IsValid())
            continue;
        row.SetValue(kConstantNameColumn, CComVariant(constant->GetName().GetString()));
        row.SetValue(kConstantValueColumn, CComVariant(static_cast<float>(constant->GetValue())));
    }
    if (!refused.IsEmpty()) {
        CString message;
        message.Format(vardo::LoadText(IDS_NYX_CONSTANTS_IDS_REFUSED), refused.GetString());
        AfxMessageBox(message, MB_ICONWARNING);
    }
    return true;
}

// Takes every readable row, including those with an empty name, under the ID it shows. The caller
// owns the returned collection; until the release at the end the unique_ptr frees it if a step
// throws.
NYXConstantsConfigCollection* NYXConstantsFormView::ExportConstants() {
    auto constants = std::make_unique<NYXConstantsConfigCollection>();
    for (long position = 0; position < m_grid.GetRowCount(); ++position) {
        CTroviListXRow row(m_grid.GetRow(position));
        if (!row.IsValid())
            continue;
        auto* constant = new NYXConstantsConfig;
        constant->SetId(ConstantId(row));
        constant->SetName(row.GetValue(kConstantNameColumn));
        constant->SetValue(ConstantValue(row));
        constants->Add(constant->GetId(), constant);
    }
    return constants.release();
}

// Starts in the folder used last, or with an empty folder when there is no application object.
// Both callers take an empty result to mean that no file was chosen.
CString NYXConstantsFormView::ChooseConstantsFile(BOOL open, DWORD flags) {
    const CString folder =
        m_pApp != nullptr ? m_pApp->GetProfileString("Settings", kConstantsFolderKey, "") : CString();
    CString filter;
    filter.Format("%s(*.cst)|*.cst|", vardo::LoadText(IDS_NYX_CONSTANTS_FILTER).GetString());
    return CVARDOFileChooser::Choose(open, "cst", flags, filter, folder, this);
}

// Called only after a file was read or written, so a failed attempt does not change where the next
// file dialog starts.
void NYXConstantsFormView::RememberFolderOf(const CString& path) {
    if (m_pApp != nullptr)
        m_pApp->WriteProfileString("Settings", kConstantsFolderKey, FolderOf(path));
}

// Fills the grid from a file without sending anything to the device. The file is chosen before
// StartFill, so cancelling leaves the present rows alone.
void NYXConstantsFormView::OnButtonImport() {
    vardo::Guarded("NYXConstantsFormView::OnButtonImport", [&] {
        const CString path = ChooseConstantsFile(TRUE, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
        if (path.IsEmpty())
            return;
        CWaitCursor wait;
        StartFill();
        std::unique_ptr<NYXConstantsConfigCollection> constants(NYXConstantsConfigCollection::OpenFromFile(path));
        if (!constants) {
            vardo::LogFailure("NYXConstantsFormView::OnButtonImport - failed to open " + path);
            // StartFill has switched redrawing off, so this way out has to switch it on again too.
            EndFill();
            return;
        }
        ImportConstants(*constants);
        EnableButtons(m_grid.GetRowCount() > 0);
        m_bHasContent = true;
        EndFill();
        RememberFolderOf(path);
    });
}

void NYXConstantsFormView::OnButtonExport() {
    vardo::Guarded("NYXConstantsFormView::OnButtonExport", [&] {
        // The rows are collected before the file dialog opens, so the file gets the grid as it was
        // when the button was pressed.
        std::unique_ptr<NYXConstantsConfigCollection> constants(ExportConstants());
        const CString path = ChooseConstantsFile(FALSE, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
        if (path.IsEmpty())
            return;
        CWaitCursor wait;
        if (!constants->SaveToFile(path)) {
            vardo::LogFailure("NYXConstantsFormView::OnButtonExport - failed to save " + path);
            // Unlike a failed import, which is only logged, a failed save is also shown to the
            // user.
            CVARDOFileFault::TellNotSaved(path, this);
            return;
        }
        RememberFolderOf(path);
    });
}

// Brings the page in line with the document's connection and then reads. With bRead false there is
// nothing to do, because sending is left to the Save button.
BOOL NYXConstantsFormView::ReadVariable(BOOL bRead) {
    if (!bRead)
        return TRUE;
    return vardo::Guarded("NYXConstantsFormView::ReadVariable", FALSE, [&]() -> BOOL {
        // Without a view window the document is not consulted, and the read uses the connection
        // the page already has.
        if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) {
            OnButtonRead();
            return TRUE;
        }
        if (!m_bGridInitialized)
            InitListCtrl();
        if (m_pDoc == nullptr) {
            vardo::LogFailure("NYXConstantsFormView::ReadVariable - Invalid main document");
            return FALSE;
        }
        if (m_pDoc->IsDeviceConnected()) {
            const CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
            if (connection != m_pConnection) {
                // ResetPage drops the rows of the former device and releases m_pConnection, so the
                // new connection can only be assigned afterwards. Enabling the buttons comes last,
                // so that Read sees the new connection while the others wait for rows.
                ResetPage();
                m_pConnection = connection;
                EnableButtons(false);
            }
        } else {
            m_pConnection.Release();
            ClearRows();
            EnableButtons(false);
        }
        // Also runs without a connection: the fill then logs that and returns, which leaves the
        // grid empty.
        OnButtonRead();
        return TRUE;
    });
}

// Forgets rows and connection without contacting the device. The connection is released before the
// buttons are updated, so Read is disabled along with the others.
BOOL NYXConstantsFormView::ResetPage() {
    if (m_grid.GetSafeHwnd() != nullptr && m_bHasContent) {
        m_grid.DeleteAll();
        m_grid.Invalidate();
    }
    m_pConnection.Release();
    EnableButtons(false);
    m_bHasContent = false;
    return TRUE;
}

// The page keeps no record of edits and therefore reports itself as modified at all times.
BOOL NYXConstantsFormView::IsPageModified() {
    return TRUE;
}

BOOL NYXConstantsFormView::OnEraseBkgnd(CDC* pDC) {
    if (pDC == nullptr) {
        vardo::LogFailure("NYXConstantsFormView::OnEraseBkgnd - Invalid dc");
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    // TRUE tells Windows that the background is done, so it does not erase it a second time.
    return TRUE;
}

// The buttons stay in their row at the bottom, the grid takes the rest of the page, never
// narrower than the row of buttons.
void NYXConstantsFormView::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CVARDOConfigBasePropPage::OnWindowPosChanged(lpwndpos);
    vardo::Guarded("NYXConstantsFormView::OnWindowPosChanged", [&] {
        // The handler can run before the grid is attached, and a page being hidden needs no
        // layout.
        if ((lpwndpos->flags & SWP_HIDEWINDOW) != 0 || m_grid.GetSafeHwnd() == nullptr)
            return;
        CRect client;
        GetClientRect(&client);
        int buttonsTop = client.bottom;
        // Starts at the left edge and grows to the right end of the row of buttons, which becomes
        // the least right edge of the grid.
        int rightmost = client.left;
        for (int id : kConstantsButtons) {
            CWnd* button = GetDlgItem(id);
            if (button == nullptr)
                continue;
            CRect place;
            button->GetWindowRect(&place);
            ScreenToClient(&place);
            // In a page 300 pixels high a button of 23 goes to 300 - 7 - 23 = 270. Only the
            // vertical position changes, and the last button found sets the limit for the grid.
            buttonsTop = client.bottom - kConstantsMargin - place.Height();
            button->SetWindowPos(nullptr, place.left, buttonsTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            rightmost = std::max(rightmost, static_cast<int>(place.right));
        }
        CRect grid;
        m_grid.GetWindowRect(&grid);
        ScreenToClient(&grid);
        // If the page ends at 400 and the buttons at 420, the grid extends to 420 and not to 393.
        const int right = std::max(client.right - kConstantsMargin, rightmost);
        // In a very low page the bottom stops at the grid's top, so its height becomes 0 and never
        // negative.
        const int bottom = std::max(buttonsTop - kConstantsMargin, static_cast<int>(grid.top));
        m_grid.SetWindowPos(nullptr, 0, 0, right - grid.left, bottom - grid.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

void NYXConstantsFormView::OnDestroy() {
    SetParent(nullptr);
    CVARDOConfigBasePropPage::OnDestroy();
}
