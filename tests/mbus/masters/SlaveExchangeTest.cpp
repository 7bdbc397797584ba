// The transceiver's exchanges with single slaves of the simulator over a pseudo-terminal.
#include "MasterTestSupport.h"
#include "mbus/CMBusMaster.h"
#include "mbus/CMBusTransceiver_MBUS.h"

using namespace masters_test;

namespace {

constexpr std::uint32_t kWaterId = 12345678;
constexpr std::uint32_t kElvacoId = 87654321;

// The plain master, with the receive mode that the text exchange needs within reach.
class ExchangeMaster : public CMBusTransceiver_MBUS {
public:
    // Must be called before SendRcv in the text exchange below, which counts carriage returns
    // instead of parsing frames.
    void TextMode() { m_nReceiveMode = kReceiveText; }
};

// The simulator is declared before the master and so destroyed after it: the line outlives the
// transceiver that uses it.
class SlaveExchangeTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this method, not the calling test, which then goes on with a
    // line that may be unusable.
    void StartLine(bool echo) {
        simulator.echo = echo;
        simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", kWaterId, 11));
        simulator.AddMeter(Meter("ELV-Elvaco-CMa10.hex", kElvacoId, 12));
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(Connect(master, simulator));
        master.SetTimeout(kAnswerTimeout);
    }
    // Runs also after tests that never connected the master, so Disconnect has to accept a line
    // that was never opened.
    void TearDown() override { master.Disconnect(); }

    mbussim::MBusSlaveSimulator simulator;
    ExchangeMaster master;
};

// Each pass builds its own simulator and transceiver, so the request log starts empty and can be
// compared as a whole. The echoing line must give the same two requests and the same data as the
// plain one.
TEST_F(SlaveExchangeTest, SelectAndGetData_ReadsTheSelectedMeterOnPlainAndEchoingLines) {
    for (bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo" : "plain");
        mbussim::MBusSlaveSimulator line;
        line.echo = echo;
        line.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", kWaterId, 11));
        line.AddMeter(Meter("ELV-Elvaco-CMa10.hex", kElvacoId, 12));
        ASSERT_TRUE(line.Start());
        CMBusTransceiver_MBUS transceiver;
        ASSERT_TRUE(Connect(transceiver, line));
        // Fields are split at commas: the first two are identification and manufacturer, the
        // eighth chooses the page. With 0 there the request is 5Bh; with 7B, as in the next test,
        // it is 7Bh.
        zuk::ExtendedDString address("87654321,ELV,1,S,0,FF,FF,0");
        CMBusFrameData data;
        ASSERT_TRUE(transceiver.SelectAndGetData(address, data));
        EXPECT_EQ(data.m_ulIdentNumber, kElvacoId);
        EXPECT_EQ(data.m_strManufacturer, CString("ELV"));
        EXPECT_FALSE(data.m_aValues.empty());
        // The selection carried the identification in BCD and the manufacturer; then REQ_UD2 5Bh.
        const std::vector<mbussim::Bytes> requests = line.Requests();
        ASSERT_EQ(requests.size(), 2u);
        // The identification 87654321 goes out with its lowest pair first. The letters E, L, V
        // count 5, 12 and 22: 5 x 1024 + 12 x 32 + 22 = 5526 = 1596h, sent as 96 15. The two FF
        // bytes are wildcards for version and medium. 253 addresses whichever slave is selected.
        EXPECT_EQ(requests[0], mbussim::LongFrame(0x73, 253, 0x52, {0x21, 0x43, 0x65, 0x87, 0x96, 0x15, 0xFF, 0xFF}));
        EXPECT_EQ(requests[1], mbussim::ShortFrame(0x5B, 253));
        transceiver.Disconnect();
    }
}

TEST_F(SlaveExchangeTest, SelectAndGetData_UsesThePageAndRefusesIdentificationsThatSelectEveryMeter) {
    StartLine(false);
    zuk::ExtendedDString onlyId("12345678,,,,,,,7B");
    CMBusFrameData data;
    ASSERT_TRUE(master.SelectAndGetData(onlyId, data));
    EXPECT_EQ(data.m_ulIdentNumber, kWaterId);
    EXPECT_EQ(simulator.Requests().back(), mbussim::ShortFrame(0x7B, 253));

    const std::size_t before = simulator.Requests().size();
    // In a selection a nibble of F matches any digit, so an identification with a sign, a letter
    // or nine digits must be refused before it is converted and sent.
    for (const char* text : {"123456789,EFE", "-1,EFE", "12a45678,EFE", ""}) {
        SCOPED_TRACE(text);
        zuk::ExtendedDString address(text);
        EXPECT_FALSE(master.SelectAndGetData(address, data));
    }
    // Nothing went out: a bad identification never becomes a wildcard selection.
    EXPECT_EQ(simulator.Requests().size(), before);
}

// No meter has this identification, so no selection is answered. The count has to be exactly 3:
// the retries are bounded, and the call fails instead of leaving old data as a result.
TEST_F(SlaveExchangeTest, SelectAndGetData_GivesUpAfterThreeSelectionsWithoutAnswer) {
    StartLine(false);
    zuk::ExtendedDString address("11111111");
    CMBusFrameData data;
    EXPECT_FALSE(master.SelectAndGetData(address, data));
    EXPECT_EQ(simulator.Selections(), 3);
}

TEST_F(SlaveExchangeTest, ReadPrimary_ReadsByAddressAndRefusesOutOfRange) {
    StartLine(true);
    CString page("5B");
    CMBusFrameData data;
    ASSERT_TRUE(master.ReadPrimary(11, page, data, 2));
    EXPECT_EQ(data.m_ulIdentNumber, kWaterId);
    EXPECT_EQ(simulator.Requests().back(), mbussim::ShortFrame(0x5B, 11));

    CString other("7B");
    ASSERT_TRUE(master.ReadPrimary(12, other, data, 1));
    EXPECT_EQ(data.m_ulIdentNumber, kElvacoId);
    EXPECT_EQ(simulator.Requests().back(), mbussim::ShortFrame(0x7B, 12));

    // 250 is the last address of a single slave, so 251 is refused before even the deselection
    // goes out and the count stays the same.
    const std::size_t before = simulator.Requests().size();
    EXPECT_FALSE(master.ReadPrimary(251, page, data, 3));
    EXPECT_EQ(simulator.Requests().size(), before);
    // No tries: only the deselection goes out.
    EXPECT_FALSE(master.ReadPrimary(11, page, data, 0));
    EXPECT_EQ(simulator.Requests().size(), before + 1);
    // Nobody at 40: every try is used.
    EXPECT_FALSE(master.ReadPrimary(40, page, data, 2));
    // Counted from the same start: 1 deselection from the call without tries, then 1 deselection
    // and 2 requests to address 40, so 1 + 1 + 2 = 4.
    EXPECT_EQ(simulator.Requests().size(), before + 4);
}

TEST_F(SlaveExchangeTest, SetTimeout_TakesOnly501To9999) {
    struct Case {
        int ms;
        // The cases share one transceiver, so their order matters: a refused value leaves the last
        // accepted one. 500 leaves the initial 1600, 501 and 9999 are taken, 10000 and 0 both
        // leave 9999.
        int expected;
    } const cases[] = {{500, 1600}, {501, 501}, {9999, 9999}, {10000, 9999}, {0, 9999}};
    CMBusTransceiver transceiver;
    for (const Case& c : cases) {
        transceiver.SetTimeout(c.ms);
        EXPECT_EQ(transceiver.getTimeout(), c.expected) << c.ms;
    }
}

TEST_F(SlaveExchangeTest, OpenConnection_OnAnOpenLineReturnsTrueWithoutTouchingIt) {
    StartLine(false);
    CString number;
    CString port("COM99");
    CString init;
    // The result is true because a line is already open, not because COM99 could be reached; the
    // read that follows shows that the first line is still the one in use.
    EXPECT_TRUE(master.OpenConnection(number, port, kBaud, init, "8e1"));
    CString page("5B");
    CMBusFrameData data;
    EXPECT_TRUE(master.ReadPrimary(11, page, data, 1));
}

TEST_F(SlaveExchangeTest, Exchanges_RefuseWithoutConnection) {
    CMBusTransceiver_MBUS closed;
    zuk::ExtendedDString address("12345678");
    CMBusFrameData data;
    EXPECT_FALSE(closed.SelectAndGetData(address, data));
    CStringArray found;
    EXPECT_FALSE(closed.SearchBySecondaryAddress(found));
    EXPECT_FALSE(closed.SearchByPrimaryAddress(0, 3, found));
}

TEST_F(SlaveExchangeTest, Trace_WritesAFrameLogThatReadsBack) {
    const std::filesystem::path dir = MakeTempDir();
    master.m_bTrace = true;
    master.m_strLogDir = dir.c_str();
    StartLine(true);
    CString page("7B");
    CMBusFrameData data;
    ASSERT_TRUE(master.ReadPrimary(12, page, data, 1));
    // Disconnecting before the directory is listed ends the logging, so the file is no longer
    // being written when it is read back.
    master.Disconnect();
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        logs.push_back(entry.path());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].extension(), ".mbus");
    EXPECT_EQ(logs[0].filename().string().rfind("Log_", 0), 0u);

    CMBusMaster reader;
    CMBusRepository* repository = reader.ReadFromLoggedMBusFile(logs[0].c_str());
    ASSERT_NE(repository, nullptr);
    ASSERT_EQ(repository->GetSize(), 1); // the answer; the echo was taken off before logging
    EXPECT_EQ((*repository)[0].m_ulIdentNumber, kElvacoId);
    std::filesystem::remove_all(dir);
}

TEST_F(SlaveExchangeTest, SendRcv_WaitsForTheExpectedTextCount) {
    mbussim::RelayLogger relay;
    relay.password = 42;
    simulator.SetRelayLogger(relay);
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(Connect(master, simulator));
    // The literal is split after the escape because \x takes every hex digit that follows it;
    // joined, the zeros would belong to the escape. The digits carry the relay's password 42,
    // padded to eight places.
    zuk::DString command("\x1B\x1B\x1B\x02"
                         "00000042\r");
    // The answer holds one CR: one is reached, and the wait ends with it, however long the
    // deadline; two are never reached. The answer is in whole before the second exchange, which
    // so cannot count a late CR of the first.
    master.TextMode();
    // SendRcv puts the answer into the string that held the command, so the second exchange needs
    // an untouched original.
    zuk::DString again(command);
    constexpr int kReachedDeadlineMs = 10000;
    ASSERT_TRUE(master.SendRcv(again, "\r", 1, kReachedDeadlineMs));
    EXPECT_EQ(Text(again), std::string("\x02\r"));
    EXPECT_FALSE(master.SendRcv(command, "\r", 2, 800));
}

} // namespace

namespace {

TEST(PortLibraryLineTest, ReadsThroughThePortLibraryOnceTheLineIsUp) {
    mbussim::MBusSlaveSimulator simulator;
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", kWaterId, 11));
    ASSERT_TRUE(simulator.Start());
    MapPort(simulator.SlavePath());
    CMBusTransceiver_MBUS master;
    master.m_bUsePortLibrary = true;
    master.m_nTimeout = 0; // the link's default
    // A manual-reset event stays signalled even if the line comes up before the wait below begins.
    // It has to exist before OpenConnection, since the library's thread may signal it at once.
    master.m_hConnectEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    CString number;
    CString port("com7");
    CString init;
    ASSERT_TRUE(master.OpenConnection(number, port, kBaud, init, ""));
    ASSERT_EQ(WaitForSingleObject(master.m_hConnectEvent, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(master.IsConnected());
    EXPECT_EQ(master.getTimeout(), 1600);
    CString page("5B");
    CMBusFrameData data;
    ASSERT_TRUE(master.ReadPrimary(11, page, data, 1));
    EXPECT_EQ(data.m_ulIdentNumber, kWaterId);
    // The hang-up reaches the library's thread, whose disconnect event closes the port.
    EXPECT_TRUE(master.Disconnect());
    EXPECT_FALSE(master.IsConnected());
    CloseHandle(master.m_hConnectEvent);
    master.m_hConnectEvent = nullptr;
}

TEST(PortLibraryLineTest, RefusesTextsThatWouldChangeThePortDescription) {
    // Each case hides a separator in a different text: a quote and comma in the number, the same
    // in the init string, a comma in the frame. Passed on, each could add an option of its own to
    // the port description.
    struct Case {
        const char* number;
        const char* init;
        const char* frame;
    } const cases[] = {{"0123',LINE=PBX", "", "8e1"}, {"0123", "ATZ',OTIMEOUT=1", "8e1"}, {"", "", "8e1,speed=1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CMBusTransceiver_MBUS master;
        master.m_bUsePortLibrary = true;
        CString number(c.number);
        CString port("COM7");
        CString init(c.init);
        EXPECT_FALSE(master.OpenConnection(number, port, kBaud, init, c.frame));
        EXPECT_FALSE(master.IsPortOpen());
    }
}

} // namespace
