// Settings of the model written into the connected device: the argument encodings as tables, the
// payloads the simulated device received as golden bytes, the firmware gates, the whole transfer
// group by group, and the refusals.
#include "DocumentDeviceFixture.h"

#include "afxwin/dialogs/DialogNavigation.h"

#include "LittleEndian.h"
#include "LogCapture.h"

#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTimeFields.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace devicedoc {
namespace {

using sim::Bytes;

// Packs each value as four little-endian bytes, in the order given, so that a record can be
// compared whole. 1.5f becomes 00 00 C0 3F.
Bytes Floats(std::initializer_list<float> values) {
    Bytes bytes;
    for (float value : values)
        sim::PutLe<float>(bytes, value);
    return bytes;
}

// Checks the pure encoders on their own, without a device. The transfer tests further down rely on
// the same encodings inside whole records.
TEST(DocumentEncodings, ErrorMasksZoneByteRoundingAndCodes) {
    CVARDOErrorState state;
    state.SetSignalAtRelay1(TRUE);
    // The signal flag alone takes the top bit. The second argument picks the relay, counted from
    // 0, so relay 1 is asked for as 0.
    EXPECT_EQ(CVARDOManagerDoc::ErrorStateMask(state, 0), 0x8000);
    state.SetHardwareErrorRelay1(TRUE);
    state.SetCommonErrorRelay1(TRUE);
    state.SetDeviceErrorRelay1(TRUE);
    state.SetWarningsRelay1(TRUE);
    // The four error flags fill the low bits below the signal's 0x8000: common is 0x0002, device
    // 0x0004, warnings 0x0008 and hardware the remaining 0x0001, together 0x800F. Relay 2 still
    // reads 0, because the flags are kept per relay.
    EXPECT_EQ(CVARDOManagerDoc::ErrorStateMask(state, 0), 0x800F);
    EXPECT_EQ(CVARDOManagerDoc::ErrorStateMask(state, 1), 0);
    state.SetDeviceErrorRelay2(TRUE);
    EXPECT_EQ(CVARDOManagerDoc::ErrorStateMask(state, 1), 0x0004);

    // An index from 1 to 99 is written with one decimal digit per nibble, so 12 becomes 0x12 and
    // not 0x0C. Zero and negative indexes give 0. From 100 on two digits no longer suffice, and
    // the byte already shown is returned. The shown value 0x77 would betray a case that wrongly
    // fell back to it.
    struct Zone {
        long index;
        std::uint8_t shown;
        std::uint8_t byte;
    };
    for (const Zone& c : {Zone{1, 0x77, 0x01}, Zone{12, 0x77, 0x12}, Zone{99, 0x77, 0x99}, Zone{-1, 0x77, 0},
                          Zone{0, 0x77, 0}, Zone{100, 0x37, 0x37}, Zone{105, 0x37, 0x37}, Zone{417, 0x99, 0x99}}) {
        testsupport::LogCapture log;
        EXPECT_EQ(CVARDOManagerDoc::DisplayTimeZoneByte(c.index, c.shown), c.byte) << c.index;
        // Keeping the old byte is logged, and the log must stay silent for indexes that have a
        // byte of their own.
        EXPECT_EQ(log.Logged("CVARDOManagerDoc::DisplayTimeZoneByte - "), c.index >= 100) << c.index;
    }

    // The seventh decimal decides: 0.1234567 goes up to 0.123457, while the 4 in 2.0000004 is
    // dropped and leaves exactly 2.0.
    EXPECT_EQ(CVARDOManagerDoc::RoundToSixPlaces(0.1234567), 0.123457);
    EXPECT_EQ(CVARDOManagerDoc::RoundToSixPlaces(2.0000004), 2.0);

    struct Setting {
        const char* type;
        const char* range;
        int code;
    };
    // Type and range are matched without regard to case. A range that does not belong to the type,
    // such as VOLTAGE with 4...20mA, and an empty type both end at 0, the same code as the valid
    // 0...10V, so 0 does not tell a match from a fallback.
    const Setting settings[] = {{"VOLTAGE", "0...10V", 0},  {"voltage", "0...5v", 1},    {"VOLTAGE", "0...1V", 2},
                                {"CURRENT", "0...20mA", 8}, {"Current", "4...20MA", 16}, {"VOLTAGE", "4...20mA", 0},
                                {"", "0...5V", 0}};
    for (const Setting& c : settings)
        EXPECT_EQ(CVARDOManagerDoc::ADSettingsCode(c.type, c.range), c.code) << c.type << " " << c.range;
}

// The system's zone table, sorted west to east, puts most zones east of the Americas at an index
// of 100 or more; the minutes find them where the byte cannot.
TEST(DocumentEncodings, TheWorkspaceRootIsTheRootElementAsTheReaderReadsItWhereverTheReadPiecesEnd) {
    apptest::TempFolder folder("workspace-root");
    // Prologues longer than the first pieces the file is read in, so that names, comments and
    // declarations end on and past the pieces' ends.
    const std::string filler(5000, 'x');
    const std::string longFiller(70000, 'y');
    // UTF-16, little-endian with its byte order mark, as the reader reads it.
    const auto utf16 = [](const std::string& text) {
        std::string bytes = "\xFF\xFE";
        // The braces choose the list constructor, which gives the character followed by a zero
        // byte. With parentheses the character would be taken as a count of zero bytes. This
        // widening holds for the plain ASCII used in the cases.
        for (const char c : text)
            bytes += std::string{c, '\0'};
        return bytes;
    };
    struct Case {
        std::string bytes;
        bool workspace;
    };
    // The paddings place the root element around offset 4096. The document type is 25 characters
    // long, so 4096 - 25 spaces put the root's '<' exactly at 4096; 4090 spaces let the name run
    // across that offset; 4095 leave the '<' alone before it. The name must match whole, so both
    // Device_Manager_2 and the cut-off Device_Manage are refused, as is a matching element that is
    // not the root.
    const Case cases[] = {
        {utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<Device_Manager/>"), true},
        {utf16("<Other/>"), false},
        // A tag inside a comment of the document type is no element.
        {"<!DOCTYPE R [<!-- > <Device_Manager> -->]>\n<R/>", false},
        {"<!DOCTYPE Device_Manager [<!ELEMENT Device_Manager ANY><!-- <R> -->]>\n<Device_Manager/>", true},
        {"<Device_Manager/>", true},
        {"<?xml version=\"1.0\"?>\n<!-- <Other> -->\n<Device_Manager>\n</Device_Manager>\n", true},
        {"<!--" + filler + "-->\n<Device_Manager/>", true},
        {"<!--" + longFiller + "<x>-->\n<Device_Manager/>", true},
        {"<!DOCTYPE Device_Manager>" + std::string(4096 - 25, ' ') + "<Device_Manager/>", true},
        {std::string(4090, ' ') + "<Device_Manager attribute=\"1\"/>", true},
        {"<?pi " + filler + "?><Device_Manager/>", true},
        {std::string(4095, ' ') + "<Device_Manager_2/>", false},
        {std::string(4094, ' ') + "<Device_Manage", false},
        {"<!--" + longFiller, false},
        {"<Other><Device_Manager/></Other>", false},
        {"", false},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string path = folder.Path("case" + std::to_string(++number) + ".tbq");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is opened for reading below. Binary mode keeps the UTF-16 bytes and line
        // ends as listed.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(IVARDODocument::IsWorkspaceFile(path.c_str()), c.workspace) << "case " << number;
    }
    // A file that cannot be opened is answered with false, like an empty one.
    EXPECT_FALSE(IVARDODocument::IsWorkspaceFile(folder.Path("missing.tbq").c_str()));
}

// The zone the pages show for a unit's zone byte on a PC whose own zone keeps no minutes.
int ShownWithoutPcZone(std::uint8_t byte, long minutes, CVARDOTimeZoneInfoManager& zones) {
    // The byte is first turned into a zone index, then weighed against the minutes. The closing -1
    // stands for a PC zone without minutes, so it cannot influence the result.
    return CVARDOTimeFields::ShownZone(CVARDOTimeFields::DisplayZoneOf(byte), minutes, zones, -1);
}

TEST(DocumentTimeZones, TheDisplayByteNamesTheZoneWhereItsMinutesAgreeAndTheMinutesDoElsewhere) {
    // Declared before the zone manager, so it is in place when the manager is constructed and is
    // destroyed after it.
    apptest::ScopedConfigHome config(apptest::ScopedConfigHome::SystemTimeZones);
    CVARDOTimeZoneInfoManager zones;
    ASSERT_GT(zones.GetCount(), 300);
    // Bias is what must be added to local time to reach UTC, so it is negative east of Greenwich.
    // Negated, it counts minutes east: a Bias of -60 gives 60.
    const auto minutesOf = [&](int index) { return -zones.GetRegistryTimeZoneInfoFromIndex(index)->m_tzi.Bias; };
    // Returns the lowest index with these minutes, or -1 if no zone has them. Many zones share the
    // same minutes, so the result need not be the zone one started from.
    const auto firstWith = [&](long minutes) {
        for (int index = 0; index < zones.GetCount(); ++index)
            if (minutesOf(index) == minutes)
                return index;
        return -1;
    };
    int berlin = -1;
    for (int index = 0; index < zones.GetCount() && berlin < 0; ++index)
        if (std::strcmp(zones.GetRegistryTimeZoneInfoFromIndex(index)->m_standardName, "Europe/Berlin") == 0)
            berlin = index;
    // These preconditions give the cases below their meaning. Berlin must lie at 100 or above to
    // have no byte, zone 5 must not keep 60 minutes so that byte 0x05 contradicts them, and 7
    // minutes must belong to no zone.
    ASSERT_GE(berlin, 100);
    ASSERT_NE(minutesOf(5), 60) << "zone 5 lies in the west";
    ASSERT_GE(firstWith(60), 100);
    ASSERT_EQ(firstWith(7), -1);

    struct Case {
        std::uint8_t byte;
        long minutes;
        int index;
        const char* what;
    };
    // The byte wins only if it is valid decimal and its zone keeps the given minutes. 0x05 with 60
    // minutes names zone 5, which disagrees, so the first zone with 60 is taken. 0xA5 is no
    // decimal byte, so even zone 5's own minutes lead to the first zone having them, which may be
    // a different index.
    const Case cases[] = {
        {0x12, minutesOf(12), 12, "the byte's own zone"},
        {0x00, minutesOf(0), 0, "the first zone"},
        {0x05, 60, firstWith(60), "a byte kept for an index of 100 or more"},
        {0x1A, 60, firstWith(60), "a low nibble above 9"},
        {0xA5, minutesOf(5), firstWith(minutesOf(5)), "a high nibble above 9"},
        {0x12, 7, -1, "minutes of no zone"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownWithoutPcZone(c.byte, c.minutes, zones), c.index) << c.what;
    // Berlin's index leaves the byte at 0x05, and zone 5 contradicts the 60 minutes, so the lookup
    // goes by minutes. Just the minutes are compared, since another zone with the same ones may be
    // found.
    EXPECT_EQ(
        minutesOf(ShownWithoutPcZone(CVARDOManagerDoc::DisplayTimeZoneByte(berlin, 0x05), minutesOf(berlin), zones)),
        60)
        << "Berlin, sent over a kept byte, reads back as a zone of its own minutes";
}

// Adds two tools to the device fixture: reading back what a command left in the simulated device,
// and making the device turn a command down.
class DocumentSettings : public DocumentDevice {
protected:
    // The bytes are copied inside the WithState callback, so the tests compare a snapshot and not
    // the device's live state.
    Bytes Record(std::uint16_t code) {
        Bytes record;
        device.WithState([&](sim::DeviceState& state) { record = state.records[code]; });
        return record;
    }
    // The device refuses every request of `code`.
    void Refuse(std::uint16_t code) {
        // A reply that starts with 0 counts as a refusal, while the counter test below uses 1 for
        // acceptance. The handler stays in force for later requests of the same code, so tests
        // call this after the accepted send.
        device.SetHandler(code, [](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{0, {}});
        });
    }
};

TEST_F(DocumentSettings, RouterGoesAsNibbleBytesAndItsRefusalIsReported) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDORouter router;
    router.SetUdpSlave(TRUE);
    router.SetUDPByteOrder(2);
    router.SetPort("502x");
    router.SetRS485Slave(FALSE);
    router.SetRS485ByteOrder(1);
    router.SetSpeed("9600");
    router.SetParity("even[e]");
    router.SetTCPReadRegValType(3);
    router.SetTCPWriteRegValType(4);
    router.SetRS485ReadRegValType(5);
    router.SetRS485WriteRegValType(6);
    ASSERT_TRUE(doc.SetRouterSettingsForConnectedDevice(&router));
    // Byte by byte: 0x21 is UDP slave 1 in the low nibble and byte order 2 in the high one; F6 01
    // is port 502, little-endian, with the trailing x of the text ignored; 0x10 is RS485 slave off
    // with byte order 1; 9600 is sent as 4, in units of 2400; the parity is 1; 0x43 and 0x65 hold
    // the read type in the low nibble and the write type in the high one.
    EXPECT_EQ(Record(129), (Bytes{0x21, 0xF6, 0x01, 0x10, 9600 / 2400, 1, 0x43, 0x65}));
    Refuse(129);
    EXPECT_FALSE(doc.SetRouterSettingsForConnectedDevice(&router)) << "the device's answer is the result";
}

TEST_F(DocumentSettings, ErrorStateUsesTheStatusOutputsBelow2407AndTheBehaviourFrom2407On) {
    CVARDOErrorState state;
    state.SetSignalAtRelay1(TRUE);
    state.SetWarningsRelay1(TRUE);
    state.SetCommonErrorRelay2(TRUE);
    state.SetDurationRelay1("70000");
    state.SetDurationRelay2("10");
    // The device reports its firmware to the server, and the view keeps the same number, as the
    // connect does.
    struct Case {
        const char* firmware;
        long number;
        std::size_t statusWrites;
        std::size_t behaviourWrites;
    };
    for (const Case& c : {Case{"TRV-500;V2.4.05;ZukMaker", 2405, 1, 0}, Case{"TRV-500;V2.4.06;ZukMaker", 2406, 1, 0},
                          Case{"TRV-500;V2.4.07;ZukMaker", 2407, 0, 1}}) {
        SCOPED_TRACE(c.firmware);
        // The firmware text has to be in the device before the connect, as that is when it is
        // reported.
        sim::SetTextRecord(device, sim::kFirmwareRecord, c.firmware);
        // The device keeps its received requests over the loop's rounds, so each round compares
        // the growth and not the total.
        const std::size_t statusBefore = Received(418).size();
        const std::size_t behaviourBefore = Received(442).size();
        ASSERT_TRUE(ConnectTcpIp());
        view.ConnectedUnit().m_nFirmwareVersion = c.number;
        EXPECT_TRUE(doc.SetForConnectedDeviceErrorState(&state));
        EXPECT_EQ(Received(418).size() - statusBefore, c.statusWrites);
        EXPECT_EQ(Received(442).size() - behaviourBefore, c.behaviourWrites);
        if (c.statusWrites == 1) {
            const Bytes status = Record(418);
            ASSERT_GE(status.size(), 8u);
            // All four values are 16-bit little-endian. 70000 seconds would not fit into 16 bits,
            // but halved they are 35000, or 0x88B8, sent as B8 88. Relay 2's 10 seconds become 5.
            EXPECT_EQ(Bytes(status.begin(), status.begin() + 8),
                      (Bytes{0x08, 0x80, 0xB8, 0x88, 0x02, 0x00, 0x05, 0x00}))
                << "masks 0x8008 and 0x0002, durations in two-second steps";
        }
    }
}

// The device server reports a refused drift as S_FALSE, which raises nothing.
TEST_F(DocumentSettings, TimeDriftTheDeviceRefusesIsAFailure) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDOTime time;
    time.SetSecondsPerDay(1.5);
    ASSERT_TRUE(doc.SetTimeDriftForConnectedDevice(&time));
    EXPECT_EQ(Record(257), Floats({1.5f}));
    // The same call with the same value is repeated, so the device's answer is the one thing that
    // can change the result.
    Refuse(257);
    EXPECT_FALSE(doc.SetTimeDriftForConnectedDevice(&time));
}

TEST_F(DocumentSettings, TimeServersGoInOneBlockWithTheZoneByte) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDOTime time;
    time.SetUseSntp(TRUE);
    time.SetSntp1("ntp1.example");
    time.SetSntp3("ntp3.example");
    time.SetTimeZone(60);
    time.SetDisplayTimeZone(12);
    ASSERT_TRUE(doc.SetForConnectedDeviceTimeServers(&time));
    // The bytes 60, 0 are the zone's minutes, low byte first, and 0x12 is the display byte for
    // index 12.
    Bytes expected{0x03, 60, 0, 0x12};
    // Each server is its text, the character 3 and a closing zero. The second server was never set
    // and leaves no gap: the third follows directly after the first.
    for (const char* server : {"ntp1.example", "ntp3.example"}) {
        expected.insert(expected.end(), server, server + std::strlen(server));
        expected.push_back('3');
        expected.push_back(0);
    }
    // The block has a fixed length of 256 bytes, with zeros after the last server.
    expected.resize(256, 0);
    EXPECT_EQ(Record(415), expected);

    // An index of 100 or more has no byte of its own: the device's stays, and the zone's minutes
    // go as they are.
    time.SetTimeZone(120);
    time.SetDisplayTimeZone(105);
    testsupport::LogCapture log;
    ASSERT_TRUE(doc.SetForConnectedDeviceTimeServers(&time));
    EXPECT_EQ(Record(415)[1], 120);
    // The 0x12 is left over from the first send, so this check depends on the two sends coming in
    // this order.
    EXPECT_EQ(Record(415)[3], 0x12) << "not 0x05, the byte of zone 5";
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::DisplayTimeZoneByte - time zone index 105 has no display byte"));
}

TEST_F(DocumentSettings, CalibrationGroupsAreRoundedToSixPlaces) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDOTempSensor sensor;
    sensor.SetInput1CableOffset(0.1234567);
    sensor.SetInput8CableOffset(-1.5);
    ASSERT_TRUE(doc.SetTempSensorSettingsForConnectedDevice(&sensor));
    const Bytes offsets = Record(406);
    ASSERT_GE(offsets.size(), 32u);
    // One float for each of the eight inputs, 32 bytes in all, with the first input first. Inputs
    // that were not set go out as 0.
    EXPECT_EQ(Bytes(offsets.begin(), offsets.begin() + 32), Floats({0.123457f, 0, 0, 0, 0, 0, 0, -1.5f}));

    CVARDOCounter counter;
    counter.Initialize();
    counter.SetInput1Factor(2.0000004);
    counter.SetInput2Factor(0.5);
    counter.SetInput1TypeTariff(TRUE);
    // With both flags FALSE just the factors are sent, in command 401. The readings would go out
    // as command 250, which must not appear.
    ASSERT_TRUE(doc.SetCounterSettingsForConnectedDevice(&counter, FALSE, FALSE));
    const Bytes factors = Record(401);
    ASSERT_GE(factors.size(), 41u);
    EXPECT_EQ(Bytes(factors.begin(), factors.begin() + 8), Floats({2.0f, 0.5f}));
    EXPECT_EQ(factors[40], 0x03) << "the first tariff pair";
    EXPECT_TRUE(Received(250).empty()) << "no readings asked for";
}

TEST_F(DocumentSettings, CounterReadingsStopAtTheFirstRefusalWithTheMessage) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDOCounter counter;
    counter.Initialize();
    int readings = 0;
    // Calls 1 to 4 are accepted and the fifth is refused. A sixth would be accepted again, so a
    // loop that carried on after the refusal would show up as a higher count.
    device.SetHandler(250, [&readings](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{++readings == 5 ? std::uint16_t{0} : std::uint16_t{1}, {}});
    });
    // The message opens inside the call below and blocks it, so its answer has to be arranged
    // beforehand.
    responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL);
    EXPECT_FALSE(doc.SetCounterSettingsForConnectedDevice(&counter, TRUE, TRUE));
    EXPECT_EQ(readings, 5) << "inputs 1 to 4 written, input 5 refused, no further one";
    EXPECT_FALSE(events.Has("frame:restart"));
}

TEST_F(DocumentSettings, GprsAndListGatesFollowTheViewsFirmware) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDOModem modem;
    modem.SetWhiteAndBlackList("+49301234");
    view.features = "ABMP";
    // One step below the gate. Both setters still return TRUE: a setting the firmware does not
    // know is skipped and is not a failure. Command 411 carries the list, and its absence proves
    // the skip.
    view.ConnectedUnit().m_nFirmwareVersion = 2515;
    EXPECT_TRUE(doc.SetSelectedTroviBoxGPRSSettings(&modem));
    EXPECT_TRUE(doc.SetSelectedTroviBoxBlackAndWhiteList(&modem));
    EXPECT_TRUE(Received(411).empty());
    // Number and features must both fit. At 2516 the list is still held back while MP is missing
    // from the features, and goes out once with ABMP.
    view.ConnectedUnit().m_nFirmwareVersion = 2516;
    view.features = "AB";
    EXPECT_TRUE(doc.SetSelectedTroviBoxBlackAndWhiteList(&modem)) << "no MP feature: nothing sent";
    EXPECT_TRUE(Received(411).empty());
    view.features = "ABMP";
    EXPECT_TRUE(doc.SetSelectedTroviBoxBlackAndWhiteList(&modem));
    EXPECT_EQ(Received(411).size(), 1u);
}

TEST_F(DocumentSettings, ModemSettingsReturnTheDevicesAnswer) {
    ASSERT_TRUE(ConnectTcpIp());
    CVARDOModem modem;
    // An empty speed text does not stop the transfer; the first send below still succeeds.
    modem.SetBaud("");
    modem.SetPinMsn("1234");
    EXPECT_TRUE(doc.SetSelectedTroviBoxModemSettings(&modem));
    Refuse(410);
    EXPECT_FALSE(doc.SetSelectedTroviBoxModemSettings(&modem));
}

TEST_F(DocumentSettings, PasswordsAndConstantsWithoutALiveConnectionSayInvalidConnection) {
    CVARDOGuestPassword guest;
    guest.SetPassword("visitor");
    // No connect is made in this test, so both calls must stop at their connection check. The last
    // expectation shows that not a single request got through.
    NYXConstantsConfigCollection constants;
    testsupport::LogCapture log;
    EXPECT_FALSE(doc.SetGuestPasswordForConnectedDevice(&guest));
    EXPECT_FALSE(doc.SetConnectedDeviceConstantsSettings(&constants, true));
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::SetGuestPasswordForConnectedDevice - Invalid connection"));
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::SetConnectedDeviceConstantsSettings - Invalid connection"));
    EXPECT_TRUE(device.Requests().empty());
}

TEST_F(DocumentSettings, ConstantsFillTheDevicesCapacityByItsFirmware) {
    struct Case {
        const char* firmware;
        std::size_t slotCount;
    };
    // 2.5.13 is the last version with 20 slots, and 2.5.14 the first with 60.
    for (const Case& c : {Case{"TRV-500;V2.5.13;ZukMaker", 20}, Case{"TRV-500;V2.5.14;ZukMaker", 60}}) {
        SCOPED_TRACE(c.firmware);
        sim::SetTextRecord(device, sim::kFirmwareRecord, c.firmware);
        ASSERT_TRUE(ConnectTcpIp());
        NYXConstantsConfigCollection constants;
        // 25 constants are more than 20 slots and fewer than 60, so one round overfills the device
        // and the other leaves slots free.
        for (int i = 0; i < 25; ++i) {
            auto* constant = new NYXConstantsConfig;
            constant->SetId(65100 + i);
            constant->SetName(CString("K") + std::to_string(i).c_str());
            constant->SetValue(i * 1.5);
            constants.Add(constant->GetId(), constant);
        }
        ASSERT_TRUE(doc.SetConnectedDeviceConstantsSettings(&constants, true));
        NYXConstantsConfigCollection read;
        // With false as its second argument the same method reads from the device into the
        // collection.
        ASSERT_TRUE(doc.SetConnectedDeviceConstantsSettings(&read, false));
        // The count follows the slots and not the constants written: 20 or 60, never 25.
        EXPECT_EQ(static_cast<std::size_t>(read.GetCount()), c.slotCount);
        // Id 65119 is the constant with i = 19, the last that fits into 20 slots, so it must
        // survive in both rounds, with the value 28.5.
        ASSERT_NE(read.Find(65119), nullptr);
        EXPECT_EQ(read.Find(65119)->GetName(), "K19");
        EXPECT_EQ(read.Find(65119)->GetValue(), 19 * 1.5);
    }
}

// A configuration file made by the model itself, with a record in every group.
class WholeTransfer : public DocumentSettings {
protected:
    // Builds a model, saves it to a file and connects. The model is local to this method, so the
    // transfers can draw on nothing but the file. If an assertion here fails, the test body is
    // skipped.
    void SetUp() override {
        DocumentSettings::SetUp();
        NYXAutoRelease<CVARDOTroviBox> source(new CVARDOTroviBox);
        CVARDOConfigurationCollection& configuration = *source->GetConfigurationCollection();
        configuration.GetPassword()->SetPassword(kDevicePassword);
        configuration.GetRouter()->SetUdpSlave(TRUE);
        configuration.GetRouter()->SetUDPByteOrder(2);
        configuration.GetTime()->SetTimeZone(60);
        configuration.GetErrorState()->SetSignalAtRelay1(TRUE);
        source->GetCalibrationCollection()->GetTempSensor()->SetInput1CableOffset(0.25);
        // The process id in the name keeps test processes running side by side from overwriting
        // each other's file.
        path = (std::filesystem::temp_directory_path() / ("whole-transfer-" + std::to_string(::getpid()) + ".qxc"))
                   .string();
        ASSERT_TRUE(source->SaveConfigurationAndCalibrationToFile(path.c_str()));
        ASSERT_TRUE(ConnectTcpIp());
    }
    void TearDown() override {
        std::filesystem::remove(path);
        DocumentSettings::TearDown();
    }
    // The first request of each write command after the connect, in the order received.
    std::vector<std::uint16_t> Writes(const std::vector<std::uint16_t>& of) {
        // Codes outside the list are dropped and repeats collapse to their first appearance: 116,
        // 129, 116, 418 becomes 116, 129, 418.
        std::vector<std::uint16_t> order;
        for (std::uint16_t code : Codes())
            if (std::find(of.begin(), of.end(), code) != of.end() &&
                std::find(order.begin(), order.end(), code) == order.end())
                order.push_back(code);
        return order;
    }

    std::string path;
};

// Router, time servers, drift, modem, constants, temperature offsets; what each group writes.
const std::vector<std::uint16_t> kGroupWrites = {116, 129, 418, 415, 257, 423, 410, 406};

TEST_F(WholeTransfer, GroupsReachTheDeviceInTheFixedOrder) {
    CVARDOManagerDoc::TransferChoice choice{};
    // Seven choices lead to eight different write commands, so flags and commands do not pair up
    // one to one.
    for (int flag : {0, 3, 7, 8, 10, 11, 12})
        choice[flag] = 1;
    // Below 2407 the error state goes out as command 418, which the expected list contains. From
    // 2407 on it would be 442 and the order check would miss it.
    view.ConnectedUnit().m_nFirmwareVersion = 2405;
    ASSERT_TRUE(doc.SetAllSettingsForConnectedDevice(path.c_str(), choice, TRUE));
    EXPECT_EQ(Writes(kGroupWrites), (std::vector<std::uint16_t>{116, 129, 418, 415, 257, 423, 410, 406}))
        << "constants go before the modem";
    // UDP slave on with byte order 2, as saved in SetUp, so the values did come from the file.
    EXPECT_EQ(Record(129)[0], 0x21);
    EXPECT_TRUE(events.Has("project:select " + std::string(ConnectedDevice().GetId())));
    EXPECT_FALSE(events.Has("frame:restart")) << "neither TCP/IP nor counter factors: no question";
}

TEST_F(WholeTransfer, RefusedGroupStopsTheTransferAndTheMessageNamesIt) {
    CVARDOManagerDoc::TransferChoice choice{};
    for (int flag : {0, 3, 8, 12})
        choice[flag] = 1;
    Refuse(129);
    std::string shown;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        // The text has to be fetched before EndDialog closes the window.
        shown = MessageText(dialog);
        ::EndDialog(dialog, IDCANCEL);
    });
    testsupport::LogCapture log;
    EXPECT_FALSE(doc.SetAllSettingsForConnectedDevice(path.c_str(), choice, FALSE));
    EXPECT_TRUE(log.Logged(
        "CVARDOManagerDoc::SetAllSettingsForConnectedDevice - Failed to set router settings in connected device"));
    // Command 129 is in the list because the refused request did reach the device; the groups
    // after it were never tried.
    EXPECT_EQ(Writes(kGroupWrites), (std::vector<std::uint16_t>{116, 129})) << "nothing after the router";
    EXPECT_NE(shown.find("\"Router\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("Ger\xE4tepasswort"), std::string::npos) << "the group sent before: " << shown;
    // The file holds the device password and the transfer sends it, but the log must not reveal
    // it.
    EXPECT_EQ(log.text().find(kDevicePassword), std::string::npos);
}

TEST_F(WholeTransfer, UnreadableFileSendsNothing) {
    CVARDOManagerDoc::TransferChoice choice{};
    // Every group is chosen, so the file is the one reason for nothing being sent. The count is
    // compared with an earlier one because the connect in SetUp has already made requests.
    choice.fill(1);
    const std::size_t before = device.Requests().size();
    EXPECT_FALSE(doc.SetAllSettingsForConnectedDevice("/nonexistent/file.qxc", choice, TRUE));
    EXPECT_EQ(device.Requests().size(), before);
}

TEST_F(DocumentSettings, PortDirectionsAreAskedAsTheUnitHasThemAndSentOnlyAfterBothConfirmations) {
    ASSERT_TRUE(ConnectTcpIp());
    struct Case {
        const char* name;
        bool answered;
        INT_PTR pressF1;
        bool sent;
    };
    for (const Case& c :
         {Case{"the dialog cancelled", false, IDCANCEL, false}, Case{"the F1 step cancelled", true, IDCANCEL, false},
          Case{"both confirmed", true, IDOK, true}}) {
        SCOPED_TRACE(c.name);
        // The ports occupy the high nibble, port 4 at bit 4 up to port 7 at bit 7. 0x20 is thus
        // port 5 alone, asked as 0100. The answer true, false, true, false sets bits 4 and 6,
        // which makes 0x50. The record is put back each round so that an earlier send cannot show
        // through.
        device.WithState([](sim::DeviceState& state) { state.records[255] = Bytes{0x20}; });
        events.list.clear();
        // Without an answer the frame acts as if the port dialog had been cancelled.
        frame.portsAnswer.reset();
        if (c.answered) {
            frame.portsAnswer = std::array<bool, 4>{true, false, true, false};
            responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
                EXPECT_NE(MessageText(dialog).find("(F1)"), std::string::npos);
                ::SendMessage(dialog, WM_COMMAND, c.pressF1, 0);
            });
        }
        // The restart question comes up only after a send, as a second dialog after the F1 step,
        // so its answer is queued behind that one.
        if (c.sent)
            responder.Expect(afxwin::ModalKind::Dialog, IDOK); // the restart question
        // Cancelling at either step still returns TRUE; whether something was sent shows in the
        // record and in the restart event.
        EXPECT_TRUE(doc.TroviboxPortsDefinition());
        EXPECT_TRUE(events.Has("frame:ports 0100")) << "port 5 is the unit's one output";
        EXPECT_EQ(Record(255), c.sent ? Bytes{0x50} : Bytes{0x20});
        EXPECT_EQ(events.Has("frame:restart"), c.sent);
    }
}

} // namespace
} // namespace devicedoc
