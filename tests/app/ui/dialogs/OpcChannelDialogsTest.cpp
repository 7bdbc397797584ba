// The OPC server tree's dialogs over the document connected to the simulated device: the data
// point choice with its sources, values and hand-over into the network, the data point's
// properties with the network value write, the server status and the update interval.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/programs/CVARDOOpcServerInfo.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "afxwin/testing/HeadingLog.h"
#include "app/ui/dialogs/opc/CVARDOOpcChannelChoiceDlg.h"
#include "app/ui/dialogs/opc/CVARDOOpcChannelPropertyDlg.h"
#include "app/ui/dialogs/opc/CVARDOOpcServerStatusDlg.h"
#include "app/ui/dialogs/opc/CVARDOUpdateNetworkVariablesDlg.h"
#include "ProgramHandlers.h"
#include "app/core/NYXVardoGlobalData.h"
#include "com/Bstr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <functional>

namespace {

using afxwin::ModalKind;
using dialogtest::Checked;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;
using dialogtest::Visible;

// The choice with its channel lookup in reach.
class Choice : public CVARDOOpcChannelChoiceDlg {
public:
    using CVARDOOpcChannelChoiceDlg::FindChannelWithId;
};

// The cast is unchecked and relies on the dialog having attached its own CVARDOListCtrl to this
// control. Use it only while the dialog is open.
CVARDOListCtrl& ListOf(HWND dialog) {
    return *static_cast<CVARDOListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_OPC_CHANNEL_LIST)));
}

// Reads the texts of one column as the list shows them now, so rows hidden by a filter are
// missing. The index in the result is the row number, which the tests use to tie a value to its
// channel.
std::vector<std::string> Column(HWND dialog, int column) {
    CVARDOListCtrl& list = ListOf(dialog);
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.emplace_back(list.GetItemText(row, column).GetString());
    return texts;
}

// A click in the list, as its notification reaches the dialog.
void ClickList(HWND dialog) {
    // The header can live on the stack, because SendMessage returns only after the dialog has
    // handled the notification.
    NMHDR header{::GetDlgItem(dialog, IDC_VARDO_OPC_CHANNEL_LIST), IDC_VARDO_OPC_CHANNEL_LIST, NM_CLICK};
    ::SendMessage(dialog, WM_NOTIFY, IDC_VARDO_OPC_CHANNEL_LIST, reinterpret_cast<LPARAM>(&header));
}

// What the document hands the OPC tree: the accepted channels of a network.
class HandedChannels : public CVARDOOpcServerTreeView {
public:
    // Stands in for the tree as receiver of the hand-over. It notes the network ID and, for each
    // channel, its ID and x position, copying both while the call runs, so no channel pointer is
    // kept beyond it.
    BOOL UpdateAllChannelFromNetworkWithId(const CString& networkId, CMapStringToPtr& channels) override {
        network = networkId.GetString();
        CString key;
        void* value = nullptr;
        for (POSITION position = channels.GetStartPosition(); position != nullptr;) {
            channels.GetNextAssoc(position, key, value);
            placed.emplace_back(key.GetString(), static_cast<CVARDOChannel*>(value)->GetXPosition());
        }
        // The map hands out its entries in no useful order. Sorting by x position makes the result
        // comparable with a fixed list and shows the renumbering directly.
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return TRUE;
    }
    std::string network;
    std::vector<std::pair<std::string, long>> placed;
};

// Gives the OPC dialogs a connected device with known inputs and a receiver for the chosen
// channels. A test may change the device or the firmware first, then opens the choice through
// Choose, whose callback works the controls and must close the dialog. What OK hands over is found
// in handedTo afterwards; what a read brings stands in the list, to be looked at while the dialog
// is open.
class OpcChannelDialogsTest : public dialogstest::ConnectedFrame {
protected:
    HandedChannels handedTo;

    // The base class must be set up first, because everything after it uses the view, the document
    // and the device that it provides.
    void SetUp() override {
        ConnectedFrame::SetUp();
        ConnectedDevice().SetName("Zentrale");
        ConnectedDevice().SetElementName("DEVICE_ROUTER");
        // The view's own record of the device, which its reads of the device go through.
        view.CVARDOManagerView::SetConnectedTroviBox(model);
        // The lowest firmware with which the relays can be read, so tests that do not set their
        // own version have all four read buttons.
        view.ConnectedUnit().m_nFirmwareVersion = 2021;
        // The document gets a plain pointer to the fixture's member, and the dialog's OK reaches
        // it through the document.
        doc.m_pOpcServerTreeView = &handedTo;
        device.WithState([](sim::DeviceState& state) {
            // Eight inputs of each kind with values that can be told apart where it matters:
            // temperatures from 20.5 to 27.5, counters from 100 to 107 and states alternating
            // between 0 and 1.
            for (int input = 0; input < 8; ++input) {
                state.inputs.temperatures[input] = 20.5f + static_cast<float>(input);
                state.inputs.analog[input] = 1.25f;
                state.inputs.counters[input] = sim::CounterInput{100.0 + input, 0};
                state.inputs.states[input] = static_cast<std::uint8_t>(input % 2);
            }
            // Two ways of having no temperature: input 0 reports -999, while input 2 has no entry
            // at all. The value test expects both to show as -999.0 and to be invalid.
            state.inputs.temperatures[0] = -999.0f;
            state.inputs.temperatures.erase(2);
        });
    }
    // Opens the choice for the connected device's own network, which is what enables reading from
    // it. The name "vom Baum" differs from the device's name on purpose: the dialog must show
    // "Zentrale" instead. The drive has to close the dialog, or DoModal would not return.
    void Choose(Choice& dialog, const std::function<void(HWND)>& drive) {
        dialog.m_strNetworkId = ConnectedDevice().GetId();
        dialog.m_strDeviceName = "vom Baum";
        dialog.m_strNetworkType = "OPC_NETWORK";
        responder.ExpectDriven(ModalKind::Dialog, drive);
        dialog.DoModal();
    }
};

TEST_F(OpcChannelDialogsTest, TheChoiceOpensWithTheDeviceAndItsThirtyTwoInputs) {
    // Created before the dialog, so that the headings are logged from its opening on.
    const afxwin::testing::HeadingLog headings;
    Choice dialog;
    // A channel that is already in the network is passed by its ID. A3 is the fourth analog input
    // and so stands in row 8 + 3 = 11, which must open with its tick set.
    dialog.m_mapChannelIds.SetAt("A3", "A3");
    Choose(dialog, [&](HWND shown) {
        CString caption;
        CWnd::FromHandle(shown)->GetWindowText(caption);
        EXPECT_EQ(caption, "OPC-Server Kanalauswahl");
        EXPECT_EQ(Text(shown, IDC_VARDO_OPC_DEVICE_NAME), "Zentrale");
        EXPECT_FALSE(Text(shown, IDC_VARDO_OPC_DEVICE_FIRMWARE).IsEmpty());
        EXPECT_TRUE(Checked(shown, IDC_VARDO_OPC_ALL_PROGRAMS));
        EXPECT_TRUE(Checked(shown, IDC_VARDO_OPC_ALL_TYPES));
        // Both filter lists are off while their "all" boxes are ticked, the program box is off
        // until programs have been read, and OK is off as long as no values are there.
        for (int id : {IDC_VARDO_OPC_PROGRAM_NAMES, IDC_VARDO_OPC_TYPES, IDC_VARDO_OPC_ALL_PROGRAMS, IDOK})
            EXPECT_FALSE(dialogtest::Enabled(shown, id)) << id;
        for (int id : {IDC_VARDO_OPC_READ_PROGRAMS, IDC_VARDO_OPC_READ_NETWORK_VARIABLES, IDC_VARDO_OPC_READ_VALUES,
                       IDC_VARDO_OPC_READ_RELAYS})
            EXPECT_TRUE(dialogtest::Enabled(shown, id)) << id;
        // The inputs come in four blocks of eight: T in rows 0 to 7, A from 8, D from 16 and S
        // from 24. Other tests rely on this layout when they address channels by row.
        const std::vector<std::string> ids = Column(shown, 3);
        ASSERT_EQ(ids.size(), 32u);
        EXPECT_EQ(ids.front(), "T0");
        EXPECT_EQ(ids[8], "A0");
        EXPECT_EQ(ids[16], "D0");
        EXPECT_EQ(ids.back(), "S7");
        EXPECT_EQ(Column(shown, 2).front(), apptest::G("Temperaturfühler_0").GetString());
        EXPECT_EQ(Column(shown, 2).back(), "Status_7");
        // Column 4 is the address within the block: row 15 is A7 and shows 7, not 15.
        EXPECT_EQ(Column(shown, 4)[15], "7");
        EXPECT_EQ(ListOf(shown).GetCheckbox(11, 1), 1) << "A3 is in the network already";
        EXPECT_FALSE(dialogtest::Enabled(shown, IDOK)) << "ticked but without a value";
        afxwin::testing::SaveScreenshot(shown, "CVARDOOpcChannelChoiceDlg");
        // At the dialog's first size the shares leave some headings short, which end in an
        // ellipsis; widened to the desktop, the columns grow by their shares and every heading
        // has its room, but "Export", whose face is its check box.
        CRect window;
        ::GetWindowRect(shown, &window);
        CWnd::FromHandle(shown)->MoveWindow(window.left, window.top, 820, window.Height());
        EXPECT_GT(headings.Count(), 2u);
        const std::string misfits = headings.Misfits();
        // Searching backwards from position 0 is a test for "starts with". The first misfit must
        // be "Export", and the next check makes sure that it is the only one.
        EXPECT_EQ(misfits.substr(0, misfits.find('\n')).rfind("\"Export\"", 0), 0u) << misfits;
        EXPECT_EQ(std::count(misfits.begin(), misfits.end(), '\n'), 1) << misfits;
        Press(shown, IDCANCEL);
    });
}

TEST_F(OpcChannelDialogsTest, RelaysNeedFirmware2021AndAnotherDevicesNetworkReadsNothing) {
    // The two versions lie on either side of the limit for relays. The network ID is not that of
    // the connected device, so the three other reads must stay off with both versions, while the
    // relay button follows the firmware alone.
    for (int firmware : {2020, 2021}) {
        view.ConnectedUnit().m_nFirmwareVersion = firmware;
        Choice dialog;
        dialog.m_strNetworkId = "anderes Gerät";
        dialog.m_strDeviceName = "Aussenstelle";
        dialog.m_strNetworkType = "OPC_NETWORK";
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_EQ(dialogtest::Enabled(shown, IDC_VARDO_OPC_READ_RELAYS), firmware == 2021) << firmware;
            // For another device's network the name comes from the caller, and no firmware is
            // shown, since the one known belongs to the connected device.
            EXPECT_EQ(Text(shown, IDC_VARDO_OPC_DEVICE_NAME), "Aussenstelle");
            EXPECT_EQ(Text(shown, IDC_VARDO_OPC_DEVICE_FIRMWARE), "");
            for (int id :
                 {IDC_VARDO_OPC_READ_PROGRAMS, IDC_VARDO_OPC_READ_NETWORK_VARIABLES, IDC_VARDO_OPC_READ_VALUES})
                EXPECT_FALSE(dialogtest::Enabled(shown, id)) << id;
            EXPECT_EQ(Column(shown, 3).size(), 32u);
            Press(shown, IDCANCEL);
        });
        dialog.DoModal();
    }
}

TEST_F(OpcChannelDialogsTest, RelaysTwiceAndTheTypeFilterNarrowTheRows) {
    Choice dialog;
    Choose(dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_OPC_READ_RELAYS);
        // Reading again must replace the relays of the first read: 32 inputs and 2 relays make 34
        // rows, where adding them again would make 36.
        Press(shown, IDC_VARDO_OPC_READ_RELAYS);
        std::vector<std::string> ids = Column(shown, 3);
        ASSERT_EQ(ids.size(), 34u);
        EXPECT_EQ(std::vector(ids.end() - 2, ids.end()), (std::vector<std::string>{"R1", "R2"}));
        EXPECT_EQ(Column(shown, 2).back(), "Relais_2");
        // Only the eight temperatures are left, as removing the tick applies the first type in the
        // list at once, without a choice having been made.
        Press(shown, IDC_VARDO_OPC_ALL_TYPES); // unticked: the first type
        EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_OPC_TYPES));
        ids = Column(shown, 3);
        ASSERT_EQ(ids.size(), 8u);
        EXPECT_EQ(ids.front(), "T0");
        auto* types = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_OPC_TYPES)));
        // SetCurSel sends no notification, so the dialog has to be told by the message that
        // follows before it filters by the new type.
        types->SetCurSel(types->GetCount() - 1); // "Relais"
        ::SendMessage(shown, WM_COMMAND, MAKELONG(IDC_VARDO_OPC_TYPES, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(types->m_hWnd));
        EXPECT_EQ(Column(shown, 3), (std::vector<std::string>{"R1", "R2"}));
        // All 34 rows come back without another read: the filter hides rows but does not drop
        // their channels.
        Press(shown, IDC_VARDO_OPC_ALL_TYPES);
        EXPECT_EQ(Column(shown, 3).size(), 34u);
        Press(shown, IDCANCEL);
    });
}

TEST_F(OpcChannelDialogsTest, ValuesAreReadFromTheDeviceAndThreeTickedRowsGoRenumberedIntoTheNetwork) {
    Choice dialog;
    Choose(dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_OPC_READ_VALUES);
        const std::vector<std::string> values = Column(shown, 9);
        ASSERT_EQ(values.size(), 32u);
        EXPECT_EQ(values[0], "-999.0") << "no sensor value, shown as the device gives it";
        EXPECT_EQ(values[2], "-999.0") << "T2 has no sensor";
        // The text in the list does not tell whether a channel can be used; the channel's own flag
        // does. T0 and T2 have been read and show a number, yet both are invalid.
        EXPECT_FALSE(dialog.FindChannelWithId("T0")->IsValid());
        EXPECT_FALSE(dialog.FindChannelWithId("T2")->IsValid());
        EXPECT_TRUE(dialog.FindChannelWithId("T1")->IsValid());
        EXPECT_FALSE(Column(shown, 10)[1].empty()) << "the readout time";
        // The progress bar must be back at 0 once the read is over, ready for the next one.
        EXPECT_EQ(static_cast<int>(::SendMessage(::GetDlgItem(shown, IDC_VARDO_OPC_PROGRESS), PBM_GETPOS, 0, 0)), 0);

        // The device gets a value for T2 only now, between two reads in the same open dialog. A
        // channel that once failed must not stay invalid.
        device.WithState([](sim::DeviceState& state) { state.inputs.temperatures[2] = 18.0f; });
        Press(shown, IDC_VARDO_OPC_READ_VALUES);
        EXPECT_TRUE(dialog.FindChannelWithId("T2")->IsValid()) << "a good read makes the failed channel valid";
        EXPECT_FALSE(Column(shown, 9)[2].empty());

        // The rows stand for T1, A0 and D1: 17 is 16 + 1, the second digital input. One is taken
        // from each of three blocks, so that their addresses 1, 0 and 1 cannot be mistaken for the
        // new positions.
        for (int row : {1, 8, 17})
            ListOf(shown).SetCheckbox(row, 1, 1);
        // The ticks were set from code, so the click notification is sent for the dialog to look
        // at them and enable OK.
        ClickList(shown);
        EXPECT_TRUE(dialogtest::Enabled(shown, IDOK));
        afxwin::testing::SaveScreenshot(shown, "CVARDOOpcChannelChoiceDlg_values");
        Press(shown, IDOK);
    });
    EXPECT_EQ(handedTo.network, std::string(model->GetId().GetString()));
    // The accepted channels are numbered anew from 0 in row order: T1 gets 0, A0 gets 1 and D1
    // gets 2, regardless of their addresses in the device.
    EXPECT_EQ(handedTo.placed, (std::vector<std::pair<std::string, long>>{{"T1", 0}, {"A0", 1}, {"D1", 2}}));
}

TEST_F(OpcChannelDialogsTest, NetworkVariablesWithoutNamesBecomeNnChannelsAfterTheInputs) {
    // The device's table: 16-byte rows with the ID first; no program of the workspace names them.
    sim::Bytes table;
    // The ID takes the first two bytes, low byte first: 1001 is 3 * 256 + 233, so the row starts
    // with 233 and 3. The other 14 bytes stay zero.
    for (std::uint16_t id : {1001, 1002, 1003}) {
        sim::Bytes row(16, 0);
        row[0] = static_cast<std::uint8_t>(id);
        row[1] = static_cast<std::uint8_t>(id >> 8);
        table.insert(table.end(), row.begin(), row.end());
    }
    // The table has to be in the device before the read button is pressed; opening the dialog
    // lists only the inputs.
    device.WithState([&](sim::DeviceState& state) { state.records[sim::kNetworkTableRecord] = table; });
    Choice dialog;
    Choose(dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_OPC_READ_NETWORK_VARIABLES);
        Press(shown, IDC_VARDO_OPC_READ_NETWORK_VARIABLES); // a second read replaces the first
        const std::vector<std::string> names = Column(shown, 2);
        // 32 inputs and 3 variables, even after two reads. This count must hold before the last
        // three names are cut out of the list.
        ASSERT_EQ(names.size(), 35u);
        EXPECT_EQ(std::vector(names.end() - 3, names.end()), (std::vector<std::string>{"NN_0", "NN_1", "NN_2"}));
        EXPECT_EQ(Column(shown, 3).back(), "1003");
        EXPECT_EQ(Column(shown, 4).back(), "2") << "the position is the address";
        Press(shown, IDCANCEL);
    });
}

// A working table of the server's own objects: entries (program, active, ID, name) at grid
// positions in their program.
struct Entry {
    int program;
    bool active;
    int id;
    const char* name;
};

// Builds the set through its COM interfaces, one entry after the other, and returns it in a smart
// pointer that keeps it alive. A failed step is reported but does not stop the building.
CComPtr<IWorkingTableSet> Table(const std::vector<Entry>& entries) {
    CComPtr<IWorkingTableSet> set;
    EXPECT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CVARDOVariant variant;
    int column = 0;
    for (const Entry& entry : entries) {
        CComPtr<IWorkingTableEntry> added;
        EXPECT_EQ(set->Add(RUD_READAD, &added), S_OK);
        added->put_ID(variant.FromLong(entry.id));
        // The caller owns this string and frees it after the call; by the rules of COM the setter
        // takes no ownership of a string passed in.
        BSTR name = com::BstrFromCp1252(entry.name);
        added->put_Name(name);
        SysFreeString(name);
        // The address is the last two digits of the ID, so 1101 gets 1 and 1502 gets 2.
        added->put_Address(variant.FromLong(entry.id % 100));
        // The column counts on across all programs and wraps after 7, which keeps it in the range
        // 0 to 7. The fourth entry gets column 3 even when it is the first of its program. The
        // program number goes in as the third value.
        added->SetGraphicsPos(variant.FromByte(static_cast<BYTE>(column++ % 8)), variant.FromByte(0),
                              variant.FromByte(static_cast<BYTE>(entry.program)), variant.FromByte(0));
        added->put_Active(entry.active ? 1 : 0);
    }
    return set;
}

TEST_F(OpcChannelDialogsTest, ProgramsAddTheirActiveEntriesAndAProgramWithoutNameIsProgramm16) {
    // Must be there before the programs are read, as the type name "AD-Wandler" is looked up in
    // it. The instance is shared, so the test releases it at its end.
    NYXVardoGlobalData::CreateInstance(); // the type names of the entries, as the program's start makes it
    // Three of the five entries are active, in programs 0 and 5. Program 0 also has an inactive
    // entry and program 3 has nothing else, so both the skipping of an entry and of a whole
    // program are covered.
    doc.SetWorkingTableSet(Table({{0, true, 1101, "Vorlauf"},
                                  {0, false, 1102, "Aus"},
                                  {3, false, 1301, "Ruhend"},
                                  {5, true, 1501, "Pumpe"},
                                  {5, true, 1502, "Mischer"}}));
    Choice dialog;
    Choose(dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_OPC_READ_PROGRAMS);
        const std::vector<std::string> ids = Column(shown, 3);
        // A plain check with an if instead of an assertion: with a wrong count only the cut of the
        // last three is skipped, and the rest still runs on to the Cancel that closes the dialog.
        EXPECT_EQ(ids.size(), 35u);
        if (ids.size() == 35u)
            EXPECT_EQ(std::vector(ids.end() - 3, ids.end()), (std::vector<std::string>{"1101", "1501", "1502"}));
        EXPECT_EQ(Column(shown, 6).back(), "AD-Wandler");
        EXPECT_EQ(Column(shown, 8).back(), "Programm 16") << "the device names none of its programs";
        EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_OPC_ALL_PROGRAMS));
        HWND names = ::GetDlgItem(shown, IDC_VARDO_OPC_PROGRAM_NAMES);
        EXPECT_EQ(static_cast<int>(::SendMessage(names, CB_GETCOUNT, 0, 0)), 2) << "program 3 has no active entry";
        Press(shown, IDC_VARDO_OPC_ALL_PROGRAMS); // unticked and ticked again: no row twice
        Press(shown, IDC_VARDO_OPC_ALL_PROGRAMS);
        // Removing the tick narrows the list to one program and setting it shows everything again.
        // The count must be 32 + 3 as before.
        EXPECT_EQ(Column(shown, 3).size(), 35u);
        Press(shown, IDCANCEL);
    });
    NYXVardoGlobalData::ReleaseInstance();
}

TEST_F(OpcChannelDialogsTest, AProgramTableWithoutActiveEntriesSaysSo) {
    doc.SetWorkingTableSet(Table({{0, false, 1101, "Aus"}, {3, false, 1301, "Ruhend"}}));
    Choice dialog;
    Choose(dialog, [&](HWND shown) {
        // The message box opens during the press that follows, so its answer is set up inside the
        // drive, while the dialog is already open. The text is only the beginning of the message.
        responder.ExpectMessageBox(IDOK, "Es gibt keine aktiven Anweisungen im Ger");
        Press(shown, IDC_VARDO_OPC_READ_PROGRAMS);
        // With nothing added there is nothing to filter by, so the program box stays off and the
        // list keeps its 32 inputs.
        EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_OPC_ALL_PROGRAMS));
        EXPECT_EQ(Column(shown, 3).size(), 32u);
        Press(shown, IDCANCEL);
    });
}

// ---- The data point's properties ----

class ChannelPropertyTest : public OpcChannelDialogsTest {
protected:
    // Presets both rates before the dialog opens and runs it until the drive closes it. Type, ID
    // and value are the test's own and must be set before the call.
    void Show(CVARDOOpcChannelPropertyDlg& dialog, const std::function<void(HWND)>& drive) {
        dialog.m_strScanRate = "100";
        dialog.m_strSamplingRate = "10000";
        responder.ExpectDriven(ModalKind::Dialog, drive);
        dialog.DoModal();
    }
};

TEST_F(ChannelPropertyTest, ANetworkVariableFromFirmware2010WritesItsValueAboveId1000) {
    struct Case {
        int firmware;
        const char* type;
        const char* id;
        bool writable;
        bool sent;
    };
    // The rows try one condition at a time. 1001 is the lowest ID that is sent; 1000 and 70000
    // leave the field open for input but send nothing, the latter being too large for the two
    // bytes of the ID. Firmware 2009 locks the field, and so does a type other than the network
    // variable, even with a newer firmware.
    const Case cases[] = {{2010, "DEF_NETWORK_VARIABLE", "1001", true, true},
                          {2010, "DEF_NETWORK_VARIABLE", "1000", true, false},
                          {2010, "DEF_NETWORK_VARIABLE", "70000", true, false},
                          {2009, "DEF_NETWORK_VARIABLE", "1001", false, false},
                          {2517, "DEF_READ_TEMP", "T0", false, false}};
    for (const Case& c : cases) {
        view.ConnectedUnit().m_nFirmwareVersion = c.firmware;
        // The device keeps what it received in earlier rows, so each row compares with the count
        // from before its own dialog.
        const size_t before = Received(sim::kNetworkValueRecord).size();
        CVARDOOpcChannelPropertyDlg dialog;
        dialog.m_strType = c.type;
        dialog.m_strId = c.id;
        dialog.m_strValue = "0";
        Show(dialog, [&](HWND shown) {
            EXPECT_EQ(dialogtest::Enabled(shown, IDC_VARDO_OPC_CHANNEL_VALUE), c.writable) << c.firmware << " " << c.id;
            EXPECT_EQ(dialogtest::Enabled(shown, IDC_VARDO_OPC_VALUE_FILL), c.writable) << c.firmware << " " << c.id;
            EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_OPC_SCAN_RATE));
            if (c.writable) {
                Type(shown, IDC_VARDO_OPC_CHANNEL_VALUE, "-12.5");
                // The value goes to the device with this button, not with the closing of the
                // dialog: Cancel comes afterwards and the value has been sent all the same.
                Press(shown, IDC_VARDO_OPC_VALUE_FILL);
            }
            afxwin::testing::SaveScreenshot(shown, "CVARDOOpcChannelPropertyDlg");
            Press(shown, IDCANCEL);
        });
        const std::vector<sim::Bytes> sent = Received(sim::kNetworkValueRecord);
        // Exactly one record more, or none. Asserted, because the payload is taken from the last
        // record.
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.firmware << " " << c.id;
        if (c.sent) {
            const sim::Bytes& payload = sent.back();
            // Two bytes for the ID and four for the float must be there before they are read.
            ASSERT_GE(payload.size(), 6u);
            // The ID comes low byte first; the shift binds more tightly than the or, so no
            // brackets are needed.
            EXPECT_EQ(payload[0] | payload[1] << 8, 1001);
            float value = 0;
            // The float starts at offset 2, which need not suit its alignment, so its bytes are
            // copied instead of being read through a cast pointer.
            std::memcpy(&value, payload.data() + 2, sizeof value);
            EXPECT_FLOAT_EQ(value, -12.5f);
        }
    }
}

TEST_F(ChannelPropertyTest, TheValueTakesSixDecimalsAndTheRatesDigitsWithTheirButtonFollowingTheText) {
    view.ConnectedUnit().m_nFirmwareVersion = 2010;
    CVARDOOpcChannelPropertyDlg dialog;
    dialog.m_strType = "DEF_NETWORK_VARIABLE";
    dialog.m_strId = "1001";
    Show(dialog, [&](HWND shown) {
        // The seventh decimal is refused, not rounded in: rounding would give 1.123457.
        Type(shown, IDC_VARDO_OPC_CHANNEL_VALUE, "1.1234567");
        EXPECT_EQ(Text(shown, IDC_VARDO_OPC_CHANNEL_VALUE), "1.123456");
        // Only the second point is refused. The 3 after it is still accepted, which gives 1.23.
        Type(shown, IDC_VARDO_OPC_CHANNEL_VALUE, "1.2.3");
        EXPECT_EQ(Text(shown, IDC_VARDO_OPC_CHANNEL_VALUE), "1.23");
        // One empty rate is enough to turn the button off, although the scan rate still holds its
        // preset 100.
        CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_OPC_SAMPLING_RATE))->SetWindowText("");
        EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_OPC_RATES_FILL));
        Type(shown, IDC_VARDO_OPC_SAMPLING_RATE, "5x00");
        EXPECT_EQ(Text(shown, IDC_VARDO_OPC_SAMPLING_RATE), "500");
        EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_OPC_RATES_FILL));
        Type(shown, IDC_VARDO_OPC_SCAN_RATE, "250");
        Press(shown, IDCANCEL);
    });
    // The dialog was left by Cancel, yet its members hold the typed texts: they follow the fields
    // during input and are not taken back.
    EXPECT_EQ(dialog.m_strScanRate, "250");
    EXPECT_EQ(dialog.m_strSamplingRate, "500");
    EXPECT_EQ(dialog.m_strValue, "1.23");
}

// ---- Status and interval ----

TEST_F(OpcChannelDialogsTest, TheStatusShowsItsElevenTextsAndKeepsThemWithoutAServer) {
    // The setters below take their texts from the table by index, so a row inserted or moved there
    // must be matched in the setters. Otherwise a text would be expected at the wrong control.
    CVARDOOpcServerInfo record;
    const std::pair<int, const char*> fields[] = {{IDC_VARDO_OPC_STATUS_NAME, "VavOZEzuvev"},
                                                  {IDC_VARDO_OPC_STATUS_START_TIME, "19.12.2026 08:00:00"},
                                                  {IDC_VARDO_OPC_STATUS_CURRENT_TIME, "19.12.2026 09:00:00"},
                                                  {IDC_VARDO_OPC_STATUS_LAST_UPDATE, "19.12.2026 08:59:59"},
                                                  {IDC_VARDO_OPC_STATUS_STATE, "Der Server befindet sich in Betrieb!"},
                                                  {IDC_VARDO_OPC_STATUS_GROUPS, "3"},
                                                  {IDC_VARDO_OPC_STATUS_BAND_WIDTH, "-1"},
                                                  {IDC_VARDO_OPC_STATUS_MAJOR, "2"},
                                                  {IDC_VARDO_OPC_STATUS_MINOR, "0"},
                                                  {IDC_VARDO_OPC_STATUS_BUILD, "17"},
                                                  {IDC_VARDO_OPC_STATUS_VENDOR, "Ostrel"}};
    record.SetName(fields[0].second);
    record.SetStartTime(fields[1].second);
    record.SetCurrentTime(fields[2].second);
    record.SetLastUpdateTime(fields[3].second);
    record.SetServerState(fields[4].second);
    record.SetGroupCount(fields[5].second);
    record.SetBandWidth(fields[6].second);
    record.SetMajorVersion(fields[7].second);
    record.SetMinorVersion(fields[8].second);
    record.SetBuildNumber(fields[9].second);
    record.SetVendorInfo(fields[10].second);
    app.SetMainFrame(mainFrame);
    CVARDOOpcServerStatusDlg dialog;
    dialog.m_pOpcServerInfo = &record;
    // Starts before the dialog, so that the message about the invalid server info, looked for at
    // the end, is caught.
    apptest::LogCapture log;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        for (const auto& [id, text] : fields)
            EXPECT_EQ(Text(shown, id), text) << id;
        // The test button exists in the dialog but must be neither visible nor usable.
        EXPECT_FALSE(Visible(shown, IDC_VARDO_OPC_STATUS_TEST));
        EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_OPC_STATUS_TEST));
        afxwin::testing::SaveScreenshot(shown, "CVARDOOpcServerStatusDlg");
        // The refresh finds no server. It must leave the texts that came from the record as they
        // are instead of emptying them.
        Press(shown, IDC_VARDO_OPC_STATUS_UPDATE); // no OPC server here
        for (const auto& [id, text] : fields)
            EXPECT_EQ(Text(shown, id), text) << id << " after the refresh";
        Press(shown, IDOK);
    });
    dialog.DoModal();
    EXPECT_NE(log.Lines().find("CVARDOOpcServerStatusDlg::Initialize - Invalid OPC-Server info"), std::string::npos);
}

TEST_F(OpcChannelDialogsTest, TheIntervalPreselectsItsChoiceAndOkGivesTheTextBack) {
    struct Case {
        const char* interval;
        int selected;
        int choose; // -1: none
        const char* result;
    };
    // 60 is the sixth choice and gets index 5. 45 is not in the list, so nothing is selected and
    // the text comes back unchanged, unless a choice is made: index 0 then gives 5. The last row
    // moves from 300 at index 7, the end of the list, to 120 at index 6.
    const Case cases[] = {{"60", 5, -1, "60"}, {"45", -1, -1, "45"}, {"45", -1, 0, "5"}, {"300", 7, 6, "120"}};
    for (const Case& c : cases) {
        CVARDOUpdateNetworkVariablesDlg dialog;
        dialog.m_strInterval = c.interval;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            HWND list = ::GetDlgItem(shown, IDC_VARDO_NETWORK_UPDATE_INTERVAL);
            EXPECT_EQ(static_cast<int>(::SendMessage(list, CB_GETCURSEL, 0, 0)), c.selected) << c.interval;
            EXPECT_EQ(static_cast<int>(::SendMessage(list, CB_GETCOUNT, 0, 0)), 8);
            // Without a choice the notification is left out as well, so these rows show what OK
            // does when the list was not touched. Where a choice is made, CB_SETCURSEL alone would
            // not tell the dialog.
            if (c.choose >= 0) {
                ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(c.choose), 0);
                ::SendMessage(shown, WM_COMMAND, MAKELONG(IDC_VARDO_NETWORK_UPDATE_INTERVAL, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(list));
            }
            afxwin::testing::SaveScreenshot(shown, "CVARDOUpdateNetworkVariablesDlg");
            Press(shown, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strInterval, c.result) << c.interval;
    }
}

} // namespace
