// The CL-Bus read-out test against the simulated device through the real server: an EN 62056-21
// data set (67) decoded into the grid, the columns a load profile adds, the meter's error codes,
// a read without a device, and the load-profile start that each read writes into the entry's
// CLLASTDATE and sends to the device.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afx/CTime.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/bustests/CVARDOCLBusTestDlg.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clbustestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kReadCLBus = 67;
// The record after the two bytes of the bus address: address, password, OBIS flags, FLAGS and
// port come before the date.
constexpr std::size_t kDateOffset = 2 + 33 + 9 + 4 + 1 + 1;
constexpr const char* kSavedDate = "240101000000";

// One data set as the meter sends it: start byte, text, ETX and the block check.
sim::Bytes DataSet(const std::string& text) {
    unsigned char check = 0x03;
    for (const char c : text)
        check ^= static_cast<unsigned char>(c);
    sim::Bytes bytes = {0x02};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0x03);
    bytes.push_back(check);
    return bytes;
}

CVARDOCLBusInstruction* Meter(const char* flags) {
    auto* meter = new CVARDOCLBusInstruction;
    meter->SetClAdr("12345678");
    meter->SetFlags(flags);
    meter->SetClLastDate(kSavedDate);
    return meter;
}

class CLBusTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void Run(CVARDOCLBusInstruction* meter, const std::function<void(HWND, CVARDOCLBusTestDlg&)>& drive) {
        CVARDOWorkTableEntry entry(11);
        entry.SetInstruction(meter);
        entry.SetAddress("3");
        CVARDOCLBusTestDlg dialog(nullptr);
        dialog.m_pEntry = &entry;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND shown) {
            drive(shown, dialog);
            Press(shown, IDCANCEL);
        });
        dialog.DoModal();
        savedDate = meter->GetClLastDate();
    }
    void AnswerDataSet(const std::string& text) {
        device.WithState([&](sim::DeviceState& state) { state.records[kReadCLBus] = DataSet(text); });
    }
    static std::vector<std::string> Headings(CTroviListX& grid) {
        std::vector<std::string> headings;
        for (long position = 0; position < grid.GetColumnCount(); ++position) {
            CComPtr<IDispatch> column;
            column.Attach(grid.GetColumn(position));
            headings.push_back(Cell(CTroviListXRow::GetPlain(column, DISPID_TROVICOLUMN_HEADERTEXT)));
        }
        return headings;
    }
    static long Width(CTroviListX& grid, long position) {
        CComPtr<IDispatch> column;
        column.Attach(grid.GetColumn(position));
        CComVariant width = CTroviListXRow::GetPlain(column, DISPID_TROVICOLUMN_WIDTH);
        return SUCCEEDED(width.ChangeType(VT_I4)) ? width.lVal : -1;
    }
    static std::string Cell(const CComVariant& value) {
        CComVariant text;
        return SUCCEEDED(text.ChangeType(VT_BSTR, &value)) ? std::string(CString(text.bstrVal).GetString()) : "";
    }
    static std::string Cell(CTroviListX& grid, long row, long column) {
        return CTroviListXRow(grid.GetRow(row)).GetValue(column).GetString();
    }
    CString savedDate;
};

TEST(CLBusTestDlgDates, TheReadStartsTwentyHoursBackOnTheFullHour) {
    const struct {
        CTime now;
        const char* start;
    } cases[] = {
        {CTime(2024, 3, 12, 14, 35, 0), "240311180000"},
        {CTime(2024, 1, 1, 19, 59, 59), "231231230000"},
        {CTime(2024, 3, 1, 20, 0, 0), "240301000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CVARDOCLBusTestDlg::ReadStartDate(c.now).GetString()), c.start) << c.start;
}

TEST(CLBusTestDlgTexts, DecimalPlacesAndMeterErrors) {
    const struct {
        const char* raw;
        int places;
    } places[] = {{"000123.450", 3}, {"1234", 0}, {"12.", 0}, {".5", 1}, {"1.2a3", 1}, {"", 0}};
    for (const auto& p : places)
        EXPECT_EQ(CVARDOCLBusTestDlg::GetDecimalPlaces(p.raw), p.places) << p.raw;
    const struct {
        short code;
        UINT text;
    } errors[] = {{50, 19}, {77, 46}, {78, 48}, {80, 50}, {84, 54}, {49, 47}, {85, 47}, {0, 47}};
    for (const auto& e : errors)
        EXPECT_EQ(CVARDOCLBusTestDlg::GetErrorText(e.code), vardo::LoadText(e.text)) << e.code;
    EXPECT_FALSE(vardo::LoadText(54).IsEmpty());
}

// FLAGS bit 0 or bit 6 asks for the time column before "Beschreibung"; the initial widths keep
// their minimums, so that the grid scrolls sideways in the template's size. Once the dialog is
// sized, a column takes the minimum of its position (with six the last one sizes as "Zeit").
TEST_F(CLBusTestDlgTest, LoadProfileFlagsAddTheTimeColumn) {
    const std::vector<std::string> six = {"Nr.", "Name", "Rohwert", "Wert", "Einheit", "Beschreibung"};
    std::vector<std::string> seven = six;
    seven.insert(seven.begin() + 5, "Zeit");
    const long minimums[] = {40, 100, 120, 120, 50, 200, 400};
    const struct {
        const char* flags;
        std::vector<std::string> headings;
    } cases[] = {{"1", seven}, {"64", seven}, {"6", six}, {"0", six}};
    for (const auto& c : cases) {
        Run(Meter(c.flags), [&](HWND, CVARDOCLBusTestDlg& dialog) {
            EXPECT_EQ(Headings(dialog.GetGrid()), c.headings) << c.flags;
            for (std::size_t position = 0; position < c.headings.size(); ++position) {
                EXPECT_GE(Width(dialog.GetGrid(), static_cast<long>(position)), minimums[position])
                    << c.flags << " " << position;
            }
        });
    }
}

TEST_F(CLBusTestDlgTest, StartListsTheDataSetAndWritesTheStartIntoTheEntry) {
    ConnectAt(2510);
    AnswerDataSet("1.8.0(000123.450*kWh)\r\n2.8.0(001234*kWh)\r\n");
    std::vector<std::string> expectedStarts;
    Run(Meter("1"), [&](HWND shown, CVARDOCLBusTestDlg& dialog) {
        for (int start = 0; start < 2; ++start) {
            expectedStarts.push_back(CVARDOCLBusTestDlg::ReadStartDate(CTime::GetCurrentTime()).GetString());
            Press(shown, IDC_VARDO_CLBUS_TEST_START);
            expectedStarts.push_back(CVARDOCLBusTestDlg::ReadStartDate(CTime::GetCurrentTime()).GetString());
        }
        EXPECT_EQ(Text(shown, IDC_VARDO_CLBUS_TEST_STATUS), "Keine Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_CLBUS_TEST_TIME).IsEmpty());
        CTroviListX& grid = dialog.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 2);
        EXPECT_EQ(Cell(grid, 0, 0), "1");
        EXPECT_EQ(Cell(grid, 0, 1), "1.8.0");
        EXPECT_EQ(Cell(grid, 0, 2), "000123.450");
        EXPECT_EQ(Cell(grid, 0, 3), "123.450") << "as many decimals as the raw value";
        EXPECT_EQ(Cell(grid, 0, 4), "kWh");
        EXPECT_EQ(Cell(grid, 1, 0), "2");
        EXPECT_EQ(Cell(grid, 1, 3), "1234.0") << "one decimal for a raw value without a point";
        afxwin::testing::SaveScreenshot(shown, "CVARDOCLBusTestDlg");
    });
    EXPECT_TRUE(savedDate == expectedStarts[2] || savedDate == expectedStarts.back())
        << "the last read's start stays in the entry: " << savedDate;
    const std::vector<sim::Bytes> received = Received(kReadCLBus);
    ASSERT_EQ(received.size(), 2u);
    for (const sim::Bytes& sent : received) {
        ASSERT_EQ(sent.size(), 2u + 76u) << "the long record after firmware 2507";
        EXPECT_EQ(sent[0] | sent[1] << 8, 3) << "the entry's bus address";
        const std::string date(sent.begin() + kDateOffset, sent.begin() + kDateOffset + 12);
        EXPECT_TRUE(date == expectedStarts[0] || date == expectedStarts.back()) << date;
        EXPECT_EQ(std::string(sent.begin() + 2, sent.begin() + 10), "12345678");
    }
}

TEST_F(CLBusTestDlgTest, MeterErrorsShowTheirCodeAndText) {
    ConnectAt(2024);
    const struct {
        std::int16_t code;
        UINT text;
    } cases[] = {{83, 53}, {57, 26}, {85, 47}};
    for (const auto& c : cases) {
        AnswerCode(kReadCLBus, c.code);
        Run(Meter("0"), [&](HWND shown, CVARDOCLBusTestDlg& dialog) {
            Press(shown, IDC_VARDO_CLBUS_TEST_START);
            CString expected;
            expected.Format("Fehler(%d) : %s", c.code, vardo::LoadText(c.text).GetString());
            EXPECT_EQ(Text(shown, IDC_VARDO_CLBUS_TEST_STATUS), expected);
            EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
        });
    }
}

TEST_F(CLBusTestDlgTest, WithoutADeviceStartShowsFehlerAndSendsNothing) {
    testsupport::LogCapture log;
    Run(Meter("0"), [&](HWND shown, CVARDOCLBusTestDlg&) {
        Press(shown, IDC_VARDO_CLBUS_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_CLBUS_TEST_STATUS), "Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_CLBUS_TEST_TIME).IsEmpty());
    });
    EXPECT_TRUE(log.Logged("CVARDOCLBusTestDlg::Initialize - Invalid connection"));
    EXPECT_TRUE(Received(kReadCLBus).empty());
    EXPECT_EQ(savedDate, kSavedDate);
}

// Unlike the other bus tests the dialog grows in width too, and the grid stretches with it; the
// columns keep their minimums.
TEST_F(CLBusTestDlgTest, WideningStretchesTheGrid) {
    Run(Meter("1"), [&](HWND shown, CVARDOCLBusTestDlg& dialog) {
        CWnd* window = CWnd::FromHandle(shown);
        CRect opened, gridBefore, gridAfter;
        window->GetWindowRect(&opened);
        dialog.GetGrid().GetWindowRect(&gridBefore);
        window->MoveWindow(opened.left, opened.top, opened.Width() + 300, opened.Height() + 60, TRUE);
        dialog.GetGrid().GetWindowRect(&gridAfter);
        EXPECT_EQ(gridAfter.Width(), gridBefore.Width() + 300);
        EXPECT_EQ(gridAfter.Height(), gridBefore.Height() + 60);
        const long minimums[] = {40, 100, 120, 120, 50, 200, 400};
        for (long position = 0; position < 7; ++position)
            EXPECT_GE(Width(dialog.GetGrid(), position), minimums[position]) << position;
    });
}

} // namespace clbustestdlg
