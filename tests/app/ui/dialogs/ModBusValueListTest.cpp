// The Modbus value list opened from the Modbus TCP and RTU editors in the element sheet: rows
// made, retyped, renamed and deleted through the real grid's tool bar and in-place editors, the
// status by the real server object, the device's length rule, and the host's working set
// replaced only on OK, by copies made before anything is removed.
#include "EditorHost.h"
#include "GridDriver.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOModBusBase.h"
#include "app/ui/dialogs/buses/CVARDOModBusConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPDlg.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;
using griddriver::Cell;
using griddriver::ClickTool;
using griddriver::TypeInCell;

// Builds one configuration with factor "0", so the value is not scaled. No id is set here; the
// copy tests rely on GetId() giving each object a different one. The caller passes the pointer on
// and does not delete it.
CVARDOModBusValueConfig* Value(int index, const std::string& name, const char* type) {
    auto* config = new CVARDOModBusValueConfig();
    config->Initialize();
    config->SetIndex(std::to_string(index).c_str());
    config->SetName(name.c_str());
    config->SetType(type);
    config->SetFactor("0");
    return config;
}

// The tests work on three levels: the rows in the list dialog, the editor's working set, and the
// stored entry. OK in the list carries changes to the second level, OK in the sheet to the third.
class ModBusValueList : public EditorHost {
protected:
    // The entry starts without values. Its six words and function 3 are what the list dialog later
    // reports as m_nWordSize and m_nFunction.
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_MODBUSTCP", "30", "ModbusTcp");
        Tcp().SetIpAddress("127.0.0.1");
        Tcp().SetSubAddress(17);
        Tcp().SetWordSize(6);
        Tcp().SetFunction(3);
    }
    // Looks the stored entry up on each call, so checks made after the sheet closes see what it
    // stored.
    CVARDOModBusTCPInstruction& Tcp() {
        return *dynamic_cast<CVARDOModBusTCPInstruction*>(Stored("30")->GetInstruction());
    }
    // The stored values as "INDEX:NAME:TYPE", by position.
    std::vector<std::string> StoredValues() {
        std::vector<std::string> values;
        const CVARDOModBusValueList& list = Tcp().GetValueConfigs();
        // Positions count from 1. One without a value is written as "<gap>", so a hole in the
        // numbering fails the comparison instead of crashing the test.
        for (int position = 1; position <= list.Count(); ++position) {
            const CVARDOModBusValueConfig* value = list.AtPosition(position);
            values.push_back(value == nullptr
                                 ? "<gap>"
                                 : std::string(value->GetIndex() + ":" + value->GetName() + ":" + value->GetType()));
        }
        return values;
    }
    // The value list that a click on "Werte Konfiguration" of `editor` opens; `drive` runs on it.
    void OpenList(CWnd& editor, const std::function<void(CVARDOModBusConfigDlg&)>& drive) {
        // Without this flag, a click that opened nothing would pass silently, since the checks
        // inside `drive` would not run at all.
        bool shown = false;
        // Registered before the click, because the list is modal and the click returns after it
        // has closed. `drive` must therefore end by closing the list, and callers can check the
        // editor right after OpenList.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            shown = true;
            auto* list = dynamic_cast<CVARDOModBusConfigDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(list, nullptr);
            drive(*list);
        });
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_MODBUS_VALUES)->m_hWnd), Qt::LeftButton,
                          {}, QPoint(4, 4));
        EXPECT_TRUE(shown) << "the value list opened";
    }
    // The text is compared byte by byte, which is why the expected German texts spell their
    // umlauts as single-byte escapes.
    static std::string Status(CVARDOModBusConfigDlg& list) {
        CString text;
        list.GetDlgItemText(IDC_VARDO_MODBUS_CONFIG_STATUS, text);
        return std::string(text);
    }
    // The status field's background, read off its top edge inside the frame.
    static QRgb StatusColour(CVARDOModBusConfigDlg& list) {
        QWidget* field = afxwin::testing::WidgetOf(list.GetDlgItem(IDC_VARDO_MODBUS_CONFIG_STATUS)->m_hWnd);
        const QImage image = field->grab().toImage();
        // The pixel lies near the right end of the top edge, away from the beginning of the text.
        // The mask drops the alpha byte, so opaque green 0xFF00FF00 compares as 0x00FF00.
        return image.pixel(image.width() - 6, 4) & 0xFFFFFF;
    }
    static bool OkEnabled(CVARDOModBusConfigDlg& list) { return list.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }
    static void Press(CVARDOModBusConfigDlg& list, int button) {
        QTest::mouseClick(afxwin::testing::WidgetOf(list.GetDlgItem(button)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // The next message dialog: its text into `shown`, answered with `answer`.
    void ExpectMessage(std::string& shown, int answer) {
        // Covers one message and must be called before the action that brings it up. The text is
        // written through a reference, so the caller's string has to live until then. The answer
        // goes back as the command of a clicked button, with the button's id in the low word.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&shown, answer](HWND message) {
            shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
    }
    // Stores values straight into the entry with indices from 1. It has to run before the sheet is
    // opened, since the editor starts from the stored entry.
    void HoldValues(const std::vector<std::pair<std::string, const char*>>& values) {
        int index = 1;
        for (const auto& [name, type] : values)
            ASSERT_TRUE(Tcp().AddValueConfig(Value(index++, name, type)));
    }
};

TEST_F(ModBusValueList, NewRowsRetypedToFillTheWordsTurnTheStatusGreenAndOkGivesTheEditorTheirIds) {
    // Declared outside the callbacks because the ids are collected in the list and compared after
    // it has closed.
    std::vector<std::string> ids;
    ASSERT_TRUE(Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        CVARDOModBusTCPDlg& editor = EditorOf<CVARDOModBusTCPDlg>(page);
        OpenList(editor, [&](CVARDOModBusConfigDlg& list) {
            EXPECT_EQ(list.m_nWordSize, 6);
            EXPECT_EQ(list.m_nFunction, 3);
            EXPECT_EQ(Status(list), "Es gibt keine Wert Definition f\xFCr diese Anweisung.");
            EXPECT_EQ(StatusColour(list), 0xC0C0C0u);
            EXPECT_TRUE(OkEnabled(list));
            CTroviListX& grid = list.GetGrid();
            for (int row = 0; row < 4; ++row)
                ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            ASSERT_EQ(grid.GetRowCount(), 4);
            // Row 2 is the third row, hence index "3" and name "NN_3". Its fourth column is
            // compared with that of row 0, so the test requires them to be equal without fixing
            // the text.
            EXPECT_EQ(griddriver::Rows(grid)[2],
                      (std::vector<std::string>{"3", "NN_3", "ONE_BIT", Cell(grid, 0, 3), "0"}));
            // Four one-bit values do not fit a six-word register read, which the status reports in
            // red.
            EXPECT_EQ(Status(list), "Es wurden zu viele, oder zu lange Datentypen eingetragen.");
            EXPECT_EQ(StatusColour(list), 0xFF0000u);
            const char* types[] = {"UNSIGNED_DWORD", "EN_VAL_32BIT_FLOAT", "SIGNED_WORD", "UNSIGNED_WORD"};
            // The new types take 2 + 2 + 1 + 1 = 6 words, just the word count of the entry. The
            // status is read after the last row, when the sum is complete.
            for (long row = 0; row < 4; ++row)
                ASSERT_TRUE(TypeInCell(grid, row, CVARDOModBusConfigDlg::kTypeColumn, types[row])) << row;
            EXPECT_EQ(Cell(grid, 1, CVARDOModBusConfigDlg::kTypeColumn), "EN_VAL_32BIT_FLOAT");
            EXPECT_EQ(Status(list), "Wertedefinitionsl\xE4nge OK.");
            EXPECT_EQ(StatusColour(list), 0x00FF00u);
            ASSERT_TRUE(TypeInCell(grid, 3, CVARDOModBusConfigDlg::kFactorColumn, "-3"));
            ASSERT_TRUE(TypeInCell(grid, 0, CVARDOModBusConfigDlg::kNameColumn, "Leistung"));
            // The row ids are read before OK, as the grid is gone once the dialog has closed.
            for (long row = 0; row < 4; ++row)
                ids.emplace_back(CTroviListXRow(grid.GetRow(row)).GetRowId());
            Screenshot(list.m_hWnd, "CVARDOModBusConfigDlg-fits");
            Press(list, IDOK);
        });
        EXPECT_EQ(editor.GetValuesConfigCount(), 4);
        // Positions count from 1 and the vector from 0. Equal ids show that each grid row ended up
        // as the editor's value with the same index.
        for (int position = 1; position <= 4; ++position)
            EXPECT_EQ(std::string(editor.GetValueConfigWithIndex(position)->GetId()), ids[position - 1]);
        // Up to this point the values exist in the editor alone; the stored entry is compared
        // after the sheet has accepted them.
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(StoredValues(), (std::vector<std::string>{"1:Leistung:UNSIGNED_DWORD", "2:NN_2:EN_VAL_32BIT_FLOAT",
                                                        "3:NN_3:SIGNED_WORD", "4:NN_4:UNSIGNED_WORD"}));
    EXPECT_EQ(std::string(Tcp().GetValueConfigs().AtPosition(4)->GetFactor()), "-3");
}

TEST_F(ModBusValueList, DeletingAsksRenumbersAndOnlyOkEmptiesTheEditorsList) {
    // Three one-word values do not fill the six words, but the number and order of the rows are
    // all this test looks at.
    HoldValues({{"A", "UNSIGNED_WORD"}, {"B", "UNSIGNED_WORD"}, {"C", "UNSIGNED_WORD"}});
    ASSERT_TRUE(Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        CVARDOModBusTCPDlg& editor = EditorOf<CVARDOModBusTCPDlg>(page);
        OpenList(editor, [&](CVARDOModBusConfigDlg& list) {
            CTroviListX& grid = list.GetGrid();
            ASSERT_EQ(grid.GetRowCount(), 3);
            std::string asked;
            // Rows count from 0, so this selects "B". The same row is deleted twice: first
            // refused, then confirmed.
            grid.SetSelectedRow(1);
            ExpectMessage(asked, IDCANCEL);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            EXPECT_NE(asked.find("Wollen Sie wirklich die selektierten Eintr\xE4ge l\xF6schen?"), std::string::npos);
            EXPECT_EQ(grid.GetRowCount(), 3) << "\"Nein\" keeps the row";
            grid.SetSelectedRow(1);
            ExpectMessage(asked, IDOK);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            ASSERT_EQ(grid.GetRowCount(), 2);
            // "C" had index 3 and moves up to 2, so the numbering is closed again after a
            // deletion.
            EXPECT_EQ(Cell(grid, 1, 0), "2");
            EXPECT_EQ(Cell(grid, 1, 1), "C");
            Press(list, IDCANCEL);
        });
        EXPECT_EQ(editor.GetValuesConfigCount(), 3) << "Cancel keeps the editor's values";
        // The list is opened again from the same editor; three rows show that the cancelled
        // deletion left no trace.
        OpenList(editor, [&](CVARDOModBusConfigDlg& list) {
            CTroviListX& grid = list.GetGrid();
            ASSERT_EQ(grid.GetRowCount(), 3);
            grid.SetSelectedRow(2);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryUp));
            // Moving "C" from row 2 to row 1 changes its index to "2" as well: the index follows
            // the position, not the value.
            EXPECT_EQ(Cell(grid, 1, 1), "C");
            EXPECT_EQ(Cell(grid, 1, 0), "2");
            for (int row = 0; row < 3; ++row) {
                std::string asked;
                // Row 0 is deleted three times because the remaining rows move up. Each deletion
                // asks again and needs its own expected message.
                grid.SetSelectedRow(0);
                ExpectMessage(asked, IDOK);
                ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            }
            EXPECT_EQ(Status(list), "Es gibt keine Wert Definition f\xFCr diese Anweisung.");
            // An empty list can be accepted; that is how all values of an entry are removed.
            EXPECT_TRUE(OkEnabled(list));
            Press(list, IDOK);
        });
        // The editor is empty now, but the stored entry follows with the sheet's OK on the next
        // line.
        EXPECT_EQ(editor.GetValuesConfigCount(), 0);
        sheet->PressButtonOK();
    }));
    EXPECT_TRUE(StoredValues().empty());
}

TEST_F(ModBusValueList, TheTypeColumnOffersOnlyOneBitToTheCoilReads) {
    // The order counts too, as the cell's choices are compared as a whole vector.
    const std::vector<std::string> all = {"ONE_BIT",       "SIGNED_BYTE",  "UNSIGNED_BYTE",  "SIGNED_WORD",
                                          "UNSIGNED_WORD", "SIGNED_DWORD", "UNSIGNED_DWORD", "EN_VAL_32BIT_FLOAT"};
    const struct {
        int function;
        std::vector<std::string> types;
    } cases[] = {{1, {"ONE_BIT"}}, {2, {"ONE_BIT"}}, {3, all}, {4, all}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // The function is stored before the sheet opens, because the list gets it from the editor
        // that the sheet fills.
        Tcp().SetFunction(c.function);
        Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
            page.SetAddress("5");
            OpenList(EditorOf<CVARDOModBusTCPDlg>(page), [&](CVARDOModBusConfigDlg& list) {
                EXPECT_EQ(list.m_nFunction, c.function);
                // A row is needed first: the choices belong to a cell, and the entry has no
                // values. Both dialogs are then cancelled, so the next function starts with an
                // empty list again.
                ASSERT_TRUE(ClickTool(list.GetGrid(), griddriver::kEntryNew));
                EXPECT_EQ(griddriver::CellChoices(list.GetGrid(), 0, CVARDOModBusConfigDlg::kTypeColumn), c.types);
                Press(list, IDCANCEL);
            });
            sheet->PressButton(PSBTN_CANCEL);
        });
    }
}

// 3 × rows + the names' length must stay below 244: a rename over it is refused with message
// 33420 and the cell keeps its name; a stored list over it keeps OK disabled.
TEST_F(ModBusValueList, TheLengthRuleRefusesARenameAndKeepsOkOffForAListThatBreaksIt) {
    Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        OpenList(EditorOf<CVARDOModBusTCPDlg>(page), [&](CVARDOModBusConfigDlg& list) {
            CTroviListX& grid = list.GetGrid();
            // Nine names of four characters and "NN_10" with five make 41, and 3 × 10 rows add 30.
            for (int row = 0; row < 10; ++row)
                ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            EXPECT_EQ(Cell(grid, 9, 1), "NN_10");
            EXPECT_TRUE(OkEnabled(list)) << "3 x 10 + 41 = 71";
            // 71 - 4 + 172 = 239 passes; 239 - 4 + 9 = 244 does not.
            ASSERT_TRUE(TypeInCell(grid, 0, CVARDOModBusConfigDlg::kNameColumn, std::string(172, 'x')));
            EXPECT_EQ(Cell(grid, 0, 1), std::string(172, 'x'));
            std::string shown;
            // TypeInCell reports that the text was typed, not that it was accepted, so it returns
            // true for the refused name as well. The refusal shows in the message and in the cell.
            ExpectMessage(shown, IDCANCEL);
            ASSERT_TRUE(TypeInCell(grid, 1, CVARDOModBusConfigDlg::kNameColumn, "Zu_langer"));
            // The literal is split after the escape because the following "e" is itself a hex
            // digit and would otherwise be read as part of it.
            EXPECT_NE(shown.find("Die Gr\xF6\xDF"
                                 "e der Anweisung ist vom Ger\xE4t nicht verarbeitbar."),
                      std::string::npos)
                << shown;
            EXPECT_EQ(Cell(grid, 1, 1), "NN_2") << "the refused name left the cell";
            // The refused name does not count, so the sum stays at 239 and the list can be
            // accepted.
            EXPECT_TRUE(OkEnabled(list));
            Press(list, IDOK);
        });
        // The editor's value is checked too, since a name could be put back in the cell and still
        // have been changed in the held value.
        EXPECT_EQ(std::string(EditorOf<CVARDOModBusTCPDlg>(page).GetValueConfigWithIndex(2)->GetName()), "NN_2");
        // Cancelling the sheet leaves the stored entry without values, so HoldValues can start at
        // index 1 below.
        sheet->PressButton(PSBTN_CANCEL);
    });
    // 3 × 2 + 240 = 246 breaks the rule, while the first row alone gives 3 + 120 = 123 and passes.
    HoldValues({{std::string(120, 'a'), "UNSIGNED_WORD"}, {std::string(120, 'b'), "UNSIGNED_WORD"}});
    Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        int told = 0;
        // Both messages come up while the list is still being filled, before `drive` runs, so they
        // have to be expected before the list is opened.
        for (int message = 0; message < 2; ++message)
            responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND shown) {
                told += devicedoc::MessageText(shown).find("nicht verarbeitbar") != std::string::npos ? 1 : 0;
                ::SendMessage(shown, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
            });
        OpenList(EditorOf<CVARDOModBusTCPDlg>(page), [&](CVARDOModBusConfigDlg& list) {
            // The count grows only for messages with the expected text, so two unrelated messages
            // would not pass.
            EXPECT_EQ(told, 2) << "at the second row (6 + 240) and once more at the end";
            EXPECT_FALSE(OkEnabled(list));
            Screenshot(list.m_hWnd, "CVARDOModBusConfigDlg-too-long");
            // The disabled button is clicked anyway. The dialog must still exist afterwards, and
            // Cancel remains the way out.
            Press(list, IDOK);
            EXPECT_TRUE(::IsWindow(list.m_hWnd)) << "OK does not close while the rule fails";
            Press(list, IDCANCEL);
        });
        sheet->PressButton(PSBTN_CANCEL);
    });
}

// 3 + 236 = 239 lets "Neu" start; the new row NN_2 brings 6 + 240 = 246, which the list then
// refuses to keep OK enabled for, but the row stays the list's own: the grid adds none of its own.
TEST_F(ModBusValueList, ANewRowThatBreaksTheLengthRuleIsTheOnlyNewRow) {
    HoldValues({{std::string(236, 'a'), "UNSIGNED_WORD"}});
    Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        OpenList(EditorOf<CVARDOModBusTCPDlg>(page), [&](CVARDOModBusConfigDlg& list) {
            CTroviListX& grid = list.GetGrid();
            // With one row the sum is 239 and below the limit, so the list starts out valid.
            ASSERT_TRUE(OkEnabled(list));
            std::string shown;
            ExpectMessage(shown, IDCANCEL);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            EXPECT_NE(shown.find("nicht verarbeitbar"), std::string::npos) << shown;
            ASSERT_EQ(grid.GetRowCount(), 2);
            EXPECT_EQ(Cell(grid, 1, CVARDOModBusConfigDlg::kNameColumn), "NN_2");
            // The row id ties a grid row to a configuration. An empty id would mean a row that the
            // grid had added by itself, with no value behind it.
            EXPECT_FALSE(CTroviListXRow(grid.GetRow(1)).GetRowId().IsEmpty()) << "the row of a held value";
            EXPECT_FALSE(OkEnabled(list));
            Press(list, IDCANCEL);
        });
        sheet->PressButton(PSBTN_CANCEL);
    });
}

TEST_F(ModBusValueList, TheRtuEditorGivesTheWordCountAsANumberWhileItShowsHex) {
    AddEntry("DEF_READ_MODBUS", "31", "ModbusRtu");
    auto& rtu = *dynamic_cast<CVARDOModBusInstruction*>(Stored("31")->GetInstruction());
    // Stored as decimal text, before the sheet opens; the editor turns it into hex display after
    // the click below.
    rtu.SetAddress("17");
    rtu.SetWordSize("6");
    rtu.SetParameterIndex("0");
    ASSERT_TRUE(Edit(Stored("31"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("5");
        CVARDOModBusDlg& editor = EditorOf<CVARDOModBusDlg>(page);
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_MODBUS_HEX)->m_hWnd), Qt::LeftButton,
                          {}, QPoint(4, 4));
        CString words;
        editor.GetDlgItemText(IDC_VARDO_MODBUS_WORDSIZE, words);
        EXPECT_EQ(std::string(words), "0x6");
        // The field now reads "0x6", so the editor has to convert the text. Taken as plain decimal
        // digits it would stop at the "x" and give 0.
        OpenList(editor, [&](CVARDOModBusConfigDlg& list) {
            EXPECT_EQ(list.m_nWordSize, 6);
            EXPECT_EQ(list.m_nFunction, 3);
            Press(list, IDCANCEL);
        });
        sheet->PressButtonOK();
    }));
}

// The copies for the host are all made before its set is touched.
TEST(ModBusValueListCopies, AFailedCopyLeavesTheHostsSetAsItWas) {
    CVARDOModBusBase host;
    CVARDOModBusValueConfig* kept = Value(1, "alt", "UNSIGNED_WORD");
    // The id is kept as a copy of its own, so it can still be looked up after the value itself has
    // been replaced.
    const CString keptId = kept->GetId();
    ASSERT_TRUE(host.AddValuesConfig(keptId, kept));
    CVARDOModBusBase edited;
    for (int index = 1; index <= 3; ++index) {
        CVARDOModBusValueConfig* value = Value(index, "neu", "SIGNED_WORD");
        ASSERT_TRUE(edited.AddValuesConfig(value->GetId(), value));
    }
    int copies = 0;
    // Counts its calls and fails at the second of three, when one copy already exists. The return
    // type is written out because nullptr and the new object would otherwise be deduced as
    // different types.
    auto failsAtTheSecond = [&](const CVARDOModBusValueConfig& config) -> CVARDOModBusValueConfig* {
        return ++copies == 2 ? nullptr : new CVARDOModBusValueConfig(config);
    };
    EXPECT_FALSE(host.ReplaceValuesConfig(edited, failsAtTheSecond));
    ASSERT_EQ(host.GetValuesConfigCount(), 1);
    // The same pointer, not just the same id: the host's value was neither removed nor replaced by
    // an equal one.
    EXPECT_EQ(host.GetValueConfigWithId(keptId), kept);
    auto copy = [](const CVARDOModBusValueConfig& config) { return new CVARDOModBusValueConfig(config); };
    // The same edited set is used again after the failure and must still be complete. From here on
    // the test looks the old value up by its id and no longer uses `kept`.
    EXPECT_TRUE(host.ReplaceValuesConfig(edited, copy));
    ASSERT_EQ(host.GetValuesConfigCount(), 3);
    EXPECT_EQ(host.GetValueConfigWithId(keptId), nullptr);
    // Each value is found by index in the edited set and by id in the host, so equal ids but
    // different objects prove a real copy.
    for (int index = 1; index <= 3; ++index) {
        const CVARDOModBusValueConfig* mine = edited.GetValueConfigWithIndex(index);
        const CVARDOModBusValueConfig* theirs = host.GetValueConfigWithId(mine->GetId());
        ASSERT_NE(theirs, nullptr) << "the copy keeps the id";
        EXPECT_NE(theirs, mine) << "the host owns its own copy";
    }
}

TEST(ModBusValueListCopies, AParentThatIsNoModbusEditorIsRefused) {
    CWnd plain;
    // Caught by hand so that the text can be compared as well. If the constructor returns
    // normally, the line after it records the failure.
    try {
        CVARDOModBusConfigDlg list(&plain);
        ADD_FAILURE() << "made without a Modbus editor";
    } catch (const std::exception& refused) {
        EXPECT_EQ(std::string(refused.what()), "invalid base class");
    }
}

} // namespace
