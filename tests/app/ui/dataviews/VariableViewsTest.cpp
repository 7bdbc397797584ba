// The global and network variable views with the document connected to the simulated device:
// the full fill and what a failed value read leaves in the model, the cyclic refresh on the fast
// clock with its progress and the program view's idle disconnection, the export as a golden
// file, the network groups and their colours, a read while disconnected, and the language
// switch.
#include "DataViewFixture.h"

#include "ProgramHandlers.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOListColours.h"
#include "win/Clock.h"
#include "SessionProgressWatch.h"

#include <QTimer>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <fstream>

namespace dataviewtest {
namespace {

// The stream is opened in binary mode, so the comparison with a golden file also covers line ends,
// and nothing is translated on the way in.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the message a button sends its parent when clicked: the control's id in the low word,
// BN_CLICKED in the high word and the button's window in the LPARAM. SendMessage returns only
// after the view's handler has run, so a test can check the list on the next line. The id must
// belong to a control of this view, because the result of GetDlgItem is used without a check.
void Command(CWnd& view, UINT id) {
    view.SendMessage(WM_COMMAND, id | (BN_CLICKED << 16), reinterpret_cast<LPARAM>(view.GetDlgItem(id)->GetSafeHwnd()));
}

// CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE that a
// user's choice would cause is sent by hand. The entry counts from zero: 0 is "Keine", 1 is "5".
void ChooseInterval(CWnd& view, int entry) {
    CWnd* box = view.GetDlgItem(IDC_VARDO_UPDATE_INTERVAL);
    box->SendMessage(CB_SETCURSEL, entry, 0);
    view.SendMessage(WM_COMMAND, IDC_VARDO_UPDATE_INTERVAL | (CBN_SELCHANGE << 16),
                     reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
}

// Four global variables; the device answers three, 65003 with its no-value answer.
class GlobalVariables : public DataViews {
protected:
    void SetUp() override {
        DataViews::SetUp();
        // An ASSERT_ inside the base SetUp leaves only that function. Without this check the
        // set-up would go on with a fixture that is half built.
        ASSERT_FALSE(HasFatalFailure());
        Connect();
        CVARDOGlobalVariableCollection& globals = *Model().GetGlobalVariableCollection();
        globals.RemoveAllVariables();
        // The ids run from 65001 to 65004, while the index given to each variable is its position
        // counted from one, as text: "65003" gets index "3" and appears in list row 2.
        const char* const ids[] = {"65001", "65002", "65003", "65004"};
        for (int index = 0; index < 4; ++index) {
            auto* variable = new CVARDOGlobalVariable;
            variable->SetId(ids[index]);
            variable->SetIndex(std::to_string(index + 1).c_str());
            variable->SetName((std::string("Variable ") + ids[index]).c_str());
            ASSERT_TRUE(globals.AddVariable(variable));
        }
        // 65003 starts with a reading and a set state although the device has no value for it.
        // Only so can a test tell that a failed read overwrites both; with fresh variables a zero
        // would prove nothing.
        globals.GetVariableWithId("65003")->SetValue(7.25);
        globals.GetVariableWithId("65003")->SetState(1);
        // Leaving 65003 out of entryValues is what makes its read fail. The 1000 for 65004 is also
        // what the test with its own one-variable collection reads.
        device.WithState([](sim::DeviceState& state) {
            state.entryValues[65001] = {22.5};
            state.entryValues[65002] = {-1.25};
            state.entryValues[65004] = {1000};
        });
        // Pane 2 holds the global view and pane 1 the network view. The pane is brought to the
        // front before its view gets the focus.
        Views().pages.SetActivePane(2, FALSE);
        Global().SetFocus();
    }
    CVARDOGlobalVariableFormView& Global() { return *Views().global; }
    CVARDOListCtrl& List() { return Global().GetList(); }
    // 247 is the request that reads one variable's value, so a full read of this collection adds
    // four. The fault and the handler in the tests below are set on the same number.
    std::size_t ValueRequests() const { return Count(247); }
};

TEST_F(GlobalVariables, ReadingFillsARowPerVariableAndAFailedValueIsZeroWithoutState) {
    Command(Global(), IDC_VARDO_GLOBAL_VARIABLE_READ);
    ASSERT_EQ(List().GetItemCount(), 4);
    // The columns are index, name, id, state and value. The failed row shows state "0" and an
    // empty value text, not "0.000000".
    const char* const rows[][5] = {{"1", "Variable 65001", "65001", "1", "22.500000"},
                                   {"2", "Variable 65002", "65002", "1", "-1.250000"},
                                   {"3", "Variable 65003", "65003", "0", ""},
                                   {"4", "Variable 65004", "65004", "1", "1000.000000"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(List().GetItemText(row, column), rows[row][column]) << row << "," << column;
    // The model holds 0 for the failed variable, so there only the cleared state tells a missing
    // value from a real zero.
    const CVARDOGlobalVariable* failed = Model().GetGlobalVariableCollection()->GetVariableWithId("65003");
    EXPECT_DOUBLE_EQ(failed->GetValue(), 0) << "the earlier reading is gone";
    EXPECT_FALSE(failed->GetState());
    EXPECT_DOUBLE_EQ(Model().GetGlobalVariableCollection()->GetVariableWithId("65001")->GetValue(), 22.5);
    EXPECT_TRUE(Global().IsListFilled());
    EXPECT_TRUE(Global().GetDlgItem(IDC_VARDO_UPDATE_INTERVAL)->IsWindowEnabled());
    Shot(&Global(), "CVARDOGlobalVariableFormView", "read");
}

// Focus without a connected device lets the device holder go while the view still shows that
// device's collection: the collection stays valid for the next read although nothing else holds
// its device any more.
// A unit that answers each variable late holds the user for all of them: the progress window's
// "Abbrechen" stops the read before the next variable.
TEST_F(GlobalVariables, AbbrechenStopsTheReadBeforeTheNextVariable) {
    // At scale 1.0 the delay of 1500 ms for each answer passes in real time, which gives the
    // watcher below, firing every 50 ms, time to find the progress window.
    win::Clock::SetScale(1.0);
    device.InjectFault(247, sim::Fault{sim::FaultKind::LateAnswer, -1, 1500});
    bool cancelOffered = false, cancelled = false;
    // The read command does not return until the read has ended, so "Abbrechen" has to be pressed
    // from inside it. The timer does that: its slot runs whenever the waiting read lets events
    // through.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // After the first press later ticks do nothing, so cancelOffered keeps the state the
        // button had when it was pressed.
        if (cancelled)
            return;
        // The optional stays empty while no progress window is shown. Once there is one, its value
        // tells whether the button was enabled.
        if (const std::optional<bool> enabled = apptest::CancelShownSessionProgress()) {
            cancelOffered = *enabled;
            cancelled = true;
        }
    });
    watch.start(50);
    Command(Global(), IDC_VARDO_GLOBAL_VARIABLE_READ);
    watch.stop();
    device.ClearFaults();
    ASSERT_TRUE(cancelled) << "the progress window never showed";
    EXPECT_TRUE(cancelOffered) << "\"Abbrechen\" was off";
    // The exact number depends on when the window appears and the timer fires, so the test asks
    // only for fewer than four requests and, below, fewer than four rows.
    EXPECT_LT(ValueRequests(), 4u) << "the read went on after the stop";
    EXPECT_LT(List().GetItemCount(), 4);
}

TEST_F(GlobalVariables, TheCollectionShownOutlivesTheReleasedDeviceHolder) {
    {
        // The inner block limits the life of this holder. At its closing brace the test gives up
        // its own hold on the device, and the reset that follows takes away the view's.
        CVARDOManagerView::Device other(new CVARDOTroviBox);
        other->GetGlobalVariableCollection()->RemoveAllVariables();
        auto* variable = new CVARDOGlobalVariable;
        variable->SetId("65004");
        variable->SetIndex("1");
        variable->SetName("Only one");
        ASSERT_TRUE(other->GetGlobalVariableCollection()->AddVariable(variable));
        view->SetConnectedTroviBox(other);
        // The message is sent directly, so the focus handler runs even if the view already has the
        // focus. That handler makes the view take up the collection of the device just set.
        Global().SendMessage(WM_SETFOCUS, 0, 0);
    }
    view->SetConnectedTroviBox(CVARDOManagerView::Device());
    Global().SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_FALSE(Global().GetDlgItem(IDC_VARDO_GLOBAL_VARIABLE_READ)->IsWindowEnabled());
    // Only the view's device holder was emptied. The document is still connected, so ReadData can
    // ask the simulated device although the button is disabled.
    ASSERT_TRUE(doc.IsDeviceConnected());
    const std::size_t asked = ValueRequests();
    EXPECT_EQ(Global().ReadData(), 1);
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(List().GetItemText(0, 1), "Only one");
    EXPECT_EQ(List().GetItemText(0, 4), "1000.000000");
    // Exactly one more request shows that the read went through the collection with one variable
    // and not through the four from SetUp.
    EXPECT_EQ(ValueRequests(), asked + 1);
}

TEST_F(GlobalVariables, TheRefreshTicksOnTheFastClockRewritesTheRowsAndKeepsTheIdleCheckOff) {
    Command(Global(), IDC_VARDO_GLOBAL_VARIABLE_READ);
    ASSERT_EQ(List().GetItemCount(), 4);
    // Starts an idle check of a minute, so that there is a running timer for the refresh to end.
    // Without it the later check for a null m_idleTimer would hold from the start.
    ASSERT_TRUE(view->ConnectedUnit().StartCheckDisconnectionTimer(60000));
    ASSERT_NE(view->ConnectedUnit().m_idleTimer, nullptr);
    // The pane's text when the third value is asked for: two of four done.
    std::vector<std::string> progress;
    std::vector<DWORD> askedAt;
    CStatusBar* status = &Views().status;
    // Runs at the device for each value request, notes the pane's text and the clock at that
    // moment, and then gives the normal answer. Polling the window from outside could miss the
    // short-lived texts.
    device.SetHandler(247, [&progress, &askedAt, status](const sim::SimFrame& request, sim::DeviceState& state) {
        progress.emplace_back(status->GetPaneText(0));
        askedAt.push_back(win::Clock::TickCount());
        return sim::EntryValueRead(request, state);
    });
    // The value changes from 22.5 to 23.75 after the first read, so the new text in row 0 can come
    // only from a refresh.
    device.WithState([](sim::DeviceState& state) { state.entryValues[65001] = {23.75}; });
    const std::size_t before = ValueRequests();
    ChooseInterval(Global(), 1); // "5"
    EXPECT_TRUE(Global().IsRefreshRunning());
    const DWORD chosen = win::Clock::TickCount();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return List().GetItemText(0, 4) == "23.750000"; }, 5000));
    // Timed at the unit, not when the row shows: a loaded machine may take longer to draw it.
    ASSERT_FALSE(askedAt.empty());
    // Both readings are unsigned, so the difference stays right even if the tick count wraps
    // between them.
    const DWORD ticked = askedAt.front() - chosen;
    EXPECT_GE(ticked, 5000u) << "the first read comes when the timer first fires";
    // A second tick of the 5000 ms interval would be due at about 10000, so 9000 leaves room for
    // delay and still rules out that the first tick was missed.
    EXPECT_LT(ticked, 9000u);
    // At least four and not exactly four, because the next cycle may already have begun by the
    // time this line runs.
    EXPECT_GE(ValueRequests() - before, 4u);
    EXPECT_EQ(List().GetItemCount(), 4) << "rows are rewritten in place";
    // The text stands before each value is asked for: 25 % at the first, 50 % after two of four.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress[0], "Aktualisierung Globalvariablen:  25%");
    EXPECT_EQ(progress[1], "Aktualisierung Globalvariablen:  50%");
    // Waits for the timer to go, since the idle check need not end at the moment the interval is
    // chosen.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->ConnectedUnit().m_idleTimer == nullptr; }, 2000));
    Shot(&Global(), "CVARDOGlobalVariableFormView", "refreshing");

    // "Keine" ends the refresh and starts the idle check again.
    ChooseInterval(Global(), 0);
    EXPECT_FALSE(Global().IsRefreshRunning());
    EXPECT_NE(view->ConnectedUnit().m_idleTimer, nullptr);
    // The progress bar's window must be destroyed when the refresh ends; merely hiding it would
    // fail here.
    EXPECT_FALSE(::IsWindow(Global().GetProgressBar().GetSafeHwnd()));
}

TEST_F(GlobalVariables, TheExportWritesAnEmptyFieldForTheFailedValue) {
    Command(Global(), IDC_VARDO_GLOBAL_VARIABLE_READ);
    apptest::TempFolder folder{"vardo_global_export"};
    const std::string path = folder.Path("globals.txt");
    // The save command opens modal dialogs and returns only when they are closed, so their answers
    // have to be registered before it is sent. The format dialog is accepted as it opens, which is
    // why the golden file is the one for the defaults.
    responder.ExpectDriven(
        afxwin::ModalKind::Dialog,
        [](HWND h) { QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton); }, "Format");
    ChooseFile(path);
    Command(Global(), IDC_VARDO_GLOBAL_VARIABLE_SAVE);
    EXPECT_EQ(FileBytes(path), FileBytes(std::string(GOLDEN_DIR) + "/globals_defaults.txt"));
}

TEST_F(GlobalVariables, TheLanguageLibrarysTextsReachTheButtonsAndALibraryWithAGapChangesNothing) {
    // Without a library the call reports 0 and the German texts stay as they are.
    EXPECT_EQ(Global().UpdateAllPages(nullptr), 0);
    CString before;
    Global().GetDlgItemText(IDC_VARDO_GLOBAL_VARIABLE_READ, before);
    EXPECT_EQ(before, "Einlesen");
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(Global().UpdateAllPages(english), 1);
    CString text;
    Global().GetDlgItemText(IDC_VARDO_GLOBAL_VARIABLE_READ, text);
    EXPECT_EQ(text, "en-33391");
    Global().GetDlgItemText(IDC_VARDO_UPDATE_LABEL, text);
    EXPECT_EQ(text, "en-33396");
    ::FreeLibrary(english);
    // A library without the reset button's text changes nothing.
    HINSTANCE gap = ::LoadLibrary(GAP_LANGUAGE_LIBRARY);
    ASSERT_NE(gap, nullptr);
    // The English library has already replaced this label, so it is set back by hand. If the
    // library with the gap were applied in part, its text would show here.
    Global().SetDlgItemText(IDC_VARDO_UPDATE_LABEL, "Aktualisieren:");
    EXPECT_EQ(Global().UpdateAllPages(gap), 0);
    Global().GetDlgItemText(IDC_VARDO_UPDATE_LABEL, text);
    EXPECT_EQ(text, "Aktualisieren:");
    ::FreeLibrary(gap);
}

// The network variables 10001, 10002, 10150 and 65005 of the device's table.
class NetworkVariables : public DataViews {
protected:
    void SetUp() override {
        DataViews::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Connect();
        sim::Bytes table;
        // Each variable is a record of 16 bytes with its id in the first two, low byte first:
        // 10150 is 0x27A6 and is stored as A6 27. The other bytes stay zero, which is where the
        // zero status and value in the copy test come from.
        for (std::uint16_t id : {10001, 10002, 10150, 65005}) {
            sim::Bytes row(16, 0);
            row[0] = static_cast<std::uint8_t>(id);
            row[1] = static_cast<std::uint8_t>(id >> 8);
            table.insert(table.end(), row.begin(), row.end());
        }
        device.WithState([&](sim::DeviceState& state) { state.records[sim::kNetworkTableRecord] = table; });
        Views().pages.SetActivePane(1, FALSE);
        Network().SetFocus();
    }
    CVARDONetworkVariableFormView& Network() { return *Views().network; }
    CVARDOListCtrl& List() { return Network().GetList(); }
};

TEST_F(NetworkVariables, GroupsStartGreyRowsWithTheParentsName) {
    Command(Network(), IDC_VARDO_NETWORK_VARIABLE_READ);
    ASSERT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(List().GetColumnCount(), 7);
    // The ids fall into groups 0, 0, 1 and 0. Rows 2 and 3 each differ in group from the row above
    // and are grey. Row 0 belongs to group 0 and stays plain although nothing stands above it.
    const bool grey[] = {false, false, true, true};
    // Pending painting is finished first, so the picture grabbed next shows the filled list.
    List().UpdateWindow();
    const QImage shown = afxwin::testing::WidgetOf(List().GetSafeHwnd())->grab().toImage();
    for (int row = 0; row < 4; ++row) {
        CRect cell;
        ASSERT_TRUE(List().GetCellRect(row, 6, cell));
        // The sample is taken three pixels from the right edge of the last column at half height,
        // to meet the cell's background and not its text.
        const QRgb pixel = shown.pixel(cell.right - 3, cell.CenterPoint().y);
        EXPECT_EQ(pixel == qRgb(221, 221, 221), grey[row]) << row;
    }
    const CVARDONetworkVariableCollection& variables = *Model().GetNetworkVariableCollection();
    // The index is text counted from one, so "3" is the variable in list row 2.
    const CVARDONetworkVariable* grouped = variables.GetVariableWitIndex("3");
    ASSERT_NE(grouped, nullptr);
    const CString expected =
        grouped->GetParentName().IsEmpty() ? grouped->GetName() : grouped->GetParentName() + ": " + grouped->GetName();
    EXPECT_EQ(List().GetItemText(2, 1), expected);
    Shot(&Network(), "CVARDONetworkVariableFormView", "read");
}

TEST_F(NetworkVariables, AReadWhileDisconnectedShowsTheModelWithItsGroupNamesAndAsksNothing) {
    Command(Network(), IDC_VARDO_NETWORK_VARIABLE_READ);
    ASSERT_EQ(List().GetItemCount(), 4);
    // The names the model holds, each variable with a parent.
    const char* const names[][2] = {{"Kessel", "Start"},
                                    {"Kessel", "Stopp"},
                                    {"Heizung", "Vorlauf"},
                                    {"L\xFC"
                                     "ftung",
                                     "Abluft"}};
    CVARDONetworkVariableCollection& variables = *Model().GetNetworkVariableCollection();
    // The names are changed in the model only. Seeing them after the second read proves that the
    // rows came from the model and not from the device.
    for (int index = 0; index < 4; ++index) {
        CVARDONetworkVariable* variable = variables.GetVariableWitIndex(std::to_string(index + 1).c_str());
        ASSERT_NE(variable, nullptr);
        variable->SetParentName(names[index][0]);
        variable->SetName(names[index][1]);
    }
    // Counted before the connection is cut, so any request 40 sent by the second read would show
    // as a difference.
    const std::size_t asked = Count(40);
    doc.DisconnectFromDevice();
    Command(Network(), IDC_VARDO_NETWORK_VARIABLE_READ);
    EXPECT_EQ(Count(40), asked);
    ASSERT_EQ(List().GetItemCount(), 4) << "filled again from the model";
    // All four variables have a parent, but only the rows that change the group show it: "Kessel"
    // is missing from the first two. The umlaut's literal is split because the "f" after \xFC
    // would otherwise be read as another hex digit.
    const char* const shown[] = {"Start", "Stopp", "Heizung: Vorlauf",
                                 "L\xFC"
                                 "ftung: Abluft"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(List().GetItemText(row, 1), shown[row]) << row;
    Shot(&Network(), "CVARDONetworkVariableFormView", "disconnected");
}

// With rows selected the format dialog offers them and chooses them; the copy writes the seven
// columns of those rows under the header, in list order, each line ended by a line feed.
TEST_F(NetworkVariables, ACopyOfTheSelectionWritesItsRowsWithTheChosenSeparator) {
    Command(Network(), IDC_VARDO_NETWORK_VARIABLE_READ);
    ASSERT_EQ(List().GetItemCount(), 4);
    for (int row : {1, 3})
        List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    responder.ExpectDriven(
        afxwin::ModalKind::Dialog,
        [](HWND h) {
            // The handler runs while the copy command waits in the dialog. It checks that the
            // selection is already chosen, and then picks separator entry 1, the semicolon seen in
            // the expected text.
            EXPECT_EQ(::SendMessage(::GetDlgItem(h, IDC_VARDO_EXPORT_SELECTION), BM_GETCHECK, 0, 0), BST_CHECKED);
            ::SendMessage(::GetDlgItem(h, IDC_VARDO_EXPORT_SEPARATOR), CB_SETCURSEL, 1, 0);
            QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
        },
        "Format");
    Command(Network(), IDC_VARDO_NETWORK_VARIABLE_COPY);
    std::string text;
    ASSERT_TRUE(::OpenClipboard(nullptr));
    if (HANDLE block = ::GetClipboardData(CF_TEXT)) {
        // The text is copied into the string while the block is locked. The handle belongs to the
        // clipboard, so it is unlocked but not freed. With no text block the string stays empty
        // and the comparison fails.
        text = static_cast<const char*>(::GlobalLock(block));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    // The time and the unit are not fixed by the test, so they are taken from the list the copy
    // was made from.
    const std::string time = std::string(List().GetItemText(1, 4));
    const std::string unit = std::string(List().GetItemText(1, 6));
    // List rows 1 and 3 appear as numbers 2 and 4. The values are written with a decimal comma.
    EXPECT_EQ(text, "Nr.;Name;Netzwerk ID;Status;Erfassungszeit;Wert;Einheit\n2;" +
                        std::string(List().GetItemText(1, 1)) + ";10002;0;" + time + ";0,000000;" + unit + "\n4;" +
                        std::string(List().GetItemText(3, 1)) + ";65005;0;" + std::string(List().GetItemText(3, 4)) +
                        ";0,000000;" + std::string(List().GetItemText(3, 6)) + "\n");
}

TEST(NetworkGroups, IdsFallIntoGroupsOfAHundred) {
    // From 10000 up to 64999 the group is (id - 10000) / 100 in whole numbers: 10150 gives 1 and
    // 64999 gives 549. From 65000 the formula no longer applies and the group is 0.
    const struct {
        int id, group;
    } cases[] = {{10000, 0}, {10001, 0}, {10099, 0}, {10100, 1}, {10150, 1}, {64999, 549}, {65000, 0}, {65005, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDONetworkVariableFormView::GroupOf(c.id), c.group) << c.id;
}

} // namespace
} // namespace dataviewtest
