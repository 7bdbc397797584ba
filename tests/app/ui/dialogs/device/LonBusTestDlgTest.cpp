// The LON read-out test against the simulated device through the real server: the node's answer
// (68) with one value the device marks as not valid, the record the server streamed from the
// model's values, a read without a device and a value missing at a position.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/bustests/CVARDOLonBusTestDlg.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <string>

namespace lonbustestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kTestLON = 68;
constexpr std::uint8_t kTempP = 0x69; // SNVT_temp_p: hundredths of a degree, unit 61
// Three values: 25.00, one without data (F3 and two bytes), 40.00.
const sim::Bytes kAnswer = {3, kTempP, 0x09, 0xC4, 0xF3, 0xAA, 0xAA, kTempP, 0x0F, 0xA0};

struct LonValue {
    const char* position;
    const char* index;
    const char* name;
};

CVARDOLONBusInstruction* Node(std::initializer_list<LonValue> values, const char* neuronId = "01 02 03 04 05 06") {
    auto* node = new CVARDOLONBusInstruction;
    node->SetNeuronId(neuronId);
    int id = 0;
    for (const LonValue& value : values) {
        auto* config = new CVARDOLONBusValueConfig;
        config->SetId(std::to_string(++id).c_str());
        config->SetPosition(value.position);
        config->SetIndex(value.index);
        config->SetSnvtType("SNVT_temp_p");
        config->SetName(value.name);
        EXPECT_TRUE(node->AddValueConfig(config));
    }
    return node;
}

CVARDOLONBusInstruction* ThreeValues() {
    return Node({{"0", "7", "Vorlauf"}, {"1", "3", "Ruecklauf"}, {"2", "12", "Aussen"}});
}

class LonBusTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void Run(CVARDOLONBusInstruction* node, const std::function<void(HWND, CVARDOLonBusTestDlg&)>& drive) {
        CVARDOWorkTableEntry entry(11);
        entry.SetInstruction(node);
        CVARDOLonBusTestDlg dialog(nullptr);
        dialog.m_pEntry = &entry;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND shown) {
            drive(shown, dialog);
            Press(shown, IDCANCEL);
        });
        dialog.DoModal();
    }
    static std::string Cell(CTroviListX& grid, long row, long column) {
        return CTroviListXRow(grid.GetRow(row)).GetValue(column).GetString();
    }
    static long Colour(CTroviListX& grid, long row, DISPID which, long column) {
        CTroviListXRow cells(grid.GetRow(row));
        CComVariant colour;
        if (FAILED(CTroviListXRow::GetIndexed(cells.Get(), which, column, colour)) ||
            FAILED(colour.ChangeType(VT_I4)))
            return -1;
        return colour.lVal;
    }
};

TEST_F(LonBusTestDlgTest, ThreeValuesShowAsInputsAndTheInvalidOneIsHighlighted) {
    ConnectAt(2024);
    device.WithState([](sim::DeviceState& state) { state.records[kTestLON] = kAnswer; });
    Run(ThreeValues(), [&](HWND shown, CVARDOLonBusTestDlg& dialog) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_GRID_TEST_TIME).IsEmpty());
        CTroviListX& grid = dialog.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 3);
        const char* names[] = {"Vorlauf", "Ruecklauf", "Aussen"};
        for (long row = 0; row < 3; ++row) {
            EXPECT_EQ(Cell(grid, row, 0), "Eingang " + std::to_string(row));
            EXPECT_EQ(Cell(grid, row, 1), names[row]);
            EXPECT_EQ(CTroviListXRow(grid.GetRow(row)).GetRowId(), CString(std::to_string(row).c_str()));
        }
        EXPECT_EQ(Cell(grid, 0, 2), "25.000000");
        EXPECT_EQ(Cell(grid, 2, 2), "40.000000");
        EXPECT_FALSE(Cell(grid, 0, 3).empty()) << "the unit of SNVT_temp_p";
        EXPECT_EQ(Colour(grid, 1, DISPID_TROVIROW_TEXTCOLOR, 2), 0);
        EXPECT_EQ(Colour(grid, 1, DISPID_TROVIROW_BKCOLOR, 2), 0x77);
        EXPECT_NE(Colour(grid, 0, DISPID_TROVIROW_BKCOLOR, 2), 0x77) << "a valid value keeps its colours";
        EXPECT_NE(Colour(grid, 1, DISPID_TROVIROW_BKCOLOR, 1), 0x77) << "only the value cell is marked";
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(shown, IDC_VARDO_BUS_GRID_TEST_START)));
        afxwin::testing::SaveScreenshot(shown, "CVARDOLonBusTestDlg");
    });
    // The record: three zero bytes, the neuron ID, the count, then index, SNVT code and unit.
    const sim::Bytes sent = LastReceived(kTestLON);
    ASSERT_GE(sent.size(), 10u + 9u);
    EXPECT_EQ(sim::Bytes(sent.begin() + 3, sent.begin() + 9), (sim::Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sent[9], 3);
    EXPECT_EQ(sim::Bytes(sent.begin() + 10, sent.begin() + 19), (sim::Bytes{7, kTempP, 0, 3, kTempP, 0, 12, kTempP, 0}));
}

TEST_F(LonBusTestDlgTest, WithoutADeviceStartSaysKeineAntwortAndStaysDisabled) {
    testsupport::LogCapture log;
    Run(ThreeValues(), [&](HWND shown, CVARDOLonBusTestDlg&) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Antwort");
        EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_GRID_TEST_TIME).IsEmpty());
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(shown, IDC_VARDO_BUS_GRID_TEST_START)));
    });
    EXPECT_TRUE(log.Logged("CVARDOLonBusTestDlg::Initialize - Invalid connection"));
    EXPECT_TRUE(Received(kTestLON).empty());
}

// Positions 0 and 2 with a count of two: the read stops at position 1 and Start stays enabled;
// a failing device disables it.
TEST_F(LonBusTestDlgTest, AMissingPositionLeavesStartEnabledAFailedReadDoesNot) {
    ConnectAt(2024);
    testsupport::LogCapture log;
    Run(Node({{"0", "7", "Vorlauf"}, {"2", "3", "Ruecklauf"}}), [&](HWND shown, CVARDOLonBusTestDlg&) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Antwort");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(shown, IDC_VARDO_BUS_GRID_TEST_START)));
    });
    EXPECT_TRUE(log.Logged(
        "CVARDOLonBusTestDlg::Initialize - Failed to get LON-Bus value config entry from position: 1"));
    EXPECT_TRUE(Received(kTestLON).empty());

    AnswerCode(kTestLON, 0);
    Run(ThreeValues(), [&](HWND shown, CVARDOLonBusTestDlg& dialog) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Antwort");
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(shown, IDC_VARDO_BUS_GRID_TEST_START)));
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
    });
    EXPECT_TRUE(log.Logged("CVARDOLonBusTestDlg::Initialize - Failed to read LON-Bus data collection from device"));
}

// The grid is laid out by hand: 5 left, 10 right, 60 top and 40 bottom of the client area, four
// equal columns; the dialog grows in height only.
TEST_F(LonBusTestDlgTest, ResizingLaysTheGridIntoItsMargins) {
    Run(ThreeValues(), [&](HWND shown, CVARDOLonBusTestDlg& dialog) {
        CWnd* window = CWnd::FromHandle(shown);
        CRect opened;
        window->GetWindowRect(&opened);
        window->MoveWindow(opened.left, opened.top, opened.Width() + 200, opened.Height() + 80, TRUE);
        CRect resized, client, grid;
        window->GetWindowRect(&resized);
        EXPECT_EQ(resized.Width(), opened.Width());
        EXPECT_EQ(resized.Height(), opened.Height() + 80);
        window->GetClientRect(&client);
        dialog.GetGrid().GetWindowRect(&grid);
        window->ScreenToClient(&grid);
        EXPECT_EQ(grid, CRect(5, 60, client.right - 10, client.bottom - 40));
        for (long column = 0; column < 4; ++column) {
            CComPtr<IDispatch> object;
            object.Attach(dialog.GetGrid().GetColumn(column));
            CComVariant width = CTroviListXRow::GetPlain(object, DISPID_TROVICOLUMN_WIDTH);
            ASSERT_TRUE(SUCCEEDED(width.ChangeType(VT_I4)));
            EXPECT_EQ(width.lVal, (grid.Width() - 2) * 5 / 20) << column;
        }
    });
}

} // namespace lonbustestdlg
