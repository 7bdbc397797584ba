// The element page in the real element sheet, as the program view opens it on a copy of a
// program's entry: the program collection read from a hand-written programs file, the real
// document and device server, the device simulator where a case connects, and the modal
// responder for the sheet and the messages it shows.
#include "EditorHost.h"
#include "ModelTestSupport.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOWriteFieldDlg.h"
#include "app/ui/dialogs/instructions/CVARDOCalcConfigDlg.h"
#include "app/ui/dialogs/programs/CVARDOCommandReferencesDlg.h"
#include "app/ui/dialogs/programs/CVARDOGroupChoiceDlg.h"
#include "app/ui/dialogs/instructions/CVARDOHCCounterDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusSyncDlg.h"
#include "app/ui/dialogs/instructions/CVARDOMessageOnCondDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPDlg.h"
#include "app/ui/dialogs/instructions/CVARDOPeakOptimizationDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSendDataDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSystemMonitoringDlg.h"
#include "app/ui/dialogs/instructions/NYXDlgHxCalc.h"
#include "app/ui/dialogs/instructions/CVARDOMultiTimerDlg.h"
#include "app/ui/dialogs/instructions/CVARDOStatusDlg.h"
#include "app/ui/dialogs/instructions/CVARDOStatusIntegrateDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSwitchDlg.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"
#include "app/ui/dialogs/instructions/NYXCalcEXDlg.h"
#include "app/ui/dialogs/instructions/NYXPIDControllerDlg.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOCLBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOCalculatorTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOChannelTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOFieldBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOHeatColdTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOIO24CounterTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOIO24StateTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOLonBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOMBusApplicationTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOMBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOModBusTestDlg.h"
#include "app/ui/dialogs/bustests/CVARDOMsgOnCondTestDlg.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "afxwin/window/MoreUserCodes.h"
#include "win/WinUser.h"

#include <functional>

#include <QComboBox>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The program's texts are in code page 1252.
constexpr const char* kInvalid = "Ung\xFCltige Adresse";

// CountBeep is handed over as a bare function, so its count lives outside the fixture. SetUp sets
// it to zero, and a test then reads the running total of its own beeps.
int gBeeps = 0;
void CountBeep(DWORD, DWORD) {
    ++gBeeps;
}

// Holds what the tests share: the programs file read afresh for each test, the beep counter, and
// helpers that work the open sheet as a user would. A test body is the callback given to Edit. It
// runs while the sheet is up and ends it by OK, Cancel or the close box; what was stored is
// checked after Edit has returned.
class InputMainPropPage : public editorhost::EditorHost {
protected:
    void SetUp() override {
        // The base comes first, because the view whose collection is read here belongs to it.
        EditorHost::SetUp();
        programs = programView->GetWorkTableCollection();
        // The file is loaded before the program is looked up, since the pointer leads into the
        // loaded collection. The numbers the tests use, such as 7, 9, 11, 13 and 15, are table ids
        // from this file.
        ASSERT_TRUE(programs->OpenFromFile(ZUK_SOURCE_DIR "/tests/app/ui/pages/fixtures/element-page.qvt", TRUE));
        program = programs->GetProgramWithPosition("1");
        ASSERT_NE(program, nullptr);
        // The formula editor's hint would come up with each new formula.
        app.WriteProfileInt("Settings", "FormulaCalcShowHint", 0);
        // The sink found here is kept and put back in TearDown, so that the counter does not stay
        // installed for tests of other fixtures.
        previousBeep = win::SetBeepSink(&CountBeep);
        gBeeps = 0;
    }
    void TearDown() override {
        win::SetBeepSink(previousBeep);
        EditorHost::TearDown();
    }

    // The next message dialog must hold `textPart`; it is closed with its one button.
    void ExpectMessage(const std::string& textPart) {
        // The capture is by value on purpose. The dialog comes up after this helper has returned,
        // when a temporary string bound to textPart is already gone; copying a captured reference
        // copies the string itself.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [=](HWND message) {
            EXPECT_NE(devicedoc::MessageText(message).find(textPart), std::string::npos)
                << devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
    }
    // Picks a type by its key, not by its shown text. The key array runs parallel to the list, so
    // the index of the key is also the index of the list item.
    static void ChooseType(CVARDOInputMainPropPage& page, const char* typeName) {
        for (INT_PTR i = 0; i < page.m_arrTypeKeys.GetSize(); ++i)
            if (page.m_arrTypeKeys.GetAt(i) == typeName) {
                page.m_type.SetCurSel(static_cast<int>(i));
                // Setting the selection from code sends no CBN_SELCHANGE, so the page would not
                // learn of the new type. The notification is therefore sent by hand, with the
                // combo box's handle as in a real one.
                page.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_INPUT_TYPE, CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(page.m_type.m_hWnd));
                // Leaving here keeps the failure below for a key that was not found; in that case
                // the selection stays as it was.
                return;
            }
        ADD_FAILURE() << typeName << " is not offered";
    }
    // Typed into the field as the user types: the old text selected and replaced.
    static void TypeInto(CWnd& field, const char* text) {
        // Real key events go to the Qt widget, so the control's own filtering and change handling
        // run for each character. Setting the window text would bypass the digit and length limits
        // that several tests check.
        QWidget* widget = afxwin::testing::WidgetOf(field.m_hWnd);
        // A failed assertion leaves this helper only; the calling test goes on with the field
        // unchanged.
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        // Selecting all and deleting comes before the typing, so the new text replaces the old one
        // instead of being added to it. Limits then apply to the new characters alone.
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        QTest::keyClicks(widget, text);
    }
    static void TypeName(CVARDOInputMainPropPage& page, const char* text) {
        // The name field is a compound control. The keys must reach the edit inside its browse
        // edit, not the outer window.
        TypeInto(*page.m_name.GetBrowseEdit()->GetEdit(), text);
    }
    static void TypeAddress(CVARDOInputMainPropPage& page, const char* text) {
        TypeInto(*page.GetDlgItem(IDC_VARDO_INPUT_ADDRESS), text);
    }
    // The cycle controls are compound as well, so the text goes to their main control. The same
    // helper serves the storage cycle and the measuring cycle.
    static void TypeCycle(CVARDOMultiCtrl& control, const char* text) { TypeInto(*control.GetMainCtrl(), text); }
    static CString Text(CWnd& page, int id) {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Checked(CVARDOInputMainPropPage& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
    // The command is sent, not posted, so the sheet has handled Cancel when this returns. Tests
    // rely on that when they look at the page's pointers in the next line. It also works without
    // regard to where the button lies or whether it has the focus.
    void CancelSheet() {
        ::SendMessage(sheet->m_hWnd, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(sheet->m_hWnd, IDCANCEL)));
    }
    // OK is pressed with the mouse, because a disabled button ignores a click and the test would
    // then wait for an effect that cannot come. Hence the check before it. A refused OK leaves the
    // sheet open, so callers can look at SheetOpen next and press again.
    void ClickOK() {
        CWnd* ok = sheet->GetDlgItem(IDOK);
        ASSERT_TRUE(ok->IsWindowEnabled());
        QTest::mouseClick(afxwin::testing::WidgetOf(ok->m_hWnd), Qt::LeftButton);
    }
    // The order guards the later tests: the handle is read only through a non-null sheet, and
    // visibility is asked only of a window that still exists.
    bool SheetOpen() const { return sheet != nullptr && ::IsWindow(sheet->m_hWnd) && sheet->IsWindowVisible(); }
    // Looks the entry up anew at each call. An accepted sheet puts its copy in the place of the
    // program's entry, so a pointer fetched before the edit need not be the stored entry
    // afterwards.
    CVARDOWorkTableEntry* Entry(const char* tableId) { return program->GetEntryWithTableId(tableId); }
    // The programs saved as the artefact `name` and read by an independent parser: each entry's
    // child texts by its ID, with its TYPE attribute among them.
    std::map<std::string, std::map<std::string, std::string>> SavedEntries(const std::string& name) {
        // Reading the file back with a separate parser matters: a mistake made alike in the
        // program's own writing and reading would cancel out if the collection reloaded its own
        // file.
        std::map<std::string, std::map<std::string, std::string>> entries;
        const std::string saved = afxwin::testing::ArtefactFolder() + "/" + name;
        EXPECT_TRUE(programs->SaveToFile(saved.c_str()));
        EXPECT_TRUE(modeltest::XmllintAccepts(saved));
        const modeltest::ParsedFile parsed = modeltest::ParseIndependently(saved);
        EXPECT_TRUE(parsed.ok);
        for (const auto& [path, attributes] : parsed.attributes) {
            // The path test alone would also let through elements nested below an entry, since
            // their paths contain the same word. Asking for an ID attribute and for child texts
            // narrows it to the entries themselves.
            if (path.find("ENTRY") == std::string::npos || attributes.count("ID") == 0 ||
                parsed.children.count(path) == 0)
                continue;
            // The ID is the key, so elements with the same ID share one map and the texts met
            // first stay.
            auto& entry = entries[attributes.at("ID")];
            // TYPE is set before the children are added, and emplace does not overwrite. A child
            // tag of the same name therefore cannot replace the attribute, and of repeated tags
            // the first one counts.
            entry["TYPE"] = attributes.count("TYPE") != 0 ? attributes.at("TYPE") : "";
            for (const auto& [tag, text] : parsed.children.at(path))
                entry.emplace(tag, text);
        }
        return entries;
    }
    // The peak-load entry's first cycle, as the user picks it in the list.
    static void ChooseFirstCycle(CVARDOInputMainPropPage& page) {
        // As with the type list, the selection made from code is followed by the notification that
        // a user's choice would cause. For entry 13 the first item is the 15-minute cycle.
        page.m_cycle.SetCurSel(0);
        page.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_INPUT_CYCLE, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(page.m_cycle.m_hWnd));
    }

    // Belongs to the program view; the fixture only borrows it. A reload through it calls for a
    // new lookup of the program pointer, as the battery-backed RAM test does.
    CVARDOWorkTableCollection* programs = nullptr;
    win::BeepSink previousBeep = nullptr;
};

// Index-free: one entry of each type, opened fresh with minutes and without a value-change cycle.
struct TypeStates {
    // Serves twice, as the type of the entry that is added and as the trace text that tells which
    // row failed.
    const char* typeName;
    const std::type_info* editor; // null: no editor in the frame
    // Expected enabled states, filled by position, so the order here is the order of the table's
    // columns. In the DEF_TIMER row, for example, only storageCycle is on among these seven. The
    // threshold is off in every row because no fresh entry stores on value change.
    bool valueChange, threshold, storageCycle, microCycle, average, microSeconds, microMilliSeconds;
    // Says which rows have the seconds button of the measuring cycle checked. It is off just for
    // DEF_TIMER and DEF_MBUS_SYNC, the two rows in which that button is disabled too.
    bool secondsChecked;
    bool ok;
    // Rows that stop before this field take the default. Only the M-Bus row gives its own label.
    const char* addressLabel = "Adresse:";
};

// Short names keep the table's columns narrow enough to be read as a grid.
constexpr bool on = true;
constexpr bool off = false;

// The rows keep addresses of typeid results, which live until the program ends. Both heat meter
// types expect the same dialog class. A row can have the measuring cycle off and its seconds
// button on, as DEF_MULTIFUNCTIONTIMER does, so the columns cannot be derived from one another.
const TypeStates kTypeStates[] = {
    {"DEF_READ_TEMP", nullptr, on, off, on, on, on, on, off, on, on},
    {"DEF_READ_AD", nullptr, on, off, on, on, on, on, off, on, on},
    {"DEF_READ_COUNTER", nullptr, off, off, on, on, on, on, off, on, on},
    {"DEF_READ_STATE", &typeid(CVARDOStatusDlg), off, off, on, on, on, on, on, on, on},
    {"DEF_PID_CONTROL", &typeid(NYXPIDControllerDlg), on, off, on, on, on, on, off, on, on},
    {"DEF_CALCULATOR", &typeid(CVARDOCalcConfigDlg), on, off, on, on, on, on, on, on, on},
    {"DEF_CALCULATOR_EXT", &typeid(NYXCalcEXDlg), on, off, on, on, on, on, on, on, on},
    {"DEF_TIMER", &typeid(CVARDOTimerDlg), off, off, on, off, off, off, off, off, on},
    {"DEF_SWITCH", &typeid(CVARDOSwitchDlg), off, off, on, on, on, on, on, on, on},
    {"DEF_STATEINTEGRATOR", &typeid(CVARDOStatusIntegrateDlg), off, off, on, on, on, on, off, on, on},
    {"DEF_MULTIFUNCTIONTIMER", &typeid(CVARDOMultiTimerDlg), off, off, on, off, off, on, off, on, on},
    {"DEF_READ_MBUS", &typeid(CVARDOMBusDlg), off, off, on, on, on, on, off, on, on, "Datenpunkte:"},
    {"DEF_MBUS_SYNC", &typeid(CVARDOMBusSyncDlg), off, off, on, off, off, off, off, off, on},
    {"DEF_READ_MODBUS", &typeid(CVARDOModBusDlg), off, off, on, on, off, on, on, on, on},
    {"DEF_MODBUSTCP", &typeid(CVARDOModBusTCPDlg), off, off, on, on, off, on, on, on, on},
    {"DEF_HX_CALC", &typeid(NYXDlgHxCalc), on, off, on, on, on, on, on, on, on},
    {"DEF_HEATCOLDMETER", &typeid(CVARDOHCCounterDlg), off, off, on, on, on, on, off, on, on},
    {"DEF_HEATCOLDMETER_X", &typeid(CVARDOHCCounterDlg), off, off, on, on, on, on, off, on, on},
    {"DEF_PEAKLOADOPTIMIZER", &typeid(CVARDOPeakOptimizationDlg), off, off, on, on, on, on, off, on, on},
    {"DEF_MESSAGEONWORKING", &typeid(CVARDOSystemMonitoringDlg), off, off, on, off, on, on, off, on, on},
    {"DEF_MESSAGEONDATA", &typeid(CVARDOSendDataDlg), off, off, on, on, on, on, off, on, on},
    {"DEF_MESSAGEONCOND", &typeid(CVARDOMessageOnCondDlg), off, off, on, on, on, on, off, on, on},
    // The field bus write shows its signal only: nothing to confirm.
    {"DEF_WRITE_FIELD", &typeid(CVARDOWriteFieldDlg), off, off, on, on, on, on, off, on, off},
    // A type without an editor: no editor, and nothing to confirm.
    {"DEF_UNDEFINED", nullptr, on, off, on, on, on, on, off, on, off},
};

TEST_F(InputMainPropPage, EachTypeGivesItsEditorAndControlStates) {
    // Raised before use, so the added entries have the ids 101 and up, clear of those in the
    // programs file.
    int tableId = 100;
    for (const TypeStates& c : kTypeStates) {
        SCOPED_TRACE(c.typeName);
        CVARDOWorkTableEntry* entry = AddEntry(c.typeName, std::to_string(++tableId).c_str());
        Edit(entry, [&](CVARDOInputMainPropPage& page) {
            CDialog* editor = page.GetEditorWindow();
            // Compares presence only, so a type that wrongly has an editor fails as well as one
            // that wrongly has none.
            EXPECT_EQ(editor != nullptr, c.editor != nullptr);
            // Both pointers are tested, since a mismatch has been reported but has not stopped the
            // callback, and typeid of a dereferenced null pointer throws.
            if (editor != nullptr && c.editor != nullptr) {
                // This compares the exact dynamic class. A dialog derived from the expected one
                // would pass a dynamic_cast but fails here.
                EXPECT_EQ(typeid(*editor), *c.editor);
                CRect frame, shown;
                // Both rectangles are in screen coordinates and can be compared without
                // conversion.
                page.GetDlgItem(IDC_VARDO_INPUT_EDITOR_FRAME)->GetWindowRect(&frame);
                editor->GetWindowRect(&shown);
                // PtInRect leaves out the right and bottom edges, which suits the top left corner.
                // The editor's right and bottom are themselves one past its last pixel, so they
                // may equal those of the frame.
                EXPECT_TRUE(frame.PtInRect(shown.TopLeft()) && shown.right <= frame.right &&
                            shown.bottom <= frame.bottom)
                    << "the editor lies inside the frame";
                CRect client;
                editor->GetClientRect(&client);
                // Walks the editor's direct children to find controls that would be cut off at its
                // right or lower edge, which the frame check above cannot show.
                for (CWnd* child = editor->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
                    CRect place;
                    child->GetWindowRect(&place);
                    // The child's place is turned into client coordinates. The client rectangle
                    // begins at 0,0, so its right and bottom are simply the width and height to
                    // stay within.
                    editor->ScreenToClient(&place);
                    EXPECT_TRUE(place.right <= client.right && place.bottom <= client.bottom)
                        << "control " << child->GetDlgCtrlID() << " ends at " << place.right << "," << place.bottom
                        << ", inside the editor's " << client.right << "," << client.bottom;
                }
            }
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE), c.valueChange);
            EXPECT_FALSE(Checked(page, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE));
            EXPECT_TRUE(Checked(page, IDC_VARDO_INPUT_CYCLE_MINUTES));
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_VALUE_CHANGE), c.threshold);
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_CYCLE), c.storageCycle);
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_MICROCYCLE), c.microCycle);
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_AVERAGE), c.average);
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_MICROCYCLE_SECONDS), c.microSeconds);
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS), c.microMilliSeconds);
            EXPECT_EQ(Checked(page, IDC_VARDO_INPUT_MICROCYCLE_SECONDS), c.secondsChecked);
            EXPECT_FALSE(Checked(page, IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS));
            EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_LABEL), c.addressLabel);
            QWidget* label = afxwin::testing::WidgetOf(page.GetDlgItem(IDC_VARDO_INPUT_ADDRESS_LABEL)->m_hWnd);
            // Measured in the label's own font, because a label can hold the right text and still
            // show it cut off. The longer M-Bus label is the one most likely to outgrow its place.
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(c.addressLabel), label->width())
                << "the address label shows its whole text";
            EXPECT_EQ(sheet->GetDlgItem(IDOK)->IsWindowEnabled() != FALSE, c.ok);
            EXPECT_FALSE(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_TEST)->IsWindowEnabled()) << "no device connected";
            // Cancelled, so the row leaves its entry as it was added and the next row starts with
            // an entry of its own.
            CancelSheet();
        });
    }
}

TEST_F(InputMainPropPage, TheTypeListHoldsTheThirtyTypesInTableOrder) {
    Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        // The umlauts are single bytes in code page 1252. One literal is split after its escape
        // because a hex escape takes in all hex digits that follow: the b and e of the next
        // syllable would otherwise become part of the number.
        const std::vector<std::string> expected = {"Temperaturf\xFChler",
                                                   "AD-Wandler",
                                                   "Z\xE4hler",
                                                   "Status",
                                                   "M-Bus",
                                                   "M-Bus Application",
                                                   "ModBus",
                                                   "Feld",
                                                   "LON-Bus",
                                                   "Rechner",
                                                   "Formel-Rechner",
                                                   "Zeitprogramm",
                                                   "Relais",
                                                   "Leistungsrechner",
                                                   "W\xE4rmemengenz\xE4hler",
                                                   "Statusintegral",
                                                   "Spitzenlastoptimierung",
                                                   "Multifunktionstimer",
                                                   "System\xFC"
                                                   "berwachung",
                                                   "Daten versenden",
                                                   "Nachricht Grenzwert",
                                                   "SBus",
                                                   "PID-Regler",
                                                   "EN 62056-21",
                                                   "HX-Berechnung",
                                                   "ModBus TCP",
                                                   "VE24Analog",
                                                   "VE24Z\xE4hler",
                                                   "VE24Relais",
                                                   "VE24Status"};
        // The last four names, those beginning with VE24, are offered in the TBQ edition only.
        // Other editions must show the first 26 in the same order, so one list serves both.
        const std::size_t offered = app.IsTBQEdition() ? 30 : 26;
        // Fatal, because the loop below reads that many items from the list by index.
        ASSERT_EQ(static_cast<std::size_t>(page.m_type.GetCount()), offered);
        for (std::size_t i = 0; i < offered; ++i) {
            CString text;
            page.m_type.GetLBText(static_cast<int>(i), text);
            EXPECT_EQ(std::string(text), expected[i]) << i;
        }
        // Entry 9 is a temperature sensor, the first type in the list.
        EXPECT_EQ(page.m_type.GetCurSel(), 0) << "the entry's type is selected";
        CancelSheet();
    });
}

// The M-Bus entry becomes a temperature sensor with a new default instruction; the checks refuse
// an empty name and a storage cycle shorter than the measuring cycle, and the accepted copy is
// the program's entry 7.
TEST_F(InputMainPropPage, ATypeChangeChecksAndCommitReplaceTheProgramsEntry) {
    // Taken as a string before the edit, because the commit replaces the entry object it is read
    // from.
    const CString uniqueId = Entry("7")->GetUniqueId();
    const bool accepted = Edit(Entry("7"), [&](CVARDOInputMainPropPage& page) {
        editorhost::EditorHost::Screenshot(page.m_hWnd, "CVARDOInputMainPropPage-entry7");
        ChooseType(page, "DEF_READ_TEMP");
        // The page works on its own copy, so the program still holds the M-Bus entry at this
        // point. The type of the copy has changed without any OK.
        EXPECT_EQ(page.m_pEntry->getWorkTableType(), 4);
        ASSERT_NE(page.m_pEntry->GetInstruction(), nullptr);
        EXPECT_EQ(page.GetEditorWindow(), nullptr);
        // Storing on value change is off for an M-Bus entry and on for a temperature sensor, so
        // this shows that the controls followed the new type.
        EXPECT_TRUE(Enabled(page, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE));
        // Name and storage cycle belong to the entry and not to its instruction, so they outlive
        // the change of type.
        EXPECT_EQ(page.m_pEntry->GetName(), "Zaehler Haus");
        EXPECT_EQ(page.m_pEntry->GetCycle(), "15");
        editorhost::EditorHost::Screenshot(page.m_hWnd, "CVARDOInputMainPropPage-temperature");
        editorhost::EditorHost::Screenshot(sheet->m_hWnd, "CVARDODrawObjectPropertySheet-temperature");

        TypeName(page, "");
        // The answer must be queued before the click. The message is modal, so the click returns
        // only after the message has been closed.
        ExpectMessage("Ihre Eingabe im Feld \"Name\" ist leer.");
        ClickOK();
        ASSERT_TRUE(SheetOpen());

        TypeName(page, "Vorlauf");
        // The storage cycle counts in minutes and the measuring cycle in seconds: 14 minutes are
        // 840 seconds, less than 900, so OK is refused. With 15 minutes both are 900 seconds, and
        // equal cycles are accepted below.
        TypeCycle(page.m_cycle, "14");
        TypeCycle(page.m_microCycle, "900");
        ExpectMessage("kleineren Messzyklus");
        ClickOK();
        ASSERT_TRUE(SheetOpen());

        TypeAddress(page, "3");
        // The text beside the address follows the typing at once, without a change of focus or an
        // OK.
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_INFO), "Kanal 3");
        // Only the storage cycle is put right; the measuring cycle of 900 typed before the refusal
        // must still be there and is checked in the stored entry.
        TypeCycle(page.m_cycle, "15");
        ClickOK();
    });
    // Fatal, since the checks below describe the stored copy and mean nothing after a cancelled
    // sheet.
    ASSERT_TRUE(accepted);
    CVARDOWorkTableEntry* stored = Entry("7");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetTypeName(), "DEF_READ_TEMP");
    EXPECT_EQ(stored->GetName(), "Vorlauf");
    EXPECT_EQ(stored->GetAddress(), "3");
    EXPECT_EQ(stored->GetCycle(), "15");
    EXPECT_EQ(stored->GetMicroCycle(), "900");
    // The unique id is carried over, so to the program it is still the same element although type
    // and instruction are new.
    EXPECT_EQ(stored->GetUniqueId(), uniqueId);
    // Indexing a map creates what it does not find. An entry left out of the file thus gives an
    // empty name and a failed comparison, not a crash.
    EXPECT_EQ(SavedEntries("CVARDOInputMainPropPage-entry7.qvt")["7"]["NAME"], "Vorlauf");
}

// Offline the board is unknown: the BB-RAM check is disabled and the stored flag survives OK.
TEST_F(InputMainPropPage, OfflineTheStoredSramFlagIsKept) {
    ASSERT_TRUE(Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        // Disabled and checked are tested separately: the page may lock the box while the board is
        // unknown, but clearing it would write the flag away with the next OK.
        EXPECT_FALSE(Enabled(page, IDC_VARDO_INPUT_SRAM));
        EXPECT_TRUE(Checked(page, IDC_VARDO_INPUT_SRAM));
        // A changed name proves that the OK really stored the copy; otherwise the flag could have
        // survived just because nothing was committed.
        TypeName(page, "Aussen 2");
        ClickOK();
    }));
    EXPECT_EQ(Entry("9")->GetName(), "Aussen 2");
    EXPECT_TRUE(Entry("9")->IsSram());
}

TEST_F(InputMainPropPage, CancelLeavesTheProgramsEntryAndDropsTheCopy) {
    // Kept as a pointer, because the test wants the very same object back after Cancel and not an
    // equal one.
    CVARDOWorkTableEntry* before = Entry("11");
    EXPECT_FALSE(Edit(before, [&](CVARDOInputMainPropPage& page) {
        TypeName(page, "Summe neu");
        // Typing reaches the copy immediately. The unchanged name after Cancel therefore shows
        // that the copy is separate from the program's entry.
        EXPECT_EQ(page.m_pEntry->GetName(), "Summe neu");
        ASSERT_NE(page.m_pCalcConfigDlg, nullptr);
        CancelSheet();
        // The page object is still there inside the callback after Cancel, so its pointers can be
        // read. They must be null, not merely left pointing at released objects.
        EXPECT_EQ(page.m_pCalcConfigDlg, nullptr) << "the editor is gone";
        EXPECT_EQ(page.m_pEntry, nullptr) << "the copy is gone";
    }));
    EXPECT_EQ(Entry("11"), before);
    EXPECT_EQ(Entry("11")->GetName(), "Summe");
}

// A copy the program cannot take keeps the sheet open; a commit the program refuses all the same
// gives the program its entry back.
TEST_F(InputMainPropPage, ACommitThatCannotSucceedNeverLosesTheElement) {
    EXPECT_FALSE(Edit(Entry("11"), [&](CVARDOInputMainPropPage& page) {
        const CString uniqueId = page.m_pEntry->GetUniqueId();
        // Only the page's copy is altered. The program's entry keeps its id, which is compared at
        // the end.
        page.m_pEntry->SetUniqueId("");
        ClickOK();
        EXPECT_TRUE(SheetOpen()) << "the OK is refused";
        // Called directly to get past the check that has just stopped the OK. This reaches the
        // second line of defence, the commit itself, which takes the entry out, is refused and has
        // to put it back.
        EXPECT_FALSE(page.SetNewEntry()) << "the program refuses the copy";
        EXPECT_EQ(page.m_pEntry, nullptr) << "the copy is gone";
        ASSERT_NE(Entry("11"), nullptr) << "the program has its entry again";
        EXPECT_EQ(Entry("11")->GetName(), "Summe");
        EXPECT_EQ(Entry("11")->GetUniqueId(), uniqueId);
        // By now the commit has dropped the copy, so Cancel has to cope with a page that holds no
        // entry.
        CancelSheet();
    }));
    // The programs file holds five entries; the count shows that the failed exchange neither lost
    // one nor left one twice.
    EXPECT_EQ(program->GetEntryCount(), 5);
}

// The priorities of the peak-load editor count the measuring cycles in one storage cycle.
std::vector<std::string> Priorities(CDialog& editor) {
    // Without a priority list in the editor the result stays empty and the comparison fails, so no
    // separate check is needed here.
    std::vector<std::string> texts;
    auto* list = dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_PEAK_PRIORITY));
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        CString text;
        list->GetLBText(i, text);
        texts.emplace_back(text);
    }
    return texts;
}

// The expected priorities are plain numbers from 1 up to and including last; Numbers(5) gives the
// texts 1, 2, 3, 4 and 5.
std::vector<std::string> Numbers(int last) {
    std::vector<std::string> texts;
    for (int i = 1; i <= last; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

TEST_F(InputMainPropPage, ThePeakLoadCyclesGoTogether) {
    ASSERT_TRUE(Edit(Entry("13"), [&](CVARDOInputMainPropPage& page) {
        EXPECT_EQ(page.m_pEntry->GetMicroCycle(), "300");
        EXPECT_EQ(page.m_cycle.GetCount(), 2);
        // This reference is used again after the cycle has changed, so the page must refill the
        // open editor and not build a new one.
        CDialog& editor = *page.GetEditorWindow();
        // Twelve measuring cycles of 300 seconds make 3600 seconds, a storage cycle of one hour.
        EXPECT_EQ(Priorities(editor), Numbers(12));
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_UNIT), "[m^3/h]");
        ChooseFirstCycle(page);
        // The user picks only the storage cycle; the measuring cycle moves with it. 15 minutes are
        // 900 seconds, which at 180 seconds each gives the five priorities expected next.
        EXPECT_EQ(page.m_pEntry->GetMicroCycle(), "180");
        EXPECT_EQ(Priorities(editor), Numbers(5));
        // The unit shown in the editor changes along with the cycle, so a refresh of the
        // priorities alone would not be enough.
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_UNIT), "[kW]");
        ClickOK();
    }));
    EXPECT_EQ(Entry("13")->GetCycle(), "15");
    EXPECT_EQ(Entry("13")->GetMicroCycle(), "180");
}

// Several entries edited one after the other: the saved programs file holds every commit.
TEST_F(InputMainPropPage, TheSavedProgramsFileHoldsEveryCommittedEntry) {
    ASSERT_TRUE(Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        TypeName(page, "Aussen 2");
        ClickOK();
    }));
    ASSERT_TRUE(Edit(Entry("13"), [&](CVARDOInputMainPropPage& page) {
        ChooseFirstCycle(page);
        ClickOK();
    }));
    // The file is written once, after both edits, so a later commit that undid an earlier one
    // would show up here.
    auto entries = SavedEntries("CVARDOInputMainPropPage-program.qvt");
    EXPECT_EQ(entries["9"]["NAME"], "Aussen 2");
    EXPECT_EQ(entries["13"]["CYCLE"], "15");
    EXPECT_EQ(entries["13"]["MICROCYCLE"], "180");
    // Entry 7 was never opened. Its name is compared with the one in memory, which catches a save
    // that disturbs entries nobody edited.
    EXPECT_EQ(entries["7"]["NAME"], std::string(Entry("7")->GetName())) << "an entry left as it was";
}

TEST_F(InputMainPropPage, TypedCyclesKeepTheirDigitsInRange) {
    Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        // The last 0 would make 40000 and is refused with one beep; the four digits before it stay
        // and are stored in the copy.
        TypeCycle(page.m_cycle, "40000");
        EXPECT_EQ(page.m_cycle.GetValueText(), "4000");
        EXPECT_EQ(page.m_pEntry->GetCycle(), "4000");
        EXPECT_EQ(gBeeps, 1);
        TypeCycle(page.m_microCycle, "12a");
        // The letter is refused and the two digits remain. The beep count runs on from the first
        // field, hence 2.
        EXPECT_EQ(page.m_microCycle.GetValueText(), "12");
        EXPECT_EQ(page.m_pEntry->GetMicroCycle(), "12");
        EXPECT_EQ(gBeeps, 2);

        // On value change the storage cycle stays, and an empty threshold shows as 0.
        QTest::mouseClick(afxwin::testing::WidgetOf(page.GetDlgItem(IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE)->m_hWnd),
                          Qt::LeftButton);
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_VALUE_CHANGE), "0.000");
        EXPECT_EQ(page.m_pEntry->GetValueChange(), "0.000");
        EXPECT_EQ(page.m_pEntry->GetTypeCycle(), "DEF_CHANGE_VALUE");
        EXPECT_FALSE(Enabled(page, IDC_VARDO_INPUT_CYCLE));
        EXPECT_TRUE(Enabled(page, IDC_VARDO_INPUT_VALUE_CHANGE));
        // The disabled storage cycle keeps its value in the copy, so going back from value change
        // to minutes does not lose what was typed.
        EXPECT_EQ(page.m_pEntry->GetCycle(), "4000");

        const COleDateTime when(2026, 12, 24, 18, 30, 0);
        page.m_startTimeCtrl.SetTime(when);
        // Setting the time from code tells the page nothing. This stands for the notification that
        // comes when the drop-down calendar is closed, which is when the page takes over the time.
        NMHDR changed{page.m_startTimeCtrl.m_hWnd, IDC_VARDO_INPUT_START_TIME, DTN_CLOSEUP};
        EXPECT_EQ(page.SendMessage(WM_NOTIFY, IDC_VARDO_INPUT_START_TIME, reinterpret_cast<LPARAM>(&changed)), 0);
        // A DATE counts days as a floating point number, so it is compared with a margin. A
        // millionth of a day is about 0.09 seconds, well below the seconds that the test sets.
        EXPECT_NEAR(page.m_pEntry->GetStartTime().GetDATE(), static_cast<DATE>(when), 1e-6);
        CancelSheet();
    });
}

TEST_F(InputMainPropPage, ReferencesAndHelpTopics) {
    Edit(Entry("13"), [&](CVARDOInputMainPropPage& page) {
        // No other entry takes its input from entry 13, so the click brings a message and not the
        // list of references.
        ExpectMessage("Es gibt keine Referenzen");
        page.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_INPUT_ID, BN_CLICKED),
                         reinterpret_cast<LPARAM>(page.m_id.m_hWnd));
        CancelSheet();
    });
    // The calculator "Summe" takes entry 9: its references are listed.
    bool listed = false;
    Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        // The outcome is kept in a flag and checked after the sheet has closed. A dialog that
        // never appeared would leave it false and fail the test, while checks inside the handler
        // would simply not run.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            // The permanent lookup yields the program's own dialog object. A temporary wrapper for
            // the handle would not be of this class and would have no map to read.
            auto* references = dynamic_cast<CVARDOCommandReferencesDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(references, nullptr);
            CString name;
            // The map goes from the unique id of the element that refers to entry 9 to that
            // element's name, so both are checked in one step.
            listed = references->m_mapReferencedCommands.Lookup(Entry("11")->GetUniqueId(), name) != FALSE &&
                     name == "Summe";
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        page.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_INPUT_ID, BN_CLICKED),
                         reinterpret_cast<LPARAM>(page.m_id.m_hWnd));
        CancelSheet();
    });
    EXPECT_TRUE(listed);
    CVARDOWorkTableEntry* modbus = AddEntry("DEF_READ_MODBUS", "40");
    // The path names a help file, while the call seen at the end names a page: the extension is
    // dropped and the topic added, which turns /help/tbq_de.chm into /help/tbq_de/ModBus.htm.
    app.SetHelpFilePath("/help/tbq_de.chm");
    app.SetHelpInstalled(TRUE);
    Edit(modbus, [&](CVARDOInputMainPropPage&) {
        responder.Expect(afxwin::ModalKind::Help, 1, "ModBus.htm");
        CWnd* help = sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_HELP);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->IsWindowVisible() && help->IsWindowEnabled()) << "a type with a help topic";
        CString helpText;
        help->GetWindowText(helpText);
        EXPECT_EQ(helpText, "Hilfe");
        EXPECT_FALSE(sheet->GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
        ::SendMessage(sheet->m_hWnd, WM_COMMAND, MAKELONG(IDC_VARDO_DRAW_OBJECT_HELP, BN_CLICKED),
                      reinterpret_cast<LPARAM>(help->m_hWnd));
        CancelSheet();
    });
    ASSERT_FALSE(responder.Requests().empty());
    // The last request is the help call. It came after the request for the sheet, and Cancel adds
    // none.
    EXPECT_EQ(responder.Requests().back().text, "/help/tbq_de/ModBus.htm");
    const std::size_t asked = responder.Requests().size();
    Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        EXPECT_FALSE(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_HELP)->IsWindowEnabled()) << "a calculator has no topic";
        // The button is disabled and cannot be clicked, so the handler is called directly to show
        // that it too does nothing for a type without a topic.
        page.OnHelpType();
        CancelSheet();
    });
    EXPECT_EQ(responder.Requests().size(), asked + 1) << "only the sheet itself, no help call";
}

// The group button of the name field: Cancel changes nothing; a group cuts an 18-character name
// to 17 and limits it so; no group gives the 18th place back but not the cut character.
TEST_F(InputMainPropPage, TheGroupChoiceSetsTheGroupAndTheNameLimit) {
    // Presses the browse button of the name field and answers the dialog that follows. Capturing
    // by reference is enough for the inner handler, because the dialog opens and closes within the
    // message sent below, while the arguments still exist.
    const auto choose = [&](CVARDOInputMainPropPage& page, const char* groupName, UINT answer) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
            auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(window, IDC_VARDO_GROUP_CHOICE_TYPE)));
            ASSERT_NE(combo, nullptr);
            // The search starts before the first item and wants the whole text, so a group whose
            // name merely begins alike is not taken.
            combo->SetCurSel(combo->FindStringExact(-1, groupName));
            ::SendMessage(window, WM_COMMAND, MAKELONG(IDC_VARDO_GROUP_CHOICE_TYPE, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(combo->m_hWnd));
            ::SendMessage(window, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
        // The browse button reports under the id of the whole name control, as a click and not as
        // a change of text.
        page.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_INPUT_NAME, BN_CLICKED),
                         reinterpret_cast<LPARAM>(page.m_name.m_hWnd));
    };
    // The group's name comes from the program's own text table, so it matches what the dialog
    // lists. The id stored in the entry is a separate, fixed text.
    const CString cost = vardo::LoadText(33546);
    Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        TypeName(page, "ABCDEFGHIJKLMNOPQR");
        ASSERT_EQ(page.m_name.GetValueText(), "ABCDEFGHIJKLMNOPQR");
        ASSERT_FALSE(page.m_pEntry->HasGroupId());
        // The group is selected before Cancel is pressed, so this shows that the selection alone
        // does not reach the entry.
        choose(page, cost, IDCANCEL);
        EXPECT_FALSE(page.m_pEntry->HasGroupId());
        EXPECT_EQ(page.m_name.GetValueText(), "ABCDEFGHIJKLMNOPQR");

        choose(page, cost, IDOK);
        // Typing all 18 characters again proves that the limit holds for new input and not only
        // for the name already there: the R is refused and the name ends with Q.
        TypeName(page, "ABCDEFGHIJKLMNOPQR");
        EXPECT_TRUE(page.m_pEntry->HasGroupId());
        EXPECT_EQ(page.m_pEntry->GetGroupId(), "COST");
        EXPECT_EQ(page.m_name.GetValueText(), "ABCDEFGHIJKLMNOPQ");
        EXPECT_EQ(page.m_pEntry->GetName(), "ABCDEFGHIJKLMNOPQ");

        choose(page, "", IDOK);
        EXPECT_FALSE(page.m_pEntry->HasGroupId());
        EXPECT_EQ(page.m_pEntry->GetGroupId(), "");
        EXPECT_EQ(page.m_name.GetValueText(), "ABCDEFGHIJKLMNOPQ");
        // Nineteen characters are typed and the S is refused, so the limit is back at 18 and has
        // not been lifted altogether.
        TypeName(page, "ABCDEFGHIJKLMNOPQRS");
        EXPECT_EQ(page.m_name.GetValueText(), "ABCDEFGHIJKLMNOPQR") << "18 places again without a group";
        CancelSheet();
    });
}

struct AddressCase {
    const char* typeName;
    const char* address;
    // The text the page shows beside the address field, either the meaning of the address or the
    // invalid-address text.
    const char* expected;
};

TEST_F(InputMainPropPage, TheAddressRulesNameInputsRelaysAndReferencedEntries) {
    // One number means different things by type. Address 7 names entry 7 for the PID controller
    // but relay 7 for the peak-load optimizer, and the switch takes 1 as a relay and 9 as the
    // entry called Aussen. The number 12 stands for an id that no entry has, so it is invalid
    // where entries can be named.
    const AddressCase cases[] = {
        {"DEF_READ_TEMP", "3", "Kanal 3"},
        {"DEF_READ_TEMP", "8", kInvalid},
        {"DEF_READ_TEMP", "", kInvalid},
        {"DEF_READ_TEMP", "-1", "Kanal -1"},
        {"DEF_SWITCH", "1", "Relais 1"},
        {"DEF_SWITCH", "9", "Kanal Aussen"},
        {"DEF_SWITCH", "12", kInvalid},
        {"DEF_SWITCH", "", kInvalid},
        {"DEF_CALCULATOR_EXT", "0", ""},
        {"DEF_CALCULATOR_EXT", "", ""},
        {"DEF_CALCULATOR_EXT", "11", "Kanal Summe"},
        {"DEF_CALCULATOR_EXT", "12", kInvalid},
        {"DEF_PID_CONTROL", "7", "Kanal Zaehler Haus"},
        {"DEF_PID_CONTROL", "", kInvalid},
        {"DEF_PEAKLOADOPTIMIZER", "7", "Relais 7"},
        {"DEF_HEATCOLDMETER", "2", "Impulseingang 2"},
        {"DEF_READ_MODBUS", "7", ""},
        {"DEF_VE24ANALOG", "3", ""},
        {"DEF_MESSAGEONCOND", "2", "Keine Adresse"},
        {"DEF_MESSAGEONCOND", "4", kInvalid},
    };
    // The added entries start at 201, so they never take an id that the table uses as an address,
    // above all not the unused 12.
    int tableId = 200;
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(std::string(c.typeName) + " " + c.address);
        CVARDOWorkTableEntry* entry = AddEntry(c.typeName, std::to_string(++tableId).c_str());
        Edit(entry, [&](CVARDOInputMainPropPage& page) {
            TypeAddress(page, c.address);
            EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_INFO), c.expected);
            CancelSheet();
        });
    }
}

// From firmware 1.4 the address lists targets; an older device takes one number only.
TEST_F(InputMainPropPage, AMessageCommandNamesTheEmailTargetsItsAddressChooses) {
    // The targets and the firmware text are read from the connected device's configuration, so the
    // model must be there before it is changed.
    ASSERT_TRUE(Connect());
    CVARDOConfigurationCollection* configuration = model->GetConfigurationCollection();
    // Targets 1 and 3 are filled because the address of entry 15 is 1,3. Leaving out the second
    // shows that the address picks by number and does not just take the first two.
    configuration->GetEmailTargets()->SetEmailTo1("hausmeister@schule.example");
    configuration->GetEmailTargets()->SetEmailTo3("technik@schule.example");
    for (const auto& [firmware, expected] :
         {std::pair{"V1.4.00", "hausmeister@schule.example; technik@schule.example"}, std::pair{"V1.3.99", kInvalid}}) {
        SCOPED_TRACE(firmware);
        // The two versions lie on either side of the limit. For the older one the address 1,3 is
        // not a single number and is therefore invalid.
        configuration->GetInfo()->SetInfoText4(firmware);
        // A structured binding cannot be captured by name in C++17, so expected is copied into a
        // capture of its own.
        Edit(Entry("15"), [&, expected = expected](CVARDOInputMainPropPage& page) {
            EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_INFO), expected);
            CancelSheet();
        });
    }
}

// Several TCP/IP targets are named by their names, by their addresses only when none has a name.
TEST_F(InputMainPropPage, SeveralTcpIpTargetsAreJoinedByNameOrElseByAddress) {
    ASSERT_TRUE(Connect());
    CVARDOConfigurationCollection* configuration = model->GetConfigurationCollection();
    configuration->GetInfo()->SetInfoText4("V1.4.00");
    auto* message = dynamic_cast<CVARDOBaseInstruction*>(Entry("15")->GetInstruction());
    ASSERT_NE(message, nullptr);
    // Set on the program's entry before the sheet opens, because the page sees only the copy made
    // at that moment.
    message->SetProtocol("DEF_TCPIP");
    CVARDOTcpIpTargets* targets = configuration->GetTcpIpTargets();
    targets->SetAddress1("10.0.0.1");
    targets->SetAddress3("10.0.0.3");
    const struct {
        const char *name1, *name3, *expected;
    } cases[] = {{"Leitstelle", "Technik", "Leitstelle;Technik"},
                 {"", "", "10.0.0.1;10.0.0.3"},
                 {"Leitstelle", "", "Leitstelle;"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The names are changed between two sheets, so each opening must read them again. The
        // addresses stay the same throughout, which leaves the names to decide the text.
        targets->SetName1(c.name1);
        targets->SetName3(c.name3);
        Edit(Entry("15"), [&](CVARDOInputMainPropPage& page) {
            EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_INFO), c.expected);
            CancelSheet();
        });
    }
}

// One situation for the check box: a board, how many entries already use the battery-backed RAM,
// and what the page must make of the opened one.
struct SramCase {
    int board;
    int flagged; // entries flagged in the programs besides the one opened
    bool openedFlagged;
    bool enabled;
    // Whether the opened entry is still flagged once the page is up. The page may take the flag
    // away by itself, so this can differ from openedFlagged.
    bool keptFlag;
};

// Board 3 keeps five entries in battery-backed RAM; every other board none.
TEST_F(InputMainPropPage, TheSramCheckFollowsTheBoardAndTheCount) {
    // The limit counts the opened entry itself. Four others plus this one make five and fit, so
    // the box stays usable. With five others there is no room: an unflagged entry cannot be
    // flagged, and a flagged one would be the sixth and loses its flag.
    const SramCase cases[] = {{3, 4, false, true, false},
                              {3, 4, true, true, true},
                              {3, 5, false, false, false},
                              {3, 5, true, false, false},
                              {2, 0, true, false, false}};
    int tableId = 300;
    for (const SramCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.board) + "/" + std::to_string(c.flagged));
        // Reloading drops the entries that the case before has flagged, so the count starts from a
        // known state. The program pointer has to be fetched again from the reloaded collection.
        programs->OpenFromFile(ZUK_SOURCE_DIR "/tests/app/ui/pages/fixtures/element-page.qvt", TRUE);
        program = programs->GetProgramWithPosition("1");
        // Entry 9 is flagged in the programs file and would otherwise count as one more than the
        // case says.
        Entry("9")->SetSram(0);
        for (int i = 0; i < c.flagged; ++i)
            AddEntry("DEF_READ_AD", std::to_string(++tableId).c_str())->SetSram(1);
        CVARDOWorkTableEntry* opened = AddEntry("DEF_READ_TEMP", std::to_string(++tableId).c_str());
        opened->SetSram(c.openedFlagged ? 1 : 0);
        // Writing the board number straight into the unit spares a connection; the view takes it
        // from there.
        programView->ConnectedUnit().m_nHardwareVersion = c.board;
        // The message comes only when a flagged entry is itself over the limit: 5 + 1 = 6 is more
        // than 5, while 4 + 1 = 5 is not. It must be queued before Edit, because it appears while
        // the sheet is opening.
        if (c.flagged + (c.openedFlagged ? 1 : 0) > 5 && c.openedFlagged)
            responder.ExpectMessageBox(IDOK, "mehr als 5 Anweisungen");
        Edit(opened, [&](CVARDOInputMainPropPage& page) {
            EXPECT_EQ(Enabled(page, IDC_VARDO_INPUT_SRAM), c.enabled);
            EXPECT_EQ(Checked(page, IDC_VARDO_INPUT_SRAM), c.keptFlag);
            // The copy must agree with the check box; otherwise an OK would store a flag that the
            // user no longer sees.
            EXPECT_EQ(page.m_pEntry->IsSram(), c.keptFlag);
            CancelSheet();
        });
    }
}

// Without a board number the view reads the device information: the board of the simulator's
// firmware record.
TEST_F(InputMainPropPage, TheBoardNumberIsReadFromTheDevice) {
    // The record has to be in the simulator before the connection is made. Its first part ends in
    // 2, the board number expected at the end.
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-2;V1.4.00;ZukMaker;4711");
    ASSERT_TRUE(Connect());
    // Zero means that the number is not known yet. Connecting alone does not fetch it, so the
    // request must come from opening the sheet.
    EXPECT_EQ(programView->GetBoardNumber(), 0);
    // Marks the end of the requests made so far, so that a firmware request sent while connecting
    // cannot satisfy the search below.
    const std::size_t before = Codes().size();
    Edit(Entry("9"), [&](CVARDOInputMainPropPage& page) {
        EXPECT_FALSE(Enabled(page, IDC_VARDO_INPUT_SRAM));
        EXPECT_FALSE(Checked(page, IDC_VARDO_INPUT_SRAM)) << "board 2 keeps nothing in battery-backed RAM";
        EXPECT_TRUE(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_TEST)->IsWindowEnabled());
        CancelSheet();
    });
    EXPECT_EQ(programView->GetBoardNumber(), 2);
    const std::vector<std::uint16_t> codes = Codes();
    EXPECT_NE(std::find(codes.begin() + static_cast<std::ptrdiff_t>(before), codes.end(), sim::kFirmwareRecord),
              codes.end())
        << "the firmware was asked for";
}

} // namespace

namespace {

struct TestButtonCase {
    const char* typeName;
    int firmware;
    // A second condition for VE24 types alone; the other rows leave it at 0.
    int ve24Revision;
    bool enabled;
};

// The Test button follows the type table, the connection and the firmware; it sits at the
// bottom left with the OK button's size, and Help carries its own id.
TEST_F(InputMainPropPage, TheTestButtonFollowsTypeConnectionAndFirmware) {
    // The rows come in pairs around each limit: the LON bus test needs firmware 2201 and the
    // message test 2025. The VE24 counter needs both firmware 2200 and a module revision, so each
    // is withheld once. The lower-case row shows that the type name is found without regard to
    // case.
    const TestButtonCase cases[] = {
        {"DEF_READ_TEMP", 2517, 0, true},     {"def_read_temp", 2517, 0, true},
        {"DEF_TIMER", 2517, 0, false},        {"DEF_LONBUS", 2200, 0, false},
        {"DEF_LONBUS", 2201, 0, true},        {"DEF_MESSAGEONCOND", 2024, 0, false},
        {"DEF_MESSAGEONCOND", 2025, 0, true}, {"DEF_VE24COUNTER", 2200, 0, false},
        {"DEF_VE24COUNTER", 2200, 1, true},   {"DEF_VE24COUNTER", 2199, 1, false},
    };
    ASSERT_TRUE(Connect());
    Edit(Entry("9"), [&](CVARDOInputMainPropPage&) {
        CRect client, test, ok;
        sheet->GetClientRect(&client);
        sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_TEST)->GetWindowRect(&test);
        // Only the Test button's rectangle is converted, because its position within the sheet
        // matters. Of the OK button just the size is used, and that is the same in screen
        // coordinates.
        sheet->ScreenToClient(&test);
        sheet->GetDlgItem(IDOK)->GetWindowRect(&ok);
        EXPECT_EQ(test.left, client.left + 6);
        EXPECT_EQ(test.bottom, client.bottom - 6);
        EXPECT_EQ(test.Size(), ok.Size());
        EXPECT_NE(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_TEST)->GetExStyle() & WS_EX_WINDOWEDGE, 0u);
        EXPECT_NE(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_HELP), nullptr);
        EXPECT_EQ(Text(*sheet, IDC_VARDO_DRAW_OBJECT_TEST), "Test");
        for (const TestButtonCase& c : cases) {
            SCOPED_TRACE(std::string(c.typeName) + " " + std::to_string(c.firmware));
            programView->ConnectedUnit().m_nFirmwareVersion = c.firmware;
            programView->ConnectedUnit().m_nVE24FirmwareVersion = c.ve24Revision;
            // The result is TRUE in the disabled cases as well, so it does not tell the button's
            // state. The state is read from the button itself.
            EXPECT_TRUE(sheet->SetTestButtonStatus(c.typeName));
            EXPECT_EQ(Enabled(*sheet, IDC_VARDO_DRAW_OBJECT_TEST), c.enabled);
        }
        CancelSheet();
    });
}

// The open sheet is known to the view while it runs, so that a disconnect takes its device test
// away; once it has closed the view forgets it.
TEST_F(InputMainPropPage, ADisconnectTakesTheTestFromTheOpenSheet) {
    ASSERT_TRUE(Connect());
    Edit(Entry("9"), [&](CVARDOInputMainPropPage&) {
        EXPECT_EQ(programView->GetOpenPropertySheet(), sheet);
        ASSERT_TRUE(Enabled(*sheet, IDC_VARDO_DRAW_OBJECT_TEST));
        // The connection is cut while the sheet is still open, so the view has to reach the sheet
        // through the pointer checked above.
        ASSERT_TRUE(doc.DisconnectFromDevice());
        EXPECT_FALSE(Enabled(*sheet, IDC_VARDO_DRAW_OBJECT_TEST));
        CancelSheet();
    });
    EXPECT_EQ(programView->GetOpenPropertySheet(), nullptr) << "cancelled";
    // The device is gone by now, so this also shows that an element can be accepted offline. OK
    // and Cancel are both tried because either way out must clear the view's pointer.
    Edit(Entry("9"), [&](CVARDOInputMainPropPage&) { ClickOK(); });
    EXPECT_EQ(programView->GetOpenPropertySheet(), nullptr) << "accepted";
}

// A sheet for viewing only: OK off, Cancel reads "Beenden"; the close box drops copy and editor.
TEST_F(InputMainPropPage, AViewOnlySheetAndTheCloseBoxReleaseTheCopy) {
    editable = FALSE;
    EXPECT_FALSE(Edit(Entry("11"), [&](CVARDOInputMainPropPage& page) {
        EXPECT_FALSE(Enabled(*sheet, IDOK));
        EXPECT_EQ(Text(*sheet, IDCANCEL), "Beenden");
        ASSERT_NE(page.m_pCalcConfigDlg, nullptr);
        // The close box takes another way than the Cancel button, so the release of copy and
        // editor is checked for it separately.
        sheet->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(page.m_pCalcConfigDlg, nullptr) << "the editor is gone";
        EXPECT_EQ(page.m_pEntry, nullptr) << "the copy is gone";
    }));
    EXPECT_EQ(Entry("11")->GetName(), "Summe");

    // A guest may look but not store.
    editable = TRUE;
    // The password must be known to the simulator before the login below uses it.
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    ASSERT_TRUE(ConnectTcpIp("gast"));
    programView->SetConnectedTroviBox(model);
    programView->ConnectedUnit().m_nFirmwareVersion = devicedoc::kFirmware;
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    Edit(Entry("11"), [&](CVARDOInputMainPropPage&) {
        EXPECT_FALSE(Enabled(*sheet, IDOK));
        // Unlike the sheet opened for viewing, this one keeps the usual Cancel text although
        // nothing can be stored.
        EXPECT_EQ(Text(*sheet, IDCANCEL), "Abbrechen");
        CancelSheet();
    });
}

// With the simulator connected, the Test button opens the test dialog of the entry's type with
// the entry's data; a calculator whose editor refuses its terms, and the types without a test
// dialog in the program, open nothing.
TEST_F(InputMainPropPage, TheTestButtonOpensTheTestDialogOfTheType) {
    ASSERT_TRUE(Connect());
    // Runs the sheet on `entry`, presses Test, and gives the test dialog to `check` (none: none opens).
    const auto pressTest = [&](CVARDOWorkTableEntry* entry, const std::function<void(CWnd&)>& check,
                               const char* refusal = nullptr) {
        int opened = 0;
        Edit(entry, [&](CVARDOInputMainPropPage&) {
            if (refusal != nullptr)
                ExpectMessage(refusal);
            if (check)
                responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
                    ++opened;
                    check(*CWnd::FromHandlePermanent(dialog));
                    ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
                });
            // Counted with the sheet already up, so the difference holds only what the click
            // causes: one message when a refusal is expected, otherwise nothing.
            const std::size_t before = responder.Requests().size();
            ASSERT_TRUE(Enabled(*sheet, IDC_VARDO_DRAW_OBJECT_TEST));
            QTest::mouseClick(afxwin::testing::WidgetOf(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_TEST)->m_hWnd),
                              Qt::LeftButton);
            if (!check)
                EXPECT_EQ(responder.Requests().size(), before + (refusal != nullptr ? 1 : 0)) << "nothing opens";
            CancelSheet();
        });
        // Counting the calls shows that the dialog really appeared; the checks inside the handler
        // would otherwise pass by never running.
        EXPECT_EQ(opened, check ? 1 : 0);
    };

    CVARDOWorkTableEntry* temperature = AddEntry("DEF_READ_TEMP", "50", "Vorlauf");
    temperature->SetAddress("3");
    // The degree sign and the C are separate literals, because C is a hex digit and would be drawn
    // into the escape.
    temperature->SetUnit("\xB0"
                         "C");
    pressTest(temperature, [](CWnd& shown) {
        // A cast to a reference throws when another dialog has opened, so a wrong class cannot be
        // mistaken for wrong data.
        auto& test = dynamic_cast<CVARDOChannelTestDlg&>(shown);
        EXPECT_EQ(test.m_strCommandType, "DEF_READ_TEMP");
        EXPECT_EQ(test.m_strAddress, "3");
        EXPECT_EQ(test.m_strTableId, "50");
        EXPECT_EQ(test.m_strName, "Vorlauf");
        EXPECT_EQ(test.m_strUnit, "\xB0"
                                  "C");
        editorhost::EditorHost::Screenshot(shown.m_hWnd, "CVARDOChannelTestDlg-from-CVARDOInputMainPropPage");
    });

    CVARDOWorkTableEntry* analog = AddEntry("DEF_VE24ANALOG", "51", "Ventil");
    auto* output = dynamic_cast<CVARDOIO24AnalogInstruction*>(analog->GetInstruction());
    ASSERT_NE(output, nullptr);
    // Output type and signal are set on the program's entry before the sheet copies it, so they
    // must travel through the copy into the test dialog.
    output->SetType("4...20mA");
    output->SetSignalId("9");
    pressTest(analog, [](CWnd& shown) {
        auto& test = dynamic_cast<CVARDOChannelTestDlg&>(shown);
        // The signal's id becomes the source of the test, and the 4 to 20 mA type becomes output
        // kind 1.
        EXPECT_EQ(test.m_strSourceId, "9");
        EXPECT_EQ(test.m_nOutputKind, 1) << "a current output";
    });

    pressTest(Entry("11"), [](CWnd& shown) {
        auto& test = dynamic_cast<CVARDOCalculatorTestDlg&>(shown);
        ASSERT_NE(test.m_pTestEntry, nullptr);
        EXPECT_EQ(test.m_pTestEntry->GetName(), "Summe");
        EXPECT_EQ(test.m_strTableId, "11");
        EXPECT_EQ(test.m_strName, "Summe");
    });

    pressTest(Entry("15"), [](CWnd& shown) {
        auto& test = dynamic_cast<CVARDOMsgOnCondTestDlg&>(shown);
        EXPECT_EQ(test.m_strTableId, "15");
        EXPECT_EQ(test.m_strName, "Grenzwert");
        // The address arrives as it is stored, a list of targets and not the text the page makes
        // of it.
        EXPECT_EQ(test.m_strAddress, "1,3");
    });

    // A last term with an operator and nothing after it: the editor refuses, nothing opens.
    CVARDOWorkTableEntry* open = AddEntry("DEF_CALCULATOR", "52", "Offen");
    // The term is complete in itself, a reference to entry 9, but its operator calls for another
    // term and none follows.
    auto* term = new CVARDOCalcValueConfig();
    term->SetId("c1");
    term->SetIndex("1");
    term->SetOperator("DEF_ADD");
    term->SetType("DEF_REFERENCE");
    term->SetValue("9");
    ASSERT_TRUE(dynamic_cast<CVARDOCalculatorInstruction*>(open->GetInstruction())->AddValueConfig(term));
    pressTest(open, nullptr, "");

    // The bus tests get the page's entry; those behind an editor check open once it passes. The
    // S-Bus test waits for its editor: without one the check gate opens nothing.
    const struct {
        const char* typeName;
        // A predicate and not a type_info, so a class derived from the expected dialog is accepted
        // and a row can also rule a class out.
        std::function<bool(CWnd&)> isTheTest;
    } busTests[] = {
        {"DEF_READ_MBUS", [](CWnd& w) { return dynamic_cast<CVARDOMBusTestDlg*>(&w) != nullptr; }},
        {"DEF_LONBUS", [](CWnd& w) { return dynamic_cast<CVARDOLonBusTestDlg*>(&w) != nullptr; }},
        {"DEF_HEATCOLDMETER", [](CWnd& w) { return dynamic_cast<CVARDOHeatColdTestDlg*>(&w) != nullptr; }},
        {"DEF_VE24COUNTER", [](CWnd& w) { return dynamic_cast<CVARDOIO24CounterTestDlg*>(&w) != nullptr; }},
        {"DEF_VE24STATE", [](CWnd& w) { return dynamic_cast<CVARDOIO24StateTestDlg*>(&w) != nullptr; }},
        {"DEF_MBUS_SYNC", [](CWnd& w) { return dynamic_cast<CVARDOMBusApplicationTestDlg*>(&w) != nullptr; }},
        {"DEF_READ_MODBUS",
         [](CWnd& w) {
             // The second cast rules out the TCP dialog, so that the plain Modbus type cannot pass
             // with the test meant for the TCP type.
             return dynamic_cast<CVARDOModBusTestDlg*>(&w) != nullptr &&
                    dynamic_cast<CVARDOModBusTCPTestDlg*>(&w) == nullptr;
         }},
        {"DEF_MODBUSTCP", [](CWnd& w) { return dynamic_cast<CVARDOModBusTCPTestDlg*>(&w) != nullptr; }},
        {"DEF_READ_FIELD", [](CWnd& w) { return dynamic_cast<CVARDOFieldBusTestDlg*>(&w) != nullptr; }},
        {"DEF_CLBUS", [](CWnd& w) { return dynamic_cast<CVARDOCLBusTestDlg*>(&w) != nullptr; }},
    };
    int busId = 60;
    programView->ConnectedUnit().m_nVE24FirmwareVersion = 1; // a VE24 module for the counter and state tests
    for (const auto& c : busTests) {
        SCOPED_TRACE(c.typeName);
        CVARDOWorkTableEntry* bus = AddEntry(c.typeName, std::to_string(++busId).c_str(), "Bus");
        pressTest(bus, [&](CWnd& shown) {
            EXPECT_TRUE(c.isTheTest(shown)) << c.typeName;
            // The bus test dialogs share this base, through which the entry they were given can be
            // read alike for all of them.
            auto* test = dynamic_cast<CVARDOBaseDlg*>(&shown);
            ASSERT_NE(test, nullptr) << c.typeName;
            ASSERT_NE(test->m_pEntry, nullptr) << c.typeName;
            EXPECT_EQ(test->m_pEntry->GetTypeName(), c.typeName) << "the page's copy of the entry";
            // The id ties the dialog's entry to the one that was added; the type alone would also
            // match another entry of the same type.
            EXPECT_EQ(test->m_pEntry->GetId(), bus->GetId());
        });
    }
}

} // namespace

namespace {

// Finds a list item by how its text begins, so that the test depends on the function code in
// brackets and not on the wording after it. The first match wins, and -1 says there is none.
int ItemStarting(CComboBox& list, const char* prefix) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        if (text.Find(prefix) == 0)
            return i;
    }
    return -1;
}

// The data point picked in the Modbus editor becomes the page's address and unit; the function
// decides whether the address names an entry, and its change rebuilds the text.
TEST_F(InputMainPropPage, ADataPointPickAndTheModbusFunctionRebuildTheAddressText) {
    CVARDOWorkTableEntry* modbus = AddEntry("DEF_READ_MODBUS", "41", "Pumpe");
    Edit(modbus, [&](CVARDOInputMainPropPage& page) {
        CDialog& editor = *page.GetEditorWindow();
        auto* functions = dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_MODBUS_FUNCTION));
        ASSERT_NE(functions, nullptr);
        // At least two units are needed so that the last one, taken below, is not also the first
        // in the list.
        ASSERT_GE(page.m_arrUnits.GetSize(), 2);
        const CString unit = page.m_arrUnits.GetAt(page.m_arrUnits.GetSize() - 1);
        // The unit is given to entry 9 before the pick, so the page can have it only from the
        // chosen data point.
        Entry("9")->SetUnit(unit);
        // The choice is queued before the button is pressed, because the chooser is modal and is
        // answered while the message is still being handled.
        ExpectChoice("", "9");
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_MODBUS_CHOOSE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(editor.GetDlgItem(IDC_VARDO_MODBUS_CHOOSE)->m_hWnd));
        EXPECT_EQ(choosersShown, 1);
        // Member and control are both checked: the page must take the value over and also show it.
        EXPECT_EQ(page.m_strAddress, "9");
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS), "9");
        EXPECT_EQ(page.m_strUnit, unit);
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_UNIT), unit);
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_INFO), "") << "a read function names no entry";
        // In Modbus, 0x05 and 0x06 write a single value and 0x03 reads registers. A write names
        // the entry whose value is sent, while a read clears the text. The order write, read,
        // write makes the text change at each step, so one that was not rebuilt is noticed.
        for (const auto& [function, info] :
             {std::pair{"[0x05]", "Kanal Aussen"}, std::pair{"[0x03]", ""}, std::pair{"[0x06]", "Kanal Aussen"}}) {
            SCOPED_TRACE(function);
            const int index = ItemStarting(*functions, function);
            ASSERT_GE(index, 0);
            // Changing the index on the Qt widget raises its change signal, so here no
            // notification has to be sent by hand.
            qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(functions->m_hWnd))->setCurrentIndex(index);
            EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS_INFO), info);
        }
        CancelSheet();
    });
}

} // namespace
