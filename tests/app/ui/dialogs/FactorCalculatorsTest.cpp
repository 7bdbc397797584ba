// The scaling calculators of an input: the A/D converter's offset and slope and the counters'
// factor as rules over their texts, and the dialogs as the device settings pages open them.
#include "EditorHost.h"

#include "DialogTestSupport.h"
#include "afxwin/testing/ModalResponder.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOADFactorCalcDlg.h"
#include "app/ui/dialogs/instructions/CVARDOCurrentCalcDlg.h"
#include "app/ui/dialogs/instructions/CVARDOWaterGasCalcDlg.h"

namespace {

using afxwin::ModalKind;
using editorhost::EditorHost;

// Runs the calculators at two levels: first their static functions on plain strings, then the
// dialogs around them. A dialog test presets the members, queues a driver with the responder and
// calls DoModal, which blocks while the driver types, clicks and finally closes the window with
// OK. The results are then read from the dialog's members, so a driver must be queued before its
// DoModal and must end by closing the dialog.
TEST(FactorCalculatorRules, OffsetAndSlopeMapTheMeasuringRangeOntoTheValues) {
    // The rows agree with value = (measure + offset) * slope. For 4..20 onto 0..100 the slope is
    // 100 / 16 = 6.25 and the offset 0 / 6.25 - 4 = -4; for 0..10 onto 20..120 the slope is 10 and
    // the offset 20 / 10 - 0 = 2. An empty measuring range (5..5) or value range (3..3) has no
    // usable slope and gives zero for both results.
    const struct {
        const char* measureFrom;
        const char* measureTo;
        const char* valueFrom;
        const char* valueTo;
        const char* offset;
        const char* slope;
    } cases[] = {
        {"0", "10", "0", "1", "0.000000", "0.100000"},     {"4", "20", "0", "100", "-4.000000", "6.250000"},
        {"5", "5", "0", "100", "0.000000", "0.000000"},     {"0", "0,5", "0", "1", "0.000000", "2.000000"},
        {"0", "10", "3", "3", "0.000000", "0.000000"},      {"0", "10", "20", "120", "2.000000", "10.000000"},
    };
    for (const auto& each : cases) {
        CString offset;
        CString slope;
        // The call must succeed even for the two empty ranges, and "0,5" must read as one half,
        // giving 1 / 0.5 = 2.
        EXPECT_TRUE(CVARDOADFactorCalcDlg::Calculate(each.measureFrom, each.measureTo, each.valueFrom, each.valueTo,
                                                     offset, slope));
        EXPECT_EQ(offset, each.offset) << each.measureFrom << ".." << each.measureTo;
        EXPECT_EQ(slope, each.slope) << each.measureFrom << ".." << each.measureTo;
    }
}

TEST(FactorCalculatorRules, TheCounterFactorIsOneOverThePulses) {
    // The factor is rounded to six decimals: 1 / 375 = 0.0026667 becomes "0.002667". Pulses that
    // amount to zero, "000" included, and an empty text give an empty factor instead of a division
    // by zero.
    const struct {
        const char* pulses;
        const char* factor;
    } cases[] = {{"1000", "0.001000"}, {"375", "0.002667"}, {"100", "0.010000"}, {"1", "1.000000"},
                 {"0", ""},            {"", ""},            {"000", ""}};
    for (const auto& each : cases)
        EXPECT_EQ(CVARDOCurrentCalcDlg::CalculateFactor(each.pulses), each.factor) << "'" << each.pulses << "'";
}

class FactorCalculators : public EditorHost {
protected:
    // Sends the button's command straight to the dialog and returns once it is handled. It passes
    // by the button itself, so a disabled button would not stop it; that is why the tests check
    // the enabled state separately.
    static void Click(HWND window, int id) { ::SendMessage(window, WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
};

// Preset as the A/D page presets it; a range edited after a calculation makes its results stale.
TEST_F(FactorCalculators, TheADCalculatorShowsItsResultsUntilARangeChanges) {
    CVARDOADFactorCalcDlg dialog(programView);
    dialog.m_strMeasureFrom = "4";
    dialog.m_strMeasureTo = "20";
    dialog.m_strValueFrom = "0";
    dialog.m_strValueTo = "1";
    dialog.m_strMeasureUnit = "mA";
    dialog.m_strValueUnit = "bar";
    responder.ExpectDriven(ModalKind::Dialog, [](HWND window) {
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_AD_MEASURE_UNIT), "[mA]");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_AD_VALUE_UNIT), "[bar]");
        // Preset ranges alone don't release OK; a calculation has to come first.
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        // Replaces the preset end value 1, so the results expected below belong to 4..20 onto
        // 0..100 and show that the edited text is used.
        dialogtest::Type(window, IDC_VARDO_AD_VALUE_TO, "100");
        Click(window, IDC_VARDO_AD_CALCULATE);
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_AD_OFFSET), "-4.000000");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_AD_SLOPE), "6.250000");
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        // Emptying one field must do two things at once: clear both results and lock both buttons.
        CWnd::FromHandle(window)->SetDlgItemText(IDC_VARDO_AD_MEASURE_TO, "");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_AD_OFFSET), "");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_AD_SLOPE), "");
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        EXPECT_FALSE(dialogtest::Enabled(window, IDC_VARDO_AD_CALCULATE)) << "a range field is empty";
        dialogtest::Type(window, IDC_VARDO_AD_MEASURE_TO, "20");
        EXPECT_TRUE(dialogtest::Enabled(window, IDC_VARDO_AD_CALCULATE));
        // Typing the range back only releases the calculate button; without this second
        // calculation OK would still be locked and the results empty.
        Click(window, IDC_VARDO_AD_CALCULATE);
        Screenshot(window, "CVARDOADFactorCalcDlg");
        Click(window, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strOffset, "-4.000000");
    EXPECT_EQ(dialog.m_strSlope, "6.250000");
}

// OK of either counter calculator waits for a factor; before, the gas/water one handed over an
// empty factor that erased the input's.
TEST_F(FactorCalculators, TheCounterCalculatorsHandOverOnlyAShownFactor) {
    CVARDOCurrentCalcDlg electricity(programView);
    responder.ExpectDriven(ModalKind::Dialog, [](HWND window) {
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        // This dialog locks its calculate button while the pulses are empty, whereas the water and
        // gas one below leaves it enabled and has to cope with the click.
        EXPECT_FALSE(dialogtest::Enabled(window, IDC_VARDO_CURRENT_CALCULATE));
        dialogtest::Type(window, IDC_VARDO_CURRENT_PULSES, "375");
        EXPECT_TRUE(dialogtest::Enabled(window, IDC_VARDO_CURRENT_CALCULATE));
        Click(window, IDC_VARDO_CURRENT_CALCULATE);
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_CURRENT_FACTOR), "0.002667");
        Screenshot(window, "CVARDOCurrentCalcDlg");
        Click(window, IDOK);
    });
    ASSERT_EQ(electricity.DoModal(), IDOK);
    EXPECT_EQ(electricity.m_strFactor, "0.002667");

    CVARDOWaterGasCalcDlg gasWater(programView);
    responder.ExpectDriven(ModalKind::Dialog, [](HWND window) {
        EXPECT_TRUE(dialogtest::Enabled(window, IDC_VARDO_WATER_GAS_CALCULATE));
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        Click(window, IDC_VARDO_WATER_GAS_CALCULATE);
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK)) << "an empty field computes nothing";
        dialogtest::Type(window, IDC_VARDO_WATER_GAS_PULSES, "100");
        Click(window, IDC_VARDO_WATER_GAS_CALCULATE);
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_WATER_GAS_FACTOR), "0.010000");
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        Screenshot(window, "CVARDOWaterGasCalcDlg");
        Click(window, IDOK);
    });
    ASSERT_EQ(gasWater.DoModal(), IDOK);
    EXPECT_EQ(gasWater.m_strFactor, "0.010000");
}

} // namespace
