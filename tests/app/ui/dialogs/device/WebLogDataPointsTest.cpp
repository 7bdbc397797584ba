// The web log's data points against the simulated device through the real server: the device's
// table (533) shown with the cycle and the memory it lasts for, IDs resolved over the device's
// global variables, and the table written back (433) only after the question, also when every row
// was deleted.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/device/NYXDlgWebLogDataPoints.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using dialogtest::Checked;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

constexpr std::uint16_t kWebLogWrite = 433;
constexpr std::uint16_t kWebLogRead = 533;
constexpr std::uint8_t kUnitCode = 1;
constexpr const char* kLossQuestion = "Verlust bereits aufgezeichneter Daten";

TEST(WebLogFigures, CycleFieldsMemoryAndDuration) {
    struct CycleCase {
        std::uint32_t seconds;
        int unit;
        std::uint32_t value;
    };
    for (const CycleCase& c : {CycleCase{900, NYXDlgWebLogDataPoints::kMinutes, 15},
                               CycleCase{90, NYXDlgWebLogDataPoints::kSeconds, 90},
                               CycleCase{0, NYXDlgWebLogDataPoints::kMinutes, 0}}) {
        int unit = -1;
        std::uint32_t value = 0;
        NYXDlgWebLogDataPoints::CycleFields(c.seconds, unit, value);
        EXPECT_EQ(unit, c.unit) << c.seconds;
        EXPECT_EQ(value, c.value) << c.seconds;
        EXPECT_EQ(NYXDlgWebLogDataPoints::CycleSeconds(unit, value), c.seconds);
    }
    EXPECT_EQ(NYXDlgWebLogDataPoints::CyclesInMemory(4096, 8), 128);
    EXPECT_EQ(NYXDlgWebLogDataPoints::CyclesInMemory(4099, 3), 341);
    EXPECT_EQ(NYXDlgWebLogDataPoints::CyclesInMemory(4096, 0), 0);
    struct DurationCase {
        std::int64_t seconds;
        const char* text;
    };
    for (const DurationCase& c : {DurationCase{128 * 900, "1 Tag 8 h "}, DurationCase{2 * 86400 + 5 * 3600 + 1800, "2 Tage 5 h 30 min"},
                                  DurationCase{86400, "1 Tag "}, DurationCase{59, ""}, DurationCase{120, "2 min"}})
        EXPECT_EQ(NYXDlgWebLogDataPoints::DurationText(c.seconds), c.text) << c.seconds;
}

void PutLe(sim::Bytes& bytes, std::uint32_t value, int length) {
    for (int index = 0; index < length; ++index)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}

struct Point {
    std::uint16_t id;
    std::string name;
    std::uint8_t type = 0;
    std::uint8_t unit = kUnitCode;
};

// The device's table: count, cycle in steps of 2 seconds, memory size, then each point's type,
// unit code, ID and 21 bytes of name.
sim::Bytes WebLogRecord(std::uint32_t cycle, std::uint32_t memory, const std::vector<Point>& points) {
    sim::Bytes record;
    PutLe(record, static_cast<std::uint32_t>(points.size()), 2);
    PutLe(record, cycle / 2, 2);
    PutLe(record, memory, 4);
    for (const Point& point : points) {
        record.push_back(point.type);
        record.push_back(point.unit);
        PutLe(record, point.id, 2);
        std::string name = point.name;
        name.resize(21, '\0');
        record.insert(record.end(), name.begin(), name.end());
    }
    return record;
}

class WebLogDataPointsTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
        ASSERT_TRUE(ConnectTcpIp());
        ASSERT_TRUE(doc.ReadAllVardoUnits()); // as the program does at its start
        auto* variable = new CVARDOGlobalVariable;
        variable->SetId("65100");
        variable->SetIndex("1");
        variable->SetName("Sollwert");
        ASSERT_TRUE(ConnectedDevice().GetGlobalVariableCollection()->AddVariable(variable));
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    void SetDeviceTable(const sim::Bytes& record) {
        device.WithState([&](sim::DeviceState& state) { state.records[kWebLogWrite] = record; });
    }
    sim::Bytes DeviceTable() {
        sim::Bytes record;
        device.WithState([&](sim::DeviceState& state) { record = state.records[kWebLogWrite]; });
        return record;
    }
    // The dialog over the device's table, driven by `drive` once it is up.
    void Run(const std::function<void(NYXDlgWebLogDataPoints&, HWND)>& drive) {
        NYXDlgWebLogDataPoints dialog(doc.GetConnection(), &programs, nullptr);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) { drive(dialog, shown); });
        dialog.DoModal();
    }
    static CString Cell(NYXDlgWebLogDataPoints& dialog, long row, long column) {
        CTroviListXRow shown(dialog.GetGrid().GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    // A grid event with its flag; the flag as the dialog left it.
    static bool Fire(NYXDlgWebLogDataPoints& dialog, DISPID event, std::vector<CComVariant> args) {
        VARIANT_BOOL flag = VARIANT_FALSE;
        std::vector<CComVariant> reversed;
        reversed.emplace_back();
        reversed.back().vt = VT_BYREF | VT_BOOL;
        reversed.back().pboolVal = &flag;
        reversed.insert(reversed.end(), args.rbegin(), args.rend());
        DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        afxwin::DispatchControlEvent(dialog, IDC_NYX_WEBLOG_GRID, event, params);
        reversed.front().vt = VT_EMPTY;
        return flag != VARIANT_FALSE;
    }
    void AnswerQuestion(INT_PTR answer) {
        responder.ExpectDriven(ModalKind::Dialog, [answer](HWND message) {
            EXPECT_NE(devicedoc::MessageText(message).find(kLossQuestion), std::string::npos);
            ::PostMessage(message, WM_COMMAND, static_cast<WPARAM>(answer), 0);
        });
    }
    std::size_t Writes() const { return Received(kWebLogWrite).size(); }

    CVARDOWorkTableCollection programs;
};

TEST_F(WebLogDataPointsTest, TheDevicesTableShowsItsCycleMemoryAndResolvedNames) {
    SetDeviceTable(WebLogRecord(900, 4096, {{65100, "Soll"}, {4711, "Alt"}}));
    Run([&](NYXDlgWebLogDataPoints& dialog, HWND shown) {
        EXPECT_TRUE(Checked(shown, IDC_NYX_WEBLOG_MINUTES));
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_CYCLE), "15");
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_MEMORY), "4096");
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_CYCLES), "512"); // 4096 / 4 / 2
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_DURATION), "5 Tage 8 h ");
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 2);
        EXPECT_EQ(Cell(dialog, 0, 0), "65100");
        EXPECT_EQ(Cell(dialog, 0, 1), "Sollwert");
        EXPECT_EQ(Cell(dialog, 0, 2), "Soll");
        EXPECT_EQ(Cell(dialog, 0, 3), "D,M,Y"); // the server's text of unit code 1
        EXPECT_EQ(Cell(dialog, 1, 1), "Invalid Id");
        EXPECT_EQ(dialog.GetGrid().GetPaletteAt(0), 119) << "RGB(119, 0, 0)";
        for (long row : {0L, 1L}) {
            CComVariant colour;
            ASSERT_EQ(CTroviListXRow::GetIndexed(CTroviListXRow(dialog.GetGrid().GetRow(row)).Get(),
                                                 DISPID_TROVIROW_TEXTCOLOR, 0, colour),
                      S_OK);
            ASSERT_EQ(colour.ChangeType(VT_I4), S_OK);
            EXPECT_EQ(colour.lVal == 0, row == 1) << "only the unknown ID in the palette's dark red";
        }
        // 90 seconds: the figures follow the fields.
        Press(shown, IDC_NYX_WEBLOG_SECONDS);
        Type(shown, IDC_NYX_WEBLOG_CYCLE, "90");
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_DURATION), "12 h 48 min"); // 512 × 90 s
        afxwin::testing::SaveScreenshot(shown, "NYXDlgWebLogDataPoints");
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(WebLogDataPointsTest, ADeviceCycleOfOddSecondsShowsSeconds) {
    SetDeviceTable(WebLogRecord(90, 4096, {{65100, "Soll"}}));
    Run([&](NYXDlgWebLogDataPoints&, HWND shown) {
        EXPECT_TRUE(Checked(shown, IDC_NYX_WEBLOG_SECONDS));
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_CYCLE), "90");
        Press(shown, IDCANCEL);
    });
}

TEST_F(WebLogDataPointsTest, NothingChangedWritesNothingAndAChangeIsWrittenAfterYes) {
    SetDeviceTable(WebLogRecord(900, 4096, {{65100, "Soll"}}));
    Run([&](NYXDlgWebLogDataPoints&, HWND shown) { Press(shown, IDOK); });
    EXPECT_EQ(Writes(), 0u) << "unchanged";
    // An empty table left empty: no question (none is expected) and no write.
    const sim::Bytes table = DeviceTable();
    SetDeviceTable(WebLogRecord(900, 4096, {}));
    Run([&](NYXDlgWebLogDataPoints& dialog, HWND shown) {
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
        Press(shown, IDOK);
    });
    EXPECT_EQ(Writes(), 0u) << "an empty table unchanged";
    SetDeviceTable(table);

    for (INT_PTR answer : {IDCANCEL, IDOK}) {
        Run([&](NYXDlgWebLogDataPoints&, HWND shown) {
            Type(shown, IDC_NYX_WEBLOG_CYCLE, "30");
            AnswerQuestion(answer);
            Press(shown, IDOK);
        });
    }
    ASSERT_EQ(Writes(), 1u) << "only after Ja";
    const sim::Bytes written = DeviceTable();
    ASSERT_GE(written.size(), 8u + 25u);
    EXPECT_EQ(written[0] | written[1] << 8, 1);
    EXPECT_EQ((written[2] | written[3] << 8) * 2, 1800);
    EXPECT_EQ(written[6 + 2 + 2] | written[6 + 2 + 3] << 8, 65100);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&written[12]), 4), "Soll");
}

// Only the cycle edited: every point goes back with the bytes the device gave, among them unit
// codes that share their text with others (2 to 4 are all "Wh"), names of all 21 characters and
// characters beyond ASCII, an ID no lookup knows and types other than 0.
TEST_F(WebLogDataPointsTest, PointsReadAndSentBackUnchangedKeepTheirBytes) {
    const std::vector<Point> points = {{65100,
                                        "Vorlauf K\xE4lte \xB0"
                                        "C/Sollwert",
                                        3, 3},
                                       {4711, "Z\xE4hler", 0, 2},
                                       {65535, "W", 7, 20},
                                       {65100, "Kessel", 255, 22}};
    SetDeviceTable(WebLogRecord(900, 4096, points));
    Run([&](NYXDlgWebLogDataPoints&, HWND shown) { Press(shown, IDOK); });
    EXPECT_EQ(Writes(), 0u) << "nothing was edited";
    Run([&](NYXDlgWebLogDataPoints&, HWND shown) {
        Type(shown, IDC_NYX_WEBLOG_CYCLE, "30");
        AnswerQuestion(IDOK);
        Press(shown, IDOK);
    });
    ASSERT_EQ(Writes(), 1u);
    sim::Bytes expected = WebLogRecord(1800, 4096, points);
    const sim::Bytes written = DeviceTable();
    ASSERT_EQ(written.size(), expected.size());
    // The memory size is the device's own figure, which a new table does not carry.
    std::fill(expected.begin() + 4, expected.begin() + 8, 0);
    EXPECT_EQ(written, expected);
}

TEST_F(WebLogDataPointsTest, ClearingEveryRowAsksBeforeTheTableIsCleared) {
    SetDeviceTable(WebLogRecord(900, 4096, {{65100, "Soll"}}));
    for (INT_PTR answer : {IDCANCEL, IDOK}) {
        Run([&](NYXDlgWebLogDataPoints& dialog, HWND shown) {
            dialog.GetGrid().DeleteRow(0);
            Fire(dialog, DISPID_TROVILISTXEV_ENTRYDELETEEND, {CComVariant(0)});
            EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_CYCLES), "0");
            AnswerQuestion(answer);
            Press(shown, IDOK);
        });
        EXPECT_EQ(Writes(), answer == IDOK ? 1u : 0u);
    }
    const sim::Bytes written = DeviceTable();
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[0] | written[1] << 8, 0);
}

TEST_F(WebLogDataPointsTest, ARefusedWriteIsShown) {
    SetDeviceTable(WebLogRecord(900, 4096, {{65100, "Soll"}}));
    device.SetHandler(kWebLogWrite, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{0, {}});
    });
    Run([&](NYXDlgWebLogDataPoints&, HWND shown) {
        Type(shown, IDC_NYX_WEBLOG_CYCLE, "30");
        AnswerQuestion(IDOK);
        responder.ExpectDriven(ModalKind::Dialog, [](HWND message) {
            EXPECT_NE(devicedoc::MessageText(message).find("nicht auf das Ger\xe4t geschrieben"), std::string::npos)
                << devicedoc::MessageText(message);
            ::PostMessage(message, WM_COMMAND, IDOK, 0);
        });
        Press(shown, IDOK);
    });
}

TEST_F(WebLogDataPointsTest, NewRowsCountForTheMemoryAndUnknownTypedIdsAreRefused) {
    SetDeviceTable(WebLogRecord(900, 4096, {{65100, "Soll"}}));
    Run([&](NYXDlgWebLogDataPoints& dialog, HWND shown) {
        CComVariant omitted;
        omitted.vt = VT_ERROR;
        omitted.scode = DISP_E_PARAMNOTFOUND;
        CTroviListXRow(dialog.GetGrid().AddRow(omitted, omitted));
        Fire(dialog, DISPID_TROVILISTXEV_ROWINSERTED, {CComVariant(1)});
        EXPECT_EQ(Cell(dialog, 1, 0), "0");
        EXPECT_EQ(Text(shown, IDC_NYX_WEBLOG_CYCLES), "512");
        responder.ExpectMessageBox(IDOK, "Die eingegebene ID 70000 ist ung\xfcltig");
        EXPECT_TRUE(
            Fire(dialog, DISPID_TROVILISTXEV_ITEMEDITEND, {CComVariant(1), CComVariant(0), CComVariant(70000)}));
        EXPECT_FALSE(
            Fire(dialog, DISPID_TROVILISTXEV_ITEMEDITEND, {CComVariant(1), CComVariant(0), CComVariant(65100)}));
        EXPECT_EQ(Cell(dialog, 1, 1), "Sollwert");
        Press(shown, IDCANCEL);
    });
}

} // namespace
