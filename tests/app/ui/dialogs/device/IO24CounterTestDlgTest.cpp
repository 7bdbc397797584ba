// The VE24 counter test against the simulated device's VE24 module through the real server: the
// instruction's active flags reach the counter read (10020) as its mask, and exactly the active
// inputs come back as rows with the module's readings and the instruction's units.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOIO24CounterTestDlg.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <string>

namespace io24countertestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kReadCounters = 10020;
// In ascending order, because the rows come back by input number and the tests match row n with
// entry n.
constexpr int kActive[] = {0, 5, 23};

// Builds an instruction with 24 flags and 24 units, one pair for each input. Only input 5 counts
// in m^3, so a unit assigned to the wrong row is noticed. EXPECT is used because a fatal assertion
// cannot stand in a function that returns a value.
CVARDOIO24CounterInstruction* Counters() {
    auto* counters = new CVARDOIO24CounterInstruction;
    EXPECT_TRUE(counters->Initialize());
    zuk::CIntArray active;
    CStringArray units;
    for (int input = 0; input < 24; ++input) {
        active.Add(0);
        units.Add(input == 5 ? "m^3" : "kWh");
    }
    // Sets flags by index, which needs all 24 entries to have been added first.
    for (const int input : kActive)
        active[input] = 1;
    counters->setCountersActive(active);
    counters->setCountersUnit(units);
    return counters;
}

class IO24CounterTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    // Shows the dialog for one instruction and runs the given steps while it is open. A fatal
    // assertion in drive leaves only drive, so the cancel after it is still pressed and DoModal
    // returns.
    void Run(CVARDOInstruction* instruction, const std::function<void(HWND, CVARDOIO24CounterTestDlg&)>& drive) {
        CVARDOWorkTableEntry entry(11);
        entry.SetInstruction(instruction);
        CVARDOIO24CounterTestDlg dialog(nullptr);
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
};

TEST_F(IO24CounterTestDlgTest, TheActiveInputsAreReadAndListedWithTheirUnits) {
    ConnectAt(2024);
    device.WithState([](sim::DeviceState& state) {
        state.ve24.counters[0].reading = 12.5;
        state.ve24.counters[5].reading = 300;
        state.ve24.counters[23].reading = 7;
        // Input 1 has a reading but no active flag. If the mask were ignored, a fourth row with 99
        // would appear.
        state.ve24.counters[1].reading = 99; // not active: not asked for
    });
    Run(Counters(), [&](HWND shown, CVARDOIO24CounterTestDlg& dialog) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_GRID_TEST_TIME).IsEmpty());
        CTroviListX& grid = dialog.GetGrid();
        // Fatal on purpose: the loop below fetches rows 0 to 2 and must not run on a shorter grid.
        ASSERT_EQ(grid.GetRowCount(), 3);
        const char* units[] = {"kWh", "m^3", "kWh"};
        const double readings[] = {12.5, 300, 7};
        for (long row = 0; row < 3; ++row) {
            const std::string input = std::to_string(kActive[row]);
            EXPECT_EQ(Cell(grid, row, 0), "Eingang " + input);
            // The row id is the bare input number, such as "5", while the first column shows
            // "Eingang 5".
            EXPECT_EQ(CTroviListXRow(grid.GetRow(row)).GetRowId(), CString(input.c_str()));
            // The cell's value is converted to a double first, so the check does not depend on the
            // type in which the grid stores it.
            CComVariant value = CTroviListXRow(grid.GetRow(row)).GetCell(1);
            ASSERT_TRUE(SUCCEEDED(value.ChangeType(VT_R8))) << row;
            EXPECT_NEAR(value.dblVal, readings[row], 1e-3) << row;
            EXPECT_EQ(Cell(grid, row, 2), units[row]);
        }
        afxwin::testing::SaveScreenshot(shown, "CVARDOIO24CounterTestDlg");
    });
    const sim::Bytes sent = LastReceived(kReadCounters);
    ASSERT_EQ(sent.size(), 4u);
    // The mask goes out low byte first. Inputs 0, 5 and 23 give 0x00800021, sent as 21 00 80 00.
    // The last byte is cast before its shift because a value of 0x80 or more would not fit a
    // signed int.
    const std::uint32_t mask = sent[0] | sent[1] << 8 | sent[2] << 16 | static_cast<std::uint32_t>(sent[3]) << 24;
    EXPECT_EQ(mask, (1u << 0) | (1u << 5) | (1u << 23));
}

TEST_F(IO24CounterTestDlgTest, FailedReadsSayKeineAntwortAndNameTheirStep) {
    // The order matters: the first case needs a dialog without a connection, and the connection
    // made for the second is not undone within the loop.
    const struct {
        bool connected;
        bool counterInstruction;
        const char* logged;
    } cases[] = {
        {false, true, "CVARDOIO24CounterTestDlg::Initialize - Invalid connection"},
        {true, false, "CVARDOIO24CounterTestDlg::Initialize - Failed to get ve24 counter instruction"},
    };
    for (const auto& c : cases) {
        if (c.connected)
            ConnectAt(2024);
        testsupport::LogCapture log;
        // The cast gives both branches of the conditional a common pointer type; the two
        // instruction classes alone have none.
        CVARDOInstruction* instruction = c.counterInstruction ? static_cast<CVARDOInstruction*>(Counters())
                                                              : new CVARDOSBusInstructionConfig;
        Run(instruction, [&](HWND shown, CVARDOIO24CounterTestDlg& dialog) {
            Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
            EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Antwort") << c.logged;
            // The time is filled in after a failed read too, so a user can see that the test did
            // run.
            EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_GRID_TEST_TIME).IsEmpty());
            EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
        });
        EXPECT_TRUE(log.Logged(c.logged)) << c.logged;
        EXPECT_TRUE(Received(kReadCounters).empty()) << c.logged;
    }
}

// Three equal columns in the client area less 5 left, 10 right, 60 top and 40 bottom; the
// dialog grows in height only.
TEST_F(IO24CounterTestDlgTest, ResizingLaysTheGridIntoItsMargins) {
    // No connection is made here, as the layout does not depend on one.
    Run(Counters(), [&](HWND shown, CVARDOIO24CounterTestDlg& dialog) {
        CWnd* window = CWnd::FromHandle(shown);
        CRect opened;
        window->GetWindowRect(&opened);
        // Asks for 200 more in width and 80 more in height. The width has to stay as it was, while
        // the grid follows whatever client area results.
        window->MoveWindow(opened.left, opened.top, opened.Width() + 200, opened.Height() + 80, TRUE);
        CRect resized, client, grid;
        window->GetWindowRect(&resized);
        EXPECT_EQ(resized.Width(), opened.Width());
        window->GetClientRect(&client);
        dialog.GetGrid().GetWindowRect(&grid);
        // The grid's rectangle arrives in screen coordinates and has to be converted before it can
        // be compared with margins inside the client area.
        window->ScreenToClient(&grid);
        EXPECT_EQ(grid, CRect(5, 60, client.right - 10, client.bottom - 40));
        for (long column = 0; column < 3; ++column) {
            CComPtr<IDispatch> object;
            // Attach takes over the reference that GetColumn hands out, without adding one, so it
            // is released once at the end of each pass.
            object.Attach(dialog.GetGrid().GetColumn(column));
            CComVariant width = CTroviListXRow::GetPlain(object, DISPID_TROVICOLUMN_WIDTH);
            ASSERT_TRUE(SUCCEEDED(width.ChangeType(VT_I4)));
            // Each column gets 5 of 15 parts of the grid's width less 2, rounded down: a grid 300
            // wide has columns of 298 * 5 / 15 = 99.
            EXPECT_EQ(width.lVal, (grid.Width() - 2) * 5 / 15) << column;
        }
    });
}

} // namespace io24countertestdlg
