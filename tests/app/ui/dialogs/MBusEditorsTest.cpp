// The M-Bus and M-Bus synchronisation editors in the element sheet: a fresh entry's controls,
// the user's choices as they reach the stored instruction, Enter accepting the sheet, stored
// values that no list entry shows surviving an untouched OK, and the synchronisation's checks.
#include "EditorHost.h"
#include "FixtureMeterLine.h"
#include "Telegrams.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusSyncDlg.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/DataInterfaces.h"
#include "devicecom/typelib/TypeLibrary.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

namespace {

using editorhost::EditorHost;

// The helpers reach the controls in two ways: reading goes through the window classes, while
// choosing, clicking and typing go through the Qt widget behind them, so the dialog's own handlers
// run. Tests change an entry inside the sheet and check the stored instruction afterwards.
class MBusEditors : public EditorHost {
protected:
    static CString Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Enabled(CWnd& editor, int id) { return editor.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The cast gives null for a widget that is no combo box, and the callers use the result at
    // once, so the ID must name one.
    static QComboBox* Box(CWnd& editor, int id) {
        return qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd));
    }
    // The result is -1 when no entry of the list is selected, which the tests use for stored
    // values the list does not contain.
    static int Selection(CWnd& editor, int id) { return dynamic_cast<CComboBox*>(editor.GetDlgItem(id))->GetCurSel(); }
    // The entry at `index` chosen as the user chooses it in the list.
    static void Choose(CWnd& editor, int id, int index) { Box(editor, id)->setCurrentIndex(index); }
    static void Click(CWnd& editor, int id) {
        // The click lands 4 pixels from the upper left corner, not in the middle of the widget. A
        // check box whose box stands right of its text needs a click of its own.
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    static void Type(CWnd& editor, int id, const char* text) {
        // The field gets the focus first, and for a combo box the keys go to its inner line edit.
        // Typing does not clear the field: to replace a text, the caller must select it
        // beforehand.
        CWnd* field = editor.GetDlgItem(id);
        field->SetFocus();
        QWidget* widget = afxwin::testing::WidgetOf(field->m_hWnd);
        if (auto* box = qobject_cast<QComboBox*>(widget))
            widget = box->lineEdit();
        QTest::keyClicks(widget, text);
    }
    CVARDOMbusInstruction& Mbus(const char* tableId) {
        // The cast is dereferenced unchecked, so the table ID must name a stored M-Bus meter
        // entry. The same holds for the synchronisation entries below.
        return *dynamic_cast<CVARDOMbusInstruction*>(Stored(tableId)->GetInstruction());
    }
    CVARDOMbusSyncInstruction& Sync(const char* tableId) {
        return *dynamic_cast<CVARDOMbusSyncInstruction*>(Stored(tableId)->GetInstruction());
    }
};

TEST_F(MBusEditors, AFreshMeterShowsPrimaryAddressingAndTheUsersChoicesAreStoredOnEnter) {
    AddEntry("DEF_READ_MBUS", "20", "Zaehler");
    // The result tells whether the sheet was accepted. It is kept and checked after the sheet
    // closes, since Enter is what has to accept it here.
    const bool accepted = Edit(Stored("20"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusDlg& editor = EditorOf<CVARDOMBusDlg>(page);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MBUS_PRIMARY), BST_CHECKED);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MBUS_SECONDARY), BST_UNCHECKED);
        // These three fields belong to secondary addressing and stay locked while primary is
        // selected.
        for (int id : {IDC_VARDO_MBUS_VERSION, IDC_VARDO_MBUS_MANUFACTURER, IDC_VARDO_MBUS_MEDIUM})
            EXPECT_FALSE(Enabled(editor, id)) << id;
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_MBUS_PAGE));
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_PAGE), "5B");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_BAUD), "2400");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_PORT), "Default");
        EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_MEDIUM), 0);
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_MEDIUM_CODE), "0xff");
        Screenshot(sheet->m_hWnd, "CVARDOMBusDlg-fresh");

        // The two buttons exclude each other: choosing one must release the other and unlock the
        // fields of secondary addressing.
        Click(editor, IDC_VARDO_MBUS_SECONDARY);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MBUS_SECONDARY), BST_CHECKED);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MBUS_PRIMARY), BST_UNCHECKED);
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_MBUS_MANUFACTURER));
        // Nine keys are sent, and the refused x leaves exactly eight digits.
        Type(editor, IDC_VARDO_MBUS_ADDRESS, "12x345678");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_ADDRESS), "12345678") << "letters are refused";
        // Typed letters become capitals and stop after the third, so the d is dropped.
        Type(editor, IDC_VARDO_MBUS_MANUFACTURER, "abcd");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_MANUFACTURER), "ABC");
        // The code beside the list follows the choice at once. It is written without leading
        // zeros, so entry 7 gives "0x7" and not "0x07".
        Choose(editor, IDC_VARDO_MBUS_MEDIUM, 7);
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_MEDIUM), "Water");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_MEDIUM_CODE), "0x7");
        // Entry 0 is page 7B; a fresh meter starts with 5B. The stored page below thus proves that
        // the choice was taken over.
        Choose(editor, IDC_VARDO_MBUS_PAGE, 0);
        // The typed text names one port and the entry chosen after it another. The stored key must
        // be that of the chosen entry.
        Type(editor, IDC_VARDO_MBUS_PORT, "Field 2");
        Choose(editor, IDC_VARDO_MBUS_PORT, 1);
        QWidget* box = afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_MBUS_SYNCHRONISE)->m_hWnd);
        // The box stands at the right end of the widget, so the click goes 5 pixels from the right
        // edge at half the height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MBUS_SYNCHRONISE), BST_CHECKED) << "the box right of its text";
        Screenshot(sheet->m_hWnd, "CVARDOMBusDlg-secondary");
        // Enter is sent from a plain text field that was not changed, so the default version is
        // stored as it was.
        editor.GetDlgItem(IDC_VARDO_MBUS_VERSION)->SetFocus();
        Press(Qt::Key_Return);
    });
    ASSERT_TRUE(accepted) << "Enter accepts the sheet";
    const CVARDOMbusInstruction& kept = Mbus("20");
    EXPECT_TRUE(kept.IsSecondary());
    EXPECT_FALSE(kept.IsPrimary());
    EXPECT_EQ(kept.GetAddress(), "12345678");
    EXPECT_EQ(kept.GetManufacturer(), "ABC");
    EXPECT_EQ(kept.GetMedium(), "0x7");
    EXPECT_EQ(kept.GetPage(), "7B");
    EXPECT_EQ(kept.GetPort(), "DEF_FIELD1") << "the key, not the display text; typed text changes nothing";
    EXPECT_EQ(kept.GetBaud(), "2400");
    EXPECT_EQ(kept.GetVersion(), "FF");
    EXPECT_TRUE(kept.IsSynchronise());
}

// What a stored instruction shows, and what an untouched OK leaves stored.
struct MeterCase {
    // Appears in the trace of a failing check, because the cases share the same checks.
    const char* what;
    // Changes the freshly added instruction before the editor opens it.
    std::function<void(CVARDOMbusInstruction&)> store;
    // The numbers here and below are expected list selections, with -1 for a stored value that no
    // entry matches.
    int medium;
    // The text shown beside the medium list, which must show the stored code even when nothing is
    // selected.
    const char* code;
    int baud;
    int page;
    int port;
    // Runs on the stored instruction after the untouched OK.
    std::function<void(const CVARDOMbusInstruction&)> check;
};

TEST_F(MBusEditors, StoredMeterValuesAreShownAndSurviveAnUntouchedOK) {
    // A fresh meter selects medium 0, baud 1, page 1 and port 0. The cases change one or more of
    // these, so the numbers left at those values show that the other lists were not disturbed.
    const MeterCase cases[] = {
        {"a device's medium code beyond the list", [](CVARDOMbusInstruction& m) { m.SetMedium("0x16"); }, -1, "0x16", 1,
         1, 0, [](const CVARDOMbusInstruction& m) { EXPECT_EQ(m.GetMedium(), "0x16"); }},
        {"a baud the list does not offer", [](CVARDOMbusInstruction& m) { m.SetBaud("1200"); }, 0, "0xff", -1, 1, 0,
         [](const CVARDOMbusInstruction& m) { EXPECT_EQ(m.GetBaud(), "1200"); }},
        {"another page and an unknown port",
         [](CVARDOMbusInstruction& m) {
             m.SetPage("6B");
             m.SetPort("DEF_FIELD9");
         },
         0, "0xff", 1, -1, -1,
         [](const CVARDOMbusInstruction& m) {
             EXPECT_EQ(m.GetPage(), "6B");
             EXPECT_EQ(m.GetPort(), "DEF_FIELD9");
         }},
        {"listed values, any letter case",
         [](CVARDOMbusInstruction& m) {
             // The code 0x13 is 1 * 16 + 3 = 19, and the medium stands at that index in the list.
             // Page and port are found regardless of letter case, and OK then stores the list's
             // spelling: "7b" comes back as "7B".
             m.SetMedium("0x13");
             m.SetBaud("19200");
             m.SetPage("7b");
             m.SetPort("def_field2");
             m.SetManufacturer("ABCDE");
         },
         19, "0x13", 3, 0, 2,
         [](const CVARDOMbusInstruction& m) {
             EXPECT_EQ(m.GetMedium(), "0x13");
             EXPECT_EQ(m.GetPage(), "7B") << "the list's own text";
             EXPECT_EQ(m.GetPort(), "DEF_FIELD2");
             EXPECT_EQ(m.GetManufacturer(), "ABCDE") << "the limit holds for typing only";
         }},
    };
    int row = 0;
    for (const MeterCase& meterCase : cases) {
        SCOPED_TRACE(meterCase.what);
        // The table IDs run from 30 to 33, so the cases do not see each other's values.
        const CString stored = std::to_string(30 + row++).c_str();
        AddEntry("DEF_READ_MBUS", stored.GetString(), "Zaehler");
        // The values are stored before the sheet opens, because the editor fills its controls from
        // the instruction.
        meterCase.store(Mbus(stored.GetString()));
        ASSERT_TRUE(Edit(Stored(stored.GetString()), [&](CVARDOInputMainPropPage& page) {
            CVARDOMBusDlg& editor = EditorOf<CVARDOMBusDlg>(page);
            EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_MEDIUM), meterCase.medium);
            EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_MEDIUM_CODE), meterCase.code);
            EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_BAUD), meterCase.baud);
            EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_PAGE), meterCase.page);
            EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_PORT), meterCase.port);
            // OK is pressed without touching a control. A value with no selection must then keep
            // its old text and not be replaced by an empty or first entry.
            sheet->PressButtonOK();
        }));
        meterCase.check(Mbus(stored.GetString()));
    }
}

TEST_F(MBusEditors, AFreshSynchronisationDisablesItsTelegramUntilACIsChosen) {
    AddEntry("DEF_MBUS_SYNC", "21", "Sync");
    ASSERT_TRUE(Edit(Stored("21"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusSyncDlg& editor = EditorOf<CVARDOMBusSyncDlg>(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_C), "0x00");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_CI), "CI == 0");
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_CI_CODE), "0x0");
        // These four depend on C. The port is not among them and may be chosen either way.
        const int telegram[] = {IDC_VARDO_MBUS_SYNC_A, IDC_VARDO_MBUS_SYNC_CI, IDC_VARDO_MBUS_BAUD,
                                IDC_VARDO_MBUS_SYNC_USER_DATA};
        for (int id : telegram)
            EXPECT_FALSE(Enabled(editor, id)) << id;
        Screenshot(sheet->m_hWnd, "CVARDOMBusSyncDlg-fresh");
        // Choosing entry 3, which is stored as "0x5B", unlocks the telegram fields. They have to
        // be open before the values below can be entered.
        Choose(editor, IDC_VARDO_MBUS_SYNC_C, 3);
        for (int id : telegram)
            EXPECT_TRUE(Enabled(editor, id)) << id;
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_A), "0");
        // The field already shows "0", so it is selected first; otherwise the 5 would be added to
        // it and not replace it.
        Box(editor, IDC_VARDO_MBUS_SYNC_A)->lineEdit()->selectAll();
        Type(editor, IDC_VARDO_MBUS_SYNC_A, "5");
        Choose(editor, IDC_VARDO_MBUS_SYNC_CI, 9);
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_CI_CODE), "0xbd");
        Choose(editor, IDC_VARDO_MBUS_BAUD, 2);
        Choose(editor, IDC_VARDO_MBUS_PORT, 2);
        Type(editor, IDC_VARDO_MBUS_SYNC_USER_DATA, "01 02");
        Screenshot(sheet->m_hWnd, "CVARDOMBusSyncDlg-telegram");
        // Enter is sent from the last field typed into, so its text must also reach the
        // instruction when the focus never leaves it.
        editor.GetDlgItem(IDC_VARDO_MBUS_SYNC_USER_DATA)->SetFocus();
        Press(Qt::Key_Return);
    }));
    const CVARDOMbusSyncInstruction& kept = Sync("21");
    EXPECT_EQ(kept.GetC(), "0x5B");
    EXPECT_EQ(kept.GetA(), "5");
    EXPECT_EQ(kept.GetCI(), "0xbd");
    EXPECT_EQ(kept.GetBaud(), "9600");
    EXPECT_EQ(kept.GetPort(), "DEF_FIELD2");
    EXPECT_EQ(kept.GetUserData(), "01 02");
}

TEST_F(MBusEditors, TypingCZeroInAnyCaseDisablesTheTelegramAgain) {
    AddEntry("DEF_MBUS_SYNC", "21", "Sync");
    ASSERT_TRUE(Edit(Stored("21"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusSyncDlg& editor = EditorOf<CVARDOMBusSyncDlg>(page);
        editor.GetDlgItem(IDC_VARDO_MBUS_SYNC_C)->SetFocus();
        // The text is selected before both entries so that the new one replaces it. While "0X00"
        // is typed, the field passes through "0", "0X" and "0X0"; what counts is the state after
        // the last key.
        Box(editor, IDC_VARDO_MBUS_SYNC_C)->lineEdit()->selectAll();
        Type(editor, IDC_VARDO_MBUS_SYNC_C, "7");
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_MBUS_SYNC_A)) << "any other C text";
        Box(editor, IDC_VARDO_MBUS_SYNC_C)->lineEdit()->selectAll();
        Type(editor, IDC_VARDO_MBUS_SYNC_C, "0X00");
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_MBUS_SYNC_A));
        sheet->PressButtonOK();
    }));
    // The comparison with zero ignores letter case, but the text is stored as typed, with the
    // capital X.
    EXPECT_EQ(Sync("21").GetC(), "0X00");
}

// What a stored synchronisation shows, and what an untouched OK leaves stored.
TEST_F(MBusEditors, StoredSynchronisationValuesThatNoEntryShowsSurviveAnUntouchedOK) {
    AddEntry("DEF_MBUS_SYNC", "22", "Sync");
    CVARDOMbusSyncInstruction& stored = Sync("22");
    // Here C alone is in the list, at index 2. CI, baud and port match no entry and must still be
    // there after OK. Since C is not zero, the telegram fields are open.
    stored.SetC("0x53");
    stored.SetCI("0x99");
    stored.SetBaud("1200");
    stored.SetPort("DEF_OTHER");
    stored.SetA("17");
    ASSERT_TRUE(Edit(Stored("22"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusSyncDlg& editor = EditorOf<CVARDOMBusSyncDlg>(page);
        EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_SYNC_C), 2);
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_A), "17");
        EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_SYNC_CI), -1);
        EXPECT_EQ(Text(editor, IDC_VARDO_MBUS_SYNC_CI_CODE), "0x99");
        EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_BAUD), -1);
        EXPECT_EQ(Selection(editor, IDC_VARDO_MBUS_PORT), -1);
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_MBUS_SYNC_CI));
        sheet->PressButtonOK();
    }));
    const CVARDOMbusSyncInstruction& kept = Sync("22");
    EXPECT_EQ(kept.GetCI(), "0x99");
    EXPECT_EQ(kept.GetBaud(), "1200");
    EXPECT_EQ(kept.GetPort(), "DEF_OTHER");
    EXPECT_EQ(kept.GetA(), "17");
}

TEST_F(MBusEditors, AAndCOutsideTheirRangesAreRefusedWithTheirMessages) {
    // One case holds the texts put into both fields and the message that OK must bring up.
    struct Refusal {
        const char* a;
        const char* c;
        const char* message; // empty: accepted
    };
    // The refused values lie just outside the limits: 256 and -1 for A, and 0x100 for C, one above
    // FF. The accepted ones include 255 at the upper limit, C without its prefix, and a pair with
    // letters in A and nothing in C, which raises no message.
    const Refusal refusals[] = {
        {"256", "0x5B", "Ihre Eingabe im Feld \"A:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 255)."},
        {"-1", "0x5B", "Feld \"A:\""},
        {"5", "0x100", "Ihre Eingabe im Feld \"C:\" ist ung\xFCltig. Bitte erneut eingeben  (00 ... FF)."},
        {"255", "5b", ""},
        {"abc", "", ""},
    };
    // All cases share one entry. This works because a refused case is cancelled and each case sets
    // both fields itself.
    AddEntry("DEF_MBUS_SYNC", "23", "Sync");
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(std::string(refusal.a) + " / " + refusal.c);
        std::string shown;
        const bool accepted = Edit(Stored("23"), [&](CVARDOInputMainPropPage& page) {
            CVARDOMBusSyncDlg& editor = EditorOf<CVARDOMBusSyncDlg>(page);
            // The text is set directly, not typed, so it reaches the check exactly as the case
            // gives it.
            editor.GetDlgItem(IDC_VARDO_MBUS_SYNC_A)->SetWindowText(refusal.a);
            editor.GetDlgItem(IDC_VARDO_MBUS_SYNC_C)->SetWindowText(refusal.c);
            // A refusal leaves the sheet open after its message, so it has to be cancelled before
            // Edit can return. The early return keeps the second OK for accepted cases.
            if (*refusal.message != '\0') {
                responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND message) {
                    shown = devicedoc::MessageText(message);
                    ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
                });
                sheet->PressButtonOK();
                // The expected text need only be part of the message, which is why the case with
                // -1 can name the field alone.
                EXPECT_NE(shown.find(refusal.message), std::string::npos) << shown;
                sheet->PressButton(PSBTN_CANCEL);
                return;
            }
            sheet->PressButtonOK();
        });
        // A case counts as accepted exactly when it expects no message, so a cancelled sheet must
        // make Edit return false.
        EXPECT_EQ(accepted, *refusal.message == '\0');
        if (accepted) {
            EXPECT_EQ(Sync("23").GetA(), refusal.a);
        }
    }
}

// The document connected to the simulated device, whose M-Bus ports (default and "Field 1") are
// wired to meters of the fixtures at 5, 7 and 9: what the editors store goes into the server's
// instruction objects as a program transfer fills them, and runs through the device's M-Bus master.
class MBusEditorsOnTheLine : public MBusEditors {
protected:
    // The same number goes to the connection, to the entry and to the writing of the instruction,
    // so all three work for one firmware version.
    static constexpr int kFirmware = 2024;

    void SetUp() override {
        MBusEditors::SetUp();
        // The line is started before its path is asked for, and the ports are wired before the
        // document connects. Both ports get the same path, so a meter can be reached through
        // either.
        ASSERT_TRUE(line.Start());
        device.WithState([this](sim::DeviceState& state) {
            state.mbusLines[0] = line.SlavePath();
            state.mbusLines[1] = line.SlavePath();
        });
        ASSERT_TRUE(Connect());
        connection = doc.GetConnection();
        ASSERT_TRUE(connection);
        ASSERT_EQ(connection->put_FirmVer(CComVariant(kFirmware)), S_OK);
    }
    // The stored instruction as the server's object of `type`.
    template <class Interface>
    CComQIPtr<Interface> ServerObject(CVARDOInstruction& instruction, WorkingTableType type) {
        // The entry is filled in a fixed order: the type first, then the firmware version, then
        // the instruction. The final query gives an empty pointer when the object does not offer
        // the wanted interface, so callers check it.
        CComPtr<IWorkingTableEntry> entry;
        EXPECT_EQ(entry.CoCreateInstance(CLSID_WorkingTableEntry), S_OK);
        CComVariant valid;
        EXPECT_EQ(entry->SetType(type, &valid), S_OK);
        EXPECT_EQ(entry->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
        IWorkingTableEntry* raw = entry;
        EXPECT_TRUE(instruction.WriteToWorkTable(raw, kFirmware));
        CComPtr<IUnknown> object;
        EXPECT_EQ(entry->get_Instruction(&object), S_OK);
        return CComQIPtr<Interface>(object);
    }
    // The stored meter read through the device; the identification of the meter that answered
    // (0 for none) and its first value.
    std::uint32_t ReadMeter(const char* tableId, double& firstValue) {
        // The stored instruction is converted afresh at each call, so a read follows the latest
        // edit of the entry.
        CComQIPtr<IMBusInstruction> instruction = ServerObject<IMBusInstruction>(Mbus(tableId), VIT_READMBUS);
        CComPtr<IMBusDataCollection> collection;
        EXPECT_TRUE(instruction);
        EXPECT_EQ(connection->ReadMBusEN1434_3(instruction, &collection), S_OK);
        // Without a collection the result is 0 and firstValue keeps what the caller put there.
        if (!collection)
            return 0;
        CComVariant code, identification, value, found;
        collection->get_ErrorCode(&code);
        // The results arrive as variants, so they are converted to the expected type before the
        // matching member is read; reading it without that could return meaningless bits.
        code.ChangeType(VT_I4);
        EXPECT_EQ(code.lVal, 1) << "a single meter answered";
        collection->get_SecondaryAddress(&identification);
        CComBSTR unit, type;
        // Index 0 is the first value in the meter's answer. Unit and type are fetched because the
        // call returns them together, but they are not checked.
        collection->GetMBusDataAt(CComVariant(0), &value, &unit, &type, &found);
        value.ChangeType(VT_R8);
        firstValue = value.dblVal;
        identification.ChangeType(VT_I4);
        return static_cast<std::uint32_t>(identification.lVal);
    }

    mbussim::FixtureMeterLine line;
    // Declared after the line, so the connection is released before the line is destroyed.
    CComPtr<IVardoConnection> connection;
};

TEST_F(MBusEditorsOnTheLine, TheMeterTheEditorSelectsOrAddressesIsTheOneThatAnswers) {
    AddEntry("DEF_READ_MBUS", "20", "Zaehler");
    // The identification is needed as decimal text, since it is typed into the address field like
    // a user's input, and later as the number the answer must carry.
    const CString identification = std::to_string(mbussim::FixtureMeterLine::IdentityAt(7)).c_str();
    ASSERT_TRUE(Edit(Stored("20"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusDlg& editor = EditorOf<CVARDOMBusDlg>(page);
        Click(editor, IDC_VARDO_MBUS_SECONDARY);
        Type(editor, IDC_VARDO_MBUS_ADDRESS, identification);
        Type(editor, IDC_VARDO_MBUS_MANUFACTURER, "abcd");
        Choose(editor, IDC_VARDO_MBUS_MEDIUM, 7);
        Choose(editor, IDC_VARDO_MBUS_PAGE, 0);
        Choose(editor, IDC_VARDO_MBUS_PORT, 1);
        Screenshot(sheet->m_hWnd, "CVARDOMBusDlg-meter7");
        editor.GetDlgItem(IDC_VARDO_MBUS_ADDRESS)->SetFocus();
        Press(Qt::Key_Return);
    }));
    const CVARDOMbusInstruction& secondary = Mbus("20");
    EXPECT_EQ(secondary.GetAddress(), identification);
    EXPECT_EQ(secondary.GetManufacturer(), "ABC");
    EXPECT_EQ(secondary.GetMedium(), "0x7");
    EXPECT_EQ(secondary.GetPage(), "7B");
    EXPECT_EQ(secondary.GetPort(), "DEF_FIELD1");
    double value = 0;
    // The meter that answers must be the one named in the editor: its identification and first
    // value are compared with the fixture at address 7, so an answer from 5 or 9 would fail.
    EXPECT_EQ(ReadMeter("20", value), mbussim::FixtureMeterLine::IdentityAt(7));
    EXPECT_DOUBLE_EQ(value, mbussim::FixtureMeterLine::FirstValueAt(7));
    // Secondary addressing selects a meter on the line before reading it, and one read must need
    // exactly one selection.
    EXPECT_EQ(line.Selections(), 1);

    // The same entry is opened again and switched to primary addressing. The next read must then
    // come from the meter at 5, although the manufacturer and medium entered for the other meter
    // were not changed here.
    ASSERT_TRUE(Edit(Stored("20"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusDlg& editor = EditorOf<CVARDOMBusDlg>(page);
        Click(editor, IDC_VARDO_MBUS_PRIMARY);
        editor.GetDlgItem(IDC_VARDO_MBUS_ADDRESS)->SetFocus();
        // Selecting from 0 to -1 marks the whole text, so the 5 replaces the old identification
        // and is not added to it.
        dynamic_cast<CEdit*>(editor.GetDlgItem(IDC_VARDO_MBUS_ADDRESS))->SetSel(0, -1);
        Type(editor, IDC_VARDO_MBUS_ADDRESS, "5");
        Press(Qt::Key_Return);
    }));
    EXPECT_TRUE(Mbus("20").IsPrimary());
    EXPECT_EQ(Mbus("20").GetAddress(), "5");
    EXPECT_EQ(ReadMeter("20", value), mbussim::FixtureMeterLine::IdentityAt(5));
    EXPECT_DOUBLE_EQ(value, mbussim::FixtureMeterLine::FirstValueAt(5));
}

TEST_F(MBusEditorsOnTheLine, TheSynchronisationTelegramBringsBackTheAnswerOfTheMeterItAddresses) {
    AddEntry("DEF_MBUS_SYNC", "21", "Sync");
    ASSERT_TRUE(Edit(Stored("21"), [&](CVARDOInputMainPropPage& page) {
        CVARDOMBusSyncDlg& editor = EditorOf<CVARDOMBusSyncDlg>(page);
        Choose(editor, IDC_VARDO_MBUS_SYNC_C, 3);
        Box(editor, IDC_VARDO_MBUS_SYNC_A)->lineEdit()->selectAll();
        Type(editor, IDC_VARDO_MBUS_SYNC_A, "5");
        Screenshot(sheet->m_hWnd, "CVARDOMBusSyncDlg-meter5");
        editor.GetDlgItem(IDC_VARDO_MBUS_SYNC_A)->SetFocus();
        Press(Qt::Key_Return);
    }));
    EXPECT_EQ(Sync("21").GetC(), "0x5B");
    EXPECT_EQ(Sync("21").GetA(), "5");
    // The synchronisation entry is turned into the server's object in the same way as a meter,
    // with its own type and interface.
    CComQIPtr<IMBusSpecialInstruction> special = ServerObject<IMBusSpecialInstruction>(Sync("21"), VIT_MBUS_SYNC);
    ASSERT_TRUE(special);
    CComBSTR answer;
    ASSERT_EQ(connection->TestMBusSpecial(special, &answer), S_OK);
    // An empty answer is ruled out first, so that the comparison below works on a real text.
    ASSERT_NE(answer.m_str, nullptr);
    EXPECT_EQ(CString(answer), CString(line.HexTextAt(5).c_str()));
    // The first request on the line shows that both texts became bytes: C is read as hexadecimal
    // and A as decimal. A short frame carries the sum of the two as its check byte, here 0x5B +
    // 0x05 = 0x60.
    EXPECT_EQ(line.Requests().front(), mbussim::ShortFrame(0x5B, 5));
}

} // namespace
