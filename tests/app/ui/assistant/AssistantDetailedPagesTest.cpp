// The device pages of the assistant's detailed path ("AusfÃ¼hrlich") that the quick path skips,
// against the device simulator and the real device server: the status inputs and the relays'
// start states. The simulator's request log and the model's records are the oracles.
#include "AssistantFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOState.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOEditRelayPropPage.h"
#include "app/ui/assistant/CVARDOEditStatusPropPage.h"
#include "app/ui/assistant/CVARDOEditTcpIpTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditPhoneTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditTimePropPage.h"
#include "app/ui/assistant/CVARDOEditErrorStatePropPage.h"
#include "app/model/CVARDOErrorState.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTimeFields.h"
#include "LittleEndian.h"
#include "LogCapture.h"
#include "win/WallClock.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/IPAddressCodes.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDORouter.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"
#include "app/ui/assistant/CVARDOEditCounterPropPage.h"
#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"
#include "app/ui/assistant/CVARDOEditModemPropPage.h"
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"
#include "app/ui/assistant/CVARDOEditRouterPropPage.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assistanttest {
namespace {

// Counted as 2517, which lies above the firmware gates tested below (2021, 2203 and 2407), so the
// pages have their full function. The gate tests overwrite this record.
constexpr const char* kDetailedFirmware = "TB3;V2.5.17;Hersteller;4711;RF;SP";
constexpr std::uint16_t kReadStateCode = 34;
// In the pairs from here on the get code is 100 above the set code. The fixture stores a block
// under the set code, where the simulator keeps what was written, and the get request reads it
// from there; the router's pair, 129 and 130, does not follow this distance.
constexpr std::uint16_t kGetStartStates = 520;
constexpr std::uint16_t kSetStartStates = 420;
constexpr std::uint16_t kGetIpTargets = 517;
constexpr std::uint16_t kSetIpTargets = 417;
// Page indexes in the sheet count from 0, while the caption's steps count from 1: index 11 is
// "Schritt 12 von 22".
constexpr int kStatusIndex = 11;
constexpr int kRelayIndex = 12;
constexpr std::uint16_t kSetPhoneTargets = 416;
constexpr int kTcpIpTargetsIndex = 15;
constexpr int kPhoneTargetsIndex = 16;
constexpr int kTimeIndex = 17;
constexpr int kErrorStateIndex = 18;
constexpr std::uint16_t kSetStatusOut = 418;
constexpr std::uint16_t kGetBehaviour = 542;
constexpr std::uint16_t kSetBehaviour = 442;
// Masks 0x8001 and 0x000C with 60 and 0 seconds; the device counts in 2 seconds.
const sim::Bytes kStatusOutRecord{0x01, 0x80, 30, 0, 0x0C, 0x00, 0, 0};
constexpr std::uint16_t kSetTimeServers = 415;
constexpr std::uint16_t kGetTimeServers = 515;
constexpr std::uint16_t kSetTimeDrift = 257;
constexpr int kRouterIndex = 19;
constexpr int kModemIndex = 20;
constexpr std::uint16_t kSetRouter = 129;
constexpr std::uint16_t kSetModem = sim::kModemIdentityRecord;
// The log and the artefact files are searched for this text, so it must be one that does not turn
// up in them by chance.
constexpr const char* kNewPin = "31415926";

// 2026-12-19 12:00:00 UTC: the same day in every zone.
constexpr std::time_t kPinnedNoon = 1797681600;

// The device's time server block: flags, minutes east of UTC, the zone index byte, then each
// server with its protocol character and a 0; 256 bytes in all.
sim::Bytes TimeServerBlock(std::uint8_t flags, int minutes, std::uint8_t zoneByte,
                           const std::vector<std::string>& servers) {
    // The minutes go lowest byte first: 120 becomes 0x78, 0x00.
    sim::Bytes block{flags, static_cast<std::uint8_t>(minutes & 0xFF), static_cast<std::uint8_t>(minutes >> 8),
                     zoneByte};
    for (const std::string& server : servers) {
        block.insert(block.end(), server.begin(), server.end());
        // The page shows the protocol character '3' as "RFC-1305".
        block.push_back('3');
        block.push_back(0);
    }
    // Pads with zeros up to 256 bytes. A longer block would be cut here, so the servers have to
    // fit.
    block.resize(256, 0);
    return block;
}

// Counted texts one after the other, 256 bytes in all: the device's form of the phone record.
sim::Bytes CountedTexts(const std::vector<std::string>& texts) {
    // "Wartung" becomes the byte 7 and its seven characters, an empty text the single byte 0. The
    // length is one byte, so a text can have at most 255 characters.
    sim::Bytes record;
    for (const std::string& text : texts) {
        record.push_back(static_cast<std::uint8_t>(text.size()));
        record.insert(record.end(), text.begin(), text.end());
    }
    record.resize(256, 0);
    return record;
}

// The first `count` counted texts of such a record.
std::vector<std::string> TextsOf(const sim::Bytes& record, std::size_t count) {
    std::vector<std::string> texts;
    std::size_t at = 0;
    // The length byte and the text it announces must both lie inside the record before they are
    // read, so a damaged record gives fewer texts than asked for. The zero padding reads as
    // further empty texts, which is why `count` has to end the loop.
    while (texts.size() < count && at < record.size() && at + 1 + record[at] <= record.size()) {
        texts.emplace_back(record.begin() + static_cast<long>(at) + 1,
                           record.begin() + static_cast<long>(at) + 1 + record[at]);
        at += 1 + record[at];
    }
    return texts;
}

// The port is held as a number, not as the text the page shows. The defaulted comparison lets the
// tests check whole lists of targets at once.
struct IpTarget {
    std::string address;
    int port;
    std::string name;
    bool operator==(const IpTarget&) const = default;
};

// The device's record of message targets: each a counted address, the port's length 2 and the
// port lowest byte first, a counted name; 256 bytes in all.
sim::Bytes IpTargetsRecord(const std::vector<IpTarget>& targets) {
    sim::Bytes record;
    const auto counted = [&record](const std::string& text) {
        record.push_back(static_cast<std::uint8_t>(text.size()));
        record.insert(record.end(), text.begin(), text.end());
    };
    for (const IpTarget& target : targets) {
        counted(target.address);
        // The port is counted like the texts: 2084, which is 0x0824, goes out as 2, 0x24, 0x08.
        record.push_back(2);
        record.push_back(static_cast<std::uint8_t>(target.port & 0xFF));
        record.push_back(static_cast<std::uint8_t>(target.port >> 8));
        counted(target.name);
    }
    record.resize(256, 0);
    return record;
}

// The targets of such a record as the device received it; empty when it is damaged.
std::vector<IpTarget> IpTargetsOf(const sim::Bytes& record) {
    std::vector<IpTarget> targets;
    std::size_t at = 0;
    // Reads one counted text at `at` and moves past it. It returns false, without moving, when the
    // length byte or the text would lie beyond the record's end.
    const auto counted = [&](std::string& text) {
        if (at >= record.size() || at + 1 + record[at] > record.size())
            return false;
        text.assign(record.begin() + static_cast<long>(at) + 1, record.begin() + static_cast<long>(at) + 1 + record[at]);
        at += 1 + record[at];
        return true;
    };
    // The record holds three targets, empty ones included. Any that cannot be read makes the whole
    // result empty, so a damaged record cannot pass for a shorter list.
    for (int index = 0; index < 3; ++index) {
        IpTarget target;
        // After the address, three more bytes are needed: the port's length, which must be 2, and
        // its two bytes.
        if (!counted(target.address) || at + 3 > record.size() || record[at] != 2)
            return {};
        // The shift binds tighter than the bitwise or, so only the high byte is moved: 0xF6 and
        // 0x01 give 0x01F6, which is 502.
        target.port = record[at + 1] | record[at + 2] << 8;
        at += 3;
        if (!counted(target.name))
            return {};
        targets.push_back(target);
    }
    return targets;
}

// Prepares the simulated device with values for the detailed path's device pages and gives the
// tests ways to reach a page, act on it and see what the device received. The tests hold three
// places against each other: the page's controls, the model's record and the request log.
class AssistantDetailedPages : public AssistantTest {
protected:
    // The test zones stand in for the machine's own, so the zone names, offsets and list positions
    // are the same wherever the tests run.
    AssistantDetailedPages() : AssistantTest(apptest::ScopedConfigHome::TestTimeZones) {}
    // The base class comes first, since what follows fills the device it provides.
    void SetUp() override {
        AssistantTest::SetUp();
        sim::SetTextRecord(device, sim::kFirmwareRecord, kDetailedFirmware);
        device.WithState([](sim::DeviceState& state) {
            // Input 5 alone differs from 0, so a page that mixed up its rows would show 255 in the
            // wrong one.
            for (int channel = 0; channel < 8; ++channel)
                state.inputs.states[channel] = channel == 5 ? 255 : 0;
            // The start states are a bit mask: bit 0 set and bit 1 clear mean relay 0 on and relay
            // 1 off.
            state.records[kSetStartStates] = sim::Bytes{0x01, 0x00};
            // Numbers and names alternate; the seventh text is the gateway and the eighth the
            // protocol, where "0" is GSM.
            state.records[kSetPhoneTargets] =
                CountedTexts({"+49301234567", "Wartung", "", "", "", "", "+491710000000", "0"});
            // The third address is one the address control cannot show. The tests need it to prove
            // that a value the page cannot display is still sent back unchanged.
            state.records[kSetIpTargets] =
                IpTargetsRecord({{"192.168.1.20", 2084, "Leitstelle"}, {"", 0, ""}, {"300.1", 10000, "Alt"}});
            // An offset of 60 minutes and zone byte 1 agree on "Test Eins", the second zone of the
            // test list.
            state.records[kSetTimeServers] = TimeServerBlock(0x03, 60, 0x01, {"192.0.2.10"});
            // This is the one time server that answers, with 86400 seconds lowest byte first. The
            // test of any other address has to end in an error.
            state.sntpAnswers["192.0.2.10"] = sim::Bytes{0x80, 0x51, 0x01, 0x00};
            state.records[kSetStatusOut] = kStatusOutRecord;
            // The behaviour block opens with its version mark.
            state.records[kSetBehaviour] = sim::Bytes(64, 0);
            state.records[kSetBehaviour][0] = 0xA5;
            state.records[kSetBehaviour][1] = 0x5A;
        });
        AnswerRouterAndModem(device);
    }
    // Starts a workspace and names a project and a building on the way, then walks on until the
    // page of the class `page` is reached. It begins at the assistant's first page, so it is
    // called once for each assistant.
    void WalkDetailed(CVARDOAppAssistantDlg& assistant, const std::string& page) {
        StartNewWorkspace(assistant, "AnlageNord", Folder("detailed").c_str());
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_PROJECT_NAME, "Projekt Nord");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_BUILDING_NAME, "Haus A");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        WalkTo(assistant, page);
    }
    // The cast to a reference throws when another page is active, so a walk that ended too early
    // fails here and does not act on the wrong page.
    template <class Page> static Page& ActiveAs(CVARDOAppAssistantDlg& assistant) {
        return dynamic_cast<Page&>(*assistant.GetSheet().GetActivePage());
    }
    static std::string Caption(CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return std::string(text);
    }
    void Shoot(CVARDOAppAssistantDlg& assistant, const std::string& name) {
        afxwin::testing::SaveScreenshot(assistant.m_hWnd, name);
    }
    // Payloads of the requests with `code`, in the order received. `from` is the log's length
    // noted before an action, which leaves out earlier requests such as the reads made when the
    // page opened; by default the whole log is searched.
    std::vector<sim::Bytes> Sent(std::uint16_t code, std::size_t from = 0) const {
        std::vector<sim::Bytes> payloads;
        const std::vector<sim::SimFrame> requests = device.Requests();
        for (std::size_t index = from; index < requests.size(); ++index)
            if (requests[index].code == code)
                payloads.push_back(requests[index].payload);
        return payloads;
    }
    // From now on the device answers this code with 0 and no data, and the request's payload is
    // not stored. This holds until another handler is set for the code.
    void Refuse(std::uint16_t code) {
        device.SetHandler(code, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            return sim::SimReply{0, {}};
        });
    }
    // Stores the payload under its own code and answers 1, so that a later read finds what was
    // written. It is needed after Refuse, whose handler would otherwise stay in force.
    void Accept(std::uint16_t code) {
        device.SetHandler(code, [](const sim::SimFrame& request, sim::DeviceState& state) {
            state.records[request.code] = request.payload;
            return std::optional<sim::SimReply>(sim::SimReply{1, {}});
        });
    }
    // The entry of a drop-down list of the active page, chosen as the list reports a pick.
    static void Choose(CVARDOAppAssistantDlg& assistant, CPropertyPage& page, int id, const char* entry) {
        auto& list = dynamic_cast<CComboBox&>(*page.GetDlgItem(id));
        // The search starts at the first entry when given -1, and a text that is not in the list
        // gives a negative index. The assertion then leaves only this helper; the calling test
        // goes on.
        const int index = list.FindStringExact(-1, entry);
        ASSERT_GE(index, 0) << entry;
        list.SetCurSel(index);
        // Setting the selection from code sends no selection change, so the page has to be told by
        // hand, or it would not notice the pick.
        SelectionChanged(assistant, id);
    }
    static CVARDORelay& RelayOf(CVARDOAppAssistantDlg& assistant) {
        return *assistant.GetDevice()->GetCalibrationCollection()->GetRelay();
    }
};

// Maximised on a large screen, the lists grow by their weights and every heading of every page of
// the detailed path has its room.
TEST_F(AssistantDetailedPages, EveryPagesHeadingsFitInTheMaximisedAssistant) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        dialog.MoveWindow(0, 0, 1900, 1000);
        WalkDetailed(dialog, "CVARDODeviceFindPropPage");
        const std::vector<std::string> measured = CheckHeadingsToProgramming(dialog, [&] { PassDevicePages(dialog); });
        // The number of measured pages is checked as well, since a run that found no lists would
        // otherwise pass without testing anything.
        EXPECT_GE(measured.size(), 5u) << ::testing::PrintToString(measured);
        // The answer must be queued before the click: cancelling opens the message box, and the
        // click does not return until the box is answered.
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// At the assistant's first size too: a column whose share is too narrow for its heading takes
// the heading's width from the wider ones. The search list's and the programming list's headings
// need more than their lists' width together: each keeps its heading whole and the list scrolls
// sideways.
TEST_F(AssistantDetailedPages, EveryPagesHeadingsFitAtTheAssistantsFirstSize) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDODeviceFindPropPage");
        const std::vector<std::string> measured = CheckHeadingsToProgramming(dialog, [&] { PassDevicePages(dialog); });
        // The pages are named one by one, so a list page that drops out of the measuring is
        // noticed even if the others still fit.
        for (const char* page : {"CVARDODeviceFindPropPage", "CVARDOEditStatusPropPage", "CVARDOEditRelayPropPage",
                                 "CVARDOEditTimePropPage", "CVARDOEditProgrammingPropPage"})
            EXPECT_NE(std::find(measured.begin(), measured.end(), page), measured.end()) << page;
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(AssistantDetailedPages, TheStatusPageShowsTheStatesReadAndReadsOneInputAgain) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditStatusPropPage");
        auto& page = ActiveAs<CVARDOEditStatusPropPage>(dialog);
        EXPECT_NE(Caption(dialog).find("Schritt 12 von 22"), std::string::npos) << Caption(dialog);
        ASSERT_EQ(page.m_listCtrl.GetItemCount(), 8);
        // Opening the page costs one request for each of the eight inputs.
        EXPECT_EQ(Sent(kReadStateCode).size(), 8u);
        for (int row = 0; row < 8; ++row) {
            EXPECT_EQ(std::string(page.m_listCtrl.GetItemText(row, 0)), "Eingang " + std::to_string(row)) << row;
            EXPECT_EQ(page.m_listCtrl.GetItemText(row, 2), "Aktiv") << row;
            EXPECT_EQ(page.m_listCtrl.GetItemText(row, 3), row == 5 ? "255" : "0") << row;
            EXPECT_EQ(page.m_listCtrl.GetItemText(row, 5), "Gut") << row;
        }
        // The rows count from 0 and the record's getters from 1, so row 5 is read with
        // GetInput6State.
        EXPECT_EQ(page.m_pState->GetInput6State(), 255);
        // Reading is not a change: the states just went into the record, yet there is nothing to
        // apply.
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        EXPECT_EQ(dialog.GetChangedStatusAt(kStatusIndex), 0);
        Shoot(dialog, "CVARDOEditStatusPropPage");

        // "Eingang 2" reads channel 2 alone; the record and the row take the new state.
        device.WithState([](sim::DeviceState& state) { state.inputs.states[2] = 1; });
        // Notes the log's length, so that the eight reads of the opening are not counted below.
        const std::size_t before = device.Requests().size();
        PressCell(page, 2, 0);
        const std::vector<sim::Bytes> reads = Sent(kReadStateCode, before);
        ASSERT_EQ(reads.size(), 1u);
        // The payload is the channel's number as text, the character '2' and not the byte 2.
        EXPECT_EQ(std::string(reads[0].begin(), reads[0].end()), "2");
        EXPECT_EQ(page.m_listCtrl.GetItemText(2, 3), "1");
        EXPECT_EQ(page.m_pState->GetInput3State(), 1);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        // A read the device fails leaves the row and the record: no 0 stands in for the state.
        device.WithState([](sim::DeviceState& state) { state.inputs.states.erase(2); });
        PressCell(page, 2, 0);
        // Both reads are counted from the same mark, the successful one and the failed one. The
        // second request did go out, so the row stayed as it was because of the missing answer and
        // not because nothing was asked.
        ASSERT_EQ(Sent(kReadStateCode, before).size(), 2u);
        EXPECT_EQ(page.m_listCtrl.GetItemText(2, 3), "1");
        EXPECT_EQ(page.m_pState->GetInput3State(), 1);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// Input 1 counts a tariff and input 7 is the synchron input while the device keeps Wh and MWh
// for them: the rows show the units the device keeps, as the calibration tab does, and the
// untouched page is no change.
TEST_F(AssistantDetailedPages, TheCounterPageOfTypedInputsIsUnchangedUntilTheInstallerEditsIt) {
    // Set before the assistant opens, since the page shows what it reads on the way in. Bytes 32
    // to 39 hold one unit code for each input, the input's number plus 1: input 1 has code 2,
    // shown as "Wh", and input 7 has code 8, shown as "MWh".
    device.WithState([](sim::DeviceState& state) {
        sim::Bytes block(41, 0);
        for (int input = 0; input < 8; ++input)
            block[32 + input] = static_cast<std::uint8_t>(input + 1);
        block[40] = 0x41; // the tariff of input 1 and the synchron flag of input 7
        state.records[401] = block;
    });
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditCounterPropPage");
        auto& page = ActiveAs<CVARDOEditCounterPropPage>(dialog);
        ASSERT_EQ(page.m_listCtrl.GetItemCount(), 8);
        EXPECT_EQ(page.m_listCtrl.GetItemText(1, 3), "Tarif");
        EXPECT_EQ(page.m_listCtrl.GetItemText(1, 6), "Wh");
        EXPECT_EQ(page.m_listCtrl.GetItemText(7, 3), "Synchron");
        EXPECT_EQ(page.m_listCtrl.GetItemText(7, 6), "MWh");
        // Input 2 has neither flag, so its row must simply agree with the unit in the counter
        // record.
        EXPECT_EQ(page.m_listCtrl.GetItemText(2, 6), CString(page.m_pCounter->GetInputUnit(2)));
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        EXPECT_EQ(dialog.GetChangedStatusAt(dialog.GetSheet().GetActiveIndex()), 0);
        EndEdit(page, 2, 5, "2.5");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "a factor typed is a change";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A ticked password pair left empty would switch the device's log-in off: the page asks first,
// and only "Ja" sends the empty password.
TEST_F(AssistantDetailedPages, AnEmptyNewPasswordIsSentOnlyAfterJa) {
    constexpr std::uint16_t kSetPass = 116;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditPasswordPropPage");
        auto& page = ActiveAs<CVARDOEditPasswordPropPage>(dialog);
        // Ticking the box is enough to make the page changed, although both password fields are
        // still empty.
        Click(page, IDC_VARDO_NEW_PASSWORD_CHECK);
        ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        const std::size_t mark = device.Requests().size();
        // The first answer declines, and nothing may reach the device. The second accepts and
        // gives exactly one request, after which the tick is gone, so the same empty password is
        // not pending any more.
        ExpectMessage("Das neue Kennwort ist leer", IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_TRUE(Sent(kSetPass, mark).empty()) << "Nein keeps the device's log-in";
        ExpectMessage("Das neue Kennwort ist leer", IDOK);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_EQ(Sent(kSetPass, mark).size(), 1u);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_NEW_PASSWORD_CHECK), BST_UNCHECKED) << "the device took it";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(AssistantDetailedPages, TheRelayPageSendsTheChosenStartStatesAndKeepsTheRecordOnARefusal) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditRelayPropPage");
        auto& page = ActiveAs<CVARDOEditRelayPropPage>(dialog);
        EXPECT_NE(Caption(dialog).find("Schritt 13 von 22"), std::string::npos) << Caption(dialog);
        ASSERT_EQ(page.m_listCtrl.GetItemCount(), 2);
        EXPECT_EQ(page.m_listCtrl.GetExtendedStyle() & LVS_EX_FULLROWSELECT, 0u) << "its start states are cells";
        EXPECT_EQ(page.m_listCtrl.GetItemText(0, 0), "Relais 0");
        // The device's mask 0x01 shows relay 0 on and relay 1 off. The record counts from 1, so
        // GetRelay1 belongs to "Relais 0" and GetRelay2 to "Relais 1".
        EXPECT_EQ(page.m_listCtrl.GetItemText(0, 1), "Ein");
        EXPECT_EQ(page.m_listCtrl.GetItemText(1, 1), "Aus");
        EXPECT_TRUE(RelayOf(dialog).GetRelay1());
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        // "Aus" where the relay is off already is no change.
        EndEdit(page, 1, 1, "Aus");
        // The changed status compares the page's values with the record's; it is not a flag that
        // any edit would set.
        EXPECT_EQ(dialog.GetChangedStatusAt(kRelayIndex), 0);
        ChooseInCell(dialog, page, 1, 1, "Ein");
        EXPECT_EQ(page.m_listCtrl.GetItemText(1, 1), "Ein");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditRelayPropPage");

        // A refusal keeps the record as it was, and the choice stays pending.
        Refuse(kSetStartStates);
        std::size_t before = device.Requests().size();
        // Applied by index and not by the button, because the return value is wanted here: 0 for
        // an apply that failed, 1 for one that went through.
        EXPECT_EQ(dialog.ApplyPageAt(kRelayIndex), 0);
        EXPECT_EQ(Sent(kSetStartStates, before).size(), 1u);
        // The record is written only after the device has accepted, so it still says off while the
        // page already shows "Ein".
        EXPECT_FALSE(RelayOf(dialog).GetRelay2());
        EXPECT_EQ(dialog.GetChangedStatusAt(kRelayIndex), 1);

        Accept(kSetStartStates);
        before = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> sent = Sent(kSetStartStates, before);
        ASSERT_EQ(sent.size(), 1u);
        // Bit 0 for the relay that was on already plus bit 1 for the one just chosen. The mask
        // goes out whole, the unchanged relay included.
        EXPECT_EQ(sent[0], (sim::Bytes{0x03, 0x00}));
        EXPECT_TRUE(RelayOf(dialog).GetRelay1());
        EXPECT_TRUE(RelayOf(dialog).GetRelay2());
        EXPECT_EQ(dialog.GetChangedStatusAt(kRelayIndex), 0);

        // "Relais 1" reads the start states again: the device's word replaces the record's.
        device.WithState([](sim::DeviceState& state) { state.records[kSetStartStates] = sim::Bytes{0x00, 0x00}; });
        // One read brings both relays: pressing the second row also turns the first relay's record
        // off.
        PressCell(page, 1, 0);
        EXPECT_EQ(page.m_listCtrl.GetItemText(1, 1), "Aus");
        EXPECT_FALSE(RelayOf(dialog).GetRelay1());
        EXPECT_FALSE(RelayOf(dialog).GetRelay2());
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A change of an address control's field, as the control reports it when a field is left.
void ChangeAddress(CPropertyPage& page, int id, const char* address) {
    // FromHandlePermanent finds the object attached to the window and never makes a temporary
    // wrapper, so the cast can reach the page's own control object.
    auto& control = dynamic_cast<CVARDOIPAddressCtrl&>(*CWnd::FromHandlePermanent(page.GetDlgItem(id)->m_hWnd));
    control.SetAddress(address);
    // The notification is built by hand and sent to the page. A WM_NOTIFY carries the control's id
    // in wParam and the structure in lParam, and the structure's header repeats the id and names
    // the window, so the page can map the message to the right field.
    NMIPADDRESS change{};
    change.hdr.hwndFrom = control.m_hWnd;
    change.hdr.idFrom = static_cast<UINT_PTR>(id);
    change.hdr.code = IPN_FIELDCHANGED;
    page.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
}

TEST_F(AssistantDetailedPages, TheTcpIpTargetsGoBackAsTheDeviceGaveThemUnlessTheInstallerChangedThem) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditTcpIpTargetsPropPage");
        auto& page = ActiveAs<CVARDOEditTcpIpTargetsPropPage>(dialog);
        CVARDOTcpIpTargets& record = *dialog.GetDevice()->GetConfigurationCollection()->GetTcpIpTargets();
        EXPECT_NE(Caption(dialog).find("Schritt 16 von 22"), std::string::npos) << Caption(dialog);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_TCPTARGET_ADDRESS1), "192.168.1.20");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_TCPTARGET_PORT1), "2084");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_TCPTARGET_NAME1), "Leitstelle");
        // A group above 255 is not cut to 44: the control shows no address, the record keeps it.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_TCPTARGET_ADDRESS3), "0.0.0.0");
        EXPECT_EQ(record.GetAddress3(), "300.1");
        EXPECT_EQ(record.GetPort3(), "10000");
        EXPECT_EQ(dialog.GetChangedStatusAt(kTcpIpTargetsIndex), 0);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        ChangeAddress(page, IDC_VARDO_TCPTARGET_ADDRESS2, "10.0.0.7");
        Type(dialog, IDC_VARDO_TCPTARGET_PORT2, "502");
        Type(dialog, IDC_VARDO_TCPTARGET_NAME2, "SCADA");
        EXPECT_EQ(dialog.GetChangedStatusAt(kTcpIpTargetsIndex), 1);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditTcpIpTargetsPropPage");
        std::size_t before = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> sent = Sent(kSetIpTargets, before);
        ASSERT_EQ(sent.size(), 1u);
        const std::vector<IpTarget> expected = {
            {"192.168.1.20", 2084, "Leitstelle"}, {"10.0.0.7", 502, "SCADA"}, {"300.1", 10000, "Alt"}};
        EXPECT_EQ(IpTargetsOf(sent[0]), expected);
        EXPECT_EQ(record.GetAddress2(), "10.0.0.7");
        EXPECT_EQ(record.GetPort2(), "502");
        EXPECT_EQ(record.GetName2(), "SCADA");
        EXPECT_EQ(record.GetAddress3(), "300.1");
        EXPECT_EQ(dialog.GetChangedStatusAt(kTcpIpTargetsIndex), 0);

        // A port beyond 16 bits fails the apply before anything goes out; the record stays.
        Type(dialog, IDC_VARDO_TCPTARGET_PORT1, "70000");
        before = device.Requests().size();
        // 70000 is above 65535 and cannot be put into the port's two bytes, so the apply fails
        // without a request.
        EXPECT_EQ(dialog.ApplyPageAt(kTcpIpTargetsIndex), 0);
        EXPECT_TRUE(Sent(kSetIpTargets, before).empty());
        EXPECT_EQ(record.GetPort1(), "2084");
        // The device refusing the targets also leaves the record.
        Type(dialog, IDC_VARDO_TCPTARGET_PORT1, "2085");
        // This time the port, 2085, is valid, so the request does go out and the failure comes
        // from the device.
        Refuse(kSetIpTargets);
        EXPECT_EQ(dialog.ApplyPageAt(kTcpIpTargetsIndex), 0);
        EXPECT_EQ(record.GetPort1(), "2084");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(AssistantDetailedPages, ThePhoneTargetsSendTheChosenOrTheRecordsProtocol) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditPhoneTargetsPropPage");
        auto& page = ActiveAs<CVARDOEditPhoneTargetsPropPage>(dialog);
        CVARDOTelephoneTargets& record = *dialog.GetDevice()->GetConfigurationCollection()->GetTelephoneTargets();
        EXPECT_NE(Caption(dialog).find("Schritt 17 von 22"), std::string::npos) << Caption(dialog);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_PHONE_NUMBER1), "+49301234567");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_PHONE_NAME1), "Wartung");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_PHONE_GATEWAY), "+491710000000");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_PHONE_PROTOCOL), "GSM");
        EXPECT_EQ(record.GetProtocol(), "GSM");
        EXPECT_EQ(dialog.GetChangedStatusAt(kPhoneTargetsIndex), 0);

        Type(dialog, IDC_VARDO_PHONE_NUMBER2, "+49309876543");
        Type(dialog, IDC_VARDO_PHONE_NAME2, "Bereitschaft");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditPhoneTargetsPropPage");
        std::size_t before = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        std::vector<sim::Bytes> sent = Sent(kSetPhoneTargets, before);
        ASSERT_EQ(sent.size(), 1u);
        // The texts that were not touched go along with the two typed, because the phone targets
        // are written as one record.
        EXPECT_EQ(TextsOf(sent[0], 8), (std::vector<std::string>{"+49301234567", "Wartung", "+49309876543",
                                                                 "Bereitschaft", "", "", "+491710000000", "0"}));
        EXPECT_EQ(record.GetNumber2(), "+49309876543");
        EXPECT_EQ(record.GetName2(), "Bereitschaft");

        // No protocol selected: the record's goes out, not an empty text the device takes as GSM.
        auto& protocol = dynamic_cast<CComboBox&>(*page.GetDlgItem(IDC_VARDO_PHONE_PROTOCOL));
        // Page and record are made to disagree: the record gets UCP and the list loses its
        // selection. Typing a name afterwards gives the apply something to send.
        record.SetProtocol("UCP");
        protocol.SetCurSel(-1);
        Type(dialog, IDC_VARDO_PHONE_NAME1, "Wartung Nord");
        before = device.Requests().size();
        EXPECT_EQ(dialog.ApplyPageAt(kPhoneTargetsIndex), 1);
        sent = Sent(kSetPhoneTargets, before);
        ASSERT_EQ(sent.size(), 1u);
        // "1" is the device's character for UCP, so the protocol came from the record and not from
        // the empty selection.
        EXPECT_EQ(TextsOf(sent[0], 8).back(), "1");
        EXPECT_EQ(record.GetProtocol(), "UCP");

        // A refusal keeps the record.
        protocol.SetCurSel(protocol.FindStringExact(-1, "GSM"));
        SelectionChanged(dialog, IDC_VARDO_PHONE_PROTOCOL);
        EXPECT_EQ(dialog.GetChangedStatusAt(kPhoneTargetsIndex), 1);
        Refuse(kSetPhoneTargets);
        EXPECT_EQ(dialog.ApplyPageAt(kPhoneTargetsIndex), 0);
        EXPECT_EQ(record.GetProtocol(), "UCP");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

TEST(AssistantTcpIpTargetsPage, AddressesTheControlCanShow) {
    // The function trims the text in place and tells whether the control can show it. Fewer than
    // four groups are accepted, as in "10.1", but a group that is empty, holds a letter or is
    // above 255 is not, and neither is an empty text.
    const struct {
        const char* stored;
        bool showable;
        const char* trimmed;
    } cases[] = {{" 10.1.2.3 ", true, "10.1.2.3"}, {"10.1", true, "10.1"},         {"255.255.255.255", true, "255.255.255.255"},
                 {"", false, ""},                {"10.a.1.1", false, "10.a.1.1"}, {"1.2.3.4444", false, "1.2.3.4444"},
                 {"300.1", false, "300.1"},      {"1.2.256.4", false, "1.2.256.4"}, {"1..2", false, "1..2"}};
    for (const auto& c : cases) {
        CString text = c.stored;
        EXPECT_EQ(CVARDOEditTcpIpTargetsPropPage::ShowableAddress(text), c.showable) << c.stored;
        EXPECT_EQ(text, c.trimmed) << c.stored;
    }
}

// For one firmware text, the rows expected in the relay list and the number of start state
// requests the whole walk may cause.
struct RelayGateCase {
    const char* firmware;
    int rows;
    std::size_t reads;
};

TEST_F(AssistantDetailedPages, TheRelayStartStatesBeginAtFirmware2021) {
    // The two versions lie on either side of the gate: 2.0.20 counts as 2020 and 2.0.21 as 2021.
    // Below it the list has its three columns but no rows, and the device is not asked.
    const RelayGateCase cases[] = {{"TB3;V2.0.20;Hersteller;4711;RF;SP", 0, 0},
                                   {"TB3;V2.0.21;Hersteller;4711;RF;SP", 2, 1}};
    for (const RelayGateCase& c : cases) {
        // The firmware must stand in the device before the assistant opens, and the log's length
        // is noted for each case because both cases share one device and one log.
        sim::SetTextRecord(device, sim::kFirmwareRecord, c.firmware);
        const std::size_t start = device.Requests().size();
        CVARDOAppAssistantDlg assistant(nullptr);
        Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
            WalkDetailed(dialog, "CVARDOEditRelayPropPage");
            auto& page = ActiveAs<CVARDOEditRelayPropPage>(dialog);
            EXPECT_EQ(page.m_listCtrl.GetColumns(), 3) << c.firmware;
            EXPECT_EQ(page.m_listCtrl.GetItemCount(), c.rows) << c.firmware;
            EXPECT_EQ(Sent(kGetStartStates, start).size(), c.reads) << c.firmware;
            if (c.rows == 0) {
                // Nothing to compare and nothing to send.
                EXPECT_EQ(dialog.GetChangedStatusAt(kRelayIndex), 0);
                // An apply without rows returns 0, the same value as a failed one, so the request
                // log has to show that nothing was sent.
                EXPECT_EQ(dialog.ApplyPageAt(kRelayIndex), 0);
                EXPECT_TRUE(Sent(kSetStartStates, start).empty());
                Shoot(dialog, "CVARDOEditRelayPropPage-2020");
            }
            ExpectMessage("Anwendungs-Assistent beenden", IDOK);
            Click(dialog, IDCANCEL);
        });
    }
}


// An apply of this page is two requests in a fixed order, first the drift and then the block with
// zone and servers. The test also covers the page's clocks, its layout and the test button of each
// server.
TEST_F(AssistantDetailedPages, TheTimePageSendsTheDriftThenTheServersAndTestsEachServer) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditTimePropPage");
        auto& page = ActiveAs<CVARDOEditTimePropPage>(dialog);
        CVARDOTime& record = *dialog.GetDevice()->GetConfigurationCollection()->GetTime();
        EXPECT_NE(Caption(dialog).find("Schritt 18 von 22"), std::string::npos) << Caption(dialog);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_TIME_ZONE), "Test Eins");
        EXPECT_EQ(record.GetTimeZone(), 60);
        EXPECT_EQ(record.GetSntp1(), "192.0.2.10");
        EXPECT_EQ(page.m_listCtrl.GetCheckbox(0, CVARDOEditTimePropPage::kUse), 1);
        EXPECT_EQ(dialog.GetChangedStatusAt(kTimeIndex), 0);
        // The two lowest style bits give the combo box's type. CBS_DROPDOWN has an edit field,
        // which CBS_DROPDOWNLIST would not have.
        EXPECT_EQ(page.GetDlgItem(IDC_VARDO_TIME_ZONE)->GetStyle() & 0x3u, static_cast<DWORD>(CBS_DROPDOWN));

        // The server table grows with the page's width, not its height.
        CRect table, grown;
        page.m_listCtrl.GetWindowRect(&table);
        CRect place;
        page.GetWindowRect(&place);
        // GetWindowRect gives screen coordinates but MoveWindow takes a child's place in its
        // parent's, so the rectangle is converted first. The same rectangle puts the page back
        // further down.
        page.GetParent()->ScreenToClient(&place);
        page.MoveWindow(place.left, place.top, place.Width() + 40, place.Height() + 60);
        page.m_listCtrl.GetWindowRect(&grown);
        // The page grew by 40 in width and 60 in height; the table must take the 40 and none of
        // the 60.
        EXPECT_EQ(grown.Height(), table.Height());
        EXPECT_EQ(grown.Width(), table.Width() + 40);
        page.MoveWindow(&place);

        // The PC clock follows the wall clock on the page's timer.
        win::WallClock::Pin(kPinnedNoon);
        // The label changes when the page's timer fires, so messages have to be processed until
        // the text appears, for at most five seconds.
        ASSERT_TRUE(afxwin::testing::RunUntil(
            [&] { return TextOf(&page, IDC_VARDO_TIME_PC).find("2026") != std::string::npos; }, 5000))
            << TextOf(&page, IDC_VARDO_TIME_PC);
        const std::string noon = TextOf(&page, IDC_VARDO_TIME_PC);
        // A pinned clock does not move by itself. Setting it a minute later must change the label
        // again, which shows that the timer repeats and did not fire just once.
        win::WallClock::Pin(kPinnedNoon + 60);
        EXPECT_TRUE(afxwin::testing::RunUntil([&] { return TextOf(&page, IDC_VARDO_TIME_PC) != noon; }, 5000));

        // The device clock: read, then set from the PC.
        device.WithState([](sim::DeviceState& state) { state.records[sim::kDeviceClockRecord] = sim::Bytes{0x80, 0x51, 0x01, 0x00}; });
        Click(page, IDC_VARDO_ASSISTANT_TIME_READ);
        // The record's bytes are 0x00015180 lowest byte first, which is 86400 seconds or one day.
        // Counted from 1 January 1980 that is the start of 2 January.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ASSISTANT_TIME_DEVICE), "02.01.1980 00:00:00");
        Click(page, IDC_VARDO_ASSISTANT_TIME_SET_DEVICE);
        // Only the date is compared, because the time of day shown depends on the zone.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ASSISTANT_TIME_DEVICE).substr(0, 10), "19.12.2026");
        // The pin holds for whatever asks the wall clock, so it is taken away as soon as the clock
        // checks are done.
        win::WallClock::Unpin();

        Type(dialog, IDC_VARDO_ASSISTANT_TIME_DRIFT, "1.5");
        auto& zone = dynamic_cast<CComboBox&>(*page.GetDlgItem(IDC_VARDO_TIME_ZONE));
        zone.SetCurSel(zone.FindStringExact(-1, "Test Zwei"));
        SelectionChanged(dialog, IDC_VARDO_TIME_ZONE);
        // Entering an address in an empty row also gives the row a protocol, as the next line
        // checks.
        EndEdit(page, 1, CVARDOEditTimePropPage::kAddress, "192.0.2.20");
        EXPECT_EQ(std::string(page.m_listCtrl.GetItemText(1, CVARDOEditTimePropPage::kProtocol)), "RFC-1305");
        page.m_listCtrl.SetCheckbox(1, CVARDOEditTimePropPage::kUse, 1);
        EXPECT_EQ(dialog.GetChangedStatusAt(kTimeIndex), 1);
        PressCell(page, 0, CVARDOEditTimePropPage::kTest);
        PressCell(page, 1, CVARDOEditTimePropPage::kTest);
        EXPECT_EQ(std::string(page.m_listCtrl.GetItemText(0, CVARDOEditTimePropPage::kStatus)), "OK");
        EXPECT_EQ(std::string(page.m_listCtrl.GetItemText(1, CVARDOEditTimePropPage::kStatus)), "Fehler");
        Shoot(dialog, "CVARDOEditTimePropPage");

        std::size_t before = device.Requests().size();
        EXPECT_EQ(dialog.ApplyPageAt(kTimeIndex), 1);
        sim::Bytes drift;
        // The drift travels as a four-byte float, lowest byte first: 1.5 is 00 00 C0 3F.
        sim::PutLe<float>(drift, 1.5f);
        EXPECT_EQ(Sent(kSetTimeDrift, before), (std::vector<sim::Bytes>{drift}));
        EXPECT_EQ(Sent(kSetTimeServers, before),
                  (std::vector<sim::Bytes>{TimeServerBlock(0x03, 120, 0x02, {"192.0.2.10", "192.0.2.20"})}));
        // The order is taken from the whole log and not from the mark, so it also shows that
        // neither request went out before the apply, although the page had already tested servers
        // and set the device's clock.
        std::vector<std::uint16_t> order;
        for (const sim::SimFrame& request : device.Requests())
            if (request.code == kSetTimeDrift || request.code == kSetTimeServers)
                order.push_back(request.code);
        EXPECT_EQ(order, (std::vector<std::uint16_t>{kSetTimeDrift, kSetTimeServers}));
        EXPECT_EQ(record.GetTimeZone(), 120);
        // The record keeps the offset and the position in the zone list as separate fields; 120
        // minutes and position 2 both mean "Test Zwei".
        EXPECT_EQ(record.GetDisplayTimeZone(), 2);
        EXPECT_DOUBLE_EQ(record.GetSecondsPerDay(), 1.5);
        EXPECT_EQ(record.GetSntp2(), "192.0.2.20");
        EXPECT_EQ(record.GetSntp2Protocol(), "3");
        EXPECT_TRUE(record.IsUseSntp());
        EXPECT_EQ(dialog.GetChangedStatusAt(kTimeIndex), 0);

        // A drift the device refuses is not recorded, and nothing else goes out.
        Refuse(kSetTimeDrift);
        Type(dialog, IDC_VARDO_ASSISTANT_TIME_DRIFT, "-2.5");
        before = device.Requests().size();
        // The drift goes first, so its refusal ends the apply before the server block is sent.
        EXPECT_EQ(dialog.ApplyPageAt(kTimeIndex), 0);
        EXPECT_TRUE(Sent(kSetTimeServers, before).empty());
        EXPECT_DOUBLE_EQ(record.GetSecondsPerDay(), 1.5);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A device that does not answer the time server read fails the page's start and leaves the
// record, where zone 0 and no servers used to be written and later sent.
TEST_F(AssistantDetailedPages, AnUnansweredTimeServerReadLeavesTheTimeRecord) {
    Refuse(kGetTimeServers);
    testsupport::LogCapture log;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        // The walk stops one page short of the time page, so that values can be put into the
        // record which a failed read must not overwrite.
        WalkDetailed(dialog, "CVARDOEditPhoneTargetsPropPage");
        CVARDOTime& record = *dialog.GetDevice()->GetConfigurationCollection()->GetTime();
        record.SetTimeZone(60);
        record.SetSntp1("192.0.2.99");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // The page still becomes active after its failed read. The failure shows in the log, and
        // the record keeps the two values set above.
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOEditTimePropPage");
        EXPECT_TRUE(log.Logged("CVARDOEditTimePropPage::Initialize - Failed to get time servers"));
        EXPECT_EQ(record.GetTimeZone(), 60);
        EXPECT_EQ(record.GetSntp1(), "192.0.2.99");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(AssistantDetailedPages, TheFaultOutputsAreReadWithTheBehaviourAndTheRecordTakesTheAcceptedCopy) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditErrorStatePropPage");
        auto& page = ActiveAs<CVARDOEditErrorStatePropPage>(dialog);
        CVARDOErrorState& record = *dialog.GetDevice()->GetConfigurationCollection()->GetErrorState();
        EXPECT_NE(Caption(dialog).find("Schritt 19 von 22"), std::string::npos) << Caption(dialog);
        EXPECT_FALSE(Sent(kGetBehaviour).empty()) << "the behaviour is read when the page opens";
        // The record's 30 and 0 in units of two seconds.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ERR_DURATION1), "60");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ERR_DURATION2), "0");
        // The masks show as ticks: 0x8001 gives signal and hardware for the first relay, and
        // 0x000C gives device and warnings for the second. The boxes without a tick are listed
        // too, so a bit shown in the wrong place is caught.
        const struct {
            int id;
            bool checked;
        } boxes[] = {{IDC_VARDO_ERR_SIGNAL1, true},    {IDC_VARDO_ERR_SIGNAL2, false},   {IDC_VARDO_ERR_HARDWARE1, true},
                     {IDC_VARDO_ERR_HARDWARE2, false}, {IDC_VARDO_ERR_COMMON1, false},   {IDC_VARDO_ERR_COMMON2, false},
                     {IDC_VARDO_ERR_DEVICE1, false},   {IDC_VARDO_ERR_DEVICE2, true},    {IDC_VARDO_ERR_WARNING1, false},
                     {IDC_VARDO_ERR_WARNING2, true}};
        for (const auto& box : boxes)
            EXPECT_EQ(page.IsDlgButtonChecked(box.id) == BST_CHECKED, box.checked) << box.id;
        EXPECT_TRUE(Enabled(page, IDC_VARDO_ERR_SIGNAL1));
        EXPECT_EQ(dialog.GetChangedStatusAt(kErrorStateIndex), 0);

        Click(page, IDC_VARDO_ERR_WARNING1);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditErrorStatePropPage");

        // A refusal leaves the record, and the page still reports its values.
        Refuse(kSetBehaviour);
        EXPECT_EQ(dialog.ApplyPageAt(kErrorStateIndex), 0);
        // The page's values go into a copy that becomes the record only once the device accepts
        // it, so the new tick is not in the record yet.
        EXPECT_FALSE(record.IsWarningsRelay1());
        EXPECT_EQ(dialog.GetChangedStatusAt(kErrorStateIndex), 1);

        Accept(kSetBehaviour);
        const std::size_t before = device.Requests().size();
        EXPECT_EQ(dialog.ApplyPageAt(kErrorStateIndex), 1);
        EXPECT_EQ(Sent(kSetBehaviour, before).size(), 1u);
        // With this firmware the outputs travel in the behaviour block, and the request that older
        // firmware uses must stay silent.
        EXPECT_TRUE(Sent(kSetStatusOut, before).empty());
        EXPECT_TRUE(record.IsWarningsRelay1());
        // The values nobody touched must be in the accepted copy as well, not just the new tick.
        EXPECT_TRUE(record.IsSignalAtRelay1());
        EXPECT_EQ(record.GetDurationRelay1(), "60");
        EXPECT_EQ(dialog.GetChangedStatusAt(kErrorStateIndex), 0);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// What one firmware must do: `readsBehaviour` for the behaviour request when the page opens,
// `relaysEnabled` for the first signal box being both enabled and ticked, and `written` for the
// request that carries the outputs.
struct FaultGateCase {
    const char* firmware;
    bool readsBehaviour;
    bool relaysEnabled;
    std::uint16_t written;
};

// Below 2407 the masks travel as status outputs and no behaviour is read; below 2203 R1 and R2
// cannot be changed and their bits go back as read.
TEST_F(AssistantDetailedPages, TheFaultOutputGatesFollowTheFirmware) {
    // Each version lies one step below a gate: 2406 below 2407 and 2202 below 2203.
    const FaultGateCase cases[] = {{"TB3;V2.4.06;Hersteller;4711;RF;SP", false, true, kSetStatusOut},
                                   {"TB3;V2.2.02;Hersteller;4711;RF;SP", false, false, kSetStatusOut}};
    for (const FaultGateCase& c : cases) {
        SCOPED_TRACE(c.firmware);
        sim::SetTextRecord(device, sim::kFirmwareRecord, c.firmware);
        const std::size_t start = device.Requests().size();
        CVARDOAppAssistantDlg assistant(nullptr);
        Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
            WalkDetailed(dialog, "CVARDOEditErrorStatePropPage");
            auto& page = ActiveAs<CVARDOEditErrorStatePropPage>(dialog);
            EXPECT_EQ(Sent(kGetBehaviour, start).empty(), !c.readsBehaviour);
            EXPECT_EQ(Enabled(page, IDC_VARDO_ERR_SIGNAL1), c.relaysEnabled);
            // The mask read has the same bits in both cases. Below 2203 the box shows no tick
            // although the bit is set, so what is sent must not be taken from the box.
            EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ERR_SIGNAL1) == BST_CHECKED, c.relaysEnabled);
            Type(dialog, IDC_VARDO_ERR_DURATION2, "10");
            const std::size_t before = device.Requests().size();
            EXPECT_EQ(dialog.ApplyPageAt(kErrorStateIndex), 1);
            EXPECT_TRUE(Sent(kSetBehaviour, before).empty());
            const std::vector<sim::Bytes> sent = Sent(c.written, before);
            ASSERT_EQ(sent.size(), 1u);
            // Ten seconds go out as 5 units of two seconds. That byte is the only one that differs
            // from the record read.
            EXPECT_EQ(sent[0], (sim::Bytes{0x01, 0x80, 30, 0, 0x0C, 0x00, 5, 0})) << "the R1 bit goes back as read";
            ExpectMessage("Anwendungs-Assistent beenden", IDOK);
            Click(dialog, IDCANCEL);
        });
    }
}

TEST_F(AssistantDetailedPages, TheRouterPageSendsTheChangedPortAndWhatItsUntickedBoxesKeep) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditRouterPropPage");
        auto& page = ActiveAs<CVARDOEditRouterPropPage>(dialog);
        CVARDORouter& record = *dialog.GetDevice()->GetConfigurationCollection()->GetRouter();
        EXPECT_NE(Caption(dialog).find("Schritt 20 von 22"), std::string::npos) << Caption(dialog);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ROUTER_UDP_SLAVE), BST_CHECKED);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_PORT), "502");
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ROUTER_RS485_SLAVE), BST_UNCHECKED);
        EXPECT_FALSE(Enabled(page, IDC_VARDO_ROUTER_BAUD));
        // The disabled list shows 19200 while the record holds 9600, so what the page displays and
        // what it would send are two different things here.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_BAUD), "19200");
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_PARITY), "Even[E]");
        EXPECT_EQ(record.GetPort(), "502");
        EXPECT_EQ(record.GetSpeed(), "9600");
        EXPECT_EQ(record.GetParity(), "Even[E]");
        EXPECT_TRUE(record.IsUdpSlave());
        EXPECT_FALSE(record.IsRS485Slave());
        // The placeholder the unticked speed list shows is no change.
        EXPECT_EQ(dialog.GetChangedStatusAt(kRouterIndex), 0);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        Type(dialog, IDC_VARDO_ROUTER_PORT, "1502");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditRouterPropPage");
        std::size_t before = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        // One request with the port 1502 as 0xDE, 0x05, lowest byte first. The fifth byte stays at
        // 0x04 for the 9600 baud of the record, although the list shows 19200.
        EXPECT_EQ(Sent(kSetRouter, before),
                  (std::vector<sim::Bytes>{{0x01, 0xDE, 0x05, 0x00, 0x04, 0x01, 0x07, 0x09}}));
        EXPECT_EQ(record.GetPort(), "1502");
        EXPECT_EQ(record.GetSpeed(), "9600");
        EXPECT_EQ(dialog.GetChangedStatusAt(kRouterIndex), 0);

        // Ticking "RS485 Slave:" shows the device's speed; unticking it again is no change.
        Click(page, IDC_VARDO_ROUTER_RS485_SLAVE);
        EXPECT_TRUE(Enabled(page, IDC_VARDO_ROUTER_BAUD));
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_BAUD), "9600");
        EXPECT_EQ(dialog.GetChangedStatusAt(kRouterIndex), 1);
        Click(page, IDC_VARDO_ROUTER_RS485_SLAVE);
        EXPECT_EQ(dialog.GetChangedStatusAt(kRouterIndex), 0);

        // Unticked "TCP Slave:" shows "502" but sends the port kept; a refusal keeps the record.
        Click(page, IDC_VARDO_ROUTER_UDP_SLAVE);
        // The device's port is 1502 by now, so this text is not what an apply may send.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_PORT), "502");
        EXPECT_FALSE(Enabled(page, IDC_VARDO_ROUTER_PORT));
        EXPECT_EQ(dialog.GetChangedStatusAt(kRouterIndex), 1);
        Choose(dialog, page, IDC_VARDO_ROUTER_PARITY, "Stop[2]");
        Refuse(kSetRouter);
        EXPECT_EQ(dialog.ApplyPageAt(kRouterIndex), 0);
        EXPECT_TRUE(record.IsUdpSlave());
        EXPECT_EQ(record.GetParity(), "Even[E]");
        Accept(kSetRouter);
        before = device.Requests().size();
        EXPECT_EQ(dialog.ApplyPageAt(kRouterIndex), 1);
        // Against the block sent before, the first byte has lost its flag and the sixth goes from
        // 0x01 to 0x03 for "Stop[2]". The port is still 0xDE, 0x05, the 1502 that the page no
        // longer shows.
        EXPECT_EQ(Sent(kSetRouter, before),
                  (std::vector<sim::Bytes>{{0x00, 0xDE, 0x05, 0x00, 0x04, 0x03, 0x07, 0x09}}));
        EXPECT_FALSE(record.IsUdpSlave());
        EXPECT_EQ(record.GetPort(), "1502");
        EXPECT_EQ(record.GetParity(), "Stop[2]");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The high nibble of the network and bus bytes is their byte order: bit 0 alone is the slave
// flag, and the nibble goes back with it. What the unticked port edit shows ("2085") is no
// value: the page opens unchanged and the device's port goes back.
TEST_F(AssistantDetailedPages, TheRouterFlagsAreBitZeroAndAnUntickedPortGoesBackAsTheDeviceGaveIt) {
    device.WithState([](sim::DeviceState& state) {
        // 0x20 has bit 0 clear and 0x31 has it set, so the network slave is off and the bus slave
        // on, with 2 and 3 in the high nibbles. The port 0xF6, 0x01 is 502; the fifth byte, 0x10,
        // is read as 38400 baud and the sixth, 0x00, as no parity.
        state.records[kSetRouter] = sim::Bytes{0x20, 0xF6, 0x01, 0x31, 0x10, 0x00, 0x07, 0x09};
    });
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditRouterPropPage");
        auto& page = ActiveAs<CVARDOEditRouterPropPage>(dialog);
        CVARDORouter& record = *dialog.GetDevice()->GetConfigurationCollection()->GetRouter();
        EXPECT_FALSE(record.IsUdpSlave());
        EXPECT_TRUE(record.IsRS485Slave());
        EXPECT_EQ(record.GetPort(), "502");
        EXPECT_EQ(record.GetSpeed(), "38400");
        EXPECT_EQ(record.GetParity(), "None[N]");
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ROUTER_UDP_SLAVE), BST_UNCHECKED);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_PORT), "2085");
        EXPECT_FALSE(Enabled(page, IDC_VARDO_ROUTER_PORT));
        EXPECT_EQ(TextOf(&page, IDC_VARDO_ROUTER_BAUD), "38400");
        EXPECT_EQ(dialog.GetChangedStatusAt(kRouterIndex), 0);
        Choose(dialog, page, IDC_VARDO_ROUTER_PARITY, "Odd[O]");
        const std::size_t before = device.Requests().size();
        EXPECT_EQ(dialog.ApplyPageAt(kRouterIndex), 1);
        // Only the sixth byte differs from the block read, 0x02 for "Odd[O]". Both flag bytes keep
        // their high nibbles, the port stays 502 and not the 2085 shown, and the last two bytes go
        // back as they came.
        EXPECT_EQ(Sent(kSetRouter, before),
                  (std::vector<sim::Bytes>{{0x20, 0xF6, 0x01, 0x31, 0x10, 0x02, 0x07, 0x09}}));
        EXPECT_EQ(record.GetPort(), "502");
        EXPECT_EQ(record.GetParity(), "Odd[O]");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A page class, the request whose refusal makes the page's start fail, the request an apply must
// then not send, and the log entry expected.
struct FailedReadCase {
    const char* page;
    std::uint16_t read;
    std::uint16_t write;
    const char* logged;
};

// A device that does not give its settings leaves an empty page: no change, and no apply sends
// that page's empty values (port 0, baud 0, no PIN) to the device.
TEST_F(AssistantDetailedPages, AFailedReadOfTheRouterOrModemIsNoChangeAndSendsNothing) {
    const FailedReadCase cases[] = {
        {"CVARDOEditRouterPropPage", 130, kSetRouter, "CVARDOEditRouterPropPage::Initialize - Failed to get router settings"},
        {"CVARDOEditModemPropPage", sim::kModemIdentityAnswer, kSetModem,
         "CVARDOEditModemPropPage::Initialize - Failed to get modem settings"}};
    for (const FailedReadCase& c : cases) {
        SCOPED_TRACE(c.page);
        // Set before the walk, because the page reads its settings as it opens. The router's
        // refusal is still in force in the second case, so the walk to the modem page also shows
        // that a page with a failed read can be passed.
        Refuse(c.read);
        testsupport::LogCapture log;
        CVARDOAppAssistantDlg assistant(nullptr);
        Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
            WalkDetailed(dialog, c.page);
            const int index = dialog.GetSheet().GetActiveIndex();
            EXPECT_TRUE(log.Logged(c.logged));
            EXPECT_EQ(dialog.GetChangedStatusAt(index), 0);
            const std::size_t before = device.Requests().size();
            EXPECT_EQ(dialog.ApplyPageAt(index), 0);
            EXPECT_TRUE(Sent(c.write, before).empty());
            ExpectMessage("Anwendungs-Assistent beenden", IDOK);
            Click(dialog, IDCANCEL);
        });
    }
}

TEST(AssistantRouterPage, ParityTextsAndCodesGoBothWays) {
    // These codes are characters. The router block of the tests above uses the numbers 0x00 to
    // 0x03 for the same four texts, so the two kinds of code must not be mixed.
    const struct {
        char code;
        const char* text;
    } table[] = {{'N', "None[N]"}, {'E', "Even[E]"}, {'O', "Odd[O]"}, {'2', "Stop[2]"}};
    for (const auto& row : table) {
        EXPECT_EQ(CVARDOManagerView::GetParityText(static_cast<BYTE>(row.code)), row.text) << row.code;
        EXPECT_EQ(CVARDOModBusInstruction::GetParityFromText(row.text), row.code) << row.text;
    }
    // Any other code reads as no parity; the texts are compared without regard to case, and any
    // other text sends 'N'.
    for (BYTE code : {BYTE{0}, BYTE{1}, BYTE{'e'}, BYTE{'X'}, BYTE{255}})
        EXPECT_EQ(CVARDOManagerView::GetParityText(code), "None[N]") << int(code);
    EXPECT_EQ(CVARDOModBusInstruction::GetParityFromText("odd[o]"), 'O');
    EXPECT_EQ(CVARDOModBusInstruction::GetParityFromText("STOP[2]"), '2');
    for (const char* other : {"", "Even", "Mark[M]", "E"})
        EXPECT_EQ(CVARDOModBusInstruction::GetParityFromText(other), 'N') << other;
}

TEST_F(AssistantDetailedPages, TheModemPageSendsThePinWithTheRecordsBaudWhenNoneIsChosen) {
    // Captured over the whole run, because the checks at the end search it for each PIN that was
    // used.
    testsupport::LogCapture log;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditModemPropPage");
        auto& page = ActiveAs<CVARDOEditModemPropPage>(dialog);
        CVARDOModem& record = *dialog.GetDevice()->GetConfigurationCollection()->GetModem();
        EXPECT_NE(Caption(dialog).find("Schritt 21 von 22"), std::string::npos) << Caption(dialog);
        EXPECT_EQ(page.m_comboBaud.GetCurSel(), -1) << "38400 is no entry";
        BYTE type = kModemType;
        const CString typeText = CVARDOManagerApp::Running()->GetModemTypeString(type);
        EXPECT_FALSE(typeText.IsEmpty());
        EXPECT_EQ(TextOf(&page, IDC_VARDO_MODEM_TYPE), std::string(typeText));
        EXPECT_EQ(record.GetBaud(), "38400");
        EXPECT_EQ(record.GetPinMsn(), kDevicePin);
        // The record has the PIN, but the plain-text field stays empty until the box is ticked.
        EXPECT_EQ(TextOf(&page, IDC_VARDO_MODEM_PIN_CLEAR), "");
        EXPECT_EQ(page.m_editPinMsn.GetLimitText(), 32u);
        EXPECT_EQ(dialog.GetChangedStatusAt(kModemIndex), 0);
        Shoot(dialog, "CVARDOEditModemPropPage");

        // The plain-text field mirrors the PIN while the box is ticked.
        Click(page, IDC_VARDO_MODEM_SHOW_PIN);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_MODEM_PIN_CLEAR), kDevicePin);
        Type(dialog, IDC_VARDO_MODEM_PIN, kNewPin);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_MODEM_PIN_CLEAR), kNewPin);
        Click(page, IDC_VARDO_MODEM_SHOW_PIN);
        EXPECT_EQ(TextOf(&page, IDC_VARDO_MODEM_PIN_CLEAR), "");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        // No baud entry chosen: the record's rate goes out and stays, not 0 and an empty text.
        std::size_t before = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_EQ(Sent(kSetModem, before), (std::vector<sim::Bytes>{ModemRecord(38400, kNewPin)}));
        EXPECT_EQ(record.GetBaud(), "38400");
        EXPECT_EQ(record.GetPinMsn(), kNewPin);
        EXPECT_EQ(dialog.GetChangedStatusAt(kModemIndex), 0);

        // A change of letter case is a change; a refusal keeps the record and the page's values.
        Type(dialog, IDC_VARDO_MODEM_PIN, "msn-a");
        // The lower-case PIN is accepted first, so that the next text differs from the record in
        // nothing but case. A comparison without regard to case would take it for no change.
        EXPECT_EQ(dialog.ApplyPageAt(kModemIndex), 1);
        Type(dialog, IDC_VARDO_MODEM_PIN, "MSN-A");
        EXPECT_EQ(dialog.GetChangedStatusAt(kModemIndex), 1);
        // Baud and PIN are both pending when the device refuses, so the record has to keep both
        // old values, 38400 and "msn-a".
        Choose(dialog, page, IDC_VARDO_MODEM_BAUD, "19200");
        Refuse(kSetModem);
        EXPECT_EQ(dialog.ApplyPageAt(kModemIndex), 0);
        EXPECT_EQ(record.GetPinMsn(), "msn-a");
        EXPECT_EQ(record.GetBaud(), "38400");
        EXPECT_EQ(dialog.GetChangedStatusAt(kModemIndex), 1);
        Accept(kSetModem);
        before = device.Requests().size();
        EXPECT_EQ(dialog.ApplyPageAt(kModemIndex), 1);
        EXPECT_EQ(Sent(kSetModem, before), (std::vector<sim::Bytes>{ModemRecord(19200, "MSN-A")}));
        EXPECT_EQ(record.GetBaud(), "19200");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    // The failed apply must leave an entry, but none may hold a PIN: not the device's own, not an
    // accepted one and not the refused one.
    EXPECT_TRUE(log.Logged("CVARDOEditModemPropPage::ApplyPageProperty - Failed to set modem settings"));
    for (const char* secret : {kDevicePin, kNewPin, "msn-a", "MSN-A"})
        EXPECT_FALSE(log.Logged(secret)) << secret;
}

// The device's records of a workspace file as an XML parser of its own reads them:
// "<record>/<field>" to the field's text, for the first device.
std::map<std::string, std::string> DeviceFields(const std::string& path) {
    // Python's own parser reads the file, so a mistake the program makes both in writing and in
    // reading cannot hide. The script prints one line for each child of the six records of the
    // first device. It uses double quotes inside because the shell gets it in single quotes.
    const std::string command =
        "python3 -c 'import sys, xml.etree.ElementTree as t\n"
        "d = next(t.parse(sys.argv[1]).getroot().iter(\"DEVICE_ROUTER\"))\n"
        "for s in (\"ROUTER\", \"MODEM\", \"TIME\", \"ERROR_STATES\", \"TCP_IP_TARGETS\", \"TELEPHONE_TARGETS\"):\n"
        "    for c in d.find(s): print(s + \"/\" + c.tag + \"=\" + (c.text or \"\").strip())' '" +
        path + "'";
    std::map<std::string, std::string> fields;
    // When the command cannot be started or prints nothing, the map stays empty, and the caller
    // sees each expected field as different.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            // Split at the first equals sign, so a value may contain another one. Lines without
            // any are skipped.
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos)
                fields[line.substr(0, equals)] = line.substr(equals + 1);
        }
        pclose(pipe);
    }
    return fields;
}

// "Ausführlich" from the status page to "Fertigstellen": each page applies the installer's
// values, the device receives them in the simulator's request log and the workspace file holds
// them. The pages' own tests cover their other paths.
TEST_F(AssistantDetailedPages, TheDetailedPathAppliesEveryDevicePageAndWritesTheWorkspace) {
    // The folder lies in the artefact directory, so the request log and the workspace can be
    // looked at after the run. It is emptied first, so files of an earlier run cannot be taken for
    // this one's.
    const std::string folder = (std::filesystem::path(ZUK_ARTEFACT_DIR) / "assistant-detailed-path").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CVARDOAppAssistantDlg assistant(nullptr);
    // Moves on only when the page is not active yet, so the first call, for the page the walk
    // ended on, does not click past it. The assertion leaves this lambda and not the test.
    const auto step = [&](CVARDOAppAssistantDlg& dialog, const char* page, int number) {
        if (ClassOf(dialog.GetSheet().GetActivePage()) != page)
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), page);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt " + std::to_string(number) + " von 22");
    };
    // "Übernehmen" of the active page: what the device received of `code` since.
    const auto apply = [&](CVARDOAppAssistantDlg& dialog, std::uint16_t code) {
        // The button must be enabled before the click and disabled after it, which means the page
        // sees no difference to its record any more.
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        const std::size_t before = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        return Sent(code, before);
    };
    CString written;
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailed(dialog, "CVARDOEditStatusPropPage");
        // A fatal assertion ends only the function it stands in, so a failed walk has to be asked
        // for here; the steps below would otherwise act on the wrong page.
        if (::testing::Test::HasFatalFailure())
            return;
        step(dialog, "CVARDOEditStatusPropPage", 12);
        EXPECT_EQ(ActiveAs<CVARDOEditStatusPropPage>(dialog).m_listCtrl.GetItemText(5, 3), "255");
        EXPECT_NE(ActiveAs<CVARDOEditStatusPropPage>(dialog).m_listCtrl.GetExtendedStyle() & LVS_EX_FULLROWSELECT, 0u);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        step(dialog, "CVARDOEditRelayPropPage", 13);
        ChooseInCell(dialog, ActiveAs<CVARDOEditRelayPropPage>(dialog), 1, 1, "Ein");
        EXPECT_EQ(apply(dialog, kSetStartStates), (std::vector<sim::Bytes>{{0x03, 0x00}}));

        // These two pages are passed without an edit and so without an apply.
        step(dialog, "CVARDOEditPasswordPropPage", 14);
        step(dialog, "CVARDOEditEmailTargetsPropPage", 15);

        step(dialog, "CVARDOEditTcpIpTargetsPropPage", 16);
        auto& targets = ActiveAs<CVARDOEditTcpIpTargetsPropPage>(dialog);
        EXPECT_EQ(TextOf(&targets, IDC_VARDO_TCPTARGET_ADDRESS3), "0.0.0.0");
        ChangeAddress(targets, IDC_VARDO_TCPTARGET_ADDRESS2, "10.0.0.7");
        Type(dialog, IDC_VARDO_TCPTARGET_PORT2, "502");
        Type(dialog, IDC_VARDO_TCPTARGET_NAME2, "SCADA");
        const std::vector<sim::Bytes> sentTargets = apply(dialog, kSetIpTargets);
        ASSERT_EQ(sentTargets.size(), 1u);
        EXPECT_EQ(IpTargetsOf(sentTargets[0]),
                  (std::vector<IpTarget>{
                      {"192.168.1.20", 2084, "Leitstelle"}, {"10.0.0.7", 502, "SCADA"}, {"300.1", 10000, "Alt"}}));

        step(dialog, "CVARDOEditPhoneTargetsPropPage", 17);
        EXPECT_EQ(TextOf(dialog.GetSheet().GetActivePage(), IDC_VARDO_PHONE_PROTOCOL), "GSM");
        Type(dialog, IDC_VARDO_PHONE_NUMBER2, "+49309876543");
        Type(dialog, IDC_VARDO_PHONE_NAME2, "Bereitschaft");
        const std::vector<sim::Bytes> sentNumbers = apply(dialog, kSetPhoneTargets);
        ASSERT_EQ(sentNumbers.size(), 1u);
        EXPECT_EQ(TextsOf(sentNumbers[0], 8).back(), "0");

        step(dialog, "CVARDOEditTimePropPage", 18);
        auto& time = ActiveAs<CVARDOEditTimePropPage>(dialog);
        EXPECT_EQ(TextOf(&time, IDC_VARDO_TIME_ZONE), "Test Eins");
        Type(dialog, IDC_VARDO_ASSISTANT_TIME_DRIFT, "1.5");
        Choose(dialog, time, IDC_VARDO_TIME_ZONE, "Test Zwei");
        EndEdit(time, 1, CVARDOEditTimePropPage::kAddress, "192.0.2.20");
        time.m_listCtrl.SetCheckbox(1, CVARDOEditTimePropPage::kUse, 1);
        // The same click also sends the drift, which apply() leaves out because it returns the
        // payloads of one code. This mark, taken before the click, finds it afterwards.
        const std::size_t beforeTime = device.Requests().size();
        EXPECT_EQ(apply(dialog, kSetTimeServers),
                  (std::vector<sim::Bytes>{TimeServerBlock(0x03, 120, 0x02, {"192.0.2.10", "192.0.2.20"})}));
        sim::Bytes drift;
        sim::PutLe<float>(drift, 1.5f);
        EXPECT_EQ(Sent(kSetTimeDrift, beforeTime), (std::vector<sim::Bytes>{drift}));

        step(dialog, "CVARDOEditErrorStatePropPage", 19);
        Click(*dialog.GetSheet().GetActivePage(), IDC_VARDO_ERR_WARNING1);
        EXPECT_EQ(apply(dialog, kSetBehaviour).size(), 1u);

        step(dialog, "CVARDOEditRouterPropPage", 20);
        Type(dialog, IDC_VARDO_ROUTER_PORT, "1502");
        EXPECT_EQ(apply(dialog, kSetRouter),
                  (std::vector<sim::Bytes>{{0x01, 0xDE, 0x05, 0x00, 0x04, 0x01, 0x07, 0x09}}));

        step(dialog, "CVARDOEditModemPropPage", 21);
        auto& modem = ActiveAs<CVARDOEditModemPropPage>(dialog);
        EXPECT_EQ(modem.m_comboBaud.GetCurSel(), -1);
        Type(dialog, IDC_VARDO_MODEM_PIN, kNewPin);
        EXPECT_EQ(apply(dialog, kSetModem), (std::vector<sim::Bytes>{ModemRecord(38400, kNewPin)}));
        // The list has no entry selected, yet the record keeps the rate it read from the device.
        EXPECT_EQ(modem.m_pModem->GetBaud(), "38400");

        step(dialog, "CVARDOEditProgrammingPropPage", 22);
        auto& programs = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        EXPECT_EQ(programs.m_listCtrl.GetExtendedStyle() & LVS_EX_FULLROWSELECT, 0u);
        // The headings need more than the table's width together: each keeps its whole width and
        // the table scrolls sideways.
        CRect table;
        programs.m_listCtrl.GetWindowRect(&table);
        // The column widths are added up and compared with the table's own width, since a sum that
        // fits would mean there is nothing to scroll.
        int together = 0;
        for (int column = 0; column < programs.m_listCtrl.GetColumns(); ++column)
            together += programs.m_listCtrl.GetColumnWidth(column);
        EXPECT_GT(together, table.Width());
        EXPECT_GT(programs.m_listCtrl.GetColumnWidth(2), 0);
        // The summary opens from the click on IDOK below and blocks it, so its driver must be
        // queued first. It has to close the summary itself, or the click would not return.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND shown) {
            auto* summary = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(shown));
            ASSERT_NE(summary, nullptr);
            // One row for each of the assistant's 22 steps.
            EXPECT_EQ(summary->m_listCtrl.GetItemCount(), 22);
            summary->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(dialog, IDOK);
    });
    // Read after the dialog has closed; the assistant object still lives in this function, so its
    // path is available.
    written = assistant.m_strWorkSpacePath;
    // Dropped before the log is saved, so that the file holds the connection's requests to the
    // end.
    assistant.DropConnection();
    sim::WriteRequestLog(folder + "/requests.tsv", device.Requests());
    // An empty path would mean that finishing wrote no workspace, and the copy and the checks
    // below need the file.
    ASSERT_FALSE(written.IsEmpty());
    std::filesystem::copy_file(std::string(written), folder + "/workspace.tbq",
                               std::filesystem::copy_options::overwrite_existing);

    std::map<std::string, std::string> fields = DeviceFields(folder + "/workspace.tbq");
    // Holds typed values and ones that were only read, such as "300.1", the gateway and the
    // router's speed, so values the installer never touched must reach the file too. The PIN is
    // not in this list; the search below covers it.
    const std::map<std::string, std::string> expected = {
        {"TCP_IP_TARGETS/ADDRESS1", "192.168.1.20"}, {"TCP_IP_TARGETS/PORT1", "2084"},
        {"TCP_IP_TARGETS/NAME1", "Leitstelle"},      {"TCP_IP_TARGETS/ADDRESS2", "10.0.0.7"},
        {"TCP_IP_TARGETS/PORT2", "502"},             {"TCP_IP_TARGETS/NAME2", "SCADA"},
        {"TCP_IP_TARGETS/ADDRESS3", "300.1"},        {"TCP_IP_TARGETS/PORT3", "10000"},
        {"TELEPHONE_TARGETS/NUMBER1", "+49301234567"}, {"TELEPHONE_TARGETS/NAME1", "Wartung"},
        {"TELEPHONE_TARGETS/NUMBER2", "+49309876543"}, {"TELEPHONE_TARGETS/NAME2", "Bereitschaft"},
        {"TELEPHONE_TARGETS/SMS_GATEWAY", "+491710000000"}, {"TELEPHONE_TARGETS/PROTOCOL", "GSM"},
        {"TIME/TIME_ZONE", "120"},                   {"TIME/DISPLAY_TIME_ZONE", "2"},
        {"TIME/SECONDS_PER_DAY", "1.5"},             {"TIME/SNTP1", "192.0.2.10"},
        {"TIME/SNTP2", "192.0.2.20"},                {"TIME/USE_SNTP", "TRUE"},
        {"ERROR_STATES/DURATION_RELAY1", "60"},      {"ERROR_STATES/SIGNAL_AT_RELAY1", "TRUE"},
        {"ERROR_STATES/SIGNAL_AT_RELAY2", "FALSE"},  {"ERROR_STATES/HARDWARE_ERROR_RELAY1", "TRUE"},
        {"ERROR_STATES/DEVICE_ERROR_RELAY2", "TRUE"}, {"ERROR_STATES/WARNINGS_RELAY1", "TRUE"},
        {"ERROR_STATES/WARNINGS_RELAY2", "TRUE"},    {"ROUTER/PORT", "1502"},
        {"ROUTER/SPEED", "9600"},                    {"ROUTER/PARITY", "Even[E]"},
        {"ROUTER/UDP_SLAVE", "TRUE"},                {"ROUTER/RS485_SLAVE", "FALSE"},
        {"MODEM/BAUD", "38400"}};
    // Indexing makes an empty entry for a field that is missing, so it is reported as a wrong text
    // and the other fields are still checked.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(fields[field], value) << field;
    // Searches the whole artefact directory and not just this test's folder, so the request log,
    // the workspace copy and whatever other tests have put there are checked for both PINs.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZUK_ARTEFACT_DIR)) {
        if (!entry.is_regular_file())
            continue;
        const std::string text = ReadFile(entry.path().string());
        for (const char* pin : {kDevicePin, kNewPin})
            EXPECT_EQ(text.find(pin), std::string::npos) << entry.path() << " holds a PIN in clear";
    }
}

// The record's zone index and minutes against the test list "Test Null" (UTC), "Test Eins"
// (UTC+1), "Test Zwei" (UTC+2); the configuration's time page shows its zone by the same table.
TEST(AssistantTimePage, TheZoneShownIsTheRecordsWhereItsMinutesAgreeElseOneThatKeepsThem) {
    // Must stand before the manager, which has to find the three test zones and not the machine's
    // own.
    apptest::ScopedConfigHome config(apptest::ScopedConfigHome::TestTimeZones);
    CVARDOTimeZoneInfoManager zones;
    ASSERT_EQ(zones.GetCount(), 3);
    // `index` and `minutes` are the record's, `pcZone` and `shown` are positions in the zone list.
    // The record's own zone wins if its minutes agree, then the PC's zone if it has them, then the
    // first zone that does, and at last the PC's. With index 0, 120 minutes and PC zone 1, zone 0
    // has 0 minutes and zone 1 has 60, so zone 2 is shown.
    const struct {
        long index;
        long minutes;
        int pcZone;
        int shown;
        const char* what;
    } cases[] = {{1, 60, 0, 1, "the index's own zone"},
                 {2, 60, 0, 1, "an index naming a zone of other minutes"},
                 {5, 120, 0, 2, "an index beyond the list"},
                 {1, 0, 0, 0, "the PC's zone where it keeps the minutes"},
                 {0, 120, 1, 2, "the first zone with the minutes where the PC's keeps others"},
                 {1, 180, 0, 0, "minutes of no zone: the PC's"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOTimeFields::ShownZone(c.index, c.minutes, zones, c.pcZone), c.shown) << c.what;
}

} // namespace
} // namespace assistanttest
