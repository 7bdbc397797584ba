// The Modbus editor base against the real server object, and the Modbus TCP editor in the element
// sheet: its controls by function, the range checks of TestProperty, the typed fields reaching the
// instruction, and the reference warning whose Cancel keeps the sheet open.
#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOModBusBase.h"
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPDlg.h"

#include <QComboBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;

// Returns a heap object that belongs to the caller until a set accepts it through AddValuesConfig;
// a set that refuses it leaves it with the caller. Initialize runs first so that it cannot
// overwrite the fields set after it.
CVARDOModBusValueConfig* Value(const char* index, const char* type, const char* name = "NN") {
    auto* config = new CVARDOModBusValueConfig();
    config->Initialize();
    config->SetIndex(index);
    config->SetType(type);
    config->SetName(name);
    config->SetFactor("0");
    return config;
}

// Numbers the values from 1 without a gap, as the size calculation needs. The ASSERT leaves only
// this helper, not the test calling it.
void Fill(CVARDOModBusBase& set, const std::vector<const char*>& types) {
    int position = 1;
    for (const char* type : types) {
        const std::string index = std::to_string(position++);
        CVARDOModBusValueConfig* config = Value(index.c_str(), type);
        ASSERT_TRUE(set.AddValuesConfig(config->GetId(), config));
    }
}

class ModBusEditors : public EditorHost {
protected:
    static CString Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Enabled(CWnd& editor, int id) { return editor.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Looks the entry up on each call, so after an edit it returns what the program now holds and
    // not a reference from before.
    CVARDOModBusTCPInstruction& Tcp(const char* tableId) {
        return *dynamic_cast<CVARDOModBusTCPInstruction*>(Stored(tableId)->GetInstruction());
    }
    // The TCP entry "30" as the tests begin it: a read of 127.0.0.1 that passes every check.
    void AddTcpEntry() {
        AddEntry("DEF_MODBUSTCP", "30", "ModbusTcp");
        CVARDOModBusTCPInstruction& tcp = Tcp("30");
        tcp.SetIpAddress("127.0.0.1");
        tcp.SetSubAddress(17);
        tcp.SetWordSize(6);
        tcp.SetPreCommand(2);
    }
    CVARDOModBusInstruction& Rtu(const char* tableId) {
        return *dynamic_cast<CVARDOModBusInstruction*>(Stored(tableId)->GetInstruction());
    }
    // The RTU entry "31": slave 17, function 3, six words from index 0.
    void AddRtuEntry() {
        AddEntry("DEF_READ_MODBUS", "31", "ModbusRtu");
        // Baud rate, parity, function and port keep their initial values; the editor test below
        // expects 9600, Even[E], function 0x03 and Field 1 from them.
        CVARDOModBusInstruction& rtu = Rtu("31");
        rtu.SetAddress("17");
        rtu.SetWordSize("6");
        rtu.SetParameterIndex("0");
    }
    // Sets the index on the Qt widget, whose change signal carries the choice to the editor, so no
    // CBN_SELCHANGE has to be sent. Qt signals only a change: choosing the index already current
    // does nothing.
    static void Choose(CWnd& editor, int id, int index) {
        qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd))->setCurrentIndex(index);
    }
    // A real mouse click, so that the button changes state and its handler runs; setting the check
    // mark by CheckDlgButton would not start the handler.
    static void Click(CWnd& editor, int id) {
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // The next message dialog's text, closed with its one button.
    std::string* ExpectNotice() {
        // Must be called before the action that opens the dialog, since that action does not
        // return until the dialog is closed. The text is still empty at this point and is filled
        // by the handler.
        auto* shown = new std::string;
        // The fixture owns the string, so the pointer held by handler and test stays valid; when
        // the vector grows, the unique_ptrs move but the strings do not.
        notices.emplace_back(shown);
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [shown](HWND message) {
            *shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        return shown;
    }
    std::vector<std::unique_ptr<std::string>> notices;
};

// The server sizes the values: bytes / 2 - words for register reads, count - words for coils.
TEST_F(ModBusEditors, TheConfigurationStateIsTheServersAnswer) {
    // Worked through: a word, a double word and a 32-bit float are 2 + 4 + 4 = 10 bytes, and 10 /
    // 2 - 5 = 0. A single byte gives 1 / 2 = 0 in whole numbers, so 0 - 1 = -1. Function 1 counts
    // coils, 10 - 8 = 2. A state of 0 means an exact fit, below 0 too few values, above 0 too
    // many.
    const struct {
        const char* what;
        std::vector<const char*> types;
        int words;
        int function;
        bool answered;
        int state;
    } cases[] = {
        {"an empty set", {}, 1, 3, false, 99},
        {"10 bytes in 5 words", {"UNSIGNED_WORD", "SIGNED_DWORD", "EN_VAL_32BIT_FLOAT"}, 5, 3, true, 0},
        {"one byte counts as no word", {"SIGNED_BYTE"}, 1, 4, true, -1},
        {"two bytes fill a word", {"SIGNED_BYTE", "SIGNED_BYTE"}, 1, 4, true, 0},
        {"eight coils", std::vector<const char*>(8, "ONE_BIT"), 8, 1, true, 0},
        {"ten coils in eight", std::vector<const char*>(10, "ONE_BIT"), 8, 1, true, 2},
        {"41 values are refused", std::vector<const char*>(41, "UNSIGNED_WORD"), 41, 3, false, 99},
        {"a word size above 128 is refused", {"UNSIGNED_WORD"}, 129, 3, false, 99},
        {"an unknown type is not sized", {"UNSIGNED_WORD", "TEXT"}, 2, 3, false, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOModBusBase set;
        Fill(set, c.types);
        // A value none of the answered cases gives, so a 99 afterwards proves that a refused call
        // has left the variable alone.
        int state = 99;
        EXPECT_EQ(set.GetConfigurationState(state, c.words, c.function) != FALSE, c.answered);
        EXPECT_EQ(state, c.state);
        // The values are heap objects handed over by Fill; the set is emptied before it goes out
        // of scope at the end of the round.
        set.RemoveAllValuesConfig();
    }
}

TEST_F(ModBusEditors, TheWorkingSetFindsByPositionAndKeyAndStopsAtAGap) {
    CVARDOModBusBase set;
    EXPECT_EQ(set.GetValueConfigWithIndex(1), nullptr);
    EXPECT_FALSE(set.AddValuesConfig("X", nullptr));
    CVARDOModBusValueConfig* keyless = Value("1", "ONE_BIT");
    EXPECT_FALSE(set.AddValuesConfig("", keyless));
    delete keyless;
    CVARDOModBusValueConfig* seventh = Value("07", "UNSIGNED_WORD");
    // The key passed here, not the value's own id, is what the lookups and the removal below
    // search for.
    ASSERT_TRUE(set.AddValuesConfig("ABC", seventh));
    EXPECT_EQ(set.GetValueConfigWithIndex(7), seventh) << "INDEX 07 reads as 7";
    EXPECT_EQ(set.GetValueConfigWithId("abc"), nullptr) << "the key's case counts";
    EXPECT_EQ(set.GetValueConfigWithId("ABC"), seventh);
    EXPECT_TRUE(set.RemoveValuesConfigWithId("abc")) << "removal ignores the case";
    EXPECT_EQ(set.GetValuesConfigCount(), 0);
    EXPECT_FALSE(set.RemoveValuesConfigWithId("abc"));

    // Positions 1 and 3 are filled. By size the two words would fit exactly, 4 / 2 - 2 = 0, but
    // the gap at 2 is enough to get no answer at all.
    set.AddValuesConfig("K1", Value("1", "UNSIGNED_WORD"));
    set.AddValuesConfig("K3", Value("3", "UNSIGNED_WORD"));
    int state = 99;
    EXPECT_FALSE(set.GetConfigurationState(state, 2, 3)) << "position 2 is missing";
    EXPECT_EQ(state, 99);
    EXPECT_EQ(set.GetValueConfigCount(), 2);
    set.RemoveAllValuesConfig();
}

TEST_F(ModBusEditors, TcpControlsFollowTheFunctionAndTypedFieldsReachTheInstruction) {
    AddTcpEntry();
    const bool accepted = Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        // A data point number is present, so the question about a missing reference does not come
        // up.
        page.SetAddress("5");
        CVARDOModBusTCPDlg& editor = EditorOf<CVARDOModBusTCPDlg>(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_PRECOMMAND), "x 100");
        EXPECT_EQ(dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_MODBUS_PRECOMMAND))->GetCount(), 4);
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_FUNCTION), "[0x03] Read Holding Registers");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_HYSTERESIS), "0.");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_BYTEORDER), "4321");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_DATAFORMAT), "U-Word");
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MODBUS_DECIMAL), BST_CHECKED);
        Screenshot(sheet->m_hWnd, "CVARDOModBusTCPDlg-read");
        auto* function = dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_MODBUS_FUNCTION));
        // The list index is the function code less one: index 2 is function 0x03, and 4 and 5 are
        // the writes 0x05 and 0x06. Functions 1 and 2 count bytes, the rest words. Byte order and
        // data format are enabled for writes only, the inversion and the choose button for reads
        // only.
        const struct {
            int index;
            const char* label;
            bool writes;
        } functions[] = {{0, "Anzahl Bytes:", false}, {1, "Anzahl Bytes:", false}, {2, "Anzahl Worte:", false},
                         {3, "Anzahl Worte:", false}, {4, "Anzahl Worte:", true},  {5, "Anzahl Worte:", true}};
        for (const auto& f : functions) {
            SCOPED_TRACE(f.index + 1);
            qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(function->m_hWnd))->setCurrentIndex(f.index);
            EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_WORDSIZE_LABEL), f.label);
            EXPECT_EQ(Enabled(editor, IDC_VARDO_MODBUS_BYTEORDER), f.writes);
            EXPECT_EQ(Enabled(editor, IDC_VARDO_MODBUS_DATAFORMAT), f.writes);
            EXPECT_EQ(Enabled(editor, IDC_VARDO_MODBUS_INVERTED), !f.writes);
            EXPECT_EQ(Enabled(editor, IDC_VARDO_MODBUS_CHOOSE), !f.writes);
            EXPECT_EQ(editor.GetDlgItem(IDC_VARDO_MODBUS_FUNCTION) != nullptr, true);
        }
        Screenshot(sheet->m_hWnd, "CVARDOModBusTCPDlg-write");
        // Back to function 3 before OK: the loop ends on a write, and the checks after the sheet
        // expect a read.
        qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(function->m_hWnd))->setCurrentIndex(2);
        editor.GetDlgItem(IDC_VARDO_MODBUS_TCP_PORT)->SetWindowText("1502");
        editor.GetDlgItem(IDC_VARDO_MODBUS_SUBADDRESS)->SetWindowText("18");
        EXPECT_EQ(dynamic_cast<CVARDOModBusTCPInstruction*>(page.m_pEntry->GetInstruction())->GetPort(), 1502)
            << "typed ports are stored at once";
        sheet->PressButtonOK();
    });
    ASSERT_TRUE(accepted);
    const CVARDOModBusTCPInstruction& kept = Tcp("30");
    EXPECT_EQ(kept.GetFunction(), 3);
    EXPECT_EQ(kept.GetPort(), 1502);
    EXPECT_EQ(kept.GetSubAddress(), 18);
    EXPECT_EQ(kept.GetIpAddress(), "127.0.0.1");
    EXPECT_EQ(kept.GetWordSize(), 6);
}

// Each field out of its range refuses the sheet with message 33286; its bounds pass.
TEST_F(ModBusEditors, TcpTestPropertyRefusesValuesOutsideTheirRanges) {
    // The texts are matched as parts of the message. \xFC is the u umlaut in the Windows Latin
    // code page. The escape ends at the l only because l is no hex digit; before a digit or a
    // letter from a to f the literal would have to be split.
    const struct {
        int field;
        const char* text;
        const char* message; // empty: accepted
    } cases[] = {
        {IDC_VARDO_MODBUS_SUBADDRESS, "256",
         "Ihre Eingabe im Feld \"Adresse:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 255)."},
        {IDC_VARDO_MODBUS_SUBADDRESS, "-1", "Feld \"Adresse:\""},
        {IDC_VARDO_MODBUS_WORDSIZE, "0", "Feld \"Anzahl Worte:\" ist ung\xFCltig. Bitte erneut eingeben  (1 ... 128)."},
        {IDC_VARDO_MODBUS_WORDSIZE, "129", "Feld \"Anzahl Worte:\""},
        {IDC_VARDO_MODBUS_PARAMINDEX, "65536", "Feld \"Parameter-Index:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 65535)."},
        {IDC_VARDO_MODBUS_HYSTERESIS, "70", "Feld \"Hysterese:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 64)."},
        {IDC_VARDO_MODBUS_SUBADDRESS, "255", ""},
        {IDC_VARDO_MODBUS_WORDSIZE, "1", ""},
        {IDC_VARDO_MODBUS_WORDSIZE, "128", ""},
        {IDC_VARDO_MODBUS_PARAMINDEX, "0", ""},
        {IDC_VARDO_MODBUS_PARAMINDEX, "65535", ""},
    };
    // One entry serves all cases: what an accepted case stores is the starting point of the next,
    // and a refused one leaves nothing behind. The order therefore counts for the checks after the
    // loop.
    AddTcpEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " = " + c.text);
        std::string shown;
        const bool accepted = Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
            page.SetAddress("5");
            CVARDOModBusTCPDlg& editor = EditorOf<CVARDOModBusTCPDlg>(page);
            editor.GetDlgItem(c.field)->SetWindowText(c.text);
            if (*c.message != '\0') {
                responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND message) {
                    shown = devicedoc::MessageText(message);
                    ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
                });
                sheet->PressButtonOK();
                EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
                // A refused OK leaves the sheet open, so it is ended by Cancel, which makes Edit
                // return false.
                sheet->PressButton(PSBTN_CANCEL);
                return;
            }
            sheet->PressButtonOK();
        });
        EXPECT_EQ(accepted, *c.message == '\0');
    }
    EXPECT_EQ(Tcp("30").GetParamIndex(), 65535);
    EXPECT_EQ(Tcp("30").GetHysteresis(), 0.0) << "the refused hysteresis never reached the program";
}

TEST_F(ModBusEditors, TcpPortOutsideItsRangeBringsTheLayersPrompt) {
    AddTcpEntry();
    const bool accepted = Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        // 70000 is above 65535, the greatest port. It is caught by a message box quoting that
        // limit and not by the dialog the other fields bring, hence ExpectMessageBox here.
        EditorOf<CVARDOModBusTCPDlg>(page).GetDlgItem(IDC_VARDO_MODBUS_TCP_PORT)->SetWindowText("70000");
        responder.ExpectMessageBox(IDOK, "65535");
        sheet->PressButtonOK();
        sheet->PressButton(PSBTN_CANCEL);
    });
    EXPECT_FALSE(accepted);
}

// Without a data point, a write or a hysteresis asks first; Cancel keeps the sheet and the list.
TEST_F(ModBusEditors, TcpReferenceWarningCancelKeepsTheSheetOpen) {
    AddTcpEntry();
    // Function 5 writes, which is enough for the question; the hysteresis is left alone although
    // the message speaks of one.
    Tcp("30").SetFunction(5);
    int asked = 0;
    const bool accepted = Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        // The number 0 counts as no data point.
        page.SetAddress("0");
        CVARDOModBusTCPDlg& editor = EditorOf<CVARDOModBusTCPDlg>(page);
        CVARDOModBusValueConfig* config = Value("1", "UNSIGNED_WORD");
        // Goes into the editor's working list, not into the instruction, which gets the list only
        // when the sheet is accepted; the counts 0 and 1 below show this.
        editor.AddValuesConfig(config->GetId(), config);
        responder.ExpectMessageBox(IDCANCEL, "Eine Hysterese ben\xF6tigt eine Datenpunktnummer");
        sheet->PressButtonOK();
        asked = static_cast<int>(responder.Requests().size());
        EXPECT_NE(sheet->m_hWnd, nullptr) << "the sheet stays open";
        EXPECT_EQ(dynamic_cast<CVARDOModBusTCPInstruction*>(page.m_pEntry->GetInstruction())->GetValueConfigCount(), 0);
        // Cancel has settled nothing, so the second OK asks again and this time is allowed to go
        // on.
        responder.ExpectMessageBox(IDOK, "Datenpunktnummer");
        sheet->PressButtonOK();
    });
    EXPECT_GE(asked, 1);
    ASSERT_TRUE(accepted) << "OK of the warning goes on";
    EXPECT_EQ(Tcp("30").GetValueConfigCount(), 1);
}

TEST_F(ModBusEditors, RtuShowsTheStoredRequestAndItsHexadecimalNotation) {
    AddRtuEntry();
    const bool accepted = Edit(Stored("31"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        CVARDOModBusDlg& editor = EditorOf<CVARDOModBusDlg>(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_BAUD), "9600");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_PARITY), "Even[E]");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_FUNCTION), "[0x03] Read Holding Registers");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_PORT), "Field 1");
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MODBUS_DECIMAL), BST_CHECKED);
        const struct {
            int index;
            const char* label;
        } labels[] = {{0, "Anzahl Bytes:"}, {1, "Anzahl Bytes:"}, {2, "Anzahl Worte:"}, {5, "Anzahl Worte:"}};
        for (const auto& l : labels) {
            Choose(editor, IDC_VARDO_MODBUS_FUNCTION, l.index);
            EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_WORDSIZE_LABEL), l.label) << l.index;
        }
        // The label loop leaves the last function chosen; index 2 puts function 0x03 back, which
        // the checks after the sheet expect.
        Choose(editor, IDC_VARDO_MODBUS_FUNCTION, 2);
        // 200 is 12 * 16 + 8, so the switch shows 0xc8; the word size 6 becomes 0x6 and the index
        // limit 65535 becomes 0xffff.
        editor.GetDlgItem(IDC_VARDO_MODBUS_ADDRESS)->SetWindowText("200");
        Click(editor, IDC_VARDO_MODBUS_HEX);
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_ADDRESS), "0xc8");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_WORDSIZE), "0x6");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_INDEX_RANGE), "(0...0xffff)");
        Screenshot(sheet->m_hWnd, "CVARDOModBusDlg-hex");
        Click(editor, IDC_VARDO_MODBUS_DECIMAL);
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_ADDRESS), "200");
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_INDEX_RANGE), "(0...65535)");

        Click(editor, IDC_VARDO_MODBUS_HEX);
        // 0x100 is 256, one above the limit of 255, so the range check already strikes at the
        // switch to decimal and not only at OK.
        editor.GetDlgItem(IDC_VARDO_MODBUS_ADDRESS)->SetWindowText("0x100");
        std::string* refused = ExpectNotice();
        Click(editor, IDC_VARDO_MODBUS_DECIMAL);
        EXPECT_NE(refused->find("Feld \"Adresse:\""), std::string::npos) << *refused;
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MODBUS_HEX), BST_CHECKED) << "a failed switch stays hexadecimal";
        EXPECT_EQ(Text(editor, IDC_VARDO_MODBUS_ADDRESS), "0x100") << "and so do the fields";
        // The highest address that passes, left in hexadecimal when OK is pressed, so that storing
        // has to convert it to 255.
        editor.GetDlgItem(IDC_VARDO_MODBUS_ADDRESS)->SetWindowText("0xff");
        // These indexes stand for 19200, Odd[O] and the second field, stored as DEF_FIELD2.
        Choose(editor, IDC_VARDO_MODBUS_BAUD, 4);
        Choose(editor, IDC_VARDO_MODBUS_PARITY, 2);
        Choose(editor, IDC_VARDO_MODBUS_PORT, 1);
        sheet->PressButtonOK();
    });
    ASSERT_TRUE(accepted);
    const CVARDOModBusInstruction& kept = Rtu("31");
    EXPECT_EQ(kept.GetAddress(), "255") << "hexadecimal input is stored in decimal";
    EXPECT_EQ(kept.GetWordSize(), "6");
    EXPECT_EQ(kept.GetFunction(), "[0x03] Read Holding Registers");
    EXPECT_EQ(kept.GetBaud(), "19200");
    EXPECT_EQ(kept.GetParity(), "Odd[O]");
    EXPECT_EQ(kept.GetTransportLayer(), "DEF_FIELD2");
}

TEST_F(ModBusEditors, RtuTestPropertyRefusesValuesOutsideTheirRanges) {
    // Empty text counts as 0: the address range starts at 0 and accepts it, the word size starts
    // at 1 and refuses it.
    const struct {
        int field;
        const char* text;
        const char* message; // empty: accepted
    } cases[] = {
        {IDC_VARDO_MODBUS_ADDRESS, "300", "Feld \"Adresse:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 255)."},
        {IDC_VARDO_MODBUS_WORDSIZE, "0", "Feld \"Anzahl Worte:\""},
        {IDC_VARDO_MODBUS_WORDSIZE, "129", "(1 ... 128)"},
        {IDC_VARDO_MODBUS_WORDSIZE, "", "Feld \"Anzahl Worte:\""},
        {IDC_VARDO_MODBUS_PARAMINDEX, "70000", "Feld \"Parameter-Index:\""},
        {IDC_VARDO_MODBUS_HYSTERESIS, "70", "Feld \"Hysterese:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 64)."},
        {IDC_VARDO_MODBUS_ADDRESS, "", ""},
        {IDC_VARDO_MODBUS_PARAMINDEX, "65535", ""},
    };
    AddRtuEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " = " + c.text);
        const bool accepted = Edit(Stored("31"), [&](CVARDOInputMainPropPage& page) {
            // With a number set, the hysteresis case is stopped by its range and not by the
            // question about a missing data point.
            page.SetAddress("5");
            CVARDOModBusDlg& editor = EditorOf<CVARDOModBusDlg>(page);
            editor.GetDlgItem(c.field)->SetWindowText(c.text);
            if (*c.message != '\0') {
                std::string* shown = ExpectNotice();
                sheet->PressButtonOK();
                EXPECT_NE(shown->find(c.message), std::string::npos) << *shown;
                sheet->PressButton(PSBTN_CANCEL);
                return;
            }
            sheet->PressButtonOK();
        });
        EXPECT_EQ(accepted, *c.message == '\0');
    }
    EXPECT_EQ(Rtu("31").GetAddress(), "") << "an empty address counts as 0 and is stored empty";
    EXPECT_EQ(Rtu("31").GetParameterIndex(), "65535");
}

// Values a device or an older workspace gave that no list item shows.
TEST_F(ModBusEditors, RtuStoredValuesNoItemShowsSurviveAnUntouchedOK) {
    AddRtuEntry();
    CVARDOModBusInstruction& rtu = Rtu("31");
    rtu.SetBaud("300");
    rtu.SetParity("Mark[M]");
    rtu.SetFunction("[0x10] Write Multiple Registers");
    rtu.SetTransportLayer("DEF_FIELD3");
    const bool accepted = Edit(Stored("31"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        CVARDOModBusDlg& editor = EditorOf<CVARDOModBusDlg>(page);
        // -1 is CB_ERR, no selection. OK must then keep the stored text, since writing the combo's
        // empty text would lose it. The message-on-condition editor behaves differently: there OK
        // replaces a line it does not know.
        for (int id : {IDC_VARDO_MODBUS_BAUD, IDC_VARDO_MODBUS_PARITY, IDC_VARDO_MODBUS_FUNCTION, IDC_VARDO_MODBUS_PORT})
            EXPECT_EQ(dynamic_cast<CComboBox*>(editor.GetDlgItem(id))->GetCurSel(), -1) << id;
        sheet->PressButtonOK();
    });
    ASSERT_TRUE(accepted);
    const CVARDOModBusInstruction& kept = Rtu("31");
    EXPECT_EQ(kept.GetBaud(), "300");
    EXPECT_EQ(kept.GetParity(), "Mark[M]");
    EXPECT_EQ(kept.GetFunction(), "[0x10] Write Multiple Registers");
    EXPECT_EQ(kept.GetTransportLayer(), "DEF_FIELD3");
}

TEST_F(ModBusEditors, RtuReferenceWarningCancelKeepsTheSheetAndTheValueList) {
    AddRtuEntry();
    // The function stays a read here, so the hysteresis alone raises the question; in the TCP test
    // it was the write.
    Rtu("31").SetHysteresis("0.5");
    const bool accepted = Edit(Stored("31"), [&](CVARDOInputMainPropPage& page) {
        // An empty address counts as no data point, just as 0 does in the TCP test.
        page.SetAddress("");
        CVARDOModBusDlg& editor = EditorOf<CVARDOModBusDlg>(page);
        CVARDOModBusValueConfig* config = Value("1", "UNSIGNED_WORD");
        editor.AddValuesConfig(config->GetId(), config);
        responder.ExpectMessageBox(IDCANCEL, "Datenpunktnummer");
        sheet->PressButtonOK();
        // The cancelled OK must stop before the working list is copied to the instruction.
        EXPECT_EQ(dynamic_cast<CVARDOModBusInstruction*>(page.m_pEntry->GetInstruction())->GetValueConfigCount(), 0);
        responder.ExpectMessageBox(IDOK, "Datenpunktnummer");
        sheet->PressButtonOK();
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(Rtu("31").GetValueConfigCount(), 1);
}

} // namespace
