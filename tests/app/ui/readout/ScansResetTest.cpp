// The device scans and resets against the simulated device, through the view's operations and
// the main frame's menu commands, with the modal responder answering their dialogs.
#include "ReadoutFixture.h"

#include "ApiFlashHandlers.h"
#include "LittleEndian.h"
#include "ProgramHandlers.h"

#include "afxwin/window/CWnd.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

namespace readouttest {
namespace {

// Each code serves as the key for replacing the simulator's reply, injecting a fault or listing
// the payloads the device received. The search options' code is also the key of the record that
// the tests seed.
constexpr std::uint16_t kMBusScan = 58;
constexpr std::uint16_t kZavScan = 57;
constexpr std::uint16_t kWriteSearchOptions = 444;
constexpr std::uint16_t kEraseFlash = 12;
constexpr std::uint16_t kTemperatureOffsets = 406;
constexpr std::uint16_t kCounterFactors = 401;

// Stands in for the device's reply to a command: result code 0 and no payload. A handler set with
// it stays in force for the following requests, so tests set it after the part that has to
// succeed.
std::optional<sim::SimReply> Refused(const sim::SimFrame&, sim::DeviceState&) {
    return sim::SimReply{0, {}};
}

class ScansAndResets : public Readout {
protected:
    // Puts the record into the device's state directly, so no command goes out and `Received` does
    // not count it. The wait time follows the retries with its low byte first: 3 retries and 500
    // ms become 03 F4 01.
    void SetSearchOptions(std::uint8_t retries, std::uint16_t waitTime) {
        device.WithState([&](sim::DeviceState& state) {
            sim::Bytes record{retries};
            sim::PutLe<std::uint16_t>(record, waitTime);
            state.records[kWriteSearchOptions] = record;
        });
    }
    // The options dialog's two fields as it opens, then answered with `answer`.
    void AnswerOptions(INT_PTR answer, std::vector<std::pair<int, int>>& opened) {
        // The lambda runs later, when the dialog opens, so it holds `answer` by value, while
        // `opened` must outlive that dialog. The answer goes in as a WM_COMMAND so that the
        // dialog's own OK or Cancel handling runs; ending the dialog directly would bypass it.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [answer, &opened](HWND dialog) {
            opened.emplace_back(
                static_cast<int>(::GetDlgItemInt(dialog, IDC_NYX_MBUS_SEARCH_RETRIES, nullptr, FALSE)),
                static_cast<int>(::GetDlgItemInt(dialog, IDC_NYX_MBUS_SEARCH_WAIT_TIME, nullptr, FALSE)));
            ::SendMessage(dialog, WM_COMMAND, answer, 0);
        });
    }
};

TEST_F(ScansAndResets, TheMBusScanStartsAndTheUserIsTold) {
    Connect();
    // The answer is queued before the command because the message box is modal and opens inside
    // the frame's call.
    AnswerMessage(IDOK);
    frame.OnMBusDeviceScan();
    EXPECT_EQ(Received(kMBusScan).size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Programm 16"), std::string::npos);

    // Only the unit's yes starts it: a refusal, another reply code and a unit that stays
    // silent (the exchange fails) show nothing.
    device.SetHandler(kMBusScan, &Refused);
    testsupport::LogCapture log;
    frame.OnMBusDeviceScan();
    EXPECT_EQ(shown.size(), 1u) << "a refused start shows nothing";
    EXPECT_TRUE(log.Logged("CMainFrame::OnMBusDeviceScan - Failed to start scan for mbus devices"));
    // A check for any nonzero reply would pass the refusal above but fail here: code 2 is an
    // answer, yet not the yes.
    device.SetHandler(kMBusScan, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{2, {}});
    });
    EXPECT_FALSE(view.StartMBusDeviceScan()) << "another reply code";
    // This comes last because the steps before it need the link that the fault cuts.
    device.InjectFault(kMBusScan, sim::Fault{sim::FaultKind::CutConnection});
    EXPECT_FALSE(view.StartMBusDeviceScan()) << "a link lost at the request";
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ScansAndResets, TheZavScanStartsThroughTheGateway) {
    Connect();
    AnswerMessage(IDOK);
    frame.OnExtrasZuzScan();
    EXPECT_EQ(Received(kZavScan).size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    // The whole text is compared, including the CR LF between the sentences and the umlauts as
    // single bytes (E4).
    EXPECT_EQ(shown[0], "Der R ERU Scan wurde gestartet.\r\nNeue Ger\xE4te sind unter \"R ERU Ger\xE4te Verwaltung\" "
                        "einsehbar.");
    device.SetHandler(kZavScan, &Refused);
    EXPECT_FALSE(view.StartZUZDeviceScan());
}

TEST_F(ScansAndResets, TheAutomaticScanStateIsWrittenAndReadBackOnlyWhenTheDeviceAnswers) {
    Connect();
    // 7 is neither of the two states written here, so a value left untouched can be told from one
    // that was read.
    int state = 7;
    // Both states are written and read back in turn, so a read that gave a constant would fail one
    // of the two checks.
    ASSERT_TRUE(view.SetAutoMBusDeviceScan(1));
    ASSERT_TRUE(view.GetStateAutoMBusDeviceScan(&state));
    EXPECT_EQ(state, 1);
    ASSERT_TRUE(view.SetAutoMBusDeviceScan(0));
    ASSERT_TRUE(view.GetStateAutoMBusDeviceScan(&state));
    EXPECT_EQ(state, 0);
    device.SetHandler(526, &Refused);
    state = 7;
    EXPECT_FALSE(view.GetStateAutoMBusDeviceScan(&state));
    EXPECT_EQ(state, 7);
}

// The command opens waits up to 2000 ms as the device has them, though the dialog takes up to 2500.
TEST_F(ScansAndResets, SearchOptionsOpenWithinTheCommandsRangeAndGoBackOnOK) {
    Connect();
    struct Case {
        std::uint8_t retries;
        std::uint16_t waitTime;
        std::pair<int, int> opened;
    };
    // The two fields are judged separately: 4 retries with 2500 ms open as 4 and 1200, so only the
    // wait time is replaced. In these rows 1 to 5 retries are kept while 0 and 6 open as 2; 100
    // and 2000 ms are kept while 50 and everything from 2001 open as 1200.
    const Case cases[] = {{0, 50, {2, 1200}},   {5, 2000, {5, 2000}}, {1, 2001, {1, 1200}}, {1, 2400, {1, 1200}},
                          {4, 2500, {4, 1200}}, {6, 2501, {2, 1200}}, {3, 100, {3, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waitTime);
        SetSearchOptions(c.retries, c.waitTime);
        std::vector<std::pair<int, int>> opened;
        AnswerOptions(IDOK, opened);
        // The received payloads add up over the rows, so each row checks for exactly one more than
        // before.
        const std::size_t written = Received(kWriteSearchOptions).size();
        view.OnExtrasMbusscanoptionen();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.opened);
        ASSERT_EQ(Received(kWriteSearchOptions).size(), written + 1);
        // What goes back is what the dialog showed, not what the device held. For the first row, 0
        // and 50 open as 2 and 1200, and the bytes sent are 02 B0 04 00.
        sim::Bytes expected{static_cast<std::uint8_t>(c.opened.first)};
        sim::PutLe<std::uint16_t>(expected, static_cast<std::uint16_t>(c.opened.second));
        expected.push_back(0); // the record's spare byte
        EXPECT_EQ(Received(kWriteSearchOptions).back(), expected);
    }
}

TEST_F(ScansAndResets, CancelledOptionsSendNothingAndARefusalIsReported) {
    Connect();
    SetSearchOptions(3, 500);
    std::vector<std::pair<int, int>> opened;
    AnswerOptions(IDCANCEL, opened);
    view.OnExtrasMbusscanoptionen();
    EXPECT_TRUE(Received(kWriteSearchOptions).empty());

    device.SetHandler(kWriteSearchOptions, &Refused);
    // Two dialogs follow each other in one call, so their answers are queued in that order: first
    // the options, then the failure message.
    AnswerOptions(IDOK, opened);
    responder.ExpectMessageBox(IDOK, "nicht");
    testsupport::LogCapture log;
    view.OnExtrasMbusscanoptionen();
    // The refused write still counts as received, and the cancelled dialog before it added none.
    EXPECT_EQ(Received(kWriteSearchOptions).size(), 1u);
    EXPECT_TRUE(log.Logged("CVARDOManagerView::OnExtrasMbusscanoptionen - Failed to set mbus search options"));
}

// The menu command "R ERU Scan Optionen ..." reaches the view's options through the frame.
TEST_F(ScansAndResets, TheMenuCommandOfTheSearchOptionsOpensTheViewsDialog) {
    Connect();
    SetSearchOptions(3, 500);
    std::vector<std::pair<int, int>> opened;
    AnswerOptions(IDCANCEL, opened);
    // A null handler info makes the routing run the command instead of only looking up its
    // handler; TRUE means that something on the route took it.
    EXPECT_TRUE(frame.OnCmdMsg(ID_VARDO_RERU_SCAN_OPTIONS, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(3, 500));
}

TEST_F(ScansAndResets, TheFullResetLeavesOneEmptyFirstProgramNoDataAndTheDefaultCalibration) {
    Connect(1412);
    // The block and its time are added as a pair to keep the two lists the same length.
    installed.flash->blocks.push_back(sim::Bytes(64, 0x11));
    installed.flash->times.push_back(100);
    device.WithState([](sim::DeviceState& state) { state.records[sim::kWorkingTableRecord] = sim::Bytes(40, 0x22); });
    AnswerMessage(IDOK);
    frame.OnDeviceAllRemove();
    EXPECT_TRUE(shown.size() == 1u) << "only the question";

    // The names are read back from the device through the server, not taken from the view. The
    // call hands over the priorities array, which the caller must destroy even though only the
    // names matter here.
    CComVariant names;
    SAFEARRAY* priorities = nullptr;
    CComVariant read;
    ASSERT_EQ(doc.m_pConnection->GetWorkingTableNamesWithPriorities(&names, &priorities, &read), S_OK);
    SafeArrayDestroy(priorities);
    CStringArray list;
    ASSERT_TRUE(zuk::CVariantUtilities::CStringArrayFromVariant(list, names));
    // This has to stop the test on failure, since the checks below index up to 15.
    ASSERT_EQ(list.GetSize(), 16);
    EXPECT_EQ(list[0], "Programm 1");
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(list[i], "") << i;
    device.WithState([](sim::DeviceState& state) {
        // Indexing yields an empty record where none exists, so a removed record passes just like
        // an emptied one.
        EXPECT_TRUE(state.records[sim::kWorkingTableRecord].empty());
        EXPECT_TRUE(state.records[sim::kSavedTableRecord].empty());
    });
    EXPECT_TRUE(installed.flash->blocks.empty());
    // What the reset sent is the default calibration, as fresh records send it.
    ASSERT_EQ(Received(kTemperatureOffsets).size(), 1u);
    ASSERT_EQ(Received(kCounterFactors).size(), 1u);
    CVARDOTempSensor sensors;
    CVARDOCounter counters;
    ASSERT_TRUE(doc.SetTempSensorSettingsForConnectedDevice(&sensors));
    ASSERT_TRUE(doc.SetCounterSettingsForConnectedDevice(&counters, FALSE, FALSE));
    // Index 0 is the reset's payload and index 1 the one just sent from the fresh records. The
    // size checks above, made before the second sending, guarantee that assignment.
    EXPECT_EQ(Received(kTemperatureOffsets)[0], Received(kTemperatureOffsets)[1]);
    EXPECT_EQ(Received(kCounterFactors)[0], Received(kCounterFactors)[1]);
}

// Without a connected device the full reset, once confirmed, only logs (as an error) and sends
// nothing.
TEST_F(ScansAndResets, TheFullResetWithoutAConnectedDeviceOnlyLogs) {
    AnswerMessage(IDOK);
    testsupport::LogCapture log;
    frame.OnDeviceAllRemove();
    EXPECT_EQ(shown.size(), 1u) << "only the question";
    const std::string text = log.text();
    const std::size_t at = text.find("CMainFrame::OnDeviceAllRemove - Invalid connection");
    ASSERT_NE(at, std::string::npos) << text;
    // Cuts out the part of the log line before the message, so that an ERROR: on some other line
    // cannot satisfy the check. In "x\nERROR: CMainFrame..." the message is at 9 and the line
    // break at 1, which leaves the break and "ERROR: ". Without an earlier break the line starts
    // at 0.
    const std::size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at);
    EXPECT_NE(text.substr(lineStart, at - lineStart).find("ERROR:"), std::string::npos) << text;
    EXPECT_TRUE(Received(kTemperatureOffsets).empty());
}

TEST_F(ScansAndResets, AFailedResetStepIsNamedWithWhatWasResetBefore) {
    Connect(1412);
    // The refused step lies in the middle of the reset: emptying the program list and creating the
    // first program come before it, the calibration after it. One failure thus shows both what the
    // report lists as done and that the reset stops there.
    device.SetHandler(kEraseFlash, &Refused);
    // The first answer is for the question, the second for the report of the failed step.
    AnswerMessage(IDOK);
    AnswerMessage(IDOK);
    frame.OnDeviceAllRemove();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("\"Messdaten l"), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("Programmliste leeren, Erstes Programm anlegen"), std::string::npos) << shown[1];
    EXPECT_TRUE(Received(kTemperatureOffsets).empty()) << "the calibration is not reached";
}

TEST_F(ScansAndResets, RemovingTheMeasuredDataAsksFirst) {
    Connect();
    AnswerMessage(IDCANCEL);
    frame.OnRemoveAllDeviceMeasuredData();
    EXPECT_TRUE(Received(kEraseFlash).empty());
    AnswerMessage(IDOK);
    frame.OnRemoveAllDeviceMeasuredData();
    // The count covers both runs, so it also shows that the declined one erased nothing.
    EXPECT_EQ(Received(kEraseFlash).size(), 1u);
    // One question per run and no further dialog after the erase.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("gemessenen Daten"), std::string::npos);
}

} // namespace
} // namespace readouttest
