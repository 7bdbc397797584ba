// The M-Bus generator on the program view: the template line codec, reading and writing CSV
// templates (small fixtures beside this test), the list commands with the entry dialog, the
// generation options and the generation into the program's sheets. The modal responder answers
// every nested dialog.
#include "EditorHost.h"

#include "ProgramHandlers.h"
#include "WorkingTableRecords.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCheckProgramsDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"

#include "zukcommon/CFileUtility.h"

#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;

// The slash is added here, so the macro names the folder without one. The tests read from it and
// write their own files through Temp.
std::string Fixture(const char* name) {
    return std::string(MBUS_TEMPLATE_FIXTURES) + "/" + name;
}

// Binary mode keeps CR LF and the high bytes as they lie on disk, so files compare byte for byte.
// A file that does not open gives an empty string, the same as an empty file.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The stream is a temporary and closes at the end of the statement, so the bytes are in the file
// before a following Read opens it. A file already there is replaced.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What a line reads into: the fields of the instruction, in the written order.
std::string Fields(CVARDOMbusInstruction& meter) {
    // The two flags get a letter each, so a mixed-up instruction would show as "Ps" or "S-"
    // instead of "P-" or "Ss". An empty field leaves two bars side by side, which keeps the later
    // fields at their places.
    return std::string((meter.GetName() + "|" + (meter.IsPrimary() ? "P" : "S") + (meter.IsSecondary() ? "s" : "-") +
                        "|" + meter.GetAddress() + "|" + meter.GetManufacturer() + "|" + meter.GetCycle() + "|" +
                        meter.GetPage() + "|" + meter.GetPort() + "|" + meter.GetBaud() + "|" + meter.GetVersion() +
                        "|" + meter.GetMedium() + "|" + meter.GetValue())
                           .GetString());
}

TEST(MBusTemplateLine, LinesOfBothLayoutsReadIntoAFreshInstruction) {
    struct Case {
        const char* line;
        const char* fields;
    };
    // The layouts differ in the seventh field: "field 2" is taken as a port and moves the baud
    // rate to the eighth, while "2400" is the baud rate itself and the port stays at its default.
    // A type other than "Sekundär" reads as primary here, even the heading "Typ" or an "x". Spaces
    // around a name are kept, an empty or absent value leaves the fresh instruction's "0", and a
    // surplus field is dropped.
    const Case cases[] = {
        {"Meter 1;Sekund\xE4r;12345678;ABC;15;5B;2400;FF;0x7;;",
         "Meter 1|Ss|12345678|ABC|15|5B|DEF_DAFAULT|2400|FF|0x7|0"},
        {"Meter 2;prim\xE4r;5", "Meter 2|P-|5||||DEF_DAFAULT||||0"},
        {"Name;Typ;Adresse;Hersteller;Zyklus;Seite;Baud;Version;Medium;Wert",
         "Name|P-|Adresse|Hersteller|Zyklus|Seite|DEF_DAFAULT|Baud|Version|Medium|Wert"},
        {"M;Prim\xE4r;1;;;5B;field 2;300;FF;0x3;7;", "M|P-|1|||5B|DEF_FIELD2|300|FF|0x3|7"},
        {"Old;Prim\xE4r;1;;;5B;2400;FF;0x3;7;ignored;", "Old|P-|1|||5B|DEF_DAFAULT|2400|FF|0x3|7"},
        {" a ;x;;;;;", " a |P-|||||DEF_DAFAULT||||0"},
    };
    for (const Case& lineCase : cases) {
        // A new instruction for each line, because a line leaves some fields at their defaults and
        // a shared one would show those of the line before.
        CVARDOMbusInstruction meter;
        EXPECT_TRUE(CVARDOMBusTemplateLine::Parse(lineCase.line, meter)) << lineCase.line;
        EXPECT_EQ(Fields(meter), lineCase.fields) << lineCase.line;
    }
    // An empty line is refused, not read as a meter of default values; the template reader's
    // skipping of blank lines is checked further down.
    CVARDOMbusInstruction untouched;
    EXPECT_FALSE(CVARDOMBusTemplateLine::Parse("", untouched));
}

TEST(MBusTemplateLine, AWrittenLineReadsBackAndASeparatorInAFieldIsRefused) {
    CVARDOMbusInstruction meter;
    ASSERT_TRUE(CVARDOMBusTemplateLine::Parse("W\xE4rme;Sekund\xE4r;12345678;ABC;60;5B;9600;01;0x4;1", meter));
    // The line above has ten fields and so leaves the default port. A port set by hand shows that
    // the written line carries it: "DEF_FIELD1" goes out as "Field 1".
    meter.SetPort("DEF_FIELD1");
    CString line;
    ASSERT_TRUE(CVARDOMBusTemplateLine::Format(meter, line));
    // Written lines have eleven fields, each ended by a semicolon, the last one included.
    EXPECT_EQ(line, "W\xE4rme;Sekund\xE4r;12345678;ABC;60;5B;Field 1;9600;01;0x4;1;");
    CVARDOMbusInstruction back;
    ASSERT_TRUE(CVARDOMBusTemplateLine::Parse(line, back));
    EXPECT_EQ(Fields(back), Fields(meter));

    // Each setter stands with the field number Format must report for it. The three are the first
    // field, one from the middle and the last, so a check that covers just part of the line would
    // show.
    const std::pair<void (CVARDOMbusInstruction::*)(CString), int> refusals[] = {
        {&CVARDOMbusInstruction::SetName, CVARDOMBusTemplateLine::kName},
        {&CVARDOMbusInstruction::SetCycle, CVARDOMBusTemplateLine::kCycle},
        {&CVARDOMbusInstruction::SetValue, CVARDOMBusTemplateLine::kValue}};
    // A semicolon would split the field in two when read back, and a CR or LF would end the line
    // in the middle of it.
    for (const char* bad : {"a;b", "a\rb", "a\nb"})
        for (const auto& [set, field] : refusals) {
            // A new instruction for each pair keeps a single bad field in it, so the reported
            // number can mean no other.
            CVARDOMbusInstruction refused;
            (refused.*set)(bad);
            // Both start with values Format would not give: the text must still be there after a
            // refusal, and -1 must have been replaced by the field's number.
            CString kept = "kept";
            int named = -1;
            EXPECT_FALSE(CVARDOMBusTemplateLine::Format(refused, kept, &named));
            EXPECT_EQ(named, field);
            EXPECT_EQ(kept, "kept");
        }
}

// A field holding a zero byte keeps the bytes after it through the instruction and the written
// line; cut at the zero, an empty value would come back as the fresh instruction's "0".
TEST(MBusTemplateLine, AZeroByteInAFieldIsKeptWithTheBytesAfterIt) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a zero, where a plain literal would end at the first one.
    // The literal is split before "12" because \012 in one piece is a single octal escape, a line
    // feed.
    const CString read("Z\0hler;Prim\xE4r;7;ABC;60;5B;9600;01;0x4;\0"
                       "12"s);
    CVARDOMbusInstruction meter;
    ASSERT_TRUE(CVARDOMBusTemplateLine::Parse(read, meter));
    // Compared through StdString against literals with their length, since Fields goes through a C
    // string and shows nothing after the first zero byte.
    EXPECT_EQ(meter.GetName().StdString(), "Z\0hler"s);
    EXPECT_EQ(meter.GetValue().StdString(), "\0"
                                            "12"s);
    CString line;
    ASSERT_TRUE(CVARDOMBusTemplateLine::Format(meter, line));
    CVARDOMbusInstruction back;
    ASSERT_TRUE(CVARDOMBusTemplateLine::Parse(line, back));
    EXPECT_EQ(Fields(back), Fields(meter));
    EXPECT_EQ(back.GetValue().StdString(), "\0"
                                           "12"s);
}

// Gives each test a generator of its own on the program view, with an empty list. The buttons run
// their handlers, nested dialogs included, before the send returns, so the answer to a dialog has
// to be queued before the press that opens it.
class MBusGenerator : public EditorHost {
protected:
    // The base class comes first, as the program view used here is its work. A failed Create ends
    // the set-up and the test body is not run.
    void SetUp() override {
        EditorHost::SetUp();
        programView->UpdateAllPrograms();
        generator = std::make_unique<CVARDOMBusReadChannelDlg>(programView);
        ASSERT_TRUE(generator->Create(CVARDOMBusReadChannelDlg::IDD, programView));
        generator->ShowWindow(SW_SHOW);
    }
    // A test may have closed the window already, by generating for example, so it is destroyed
    // just when it still exists. The object goes before the base class clears up, because it was
    // made with the program view.
    void TearDown() override {
        if (generator && generator->m_hWnd != nullptr)
            generator->DestroyWindow();
        generator.reset();
        EditorHost::TearDown();
    }
    std::string Temp(const char* name) const { return config.Folder() + "/" + name; }
    // The command is sent, not posted: when this returns the handler has finished, and the checks
    // can follow on the next line.
    void Press(int id) { generator->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    // Takes the way of a user: the path goes into the edit field and the button reads it from
    // there.
    void Read(const std::string& path) {
        generator->SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, path.c_str());
        Press(IDC_VARDO_MBUS_TEMPLATE_READ);
    }
    // The message the next notice shows, ended with its only button.
    void ExpectNotice(std::string& shown) {
        // The text is stored through the reference when the notice appears, after this call has
        // returned, so the caller's string has to live until then. One call answers one dialog.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND message) {
            shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
    }
    // The removal question, answered "Ja" (IDOK) or "Nein".
    void AnswerRemoval(int answer) {
        // The answer is captured by value because the parameter is gone when the question appears.
        // The text is checked first, so another dialog turning up here is reported.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [answer](HWND question) {
            EXPECT_NE(devicedoc::MessageText(question).find("selektierte Anweisungen"), std::string::npos);
            ::SendMessage(question, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
    }
    // The key counts from 0 in row order. The cast is not checked for null, so the key must be one
    // the list holds and its entry an M-Bus instruction.
    CVARDOMbusInstruction& Meter(int key) {
        return *dynamic_cast<CVARDOMbusInstruction*>(generator->GetEntry(key)->GetInstruction());
    }
    // Adds to the selection: rows selected before stay selected, and the state mask leaves the
    // other item states alone.
    void Select(std::initializer_list<int> rows) {
        for (int row : rows)
            generator->GetListCtrl().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static void ClickControl(HWND dialog, int id) {
        // A real mouse click, so the control changes its own state and tells the dialog, which
        // setting the check alone would not show. The point lies 6 pixels from the left edge at
        // half height, on the box or round button and not in the blank space behind a short label.
        QWidget* widget = afxwin::testing::WidgetOf(::GetDlgItem(dialog, id));
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }
    // The options answered: the new-sheet or the current-sheet button, and the checks to turn on
    // besides "Adresse", which a fresh profile has on.
    void AnswerOptions(bool newSheet, std::initializer_list<int> boxes) {
        // The list's elements end with this call; the answer runs later, so it keeps a copy.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [newSheet, checks = std::vector<int>(boxes)](HWND dialog) {
            // A click toggles a check box, so the loop below leaves alone those already on;
            // clicking them would turn them off. This can turn checks on but not off: what the
            // profile has on stays on.
            ClickControl(dialog, newSheet ? IDC_VARDO_CHECK_NEW_PROGRAM : IDC_VARDO_CHECK_CURRENT_PROGRAM);
            for (int id : checks)
                if (::IsDlgButtonChecked(dialog, id) != BST_CHECKED)
                    ClickControl(dialog, id);
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
    }
    // The program's M-Bus entries as "name@cell".
    static std::vector<std::string> Meters(const CVARDOWorkTable& sheet) {
        // A row of the sheet has eight cells, so the cell number is row * 8 + column: row 1,
        // column 2 is cell 10.
        std::vector<std::string> meters;
        sheet.ForEachEntry([&](const CVARDOWorkTableEntry& entry) {
            if (entry.GetTypeName() == "DEF_READ_MBUS")
                meters.push_back(std::string(entry.GetName().GetString()) + "@" +
                                 std::to_string(entry.GetYPosition() * 8 + entry.GetXPosition()));
            return true;
        });
        // Sorted as text, so the lists compared with this have to be in that order too, "Wärme
        // 9@2" before "Zähler 5@0", whatever the cells.
        std::sort(meters.begin(), meters.end());
        return meters;
    }
    // Row and column count from 0, while the text of column 0 is the running number from 1.
    std::string Cell(int row, int column) { return generator->GetListCtrl().GetItemText(row, column).GetString(); }

    // After a generation the window is gone but the object stays, with a null m_hWnd. A test that
    // goes on has to make a new one.
    std::unique_ptr<CVARDOMBusReadChannelDlg> generator;
};

TEST_F(MBusGenerator, TheProgramViewOpensOneGeneratorAtATime) {
    ASSERT_TRUE(programView->CreateReadMBusChannelFromFileDialog());
    CVARDOMBusReadChannelDlg* first = programView->m_pMBusReadChannelDlg.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_EQ(first->GetParent(), AfxGetMainWnd()) << "made without a parent: the main window's, kept above it";
    EXPECT_FALSE(first->GetDlgItem(IDOK)->IsWindowEnabled()) << "nothing to generate yet";
    // The handle is copied because the next call replaces the dialog object; "first" must not be
    // used after it.
    const HWND firstWindow = first->m_hWnd;
    ASSERT_TRUE(programView->CreateReadMBusChannelFromFileDialog());
    EXPECT_FALSE(::IsWindow(firstWindow)) << "the one before is gone";
    EXPECT_TRUE(programView->m_pMBusReadChannelDlg->IsWindowVisible());
    programView->m_pMBusReadChannelDlg->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    // Cancel ends the window and leaves the object with the view, so its handle can still be asked
    // for.
    EXPECT_EQ(programView->m_pMBusReadChannelDlg->m_hWnd, nullptr);
}

// The columns take their 73rds of the list's width (the value column none) and the last the
// rest less 2, at open and after a resize.
TEST_F(MBusGenerator, TheColumnsTakeTheirSharesAndTheLastTheRest) {
    // The eleven shares add up to 69 of 73. At a width of 730 they take 690 pixels and the last
    // column gets 730 - 690 - 2 = 38.
    const int shares[] = {3, 12, 6, 7, 8, 7, 5, 5, 5, 6, 5};
    CVARDOListCtrl& list = generator->GetListCtrl();
    ASSERT_EQ(list.GetColumnCount(), 12);
    int opened = 0;
    // The first pass moves the window to the size it has and checks the widths as opened, the
    // second makes it 160 wider.
    for (const int grow : {0, 160}) {
        CRect window;
        generator->GetWindowRect(&window);
        generator->MoveWindow(window.left, window.top, window.Width() + grow, window.Height(), TRUE);
        CRect rect;
        list.GetWindowRect(&rect);
        if (grow == 0)
            opened = rect.Width();
        else
            EXPECT_EQ(rect.Width(), opened + grow) << "the list follows the dialog's width";
        // The widths are summed after each was rounded down, so the pixels lost by the divisions
        // go to the last column. Dividing the sum of the shares once would give another number.
        int given = 0;
        for (int column = 0; column < 11; ++column) {
            EXPECT_EQ(list.GetColumnWidth(column), rect.Width() * shares[column] / 73) << column << " +" << grow;
            given += rect.Width() * shares[column] / 73;
        }
        EXPECT_EQ(list.GetColumnWidth(11), rect.Width() - given - 2) << "+" << grow;
    }
}

TEST_F(MBusGenerator, AThreeMeterTemplateGivesExactlyItsRows) {
    Read(Fixture("three-meters.csv"));
    ASSERT_EQ(generator->GetEntryCount(), 3) << "the empty line counts for nothing";
    ASSERT_EQ(generator->GetListCtrl().GetItemCount(), 3);
    EXPECT_EQ(Fields(Meter(0)), "Z\xE4hler 5|P-|5||15|7B|DEF_DAFAULT|2400|FF|0x7|0");
    EXPECT_EQ(Fields(Meter(1)), "Z\xE4hler 7|P-|7||15|7B|DEF_DAFAULT|2400|FF|0x7|0") << "a line ended by LF";
    EXPECT_EQ(Fields(Meter(2)), "W\xE4rme 9|Ss|12345678|ABC|60|5B|DEF_DAFAULT|9600|01|0x4|1")
        << "a last line without end";
    // The row as shown differs from the fields: the running number in front, the type as a word
    // and the port "DEF_DAFAULT" as "Default".
    const char* row2[] = {"3",  "W\xE4rme 9", "Sekund\xE4r", "12345678", "ABC", "60",
                          "5B", "Default",    "9600",        "01",       "0x4", "1"};
    for (int column = 0; column < 12; ++column)
        EXPECT_EQ(Cell(2, column), row2[column]) << column;
    // The item ID is the entry's key as text and counts from 0, so the row numbered "3" has the ID
    // "2".
    EXPECT_EQ(generator->GetListCtrl().GetItemID(2), "2");
    EXPECT_TRUE(generator->GetDlgItem(IDC_VARDO_MBUS_TEMPLATE_SAVE)->IsWindowEnabled());
    afxwin::testing::SaveScreenshot(generator->m_hWnd, "CVARDOMBusReadChannelDlg-three-meters");
}

TEST_F(MBusGenerator, AHundredMetersAreReadAndOneMoreEmptiesTheList) {
    // A blank line follows each meter, which makes 200 lines for 100 entries: the limit counts
    // meters, not lines.
    std::string lines;
    for (int meter = 0; meter < 100; ++meter)
        lines += "M" + std::to_string(meter) + ";Prim\xE4r;" + std::to_string(meter) + ";;15;5B;2400;FF;0x7;;\r\n\r\n";
    Write(Temp("hundred.csv"), lines);
    Read(Temp("hundred.csv"));
    EXPECT_EQ(generator->GetEntryCount(), 100);
    Write(Temp("more.csv"), lines + "M100;Prim\xE4r;100\r\n");
    std::string shown;
    ExpectNotice(shown);
    Read(Temp("more.csv"));
    EXPECT_NE(shown.find("mehr ab 100 Eintr\xE4ge"), std::string::npos) << shown;
    // Going over the limit leaves nothing in the list, neither the first hundred nor the entries
    // of the read before.
    EXPECT_EQ(generator->GetEntryCount(), 0);
    EXPECT_EQ(generator->GetListCtrl().GetItemCount(), 0);
}

TEST_F(MBusGenerator, AMissingOrEmptyTemplateIsNamedInItsMessage) {
    std::string shown;
    ExpectNotice(shown);
    Read(Temp("missing.csv"));
    EXPECT_NE(shown.find("missing.csv"), std::string::npos) << shown;
    EXPECT_NE(shown.find("existiert nicht"), std::string::npos) << shown;
    Write(Temp("empty.csv"), "");
    // Queued again, since the first expectation was used up by the notice for the missing file.
    ExpectNotice(shown);
    Read(Temp("empty.csv"));
    EXPECT_NE(shown.find("ist leer"), std::string::npos) << shown;
}

TEST_F(MBusGenerator, SavingWritesTheGoldenFileAndReadingItBackGivesTheSameEntries) {
    Read(Fixture("three-meters.csv"));
    // A port other than the default, so a save that dropped the port would differ both from the
    // golden file and after reading back.
    Meter(2).SetPort("DEF_FIELD1");
    const std::string saved = Temp("saved.csv");
    generator->SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, saved.c_str());
    Press(IDC_VARDO_MBUS_TEMPLATE_SAVE);
    EXPECT_EQ(Bytes(saved), Bytes(Fixture("three-meters-saved.csv")));
    // Kept as text because reading the saved file fills the list anew.
    std::vector<std::string> before;
    for (int key = 0; key < 3; ++key)
        before.push_back(Fields(Meter(key)));
    Read(saved);
    ASSERT_EQ(generator->GetEntryCount(), 3);
    for (int key = 0; key < 3; ++key)
        EXPECT_EQ(Fields(Meter(key)), before[static_cast<std::size_t>(key)]) << "field for field, the port included";
}

TEST_F(MBusGenerator, ASeparatorInANameWritesNothingAndTheMessageNamesRowAndColumn) {
    Read(Fixture("three-meters.csv"));
    const std::string saved = Temp("kept.csv");
    // The file holds something before the save, so a target emptied or half written before the
    // refusal would show at the end.
    Write(saved, "old template\r\n");
    Meter(1).SetName("Z\xE4hler;7");
    generator->SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, saved.c_str());
    std::string shown;
    // This message is ended with IDOK, so ExpectNotice, which sends IDCANCEL, does not fit.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND message) {
        shown = devicedoc::MessageText(message);
        ::SendMessage(message, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    Press(IDC_VARDO_MBUS_TEMPLATE_SAVE);
    EXPECT_NE(shown.find("Zeile 2"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"Name\""), std::string::npos) << shown;
    EXPECT_EQ(Bytes(saved), "old template\r\n");
}

// A target that cannot be replaced (here a folder of that name, which no file may overwrite)
// keeps what it holds, and the message names it.
TEST_F(MBusGenerator, ATemplateThatCannotBeWrittenKeepsWhatWasThereAndIsNamed) {
    Read(Fixture("three-meters.csv"));
    const std::string saved = Temp("t.csv");
    ASSERT_TRUE(zuk::CFileUtility::createDirectory(saved));
    // A file inside the folder shows whether the failed save removed or replaced the folder on its
    // way.
    Write(saved + "/inside", "old\r\n");
    generator->SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, saved.c_str());
    std::string shown;
    ExpectNotice(shown);
    Press(IDC_VARDO_MBUS_TEMPLATE_SAVE);
    EXPECT_NE(shown.find("t.csv"), std::string::npos) << shown;
    EXPECT_NE(shown.find("nicht geschrieben"), std::string::npos) << shown;
    EXPECT_EQ(Bytes(saved + "/inside"), "old\r\n");
}

TEST_F(MBusGenerator, DeletingARowKeepsTheOtherEntriesWithTheirRecordingSettings) {
    Read(Fixture("three-meters.csv"));
    CVARDOWorkTableEntry* kept = generator->GetEntry(2);
    // The active and flash marks and the start time have no field in a template line. Rebuilding
    // the remaining entries from their lines would lose them, so they show that the entry itself
    // is moved.
    kept->SetActive(1);
    kept->SetFlash(1);
    kept->SetCycle("45");
    zuk::CDateTime start;
    start.SetDateTime(2026, 3, 4, 5, 6, 0);
    kept->SetStartTime(start);
    Select({0});
    AnswerRemoval(IDOK);
    Press(IDC_VARDO_MBUS_TEMPLATE_REMOVE);
    ASSERT_EQ(generator->GetEntryCount(), 2);
    EXPECT_EQ(generator->GetEntry(1), kept) << "the same entry, re-keyed";
    EXPECT_TRUE(kept->IsActive());
    EXPECT_TRUE(kept->IsFlash());
    EXPECT_EQ(kept->GetCycle(), "45");
    EXPECT_EQ(kept->GetStartTime().GetYear(), 2026);
    // The numbers and item IDs close up after the removal: the old row 3 is now numbered "2" and
    // has the ID "1".
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(1, 0), "2");
    EXPECT_EQ(generator->GetListCtrl().GetItemID(1), "1");
    EXPECT_EQ(Cell(0, 1), "Z\xE4hler 7");

    AnswerRemoval(IDCANCEL);
    Select({0});
    Press(IDC_VARDO_MBUS_TEMPLATE_REMOVE);
    EXPECT_EQ(generator->GetEntryCount(), 2) << "\"Nein\" deletes nothing";
}

TEST_F(MBusGenerator, ANewEntryAsksForAnAddressAndKeepsItsPortOnCancel) {
    std::string shown;
    // The first OK has no address and brings up a message, which the inner expectation answers. It
    // is queued from inside the open dialog, after the dialog's own was taken and before the OK
    // that needs it. The second OK, with an address, closes the dialog.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_MBUS_PRIMARY), BST_CHECKED);
        afxwin::testing::SaveScreenshot(dialog, "CVARDOMBusChannelPropertyDlg-new");
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND message) {
            shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(::IsWindow(dialog)) << "the dialog stays open";
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MBUS_ADDRESS))->SetWindowText("12");
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MBUS_CHANNEL_CYCLE))->SetWindowText("15");
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    Press(IDC_VARDO_MBUS_TEMPLATE_NEW);
    EXPECT_NE(shown.find("Geben Sie eine Adresse ein."), std::string::npos) << shown;
    ASSERT_EQ(generator->GetEntryCount(), 1);
    // Just the address and the cycle were typed; the rest are the defaults of a new entry, with
    // manufacturer and version empty.
    EXPECT_EQ(Fields(Meter(0)), "Anweisung|P-|12||15|5B|DEF_DAFAULT|2400||0xff|0");

    Select({0});
    // Changes the port and the name and then cancels, because the dialog treats the two
    // differently: the chosen port is dropped, the typed name stays.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(::GetDlgItem(dialog, IDC_VARDO_MBUS_PORT)))
            ->setCurrentIndex(2);
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MBUS_CHANNEL_NAME))->SetWindowText("Umbenannt");
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    Press(IDC_VARDO_MBUS_TEMPLATE_PROPERTIES);
    EXPECT_EQ(Meter(0).GetPort(), "DEF_DAFAULT") << "the port is taken on OK only";
    EXPECT_EQ(Meter(0).GetName(), "Umbenannt") << "typed text is in at once";
}

TEST_F(MBusGenerator, TheOptionsComeFromTheProfileAndOnlyOKWritesThem) {
    // The default of -1 tells a key that was not written from one stored as 0, an option turned
    // off.
    auto option = [&](const char* key) { return app.GetProfileInt("Settings", key, -1); };
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_NEW_PROGRAM), BST_CHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_CURRENT_PROGRAM), BST_UNCHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_SAME_NAME), BST_UNCHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_SAME_TYPE), BST_UNCHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_SAME_ADDRESS), BST_CHECKED);
        afxwin::testing::SaveScreenshot(dialog, "CVARDOCheckProgramsDlg");
        ClickControl(dialog, IDC_VARDO_CHECK_CURRENT_PROGRAM);
        ClickControl(dialog, IDC_VARDO_CHECK_SAME_NAME);
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    CVARDOCheckProgramsDlg cancelled(generator.get());
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // The dialog was cancelled after two clicks, so none of the four keys may exist, not even with
    // the values it opened with.
    for (const char* key : {"CreateNewProgram", "CheckForSameName", "CheckForSameType", "CheckForSameAddress"})
        EXPECT_EQ(option(key), -1) << key;

    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_NEW_PROGRAM), BST_CHECKED) << "Cancel kept nothing";
        ClickControl(dialog, IDC_VARDO_CHECK_CURRENT_PROGRAM);
        // The two sheet buttons exclude each other: turning on the current sheet turns off the new
        // one without a click of its own.
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_NEW_PROGRAM), BST_UNCHECKED);
        ClickControl(dialog, IDC_VARDO_CHECK_SAME_TYPE);
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    CVARDOCheckProgramsDlg accepted(generator.get());
    EXPECT_EQ(accepted.DoModal(), IDOK);
    // Current sheet chosen gives 0, the name was left off, the type was clicked on and the address
    // was on from the start. OK writes all four, the untouched ones too.
    EXPECT_EQ(option("CreateNewProgram"), 0);
    EXPECT_EQ(option("CheckForSameName"), 0);
    EXPECT_EQ(option("CheckForSameType"), 1);
    EXPECT_EQ(option("CheckForSameAddress"), 1);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_CURRENT_PROGRAM), BST_CHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_VARDO_CHECK_SAME_TYPE), BST_CHECKED);
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    CVARDOCheckProgramsDlg again(generator.get());
    again.DoModal();
}

TEST_F(MBusGenerator, SelectedRowsBecomeMeterEntriesOfTheCurrentSheetAndASkippedRunAddsNothing) {
    Read(Fixture("three-meters.csv"));
    Select({0, 1, 2});
    AnswerOptions(false, {IDC_VARDO_CHECK_SAME_NAME});
    Press(IDOK);
    // The cells are given in row order from the first free one, 0 to 2. The list here is in the
    // text order Meters returns.
    const std::vector<std::string> placed = {"W\xE4rme 9@2", "Z\xE4hler 5@0", "Z\xE4hler 7@1"};
    EXPECT_EQ(Meters(*program), placed);
    CVARDOWorkTableEntry* heat = programView->GetWorkTableCollection()->getMBusEntryWithInstructions(
        TRUE, "W\xE4rme 9", TRUE, "12345678", TRUE, FALSE);
    ASSERT_NE(heat, nullptr);
    const auto& meter = *dynamic_cast<CVARDOMbusInstruction*>(heat->GetInstruction());
    EXPECT_EQ(meter.GetBaud(), "9600");
    EXPECT_EQ(meter.GetManufacturer(), "ABC");
    EXPECT_EQ(meter.GetMedium(), "0x4");
    EXPECT_TRUE(meter.IsSecondary());
    EXPECT_EQ(generator->m_hWnd, nullptr) << "the generator closes";
    programView->ScrollToPosition(0, 0);
    programView->UpdateWindow();
    Screenshot(programView->m_hWnd, "CVARDOMBusReadChannelDlg-generated");

    // The first generator closed with its generation, so the second run needs a new one. It reads
    // the same file, and each of its rows now meets an entry already in the sheet.
    generator = std::make_unique<CVARDOMBusReadChannelDlg>(programView);
    ASSERT_TRUE(generator->Create(CVARDOMBusReadChannelDlg::IDD, programView));
    Read(Fixture("three-meters.csv"));
    Select({0, 1, 2});
    // No extra check is asked for, but the OK of the first run stored the name check in the
    // profile, so name and address are both compared again.
    AnswerOptions(false, {});
    int questions = 0;
    // All three meters exist already, yet one answer is queued: skip, with no further question. It
    // has to hold for the other two as well.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND question) {
        ++questions;
        ClickControl(question, IDC_VARDO_MBUS_EXIST_SKIP);
        ClickControl(question, IDC_VARDO_MBUS_EXIST_NO_QUESTION);
        afxwin::testing::SaveScreenshot(question, "CVARDOMbusChannelExistDlg");
        ::SendMessage(question, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    Press(IDOK);
    EXPECT_EQ(questions, 1) << "asked once for all";
    EXPECT_EQ(Meters(*program), placed);
}

// The device's M-Bus read records (entry kind 10) by entry name.
std::map<std::string, sim::Bytes> MeterRecords(const sim::Bytes& table) {
    constexpr std::uint8_t kMeterKind = 10;
    return editorhost::EntryRecordsOfKind(table, kMeterKind);
}

TEST_F(MBusGenerator, TheTransferredProgramHoldsTheGeneratedMeterRecords) {
    // The simulated device gets its program handlers before the connection is made, so they are
    // there when the program is transferred.
    sim::InstallProgramHandlers(device);
    ASSERT_TRUE(Connect());
    Read(Fixture("three-meters.csv"));
    Select({0, 1, 2});
    AnswerOptions(false, {});
    Press(IDOK);
    ASSERT_EQ(Meters(*program).size(), 3u);
    ASSERT_TRUE(programView->TestAllProgramsInDevice());
    sim::Bytes table;
    // The record is copied out inside the callback, and the checks below work on the copy and not
    // on the device's state.
    device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });
    const std::map<std::string, sim::Bytes> records = MeterRecords(table);
    ASSERT_EQ(records.size(), 3u);
    // Baud / 300, the flags (secondary 3, port, time stamp), the address size, the page, then
    // the primary address or the identification (BCD, low byte first), the maker (IEC 870 "ABC"
    // = 0443h, low byte first), version and medium.
    EXPECT_EQ(records.at("Z\xE4hler 5"), (sim::Bytes{8, 0, 1, 0x7B, 5}));
    // 2400 / 300 = 8, no flags, an address of one byte, page 7Bh and the primary address 7.
    EXPECT_EQ(records.at("Z\xE4hler 7"), (sim::Bytes{8, 0, 1, 0x7B, 7}));
    // 9600 / 300 = 32. The address size 8 is four bytes of identification, two of maker, one of
    // version and one of medium. "ABC" packs five bits a letter: 1 * 1024 + 2 * 32 + 3 = 1091 =
    // 0443h.
    EXPECT_EQ(records.at("W\xE4rme 9"), (sim::Bytes{32, 3, 8, 0x5B, 0x78, 0x56, 0x34, 0x12, 0x43, 0x04, 0x01, 0x04}));
}

TEST_F(MBusGenerator, TheNewSheetOptionFillsProgrammMBus1) {
    std::string lines;
    for (int meter = 0; meter < 100; ++meter)
        lines += "M" + std::to_string(meter) + ";Prim\xE4r;" + std::to_string(meter) + ";;15;5B;2400;FF;0x7;;\r\n";
    Write(Temp("hundred.csv"), lines);
    Read(Temp("hundred.csv"));
    // The check box in the list's header takes the place of Select and marks all hundred rows at
    // once.
    generator->GetListCtrl().SetHeaderCheckedState(0, 2);
    AnswerOptions(true, {});
    Press(IDOK);
    CVARDOWorkTableCollection& programs = *programView->GetWorkTableCollection();
    ASSERT_EQ(programs.GetProgramCount(), 2);
    // The sheet is looked up by its position, a text counted from 1: the program already open is
    // "1" and the new sheet "2".
    CVARDOWorkTable* sheet = programs.GetProgramWithPosition("2");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetName(), "Programm M-Bus1");
    const std::vector<std::string> meters = Meters(*sheet);
    ASSERT_EQ(meters.size(), 100u) << "every row, the header box checked";
    // M99 in cell 99, row 12 and column 3, shows that the cells were filled without a gap up to
    // the last meter.
    EXPECT_NE(std::find(meters.begin(), meters.end(), "M99@99"), meters.end());
    // With the new-sheet option the program that was open gets none of the meters.
    EXPECT_TRUE(Meters(*program).empty());
}

} // namespace
