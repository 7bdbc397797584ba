// The VE24 state test against the simulated device's VE24 module through the real server: the
// input states (10025) become the instruction's state values and are listed with their units.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOIO24StateTestDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace io24statetestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kReadStates = 10025;

// The 24 states of a new instruction, input 7 with a unit of its own.
CVARDOIO24StateInstruction* AllInputs() {
    auto* states = new CVARDOIO24StateInstruction;
    EXPECT_TRUE(states->Initialize());
    states->GetStateAt(7)->SetUnit("auf/zu");
    return states;
}

class IO24StateTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void Run(CVARDOIO24StateInstruction* states, const std::function<void(HWND, CVARDOIO24StateTestDlg&)>& drive) {
        entry.SetInstruction(states);
        CVARDOIO24StateTestDlg dialog(nullptr);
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
    CVARDOWorkTableEntry entry{11};
};

// Every input of the instruction shows the state the module reported, as a 0 or 1 integer, with
// its unit; the states become the instruction's values. Without records the list stays empty.
TEST_F(IO24StateTestDlgTest, TheInstructionsInputsShowTheDevicesStatesAndKeepThem) {
    ConnectAt(2024);
    device.WithState([](sim::DeviceState& state) {
        state.ve24.inputs[2] = true;
        state.ve24.inputs[23] = true;
    });
    CVARDOIO24StateInstruction* states = AllInputs();
    states->GetStateAt(7)->SetValue(1);
    Run(states, [&](HWND shown, CVARDOIO24StateTestDlg& dialog) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Fehler");
        CTroviListX& grid = dialog.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 24);
        for (long input = 0; input < 24; ++input) {
            EXPECT_EQ(Cell(grid, input, 0), "Eingang " + std::to_string(input));
            EXPECT_EQ(CTroviListXRow(grid.GetRow(input)).GetRowId(), CString(std::to_string(input).c_str()));
            EXPECT_EQ(Cell(grid, input, 1), input == 2 || input == 23 ? "1" : "0") << input;
        }
        EXPECT_EQ(CTroviListXRow(grid.GetRow(0)).GetCell(1).vt, VT_I2) << "the states are integers";
        EXPECT_EQ(Cell(grid, 7, 2), "auf/zu");
        afxwin::testing::SaveScreenshot(shown, "CVARDOIO24StateTestDlg");
    });
    for (int input = 0; input < 24; ++input)
        EXPECT_EQ(states->GetStateAt(input)->GetValue(), input == 2 || input == 23 ? 1 : 0) << input;
    EXPECT_EQ(Received(kReadStates).size(), 1u);

    CVARDOIO24StateInstruction* none = AllInputs();
    ASSERT_TRUE(none->RemoveAllStates());
    Run(none, [&](HWND shown, CVARDOIO24StateTestDlg& dialog) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Fehler");
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
    });
}

TEST_F(IO24StateTestDlgTest, WithoutADeviceStartSaysKeineAntwortAndTheModelStays) {
    testsupport::LogCapture log;
    CVARDOIO24StateInstruction* states = AllInputs();
    states->GetStateAt(2)->SetValue(1);
    Run(states, [&](HWND shown, CVARDOIO24StateTestDlg& dialog) {
        Press(shown, IDC_VARDO_BUS_GRID_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_GRID_TEST_STATUS), "Keine Antwort");
        EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_GRID_TEST_TIME).IsEmpty());
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0);
    });
    EXPECT_TRUE(log.Logged("CVARDOIO24StateTestDlg::Initialize - Invalid connection"));
    EXPECT_EQ(states->GetStateAt(2)->GetValue(), 1);
}

} // namespace io24statetestdlg
