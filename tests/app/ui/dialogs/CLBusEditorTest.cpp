// The CL-Bus editor in the element sheet: CheckData's limits of address, password and ratios,
// one message for all failures with the password masked and never logged, the serial settings
// stored as their item data, stored values that no item shows kept, and the two buttons changing
// the editor's copy that OK then stores.
#include "EditorHost.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOCLBusConfigDlg.h"

#include <QTest>
#include <QWidget>

#include <string>

namespace {

using afxwin::ModalKind;
using editorhost::EditorHost;

// Fixture around one stored entry with the ID "50". A test opens the element sheet through Edit,
// works on the live editor inside the lambda, closes the sheet with OK and then reads the stored
// instruction through CLBus(). Checks inside the lambda see the editor; checks after it see what
// OK stored.
class CLBusEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_CLBUS", "50", "Zaehler");
    }
    // Looks the entry up anew at each call, so a test that reads after OK gets the instruction the
    // entry holds then and not a reference taken earlier. It works only while entry "50" holds a
    // CL-Bus instruction.
    CVARDOCLBusInstruction& CLBus() { return *dynamic_cast<CVARDOCLBusInstruction*>(Stored("50")->GetInstruction()); }
    // Picks an item by its exact text. A missing text fails here with that text in the output, but
    // ASSERT_GE leaves only this helper; the calling test runs on with the old selection.
    static void Select(CWnd& editor, int id, const char* text) {
        auto& combo = *static_cast<CComboBox*>(editor.GetDlgItem(id));
        ASSERT_GE(combo.FindStringExact(-1, text), 0) << text;
        combo.SetCurSel(combo.FindStringExact(-1, text));
    }
    // Sets all six text fields at once, so no value of an earlier case remains to influence the
    // next check.
    static void Fill(CWnd& editor, const char* address, const char* password, const char* u1, const char* u2,
                     const char* i1, const char* i2) {
        editor.SetDlgItemText(IDC_VARDO_CLBUS_ADDRESS, address);
        editor.SetDlgItemText(IDC_VARDO_CLBUS_PASSWORD, password);
        editor.SetDlgItemText(IDC_VARDO_CLBUS_U1, u1);
        editor.SetDlgItemText(IDC_VARDO_CLBUS_U2, u2);
        editor.SetDlgItemText(IDC_VARDO_CLBUS_I1, i1);
        editor.SetDlgItemText(IDC_VARDO_CLBUS_I2, i2);
    }
    // Sends a real mouse click to the middle of the widget instead of a command message, so the
    // button's own click handling is part of the test.
    static void Click(CWnd& editor, int id) {
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton);
    }
};

TEST_F(CLBusEditor, CheckDataHoldsTheLimitsOfAddressPasswordAndRatios) {
    const std::string address32(32, 'a');
    const std::string address33(33, 'a');
    // Each invalid row has exactly one bad field, so a wrong result points at that field. The rows
    // sit on both sides of the limits: 32 and 33 characters of address, 8 and 9 of password, 1 and
    // 0, 65535 and 65536 for a ratio. Blanks around a number and an empty address or password are
    // accepted; an empty ratio is not.
    const struct {
        std::string address;
        const char* password;
        const char* u1;
        const char* u2;
        bool valid;
    } cases[] = {
        {address32, "12345678", "1", "65535", true}, {address33, "", "1", "1", false},
        {"1", "123456789", "1", "1", false},         {"", "", " 5 ", "1", true},
        {"", "", "0", "1", false},                   {"", "", "1", "65536", false},
        {"", "", "12a", "1", false},                 {"", "", "", "1", false},
        {"", "", "-1", "1", false},
    };
    ASSERT_TRUE(Edit(Stored("50"), [&](CVARDOInputMainPropPage& page) {
        CVARDOCLBusConfigDlg& editor = EditorOf<CVARDOCLBusConfigDlg>(page);
        for (const auto& each : cases) {
            Fill(editor, each.address.c_str(), each.password, each.u1, each.u2, "1", "1");
            EXPECT_EQ(editor.CheckData(false), each.valid) << each.address << " / " << each.password << " / "
                                                            << each.u1 << " / " << each.u2;
        }
        Fill(editor, "", "", "1", "1", "1", "65536");
        EXPECT_FALSE(editor.CheckData(false)) << "I2 is checked too";
        Fill(editor, "", "", "1", "1", "x", "1");
        EXPECT_FALSE(editor.CheckData(false)) << "I1 is checked too";
        // Puts a valid set back before OK, so that the rejected "x" is not what the sheet has to
        // close with.
        Fill(editor, "", "", "1", "1", "1", "1");
        sheet->PressButtonOK();
    }));
}

TEST_F(CLBusEditor, AllFailuresShowInOneMessageWithThePasswordMaskedAndNeverLogged) {
    const std::string address33(33, 'b');
    // Capturing starts before the sheet opens, so lines logged at any point of the editor's life
    // are searched.
    apptest::LogCapture log;
    ASSERT_TRUE(Edit(Stored("50"), [&](CVARDOInputMainPropPage& page) {
        CVARDOCLBusConfigDlg& editor = EditorOf<CVARDOCLBusConfigDlg>(page);
        Fill(editor, address33.c_str(), "geheim1234", "1", "0", "1", "1");
        std::string shown;
        // The answer has to be registered before TestProperty, because the message box is modal
        // and is driven and closed while that call is still running. For the same reason `shown`
        // is filled when the call returns.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND message) {
            shown = devicedoc::MessageText(message);
            Screenshot(message, "CVARDOCLBusConfigDlg_check_message");
            ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        EXPECT_FALSE(editor.TestProperty());
        // The literals are split after "\xfc" because a hex escape takes in every hex digit that
        // follows, and the "b" of the next word would become part of it. One paragraph per failure
        // is expected, parted by an empty line, and the mask has ten stars for the ten characters
        // of "geheim1234".
        EXPECT_EQ(shown, "Die Adresse '" + address33 + "' \xfc" "berschreitet die maximale L\xe4nge von 32 Zeichen.\r\n\r\n"
                         "Das Kennwort '**********' \xfc" "berschreitet die maximale L\xe4nge von 8 Zeichen.\r\n\r\n"
                         "Der Nenner '0' des Spannungs\xfc" "bersetzungsverh\xe4ltnisses ist ung\xfc" "ltig. Geben Sie "
                         "bitte eine Ganzzahl von 1 bis 65535 ein.");
        Fill(editor, "", "", "1", "1", "1", "1");
        sheet->PressButtonOK();
    }));
    const std::string lines = log.Lines();
    EXPECT_EQ(lines.find("geheim1234"), std::string::npos) << lines;
    // Without this line the check above would also pass if nothing had been logged at all.
    EXPECT_NE(lines.find("password exceeds the maximum length of 8 characters"), std::string::npos) << lines;
}

TEST_F(CLBusEditor, TheSerialSettingsAreStoredAsTheirItemData) {
    ASSERT_TRUE(Edit(Stored("50"), [&](CVARDOInputMainPropPage& page) {
        CVARDOCLBusConfigDlg& editor = EditorOf<CVARDOCLBusConfigDlg>(page);
        // The blanks in " 5 " and " 3" test the trimming: "5" and "3" are expected in the
        // instruction.
        Fill(editor, "12345678", "pw", " 5 ", "100", "2", " 3");
        Select(editor, IDC_VARDO_CLBUS_DATABITS, "7");
        Select(editor, IDC_VARDO_CLBUS_PARITY, "Keine Parit\xe4t - 2 Stoppbits");
        Select(editor, IDC_VARDO_CLBUS_PORT, "Field 2");
        Select(editor, IDC_VARDO_CLBUS_BAUD, "38400");
        Screenshot(sheet->m_hWnd, "CVARDOCLBusConfigDlg_edited");
        sheet->PressButtonOK();
    }));
    // The first three settings differ from the text shown: "7" is stored as "1", the parity text
    // as "3" and "Field 2" as "2". Storing the item text instead would fail here, while the baud
    // rate alone would not reveal it.
    EXPECT_EQ(std::string(CLBus().GetDataBits()), "1");
    EXPECT_EQ(std::string(CLBus().GetParity()), "3");
    EXPECT_EQ(std::string(CLBus().GetPort()), "2");
    EXPECT_EQ(std::string(CLBus().GetBaudRate()), "38400");
    EXPECT_EQ(std::string(CLBus().GetClAdr()), "12345678");
    EXPECT_EQ(std::string(CLBus().GetClPw()), "pw");
    EXPECT_EQ(std::string(CLBus().GetU1()), "5");
    EXPECT_EQ(std::string(CLBus().GetI2()), "3");
    EXPECT_EQ(std::string(CLBus().GetClLastGang()), "0");
}

TEST_F(CLBusEditor, StoredSettingsThatNoItemShowsStayAsStored) {
    // None of these four values belongs to an item of its combo box, so the editor has nothing to
    // select for them.
    CLBus().SetPort("7");
    CLBus().SetBaudRate("1234");
    CLBus().SetParity("x");
    CLBus().SetDataBits("9");
    ASSERT_TRUE(Edit(Stored("50"), [&](CVARDOInputMainPropPage& page) {
        CVARDOCLBusConfigDlg& editor = EditorOf<CVARDOCLBusConfigDlg>(page);
        // -1 means no selection. OK must then leave the stored value alone instead of replacing it
        // with an empty text or the first item.
        for (int id : {IDC_VARDO_CLBUS_PORT, IDC_VARDO_CLBUS_BAUD, IDC_VARDO_CLBUS_PARITY, IDC_VARDO_CLBUS_DATABITS})
            EXPECT_EQ(static_cast<CComboBox*>(editor.GetDlgItem(id))->GetCurSel(), -1) << id;
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(CLBus().GetPort()), "7");
    EXPECT_EQ(std::string(CLBus().GetBaudRate()), "1234");
    EXPECT_EQ(std::string(CLBus().GetParity()), "x");
    EXPECT_EQ(std::string(CLBus().GetDataBits()), "9");
}

TEST_F(CLBusEditor, TheButtonsChangeTheCopyThatOkStores) {
    // The start values for the two dialogs: "18" opens the first with the standard choice checked,
    // and "1" has only bit 0 set, which the second shows as a check mark in row 0.
    CLBus().SetFlags("18");
    CLBus().SetObisFlags("1");
    ASSERT_TRUE(Edit(Stored("50"), [&](CVARDOInputMainPropPage& page) {
        CVARDOCLBusConfigDlg& editor = EditorOf<CVARDOCLBusConfigDlg>(page);
        // Registered before the click, because the click opens a modal dialog and returns only
        // after the dialog has been closed.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_EQ(::SendMessage(::GetDlgItem(shown, IDC_VARDO_CLBUS_STANDARD), BM_GETCHECK, 0, 0), BST_CHECKED);
            QWidget* radio = afxwin::testing::WidgetOf(::GetDlgItem(shown, IDC_VARDO_CLBUS_PERMANENT_FILTERED));
            // Aims near the left edge, where a radio button draws its mark; the middle of a wide
            // control can lie beyond its label.
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
            ::SendMessage(shown, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(editor, IDC_VARDO_CLBUS_EXTENDED);
        EXPECT_EQ(std::string(editor.GetCopy().GetFlags()), "132");
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_CLBUS_OBIS_LIST)));
            EXPECT_TRUE(list.GetCheck(0));
            // Row 31 stands for bit 31: 1 + 2147483648 = 2147483649. The sum is above the largest
            // signed 32-bit number, so the row catches a signed conversion on the way to the text.
            list.SetCheck(31, TRUE);
            ::SendMessage(shown, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(editor, IDC_VARDO_CLBUS_OBIS);
        EXPECT_EQ(std::string(editor.GetCopy().GetObisFlags()), "2147483649");
        // Both dialogs were closed with OK by now, yet only the editor's copy has changed. The
        // stored entry follows when the sheet itself is confirmed.
        EXPECT_EQ(std::string(CLBus().GetFlags()), "18") << "the entry waits for OK";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(CLBus().GetFlags()), "132");
    EXPECT_EQ(std::string(CLBus().GetObisFlags()), "2147483649");
}

} // namespace
