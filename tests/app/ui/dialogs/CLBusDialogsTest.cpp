// The CL-Bus editor's two dialogs: the read-out mode opened on the instruction's flags and the
// flags its radio buttons write; the OBIS selection over the codes read from the simulated device
// with their German descriptions, ticked by the mask and giving the ticked rows back, and its
// empty rows before any device read.
#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/sidefiles/OBISDecoder.h"
#include "app/ui/Resource.h"
#include "afxwin/testing/HeadingLog.h"
#include "app/ui/dialogs/buses/CVARDOCLBusExtendedSettingsDlg.h"
#include "app/ui/dialogs/buses/CVARDOCLBusObisSelectionDlg.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

#include <QTest>
#include <QWidget>

#include <string>

namespace {

using afxwin::ModalKind;
using editorhost::EditorHost;

// The position in this array is the mode number used by the tests, so the order matters: the first
// radio stands for mode 0 with flags 18, the last for mode 4 with flags 132.
constexpr int kModeRadios[] = {IDC_VARDO_CLBUS_STANDARD, IDC_VARDO_CLBUS_STANDARD_FILTERED,
                               IDC_VARDO_CLBUS_LOAD_PROFILE, IDC_VARDO_CLBUS_PERMANENT,
                               IDC_VARDO_CLBUS_PERMANENT_FILTERED};

// On the control's indicator end: a radio button takes clicks on its indicator and label only.
void Click(HWND dialog, int id) {
    QWidget* control = afxwin::testing::WidgetOf(::GetDlgItem(dialog, id));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// The ticked radio's index, -1 for none.
int TickedMode(HWND dialog) {
    int ticked = -1;
    // A second ticked radio turns the result into -2, and it stays there for any further one. No
    // case expects -2, so a dialog with two modes ticked fails instead of passing as one of them.
    for (int mode = 0; mode < 5; ++mode)
        if (::SendMessage(::GetDlgItem(dialog, kModeRadios[mode]), BM_GETCHECK, 0, 0) == BST_CHECKED)
            ticked = ticked == -1 ? mode : -2;
    return ticked;
}

using CLBusDialogs = EditorHost;

TEST_F(CLBusDialogs, TheReadOutModeOpensOnTheFlagsAndWritesTheChosenModesFlags) {
    // The last three cases press OK without a click. 0x03 opens mode 0 and comes back as 18, and
    // 0xF7 opens mode 1 and comes back as 22, so OK writes the mode's own flags and drops other
    // bits. 0x00 ticks nothing and writes 0.
    const struct {
        BYTE given;
        int opened;
        int chosen;  // -1: OK without a click
        BYTE written;
    } cases[] = {
        {0x12, 0, 1, 22},  {0x16, 1, 0, 18}, {0x01, 2, 3, 128}, {0x80, 3, 4, 132},
        {0x84, 4, 2, 1},   {0x03, 0, -1, 18}, {0x00, -1, -1, 0}, {0xF7, 1, -1, 22},
    };
    for (const auto& each : cases) {
        CVARDOCLBusExtendedSettingsDlg dialog(each.given, programView);
        // DoModal blocks until the dialog closes, so the handler that checks and clicks has to be
        // registered first. It runs inside DoModal, which makes capturing the loop's locals by
        // reference possible.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_EQ(TickedMode(shown), each.opened) << int(each.given);
            if (each.given == 0x80)
                Screenshot(shown, "CVARDOCLBusExtendedSettingsDlg_permanent");
            if (each.chosen >= 0)
                Click(shown, kModeRadios[each.chosen]);
            Click(shown, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The dialog object outlives its window, so the result can be read after DoModal has
        // returned.
        EXPECT_EQ(dialog.m_nFlags, each.written) << int(each.given);
    }
}

TEST_F(CLBusDialogs, CancelKeepsTheGivenFlags) {
    // 0x41 contains bit 0x40, which no mode writes. Any path that stored flags on cancel, from the
    // clicked radio or from the mode opened, would therefore change the value.
    CVARDOCLBusExtendedSettingsDlg dialog(0x41, programView);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Click(shown, IDC_VARDO_CLBUS_PERMANENT);
        Click(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nFlags, 0x41);
}

class ObisSelection : public EditorHost {
protected:
    // The 32 codes registered in the simulated device, as a settings write puts them there.
    void HoldObisCodes() {
        // The codes are sent through the document's connection, so the connection has to stand
        // before the list is written.
        ASSERT_TRUE(Connect());
        CStringArray codes;
        for (const char* code : kCodes)
            codes.Add(code);
        CComVariant list;
        zuk::CVariantUtilities::VariantFromCStringArray(list, codes);
        CComVariant result;
        ASSERT_EQ(doc.GetConnection()->SetObisKzList(list, &result), S_OK);
    }
    // A code's position is its bit in the mask: "1.8.0" belongs to bit 0 and "2.6.0" to bit 31.
    // The 32 entries fill the mask exactly, and reordering them would change which code a bit
    // selects.
    static constexpr const char* kCodes[32] = {
        "1.8.0",  "1.8.1",  "1.8.2",  "2.8.0",  "2.8.1",  "2.8.2",  "3.8.0",  "4.8.0",  "5.8.0",  "6.8.0",  "7.8.0",
        "8.8.0",  "15.8.0", "16.7.0", "21.7.0", "41.7.0", "61.7.0", "31.7.0", "51.7.0", "71.7.0", "32.7.0", "52.7.0",
        "72.7.0", "14.7.0", "13.7.0", "0.9.1",  "0.9.2",  "C.1.0",  "C.1.1",  "F.F",    "1.6.0",  "2.6.0"};

    // Reaches the list through its window handle, so the reference is of use only while the dialog
    // is open, that is, inside the handler.
    static CListCtrl& List(HWND dialog) {
        return *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_CLBUS_OBIS_LIST)));
    }
};

TEST_F(ObisSelection, TheDevicesCodesShowWithTheirDescriptionsAndTheMaskTicksTheirRows) {
    // Created before the dialog so that it is already listening when the column headings appear.
    const afxwin::testing::HeadingLog headings;
    HoldObisCodes();
    // Reads the codes back from the device into the global list, which is where the dialog takes
    // its rows from.
    ASSERT_TRUE(programView->GetFromConnectedDeviceAllCLBusObisKz());
    const CStringArray& codes = NYXVardoGlobalData::GetInstance()->GetCLBusObisKzList();
    ASSERT_EQ(codes.GetSize(), 32);
    EXPECT_EQ(codes[31], "2.6.0");
    // The rows are compared with the decoder's own result, so a dictionary that was not found
    // would give empty text on both sides and pass. This check rules that out.
    ASSERT_FALSE(OBISDecoder::Decode(codes[0], "DE").IsEmpty()) << "the shipped dictionary describes " << codes[0];
    // Bits 0 and 31 are set, so the first and the last row open ticked; that covers both ends of
    // the mask.
    CVARDOCLBusObisSelectionDlg dialog(0x80000001u, programView);
    apptest::LogCapture log;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CListCtrl& list = List(shown);
        ASSERT_EQ(list.GetItemCount(), 32);
        for (int row = 0; row < 32; ++row) {
            EXPECT_EQ(list.GetItemText(row, 0), "   " + std::to_string(row + 1)) << row;
            EXPECT_EQ(list.GetItemText(row, 1), codes[row]) << row;
            EXPECT_EQ(list.GetItemText(row, 2), OBISDecoder::Decode(codes[row], "DE")) << row;
            EXPECT_EQ(list.GetCheck(row) != FALSE, row == 0 || row == 31) << row;
        }
        Screenshot(shown, "CVARDOCLBusObisSelectionDlg_device");
        EXPECT_GT(headings.Count(), 2u);
        EXPECT_EQ(headings.Misfits(), "") << "of " << headings.Count() << " headings";
        // Row 0 is unticked, which leaves 0x80000000. Rows 1 and 5 add 0x02 and 0x20, which gives
        // 0x80000022. Row 31 is not touched and must keep its bit.
        list.SetCheck(0, FALSE);
        list.SetCheck(1, TRUE);
        list.SetCheck(5, TRUE);
        Click(shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dwObisFlags, 0x80000022u);
    // The log writes the highest bit first, so bits 5 and 1 stand in the last two groups of four.
    EXPECT_NE(log.Lines().find("CVARDOCLBusObisSelectionDlg::OnOK - obis flags = "
                               "1000 0000 0000 0000 0000 0000 0010 0010"),
              std::string::npos);
}

TEST_F(ObisSelection, BeforeAnyDeviceReadItShowsThirtyTwoEmptyRowsAndUntickingAllGivesZero) {
    // The list lives in a singleton shared by the whole process, so this makes sure that no codes
    // read earlier are still in it.
    ASSERT_EQ(NYXVardoGlobalData::GetInstance()->GetCLBusObisKzList().GetSize(), 0);
    // 0x5 is bits 0 and 2. The ticks on rows 0 and 2 follow the mask even though those rows have
    // no code.
    CVARDOCLBusObisSelectionDlg dialog(0x5u, programView);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CListCtrl& list = List(shown);
        ASSERT_EQ(list.GetItemCount(), 32);
        for (int row = 0; row < 32; ++row) {
            EXPECT_EQ(list.GetItemText(row, 1), "") << row;
            EXPECT_EQ(list.GetItemText(row, 2), "") << row;
        }
        EXPECT_TRUE(list.GetCheck(0));
        EXPECT_TRUE(list.GetCheck(2));
        Screenshot(shown, "CVARDOCLBusObisSelectionDlg_empty");
        list.SetCheck(0, FALSE);
        list.SetCheck(2, FALSE);
        Click(shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dwObisFlags, 0u);
}

TEST_F(ObisSelection, WideColumnsAreHeldAtTheirMaximaAndTheLastTakesTheRest) {
    CVARDOCLBusObisSelectionDlg dialog(0, programView);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CListCtrl& list = List(shown);
        CRect window;
        ::GetWindowRect(shown, &window);
        // Only the width changes. The client area is measured after the move, so the widths below
        // are compared with the new size.
        CWnd::FromHandle(shown)->MoveWindow(window.left, window.top, 1400, window.Height(), TRUE);
        CRect client;
        list.GetClientRect(&client);
        // The maxima add up to 425, and the list must be more than twice as wide, so that the
        // first two columns really reach their limits.
        ASSERT_GT(client.Width(), 2 * (75 + 150 + 200));
        EXPECT_EQ(list.GetColumnWidth(0), 75);
        EXPECT_EQ(list.GetColumnWidth(1), 150);
        // The last column gets what remains after 75 + 150 = 225 and is not held at 200.
        EXPECT_EQ(list.GetColumnWidth(2), client.Width() - 225);
        Click(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
