// The neuron ID dialog over the simulated device: the ID that the device received last is shown
// and taken with "Übernehmen", an empty answer leaves nothing to take, "Erneut einlesen" asks
// again, and without a device the dialog ends cancelled before it is shown.
#include "EditorHost.h"
#include "EditorControls.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDONeuronIdDlg.h"

#include <QTest>
#include <QWidget>

#include <string>

namespace {

using afxwin::ModalKind;
using editorhost::ControlEnabled;
using editorhost::ControlText;
using editorhost::EditorHost;

// Runs the dialog modally against the simulated device and looks at the ID text, the state of OK
// and the result. ReceivedId sets the record that the device answers with, before the dialog opens
// or while it is shown, and the dialog takes a changed record over when its read button is
// clicked. The steps inside the dialog are handed to responder before DoModal, because DoModal
// returns only after one of them has closed the dialog.
class NeuronIdDialog : public EditorHost {
protected:
    void ReceivedId(const sim::Bytes& id) {
        device.WithState([&](sim::DeviceState& state) { state.records[kNeuronIdRecord] = id; });
    }
    // Clicks through Qt with the mouse instead of sending a command, so a disabled button would
    // not respond, just as for a user.
    static void Click(HWND dialog, int id) {
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(dialog, id)), Qt::LeftButton);
    }
    static constexpr std::uint16_t kNeuronIdRecord = 69;
};

TEST_F(NeuronIdDialog, TheReceivedIdIsTakenWithItsTrailingBlank) {
    ReceivedId({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB});
    ASSERT_TRUE(Connect());
    CVARDONeuronIdDlg dialog(programView);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CWnd& window = *CWnd::FromHandle(shown);
        // Each byte becomes two hex digits and a blank, the last one too: six bytes give 18
        // characters. The blank belongs to the result and is still in m_strNeuronId after OK.
        EXPECT_EQ(ControlText(window, IDC_VARDO_NEURON_ID), "01 23 45 67 89 AB ");
        EXPECT_TRUE(ControlEnabled(window, IDOK));
        Screenshot(shown, "CVARDONeuronIdDlg_received");
        Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strNeuronId, "01 23 45 67 89 AB ");
}

TEST_F(NeuronIdDialog, AnEmptyAnswerLeavesNothingToTakeUntilReadAgain) {
    ReceivedId({0x01, 0x02});  // too short: the server gives no text
    ASSERT_TRUE(Connect());
    CVARDONeuronIdDlg dialog(programView);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CWnd& window = *CWnd::FromHandle(shown);
        EXPECT_EQ(ControlText(window, IDC_VARDO_NEURON_ID), "");
        EXPECT_FALSE(ControlEnabled(window, IDOK));
        Screenshot(shown, "CVARDONeuronIdDlg_empty");
        // Changing the record alone does not alter the open dialog; the click that follows fetches
        // the new ID and enables OK.
        ReceivedId({0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54});
        Click(shown, IDC_VARDO_NEURON_ID_READ);
        EXPECT_EQ(ControlText(window, IDC_VARDO_NEURON_ID), "FE DC BA 98 76 54 ");
        EXPECT_TRUE(ControlEnabled(window, IDOK));
        // Goes back from a good ID to none, to make sure that the old text is cleared and OK is
        // disabled again. Otherwise an ID that is no longer current could be taken.
        ReceivedId({});
        Click(shown, IDC_VARDO_NEURON_ID_READ);
        EXPECT_EQ(ControlText(window, IDC_VARDO_NEURON_ID), "");
        EXPECT_FALSE(ControlEnabled(window, IDOK));
        Click(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(NeuronIdDialog, WithoutADeviceItEndsCancelledBeforeItIsShown) {
    // Must exist before DoModal, as the three messages are written during that call.
    apptest::LogCapture log;
    CVARDONeuronIdDlg dialog(programView);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(responder.Requests().empty()) << "the dialog was never shown";
    const std::string lines = log.Lines();
    // The failure is reported from the inside out: first the read, then Initialize that called for
    // it, then OnInitDialog. The positions in the log prove this order.
    const size_t read = lines.find("CVARDONeuronIdDlg::ReadNeuronId - Invalid connection");
    const size_t initialize = lines.find("CVARDONeuronIdDlg::Initialize - Failed to read neuron ID");
    const size_t opening = lines.find("CVARDONeuronIdDlg::OnInitDialog - Failed to initialise dialog");
    // A missing line gives npos, the largest size_t, and would satisfy a "less than" when it
    // stands on the right. So all three lines must be found before their positions are compared.
    ASSERT_NE(read, std::string::npos) << lines;
    ASSERT_NE(initialize, std::string::npos) << lines;
    ASSERT_NE(opening, std::string::npos) << lines;
    EXPECT_LT(read, initialize);
    EXPECT_LT(initialize, opening);
}

TEST_F(NeuronIdDialog, TheTemplateHasTheTitleOnlyAndItsGeometry) {
    ReceivedId({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB});
    ASSERT_TRUE(Connect());
    CVARDONeuronIdDlg dialog(programView);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CWnd& window = *CWnd::FromHandle(shown);
        EXPECT_EQ(window.GetStyle() & WS_SYSMENU, 0u);
        const Qt::WindowFlags flags = afxwin::testing::WidgetOf(shown)->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
        CString caption;
        window.GetWindowText(caption);
        EXPECT_EQ(caption, "Letzte empfangene ID");
        // The dialog units of the template, mapped as the dialog maps them.
        CRect client;
        window.GetClientRect(&client);
        // The size of the template in dialog units is compared with the client area, as the title
        // bar and frame are not part of it.
        CRect units(0, 0, 186, 41);
        window.MapDialogRect(&units);
        EXPECT_EQ(client.Width(), units.Width());
        EXPECT_EQ(client.Height(), units.Height());
        const struct {
            int id;
            CRect place;
        } controls[] = {{IDC_VARDO_NEURON_ID, {4, 4, 182, 18}},
                        {IDC_VARDO_NEURON_ID_READ, {4, 23, 64, 37}},
                        {IDOK, {80, 23, 130, 37}},
                        {IDCANCEL, {132, 23, 182, 37}}};
        for (const auto& each : controls) {
            // MapDialogRect changes the rectangle in place, so it works on a copy and the table
            // keeps its dialog units.
            CRect expected = each.place;
            window.MapDialogRect(&expected);
            CRect actual;
            // GetWindowRect gives screen coordinates. They must be turned into client coordinates
            // first, since the expected rectangle counts from the client area's corner.
            window.GetDlgItem(each.id)->GetWindowRect(&actual);
            window.ScreenToClient(&actual);
            EXPECT_EQ(actual, expected) << each.id;
        }
        Click(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
