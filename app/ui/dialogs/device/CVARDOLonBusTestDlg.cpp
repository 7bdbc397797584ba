/*
 * Tests a LON-Bus entry against the connected device and lists the values it returns in a grid.
 * The start button runs Initialize, which builds a COM instruction from the entry's settings, has
 * the connection carry it out and passes the returned collection to FillListCtrlWithValues. The
 * entry's value configurations are used twice, to build the request and to name the rows, and both
 * times they are found by position. The grid's columns are made once in OnInitDialog and must
 * exist before rows are filled. Steps report failure by returning false and logging the reason,
 * while the user sees one common status text.
 */
#include "app/ui/dialogs/device/CVARDOLonBusTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"

#include <array>
#include <cstdlib>

namespace {

constexpr UINT kLonTestNoErrors = 33064;
constexpr UINT kLonTestNoAnswer = 33387;
constexpr UINT kLonTestInput = 33470;
constexpr int kLonTestMaximizedHeight = 100;
// The four columns share the grid's width in twentieths, five each.
constexpr long kLonTestShare = 5;
constexpr long kLonTestShares = 20;
// Where the grid sits in the client area: the right margin is twice the left one.
constexpr int kLonTestLeft = 5;
constexpr int kLonTestTop = 60;
constexpr int kLonTestRight = 10;
constexpr int kLonTestBottom = 40;
constexpr long kLonTestInvalidText = 0;
constexpr long kLonTestInvalidBack = 0x77;
// Index of the value column in kLonTestColumns, counted from zero; this is the cell that gets
// coloured for an invalid value.
constexpr long kLonTestValueColumn = 2;

struct LonTestColumn {
    UINT heading;
    long columnType;
};
// The array index is the column's position in the grid. FillListCtrlWithValues writes its cells by
// these positions, so a change of order here has to be made there too.
constexpr std::array<LonTestColumn, 4> kLonTestColumns = {{
    {kLonTestInput, ColumnType_Readonly | ColumnType_Fixedwidth}, // "Eingang"
    {32967, ColumnType_Readonly | ColumnType_Required},           // "Name"
    {33063, ColumnType_Readonly | ColumnType_Required},           // "Wert"
    {33008, ColumnType_Readonly | ColumnType_Required},           // "Einheit"
}};

// The grid's language of a program language: German 7, English, French and Italian 9.
struct LonTestGridLanguage {
    int language;
    long locale;
};
constexpr LonTestGridLanguage kLonTestGridLanguages[] = {{1, 7}, {0, 9}, {2, 9}, {3, 9}};

// A VT_ERROR variant with DISP_E_PARAMNOTFOUND is COM's way of leaving out an optional argument;
// AddRow is given two of them.
CComVariant LonTestMissing() {
    CComVariant omitted;
    omitted.vt = VT_ERROR;
    omitted.scode = DISP_E_PARAMNOTFOUND;
    return omitted;
}

// The decimal text of a position serves as the key for finding a value configuration, as the row
// ID and as part of the row's label.
CString LonTestNumberText(long number) {
    CString text;
    text.Format("%i", static_cast<int>(number));
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOLonBusTestDlg, CVARDOBusTestDlg)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_LONBUS_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOLonBusTestDlg::CVARDOLonBusTestDlg(CWnd* pParent) : CVARDOBusTestDlg(IDD, pParent) {}

CVARDOLonBusTestDlg::~CVARDOLonBusTestDlg() = default;

void CVARDOLonBusTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_LONBUS_TEST_GRID, m_grid);
    DDX_Control(pDX, IDC_VARDO_LONBUS_TEST_START, m_startButton);
    DDX_Control(pDX, IDC_VARDO_LONBUS_TEST_STATUS, m_statusField);
    DDX_Control(pDX, IDC_VARDO_LONBUS_TEST_TIME, m_readTimeField);
}

BOOL CVARDOLonBusTestDlg::OnInitDialog() {
    static constexpr const char* kWhere = "CVARDOLonBusTestDlg::OnInitDialog";
    return vardo::Guarded(kWhere, FALSE, [&]() -> BOOL {
        // The base class comes first: its data exchange attaches the grid, which InitListCtrl then
        // measures and fills with columns.
        CVARDOBusTestDlg::OnInitDialog();
        if (!InitListCtrl()) {
            LogStep(kWhere, "Failed to initialize trovilist control");
            return FALSE;
        }
        // Setting the locale has a guard of its own, so a grid that rejects it does not keep the
        // dialog from finishing its set-up. The -1 used without an application matches no table
        // entry and leaves the grid's locale alone.
        vardo::Guarded("CVARDOLonBusTestDlg::OnInitDialog - unknown exception caught by TroviListX SetLocaleID", [&] {
            const int language = m_pApp != nullptr ? m_pApp->GetLanguageFromProfile() : -1;
            for (const LonTestGridLanguage& grid : kLonTestGridLanguages)
                if (grid.language == language)
                    m_grid.SetLocaleID(grid.locale);
        });
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_LONBUS_TEST_START, AnchorBottomRight);
        KeepWidthAndPlacement("VARDOLonBusTestDlg");
        return TRUE;
    });
}

bool CVARDOLonBusTestDlg::InitListCtrl() {
    static constexpr const char* kWhere = "CVARDOLonBusTestDlg::InitListCtrl";
    return vardo::Guarded(kWhere, false, [&] {
        CRect rect;
        m_grid.GetWindowRect(&rect);
        // A grid 401 pixels wide gives (401 - 1) * 5 / 20 = 100 for each column. Multiplying
        // before dividing keeps the integer division from cutting the share to zero.
        const long width = (rect.Width() - 1) * kLonTestShare / kLonTestShares;
        for (std::size_t position = 0; position < kLonTestColumns.size(); ++position) {
            const CString heading = vardo::LoadText(kLonTestColumns[position].heading);
            CTroviListXColumn column(m_grid.InsertColumn(heading, static_cast<long>(position), width, DataType_BStr,
                                                         kLonTestColumns[position].columnType));
            // One column that cannot be made fails the whole set-up, since the rows rely on all
            // four positions.
            if (!column.IsValid()) {
                LogStep(kWhere, "Failed to create column: " + heading);
                return false;
            }
        }
        return true;
    });
}

// The grid is laid out by hand, not anchored: it fills the client area less its margins.
bool CVARDOLonBusTestDlg::ResizeListCtrl() {
    return vardo::Guarded("CVARDOLonBusTestDlg::ResizeListCtrl", false, [&] {
        CRect client;
        GetClientRect(&client);
        const CRect place(client.left + kLonTestLeft, client.top + kLonTestTop, client.right - kLonTestRight,
                          client.bottom - kLonTestBottom);
        // A client area 417 wide leaves 417 - 5 - 10 = 402 for the grid, and (402 - 2) * 5 / 20 =
        // 100 for each column.
        const long width = (place.Width() - 2) * kLonTestShare / kLonTestShares;
        // Asks the grid for its column count, so a resize that comes before the columns are
        // inserted just moves the grid.
        for (long position = 0; position < m_grid.GetColumnCount(); ++position) {
            CTroviListXColumn column(m_grid.GetColumn(position));
            if (column.IsValid())
                column.SetWidth(width);
        }
        m_grid.MoveWindow(&place, TRUE);
        return true;
    });
}

void CVARDOLonBusTestDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOBusTestDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOLonBusTestDlg::OnSize", [&] {
        // WM_SIZE can arrive while the dialog is being created, before the grid is attached, hence
        // the window check. A minimized or empty client area would give a rectangle with negative
        // extents.
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && ::IsWindow(m_grid.m_hWnd))
            ResizeListCtrl();
    });
}

void CVARDOLonBusTestDlg::OnDestroy() {
    // Anchors are released while the child windows still exist, before the base class handles the
    // message.
    vardo::Guarded("CVARDOLonBusTestDlg::OnDestroy", [&] { RemoveAllAnchors(); });
    CVARDOBusTestDlg::OnDestroy();
}

// The read time is taken before the request and shown whether or not the test succeeds. Initialize
// sets the success text itself; any failure, be it a missing connection or a grid error, ends in
// the same no-answer text, and the log tells them apart.
void CVARDOLonBusTestDlg::OnButtonStart() {
    vardo::Guarded("CVARDOLonBusTestDlg::OnButtonStart", [&] {
        TakeReadTime();
        if (!Initialize())
            m_statusField.SetWindowText(vardo::LoadText(kLonTestNoAnswer));
        m_readTimeField.SetWindowText(m_strReadTime);
    });
}

// Logs the reason and returns false, so a caller can end with it in one statement. It also
// disables the start button, and nothing in this class enables it again. Failures that do not pass
// through here, such as a missing value configuration or an exception, leave the button usable.
bool CVARDOLonBusTestDlg::StopReading(const char* where, const char* text) {
    m_startButton.EnableWindow(FALSE);
    LogStep(where, text);
    return false;
}

// Null both without an entry and when the entry holds another kind of instruction.
CVARDOLONBusInstruction* CVARDOLonBusTestDlg::LonInstruction() const {
    return m_pEntry != nullptr ? dynamic_cast<CVARDOLONBusInstruction*>(m_pEntry->GetInstruction()) : nullptr;
}

// Finds the configuration by the text of its position, not by an array index. Callers give up on
// null; the log entry is written here, under the name of the calling method.
CVARDOLONBusValueConfig* CVARDOLonBusTestDlg::ValueAt(const CVARDOLONBusInstruction& instruction, long position,
                                                      const char* where) {
    CVARDOLONBusValueConfig* value = instruction.GetValueConfigFromPosition(LonTestNumberText(position));
    if (value == nullptr)
        LogStep(where, "Failed to get LON-Bus value config entry from position: " + LonTestNumberText(position));
    return value;
}

// The checks run from the connection to the instruction, so nothing is sent until every part is
// present. The status is cleared first, so an earlier result does not stand while the new test
// runs.
bool CVARDOLonBusTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOLonBusTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        m_statusField.SetWindowText("");
        if (m_pView == nullptr || !m_pView->IsDeviceConnected())
            return StopReading(kWhere, "Invalid connection");
        CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!connection)
            return StopReading(kWhere, "Failed to get connection");
        // The instruction object is an empty COM object at this point; it is filled below and
        // takes effect when it is handed to TestLONInstruction.
        CComPtr<ILONInstruction> server;
        if (FAILED(server.CoCreateInstance(CLSID_LONInstruction, nullptr, CLSCTX_SERVER)) || !server)
            return StopReading(kWhere, "Failed to create LON-Bus instruction interface");
        CVARDOLONBusInstruction* instruction = LonInstruction();
        if (instruction == nullptr)
            return StopReading(kWhere, "Failed to get LON-Bus instruction");
        // An entry without a neuron ID leaves the property untouched instead of writing an empty
        // text to it.
        if (!instruction->GetNeuronId().IsEmpty())
            com::ThrowIfFailed(server->put_NeuronID(CComBSTR(instruction->GetNeuronId())));
        const long count = instruction->GetValueConfigCount();
        com::ThrowIfFailed(server->put_ValueCount(CComVariant(static_cast<INT>(count))));
        // m_pDoc cannot be null here: without a document there would be no connection and the
        // method would have returned.
        CComPtr<IVardo> vardo = m_pDoc->getVardo();
        for (long position = 0; position < count; ++position) {
            CVARDOLONBusValueConfig* value = ValueAt(*instruction, position, kWhere);
            if (value == nullptr)
                return false;
            // The index is stored as decimal text; text that does not start with a number gives 0.
            const BYTE index = static_cast<BYTE>(std::strtol(value->GetIndex(), nullptr, 10));
            CComVariant snvt;
            if (vardo)
                com::ThrowIfFailed(vardo->get_GetSNVTcode(CComBSTR(value->GetSnvtType()), &snvt));
            CComVariant code;
            // Type code 0 stands in when there is no IVardo object or the code does not fit a
            // byte.
            const BYTE snvtCode = SUCCEEDED(code.ChangeType(VT_UI1, &snvt)) ? code.bVal : 0;
            CComVariant put;
            server->PutValue(CComVariant(static_cast<INT>(position)), CComVariant(index), CComVariant(snvtCode),
                             CComVariant(static_cast<BYTE>(0)), CComBSTR(value->GetName()), &put);
        }
        CComPtr<ILONDataCollection> collection;
        com::ThrowIfFailed(connection->TestLONInstruction(server, &collection));
        // The call can succeed and still deliver no collection; that counts as a failed read.
        if (!collection)
            return StopReading(kWhere, "Failed to read LON-Bus data collection from device");
        if (!FillListCtrlWithValues(collection))
            return StopReading(kWhere, "Failed to fill list control with LON-Bus data collection");
        m_statusField.SetWindowText(vardo::LoadText(kLonTestNoErrors));
        return true;
    });
}

// Rebuilds the rows from the collection. Rows added before a failure stay in the grid. A null
// collection is accepted here and leaves the grid empty, though Initialize already turns it away.
bool CVARDOLonBusTestDlg::FillListCtrlWithValues(ILONDataCollection* collection) {
    static constexpr const char* kWhere = "CVARDOLonBusTestDlg::FillListCtrlWithValues";
    return vardo::Guarded(kWhere, false, [&] {
        m_grid.DeleteAll();
        CVARDOLONBusInstruction* instruction = LonInstruction();
        if (instruction == nullptr) {
            LogStep(kWhere, "Failed to get LON-Bus instruction");
            return false;
        }
        if (collection == nullptr)
            return true;
        CComVariant count;
        com::ThrowIfFailed(collection->get_DataCount(&count));
        CComVariant countNumber;
        // A count that does not convert is taken as 0, which gives an empty grid and still counts
        // as success.
        const long values = SUCCEEDED(countNumber.ChangeType(VT_I4, &count)) ? countNumber.lVal : 0;
        CComPtr<IVardo> vardo = m_pDoc != nullptr ? m_pDoc->getVardo() : nullptr;
        const CString input = vardo::LoadText(kLonTestInput);
        for (long i = 0; i < values; ++i) {
            // The loop follows the device's count, not the entry's. If the device returns five
            // values and the entry configures four, position 4 finds no configuration and the fill
            // fails after four rows.
            CVARDOLONBusValueConfig* config = ValueAt(*instruction, i, kWhere);
            if (config == nullptr)
                return false;
            CComVariant value, unit, valid;
            com::ThrowIfFailed(collection->ValueAt(CComVariant(static_cast<INT>(i)), &value, &unit, &valid));
            CTroviListXRow row(m_grid.AddRow(LonTestMissing(), LonTestMissing()));
            if (!row.IsValid()) {
                LogStep(kWhere, "Failed to create item");
                return false;
            }
            CComVariant number, unitCode, validFlag;
            // A value that is not numeric shows as "0.000000".
            const double shown = SUCCEEDED(number.ChangeType(VT_R8, &value)) ? number.dblVal : 0.0;
            // Stays empty, and so does the unit cell, when the unit code does not convert to a
            // byte or no IVardo object is there to look it up.
            CComBSTR unitText;
            if (vardo && SUCCEEDED(unitCode.ChangeType(VT_UI1, &unit)))
                com::ThrowIfFailed(vardo->GetSNVTUnit(unitCode, &unitText));
            CString label, valueText;
            // Positions are shown as they are counted, so the first row carries number 0.
            label.Format("%s %s", input.GetString(), LonTestNumberText(i).GetString());
            valueText.Format("%.6f", shown);
            row.SetRowId(LonTestNumberText(i));
            row.SetValue(0, CComVariant(label.GetString()));
            row.SetValue(1, CComVariant(config->GetName().GetString()));
            row.SetValue(kLonTestValueColumn, CComVariant(valueText.GetString()));
            row.SetValue(3, CComVariant(com::Cp1252FromBstr(unitText).c_str()));
            // A validity flag that cannot be read counts as invalid. The value is still shown;
            // just its cell changes colour.
            if (!SUCCEEDED(validFlag.ChangeType(VT_BOOL, &valid)) || validFlag.boolVal == VARIANT_FALSE) {
                row.SetTextColor(kLonTestValueColumn, kLonTestInvalidText);
                row.SetBkColor(kLonTestValueColumn, kLonTestInvalidBack);
            }
        }
        return true;
    });
}
