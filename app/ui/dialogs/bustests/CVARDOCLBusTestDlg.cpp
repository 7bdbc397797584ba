/*
 * Reads an electricity meter once through the connected device and lists what it sent in a grid.
 * Opening the dialog fixes the grid's columns, with or without the time, from the entry's
 * instruction. A click on Start fills a server instruction object from the entry, hands it to the
 * connection and, on result code 1, takes the values back out of that same object. Filling goes by
 * the column count made at opening, so the column table, the row lists and the order of the cells
 * must change together.
 */
#include "app/ui/dialogs/bustests/CVARDOCLBusTestDlg.h"

#include "afx/CTimeSpan.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/OBISDecoder.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

constexpr short kCLBusTestSuccess = 1;
constexpr int kCLBusTestGerman = 1;
constexpr LCID kCLBusTestLocale = 1031;
constexpr long kCLBusTestLookBack = 72000; // 20 hours
// FLAGS bit 0 (load profile P.01) or bit 6 asks for time-stamped values.
constexpr int kCLBusTestTimeFlags = 0x41;
constexpr long kCLBusTestLastColumnMargin = 6;
constexpr int kCLBusTestMaximizedHeight = 100;
constexpr std::size_t kCLBusTestTimeRow = 5;

// The share is a weight against the sum of the shares shown; the minimum and maximum limit the
// width afterwards, and LONG_MAX leaves it open upwards.
struct CLBusTestColumn {
    UINT heading;
    long dataType;
    int share;
    long minimum;
    long maximum;
};
// The order is that in which FillListCtrlWithValues writes its cells. The shares add up to 1030,
// or to 830 without the time.
constexpr std::array<CLBusTestColumn, 7> kCLBusTestColumns = {{
    {IDS_VARDO_NUMBER, DataType_I4, 40, 40, 60},
    {IDS_VARDO_COLUMN_NAME, DataType_BStr, 100, 100, 133},
    {IDS_VARDO_RAW_VALUE, DataType_BStr, 120, 120, 173},
    {IDS_VARDO_COLUMN_VALUE, DataType_BStr, 120, 120, 173},
    {IDS_VARDO_COLUMN_UNIT, DataType_BStr, 50, 50, 80},
    {IDS_VARDO_COLUMN_TIME, DataType_BStr, 200, 200, LONG_MAX},
    {IDS_VARDO_COLUMN_DESCRIPTION, DataType_BStr, 400, 400, LONG_MAX},
}};

// The meter's result codes with their texts; 78 and 80 share a wording, and text 47 is the
// unknown error between the two runs.
struct CLBusMeterError {
    short code;
    UINT text;
};
// The distance between code and text changes after 77: 77 gives 46 but 78 gives 48, so no fixed
// offset can replace the table.
constexpr CLBusMeterError kCLBusMeterErrors[] = {
    {50, 19}, {51, 20}, {52, 21}, {53, 22}, {54, 23}, {55, 24}, {56, 25}, {57, 26}, {58, 27},
    {59, 28}, {60, 29}, {61, 30}, {62, 31}, {63, 32}, {64, 33}, {65, 34}, {66, 35}, {67, 36},
    {68, 37}, {69, 38}, {70, 39}, {71, 40}, {72, 41}, {73, 42}, {74, 43}, {75, 44}, {76, 45},
    {77, 46}, {78, 48}, {79, 49}, {80, 50}, {81, 51}, {82, 52}, {83, 53}, {84, 54},
};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCLBusTestDlg, CVARDOBusTestDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_CLBUS_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOCLBusTestDlg::CVARDOCLBusTestDlg(CWnd* pParent)
    : CVARDOBusTestDlg(IDD, pParent, "CVARDOCLBusTestDlg", "VARDOCLBusTestDlg") {}

// The zeros in the format cut the minutes and seconds off: at 14:35 the lookback lands on 18:35 of
// the day before, and the text names 18:00.
CString CVARDOCLBusTestDlg::ReadStartDate(const CTime& now) {
    return (now - CTimeSpan(kCLBusTestLookBack)).Format("%y%m%d%H0000");
}

CString CVARDOCLBusTestDlg::GetErrorText(short code) {
    for (const CLBusMeterError& error : kCLBusMeterErrors)
        if (error.code == code)
            return vardo::LoadText(error.text);
    return vardo::LoadText(IDS_VARDO_METER_READ_UNKNOWN_ERROR);
}

int CVARDOCLBusTestDlg::GetDecimalPlaces(const CString& text) {
    const int point = text.Find('.');
    if (point < 0 || point == text.GetLength() - 1)
        return 0;
    // Counting stops at the first character that is no digit, so "0123.45*kWh" gives 2. The cast
    // is needed because isdigit is undefined for a negative char.
    int places = 0;
    while (point + 1 + places < text.GetLength() && std::isdigit(static_cast<unsigned char>(text[point + 1 + places])))
        ++places;
    return places;
}

// The exchange gives m_grid its window; the IsWindow tests in OnInitDialog and SizeList keep the
// column code from running before that.
void CVARDOCLBusTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CLBUS_TEST_TIME, m_readTimeField);
    DDX_Control(pDX, IDC_VARDO_CLBUS_TEST_STATUS, m_statusField);
    DDX_Control(pDX, IDC_VARDO_CLBUS_TEST_START, m_startButton);
    DDX_Control(pDX, IDC_VARDO_CLBUS_TEST_GRID, m_grid);
}

BOOL CVARDOCLBusTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCLBusTestDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBusTestDlg::OnInitDialog();
        if (::IsWindow(m_grid.m_hWnd)) {
            InitListCtrl();
            AddAnchor(IDC_VARDO_CLBUS_TEST_GRID, AnchorTopLeft, AnchorBottomRight);
        }
        AddAnchor(IDC_VARDO_CLBUS_TEST_STATUS, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CLBUS_TEST_START, AnchorBottomRight);
        // Unlike the other bus tests the grid may grow to the whole desktop in both directions.
        CRect desktop;
        CWnd::GetDesktopWindow()->GetClientRect(&desktop);
        SetMaxTrackSize(desktop.Size());
        // The rectangle is used twice, so the track size must be taken from it before the bottom
        // is overwritten for the maximized state.
        desktop.bottom = kCLBusTestMaximizedHeight;
        SetMaximizedRect(desktop);
        EnableSaveRestore(m_section, FALSE);
        return TRUE;
    });
}

// FLAGS is decimal text: "64" sets bit 6 and "3" sets bit 0, so both ask for the time, while "2"
// does not. Text without a leading number counts as 0, and a missing instruction gives no time
// column either.
bool CVARDOCLBusTestDlg::IsTimeColumnNeeded() const {
    const auto* instruction = InstructionAs<CVARDOCLBusInstruction>();
    return instruction != nullptr && (std::atoi(instruction->GetFlags()) & kCLBusTestTimeFlags) != 0;
}

void CVARDOCLBusTestDlg::InitListCtrl() {
    // These are indexes into kCLBusTestColumns, while the grid counts positions. Without the time
    // the list is 0 to 4 and 6, so the description moves up to position 5.
    std::vector<int> rows = {0, 1, 2, 3, 4, 5, 6};
    if (!IsTimeColumnNeeded())
        rows.erase(rows.begin() + kCLBusTestTimeRow);
    const std::vector<long> widths = ColumnWidths(rows);
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const CLBusTestColumn& column = kCLBusTestColumns[static_cast<std::size_t>(rows[position])];
        CTroviListXColumn(m_grid.InsertColumn(vardo::LoadText(column.heading), static_cast<long>(position),
                                              widths[position], column.dataType, ColumnType_Readonly));
    }
}

// After a resize the table row is the column's position: with six columns the last one sizes
// as "Zeit" would.
void CVARDOCLBusTestDlg::ResizeListCtrl() {
    // The limit keeps the row numbers within kCLBusTestColumns, which ColumnWidths indexes
    // unchecked.
    const long count = std::min<long>(m_grid.GetColumnCount(), static_cast<long>(kCLBusTestColumns.size()));
    std::vector<int> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(row);
    const std::vector<long> widths = ColumnWidths(rows);
    for (long position = 0; position < count; ++position) {
        CTroviListXColumn column(m_grid.GetColumn(position));
        if (column.IsValid())
            column.SetWidth(widths[static_cast<std::size_t>(position)]);
    }
}

// With all seven columns in a client width of 2060, the number's share comes to 80 and is cut to
// 60. The next five become 133, 173, 173, 80 and 400, and the last takes 2060 - 1019 - 6 = 1035.
std::vector<long> CVARDOCLBusTestDlg::ColumnWidths(const std::vector<int>& rows) {
    CRect client;
    m_grid.GetClientRect(&client);
    const long width = client.Width();
    float shares = 0.0f;
    for (const int row : rows)
        shares += static_cast<float>(kCLBusTestColumns[static_cast<std::size_t>(row)].share);
    std::vector<long> widths;
    long given = 0;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const CLBusTestColumn& column = kCLBusTestColumns[static_cast<std::size_t>(rows[position])];
        // The sum holds the widths after limiting, so what the maximums cut off goes to the last
        // column.
        long columnWidth = position + 1 < rows.size()
                               ? static_cast<long>(static_cast<float>(width * column.share) / shares)
                               : width - given - kCLBusTestLastColumnMargin;
        // In a narrow grid the minimums win, even over a negative remainder for the last column,
        // so the columns together can be wider than the client area.
        if (column.minimum > columnWidth)
            columnWidth = column.minimum;
        else if (column.maximum < columnWidth)
            columnWidth = column.maximum;
        widths.push_back(columnWidth);
        given += columnWidth;
    }
    return widths;
}

void CVARDOCLBusTestDlg::OnSize(UINT nType, int cx, int cy) {
    SizeList("CVARDOCLBusTestDlg::OnSize", m_grid, nType, cx, cy, [&] { ResizeListCtrl(); });
}

// The time is shown before the read, which may take the meter a while.
void CVARDOCLBusTestDlg::OnButtonStart() {
    vardo::Guarded("CVARDOCLBusTestDlg::OnButtonStart", [&] {
        TakeReadTime();
        m_readTimeField.SetWindowText(m_strReadTime);
        // The old values go before the read, so that a failed one leaves an empty grid and not the
        // values of an earlier read.
        EmptyGrid();
        short code = 0;
        CString status = vardo::LoadText(IDS_VARDO_NO_ERRORS);
        if (!Initialize(code)) {
            status = vardo::LoadText(IDS_VARDO_ERROR);
            // Code 0 means that no usable result code came back, for instance without a
            // connection, and the bare error text stands. Code 52 adds "(52) : " and text 21.
            if (code != 0)
                status.Format("%s(%hd) : %s", vardo::LoadText(IDS_VARDO_ERROR).GetString(), code,
                              GetErrorText(code).GetString());
        }
        m_statusField.SetWindowText(status);
    });
}

// The load-profile start is the entry's own CLLASTDATE: the test moves it as a read by the
// device would, and the server object takes it with the rest of the instruction.
bool CVARDOCLBusTestDlg::Initialize(short& code) {
    static constexpr const char* kWhere = "CVARDOCLBusTestDlg::Initialize";
    // Cleared ahead of the guard, so that a failure before the read has a result shows no code in
    // the status.
    code = 0;
    return vardo::Guarded(kWhere, false, [&] {
        m_statusField.SetWindowText("");
        CComPtr<IVardoConnection> connection = TakeConnection(kWhere);
        if (!connection)
            return false;
        CComPtr<ICLBusInstruction> server = CreateInstruction<ICLBusInstruction>(
            CLSID_CLBusInstruction, kWhere, "Failed to create CLBus instruction interface");
        if (!server)
            return false;
        auto* instruction = InstructionAs<CVARDOCLBusInstruction>();
        if (instruction != nullptr)
            instruction->SetClLastDate(ReadStartDate(CTime::GetCurrentTime()));
        // An instruction found here also proves that m_pEntry is set, which the address below
        // relies on.
        if (instruction == nullptr || !instruction->UpdateInterface(server, TRUE)) {
            LogStep(kWhere, "Failed to put CLBus data");
            return false;
        }
        const CComVariant address(static_cast<INT>(std::atol(m_pEntry->GetAddress())));
        CComVariant firmware;
        com::ThrowIfFailed(connection->get_FirmVer(&firmware));
        com::ThrowIfFailed(server->put_m_lFirmware(firmware));
        CComVariant result;
        com::ThrowIfFailed(connection->ReadCLBus(server, address, &result));
        CComVariant number;
        // A result that cannot become a 16-bit number, such as 40000, gives 0 and so counts as a
        // failure without a code.
        code = SUCCEEDED(number.ChangeType(VT_I2, &result)) ? number.iVal : 0;
        if (code == kCLBusTestSuccess)
            FillListCtrlWithValues(server, connection);
        return code == kCLBusTestSuccess;
    });
}

void CVARDOCLBusTestDlg::FillListCtrlWithValues(ICLBusInstruction* server, IVardoConnection* connection) {
    static constexpr const char* kWhere = "CVARDOCLBusTestDlg::FillListCtrlWithValues";
    vardo::Guarded(kWhere, [&] {
        if (server == nullptr) {
            LogStep(kWhere, "pICLBusConfig == NULL");
            return;
        }
        if (connection == nullptr) {
            LogStep(kWhere, "pVardoConnection == NULL");
            return;
        }
        EmptyGrid();
        CComVariant count;
        com::ThrowIfFailed(server->get_LogDataCnt(&count));
        const long values = CVARDOComValues::Number(count);
        // The columns made at opening decide, not the entry's flags, so the cells match the grid
        // as it stands.
        const bool withTime = m_grid.GetColumnCount() == static_cast<long>(kCLBusTestColumns.size());
        const CString language = GetDescriptionLanguage();
        for (long i = 0; i < values; ++i) {
            // Declared inside the loop, so that each call fills empty variants and no content of
            // the previous value is carried over or leaked.
            CComVariant obis, raw, reg, value, unit, time;
            com::ThrowIfFailed(
                server->GetLogDataEx(CComVariant(static_cast<INT>(i)), &obis, &raw, &reg, &value, &unit, &time));
            const CString rawText = CVARDOComValues::Text(raw);
            CString valueText;
            if (value.vt == VT_R8) {
                // The raw text sets the precision, so the value keeps the meter's trailing zeros:
                // raw "0123.450" gives "%0.3f" and shows 123.450. Without decimals one is still
                // shown, 17 as 17.0.
                const int places = GetDecimalPlaces(rawText);
                CString format;
                format.Format("%%0.%df", places != 0 ? places : 1);
                valueText.Format(format, value.dblVal);
            } else if (value.vt == VT_I4) {
                valueText.Format("%0.2f", static_cast<double>(value.lVal));
            } else if (value.vt == VT_BSTR) {
                valueText = CVARDOComValues::Text(value);
            }
            const double stamp = CVARDOComValues::Date(time);
            const CString regText = CVARDOComValues::Text(reg);
            CTroviListXRow row = CTroviListXRow::AppendTo(m_grid);
            if (!row.IsValid())
                continue;
            // The counter moves past the time only when that column exists, so the description
            // lands in column 5 or 6. The first cell is i + 1, so a row that could not be added
            // leaves a gap in the numbers.
            long column = 0;
            row.SetValue(column++, CComVariant(static_cast<INT>(i + 1)));
            row.SetValue(column++, CComVariant(regText.GetString()));
            row.SetValue(column++, CComVariant(rawText.GetString()));
            row.SetValue(column++, CComVariant(valueText.GetString()));
            row.SetValue(column++, CComVariant(CVARDOComValues::Text(unit).GetString()));
            if (withTime)
                row.SetValue(column++, CComVariant(zuk::CDateTime(stamp).Format(kCLBusTestLocale, 0).GetString()));
            row.SetValue(column, CComVariant(OBISDecoder::Decode(regText, language).GetString()));
        }
    });
}

// Profile language 1 gives German; another number or a missing application gives English.
CString CVARDOCLBusTestDlg::GetDescriptionLanguage() const {
    return m_pApp != nullptr && m_pApp->GetLanguageFromProfile() == kCLBusTestGerman ? "DE" : "EN";
}

void CVARDOCLBusTestDlg::EmptyGrid() {
    m_grid.DeleteAll();
    m_grid.Invalidate();
}
