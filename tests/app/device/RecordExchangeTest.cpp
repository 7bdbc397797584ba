// The records' exchanges against the whole simulated unit: what one writes, its read gives back,
// and a refusal is a false result; and the field tables that carry a record's flags and bits to
// and from the unit's arrays and masks.
#include "ApiCoreFixture.h"
#include "DeviceHandlers.h"

#include "app/device/CVARDOADConverterExchange.h"
#include "app/device/CVARDOCounterExchange.h"
#include "app/device/CVARDOEmailTargetsExchange.h"
#include "app/device/CVARDOErrorStateExchange.h"
#include "app/device/CVARDOModemExchange.h"
#include "app/device/CVARDORelayExchange.h"
#include "app/device/CVARDORouterExchange.h"
#include "app/device/CVARDOStateExchange.h"
#include "app/device/CVARDOTcpIpTargetsExchange.h"
#include "app/device/CVARDOTelephoneTargetsExchange.h"
#include "app/device/CVARDOTempSensorExchange.h"
#include "app/device/CVARDOTimeExchange.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOADConverterFields.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOCounterFields.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOInfoFields.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTimeFields.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The router's settings as the unit keeps them, the value types as one byte each.
CVARDORouterExchange::Settings RouterSettings(BYTE udpByte, long port, BYTE busByte, long speed, BYTE parity,
                                              BYTE tcpTypes, BYTE busTypes) {
    // The value types travel as variants and the rest as plain numbers. Wrapping a BYTE gives the
    // variant the type VT_UI1, the type the mapping test below checks for before it reads bVal.
    CVARDORouterExchange::Settings settings;
    settings.udpByte = udpByte;
    settings.port = port;
    settings.busByte = busByte;
    settings.speed = speed;
    settings.parity = parity;
    settings.tcpTypes = CComVariant(tcpTypes);
    settings.busTypes = CComVariant(busTypes);
    return settings;
}

// GoogleTest builds a new fixture object for each test, so each case talks to its own simulator
// over loopback and finds nothing a former case wrote. A case that needs a different unit derives
// from this class and overrides BeforeStart.
class RecordExchange : public ::testing::Test {
protected:
    // The order matters: the handlers are installed first, then BeforeStart may change the unit's
    // state, and only then does the unit start and the connection log in. A failed ASSERT here
    // skips the test body, but TearDown still runs.
    void SetUp() override {
        // The scale belongs to the clock and not to this fixture, so it outlives the test unless
        // TearDown sets it back to 1.0.
        win::Clock::SetScale(20.0);
        installed = sim::InstallDeviceHandlers(device);
        BeforeStart();
        ASSERT_TRUE(device.Start());
        ASSERT_EQ(vardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        // The port is asked of the simulator after Start and never written down as a fixed number,
        // so the cases do not depend on one particular port being free.
        ASSERT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                   &connection),
                  S_OK);
        // The cases dereference the connection without asking again, so a success code alone is
        // not enough here: the pointer must be there too.
        ASSERT_TRUE(connection);
    }
    // The interfaces are released by hand, the connection first, while the unit still runs. Left
    // to the members' destructors they would go only after device.Stop(). After a SetUp that ended
    // early the pointers may still be empty, and Release on an empty CComPtr does nothing.
    void TearDown() override {
        connection.Release();
        vardo.Release();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    // What a case sets up in the unit before the connection logs in.
    virtual void BeforeStart() {}

    // The cast makes each value one byte and keeps only its low eight bits, so 256 would go in as
    // 0. A zero is a byte like the others and counts towards the length: the eight unit codes
    // below end in 0 and are expected back with length 8.
    static zuk::DString BytesOf(std::initializer_list<int> values) {
        zuk::DString bytes;
        for (int value : values)
            bytes << static_cast<unsigned char>(value);
        return bytes;
    }

    sim::DeviceSimulator device;
    // Kept as a member so that what the installation handed back lives through the whole test. It
    // is declared after the simulator and is therefore destroyed before it.
    sim::InstalledDevice installed;
    CComPtr<IVardo> vardo;
    CComPtr<IVardoConnection> connection;
};

TEST_F(RecordExchange, CounterSettingsComeBackAsWrittenAndAFactorAbove32000IsRefused) {
    CVARDOCounterExchange exchange(*connection);
    // These factors are exact in binary and have at most three decimal places, so rounding to six
    // places leaves them alone and they can be compared as equal doubles.
    const std::vector<double> factors = {1.5, 2.0, 0.25, 10.0, 1.0, 3.125, 7.0, 1.0};
    const zuk::DString units = BytesOf({1, 2, 3, 4, 5, 6, 7, 0});
    ASSERT_TRUE(exchange.WriteSettings(factors, units, BytesOf({1, 0, 1, 1})));
    CVARDOCounterExchange::Settings read;
    exchange.ReadSettings(read);
    // Each part of the read reports for itself whether it came. All of them are checked before a
    // value is looked at, so a part that is missing fails here and not as a wrong number below.
    ASSERT_TRUE(read.accepted && read.factorsRead && read.unitsRead && read.flagsRead);
    // This has to be an ASSERT, because the loop below indexes eight elements and must not run
    // over a shorter array.
    ASSERT_EQ(read.factors.GetSize(), 8);
    for (int input = 0; input < 8; ++input)
        EXPECT_DOUBLE_EQ(read.factors[input], factors[static_cast<std::size_t>(input)]) << input;
    EXPECT_EQ(read.unitCodes.laenge(), 8);
    EXPECT_EQ(read.typeFlags.laenge(), 4);
    EXPECT_EQ(read.typeFlags[2], 1);
    EXPECT_EQ(read.typeFlags[1], 0);

    // One factor above the bound is enough to have the write refused: the other seven are those
    // the unit accepted a moment ago.
    std::vector<double> tooLarge = factors;
    tooLarge[4] = 32001.0;
    EXPECT_FALSE(exchange.WriteSettings(tooLarge, units, BytesOf({0, 0, 0, 0})));
}

// The counter's one mapping over the unit: the record written and read back into another is the
// same record, its factors rounded to six places and each unit by the text of its code.
TEST_F(RecordExchange, ACounterRecordWrittenAndReadBackIsTheSameRecord) {
    CVARDOCounter sent;
    // The third text carries blanks on both sides and the code lookup below compares whole texts,
    // so only a trimmed unit finds its code.
    const char* const units[] = {"D,M,Y", "Wh", " Wh ", "kWh", "kWh", "MWh", "Wh", "D,M,Y"};
    for (int input = 0; input < 8; ++input) {
        // Input 2 has seven decimal places, so 1.2345678 comes back as 1.234568. The others run in
        // halves from 0.5 to 4.0 and come back unchanged.
        sent.SetInputFactor(input, input == 2 ? 1.2345678 : 0.5 * (input + 1));
        sent.SetInputUnit(input, units[input]);
    }
    // Only two of the type flags are set, so a flag that lands on another input shows up twice:
    // once where it is missing and once where it should not be.
    sent.SetInput3TypeTariff(TRUE);
    sent.SetInput7TypeSynchron(TRUE);
    // Stands in for the lookup of a unit's code. A text it does not know gives 63, so " Wh "
    // passed on with its blanks would arrive as 63 and fail the check for 2 below.
    const auto code = [](const CString& unit) -> BYTE {
        return unit == "D,M,Y" ? 1 : unit == "Wh" ? 2 : unit == "kWh" ? 5 : unit == "MWh" ? 8 : 63;
    };
    CVARDOCounterExchange exchange(*connection);
    ASSERT_TRUE(exchange.Write(sent, code));
    CVARDOCounterExchange::Settings read;
    exchange.ReadSettings(read);
    ASSERT_TRUE(read.accepted && read.factorsRead && read.unitsRead && read.flagsRead);
    EXPECT_EQ(read.unitCodes[2], 2) << "a unit's blanks are no part of it";
    // The read goes into a fresh record, so a value that was never stored cannot look right just
    // because it was left over from the one sent.
    CVARDOCounter back;
    CVARDOCounterExchange::StoreFactors(read.factors, back);
    exchange.StoreUnits(read.unitCodes, back);
    CVARDOCounterFields::StoreTypeFlags(back, read.typeFlags);
    for (int input = 0; input < 8; ++input) {
        EXPECT_DOUBLE_EQ(back.GetInputFactor(input), input == 2 ? 1.234568 : 0.5 * (input + 1)) << input;
        EXPECT_EQ(back.GetInputUnit(input), CString(units[input]).Trim()) << input;
    }
    // Each table entry holds a pointer to a getter, so the same getter is called on both records.
    // An entry added to the table is compared here without a change to this test.
    for (const CVARDOCounterFields::TypedInput& input : CVARDOCounterFields::TypedInputs())
        EXPECT_EQ((back.*input.flag)(), (sent.*input.flag)()) << input.row;
}

// The A/D converter's one mapping over the unit: each input's kind, range, unit, offset and slope
// written and read back into another record are the same, the numbers rounded to six places.
TEST_F(RecordExchange, AnAnalogRecordWrittenAndReadBackIsTheSameRecord) {
    const auto kinds = CVARDOADConverterFields::Kinds();
    CVARDOADConverter sent;
    const char* const units[] = {"D,M,Y", "Wh", "kWh", "Wh", "MWh", "Wh", " kWh", "D,M,Y"};
    for (int input = 0; input < 8; ++input) {
        // The remainder starts the table again when it has fewer than eight kinds, so each input
        // gets a valid kind whatever the table's length.
        const CVARDOADConverterFields::Kind& kind = kinds[static_cast<std::size_t>(input) % kinds.size()];
        sent.SetInputType(input, CVARDOADConverterFields::TypeOf(kind));
        sent.SetInputRange(input, kind.range);
        sent.SetInputUnit(input, units[input]);
        // An offset of -0.0000004 is less than half of the sixth decimal place and is expected
        // back as 0.0. The comparison takes a negative zero as equal to zero, so the sign left
        // over from rounding does not matter.
        sent.SetInputOffset(input, input == 1 ? -0.0000004 : 0.25 * input);
        // Input 5 is rounded up in the sixth place, from 2.7182818 to 2.718282. The others are the
        // whole numbers 1 to 8, input 5 apart.
        sent.SetInputFactor(input, input == 5 ? 2.7182818 : 1.0 + input);
    }
    const auto code = [](const CString& unit) -> BYTE {
        return unit == "D,M,Y" ? 1 : unit == "Wh" ? 2 : unit == "kWh" ? 5 : unit == "MWh" ? 8 : 63;
    };
    CVARDOADConverterExchange exchange(*connection);
    // The record goes out in two writes: this one carries kind, range and unit, the next one
    // offsets and slopes. Both must succeed before the reads can give the whole record back.
    ASSERT_TRUE(exchange.WriteSettings(sent, code));
    ASSERT_TRUE(exchange.WriteConversions(sent));
    CVARDOADConverterExchange::Settings settings;
    exchange.ReadSettings(settings);
    CVARDOADConverterExchange::Conversions conversions;
    exchange.ReadConversions(conversions);
    // The stores below take the arrays as they are, so all four parts must have come before
    // anything is put into the record.
    ASSERT_TRUE(settings.unitsRead && settings.codesRead && conversions.offsetsRead && conversions.slopesRead);
    CVARDOADConverter back;
    exchange.StoreSettings(settings, back);
    CVARDOADConverterExchange::StoreOffsets(conversions.offsets, back);
    CVARDOADConverterExchange::StoreSlopes(conversions.slopes, back);
    for (int input = 0; input < 8; ++input) {
        EXPECT_EQ(back.GetInputType(input), sent.GetInputType(input)) << input;
        EXPECT_EQ(back.GetInputRange(input), sent.GetInputRange(input)) << input;
        EXPECT_EQ(back.GetInputUnit(input), CString(units[input]).Trim()) << input;
        EXPECT_DOUBLE_EQ(back.GetInputOffset(input), input == 1 ? 0.0 : 0.25 * input) << input;
        EXPECT_DOUBLE_EQ(back.GetInputFactor(input), input == 5 ? 2.718282 : 1.0 + input) << input;
    }
}

// The temperature sensor's one mapping over the unit: the offsets written, rounded to six places,
// come back into another record.
TEST_F(RecordExchange, ATemperatureRecordWrittenAndReadBackIsTheSameRecord) {
    CVARDOTempSensor sent;
    // Input 3 is rounded towards zero, from -0.1234564 to -0.123456, because the seventh digit is
    // a 4. The others go down in quarters to -1.75.
    for (int input = 0; input < 8; ++input)
        sent.SetCableOffsetAt(input, input == 3 ? -0.1234564 : -0.25 * input);
    CVARDOTempSensorExchange exchange(*connection);
    ASSERT_TRUE(exchange.Write(sent));
    zuk::CDoubleArray offsets;
    ASSERT_TRUE(exchange.ReadOffsets(offsets));
    ASSERT_EQ(offsets.GetSize(), 8);
    CVARDOTempSensor back;
    CVARDOTempSensorExchange::Store(offsets, back);
    // The tolerance of 1e-7 is chosen narrower than the 4e-7 between the rounded and the unrounded
    // offset of input 3, so an offset that was not rounded fails here.
    for (int input = 0; input < 8; ++input)
        EXPECT_NEAR(back.GetInputCableOffset(input), input == 3 ? -0.123456 : -0.25 * input, 1e-7) << input;
}

// The TCP/IP targets' one mapping over the unit: the record written and read back into another is
// the same record.
class RecordExchangeOfFirmware25 : public RecordExchange {
protected:
    // The unit keeps message targets from firmware 2.5 on.
    void BeforeStart() override {
        // Put in from BeforeStart, the version is already in the record when SetUp connects.
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TB3;V2.5.17;Hersteller;4711;RF;SP");
    }
};

// The relays' one mapping over the unit, both ways round, and a state other than 1 is off.
TEST_F(RecordExchangeOfFirmware25, ARelayRecordWrittenAndReadBackIsTheSameRecord) {
    CVARDORelayExchange exchange(*connection);
    // The two relays are set opposite to each other in both rounds, first 0 and 1, then 1 and 0.
    // Swapped relays or a state that is stuck therefore fail in either round.
    for (const bool first : {false, true}) {
        CVARDORelay sent;
        sent.SetRelay1(first ? 1 : 0);
        sent.SetRelay2(first ? 0 : 1);
        ASSERT_TRUE(exchange.Write(sent)) << first;
        zuk::CIntArray states;
        // The read answers with an enumeration and not with a bool, so the comparison names the
        // one answer that means the states are there.
        ASSERT_EQ(exchange.ReadStartStates(states), CVARDORelayExchange::Answer::kRead) << first;
        ASSERT_EQ(states.GetSize(), 2);
        CVARDORelay back;
        CVARDORelayExchange::Store(states, back);
        EXPECT_EQ(back.GetRelay1(), first);
        EXPECT_EQ(back.GetRelay2(), !first);
    }
    // With 2 for the first relay and 1 for the second, a mapping that took any value but 0 for on
    // would switch the first one on and fail.
    zuk::CIntArray odd;
    odd.Add(2);
    odd.Add(1);
    CVARDORelay fromOdd;
    CVARDORelayExchange::Store(odd, fromOdd);
    EXPECT_FALSE(fromOdd.GetRelay1());
    EXPECT_TRUE(fromOdd.GetRelay2());
}

TEST_F(RecordExchangeOfFirmware25, ATcpIpTargetsRecordWrittenAndReadBackIsTheSameRecord) {
    // The empty receiver stands between two filled ones, so entries that close up or shift by one
    // are noticed. Ports are texts in the record, which is why the unused one is written as "0".
    // Port 65000 lies above 32767 and would read -536 as a signed 16-bit number.
    CVARDOTcpIpTargets sent;
    sent.SetReceiver(1, "192.168.1.20", "2084", "Leitstelle");
    sent.SetReceiver(2, "", "0", "");
    sent.SetReceiver(3, "10.0.0.7", "65000", "Hausmeister");
    CVARDOTcpIpTargetsExchange exchange(*connection);
    ASSERT_TRUE(exchange.Write(sent));
    CVARDOTcpIpTargetsExchange::Targets read;
    ASSERT_TRUE(exchange.Read(read));
    CVARDOTcpIpTargets back;
    CVARDOTcpIpTargetsExchange::Store(read, back);
    for (int receiver = 1; receiver <= 3; ++receiver) {
        EXPECT_EQ(back.GetAddress(receiver), sent.GetAddress(receiver)) << receiver;
        EXPECT_EQ(back.GetPort(receiver), sent.GetPort(receiver)) << receiver;
        EXPECT_EQ(back.GetName(receiver), sent.GetName(receiver)) << receiver;
    }
}

// An error state with every kind of field set apart from its neighbours: faults on either output,
// even durations (the unit keeps half of them), and distinct counts and target bits per group.
CVARDOErrorState AnErrorState() {
    CVARDOErrorState state;
    // The unit holds 60 for the 120 and 2000 for the 4000. The second is more than one byte can
    // hold, so a duration cut to a byte would not come back.
    state.SetDurationRelay1("120");
    state.SetDurationRelay2("4000");
    // No fault is set on both outputs: the first has hardware errors and warnings, the second
    // common errors and the signal. Outputs that were swapped would therefore differ in both
    // masks.
    state.SetHardwareErrorRelay1(TRUE);
    state.SetCommonErrorRelay2(TRUE);
    state.SetWarningsRelay1(TRUE);
    state.SetSignalAtRelay2(TRUE);
    // Several counts are left as the record starts out, and the test compares those too. A count
    // stored into its neighbour then fails at both places.
    state.SetMBusRetries(3);
    state.SetLONRetries(15);
    state.SetElseRetries(1);
    state.SetModbusCycleErrors(7);
    state.SetElsebusCycleErrors(12);
    state.SetCommonMsgsPDay(200);
    state.SetAliveMsgsPDay(1);
    // Each group has its own pattern over its three targets: only the second for e-mail, the first
    // and third for TCP/IP, only the third for the modem. Groups that were swapped or shifted
    // cannot match.
    state.SetCheckEmail2(true);
    state.SetCheckTcpIp1(true);
    state.SetCheckTcpIp3(true);
    state.SetCheckModem3(true);
    return state;
}

// Uses only EXPECT, so one call reports each output that differs and the caller goes on. Comparing
// the masks checks the faults of an output in a single number.
void ExpectSameOutputs(const CVARDOErrorState& back, const CVARDOErrorState& sent) {
    EXPECT_EQ(back.GetDurationRelay1(), sent.GetDurationRelay1());
    EXPECT_EQ(back.GetDurationRelay2(), sent.GetDurationRelay2());
    for (int output : {0, 1})
        EXPECT_EQ(CVARDOErrorStateExchange::MaskOf(back, output), CVARDOErrorStateExchange::MaskOf(sent, output))
            << output;
}

// The error state's one mapping over the unit, as the outputs alone and as the behaviour with
// every group: the record written and read back into an empty one is the same record.
TEST_F(RecordExchangeOfFirmware25, AnErrorStateWrittenAndReadBackIsTheSameRecord) {
    const CVARDOErrorState sent = AnErrorState();
    CVARDOErrorStateExchange exchange(*connection);
    ASSERT_TRUE(exchange.WriteOutputs(sent));
    CVARDOErrorStateExchange::Outputs outputs;
    ASSERT_TRUE(exchange.ReadOutputs(outputs));
    // Filled from the outputs alone and kept apart from the record of the second pass, so that
    // neither pass can hide what the other one failed to store.
    CVARDOErrorState fromOutputs;
    CVARDOErrorStateExchange::StoreOutputs(outputs, fromOutputs);
    ExpectSameOutputs(fromOutputs, sent);

    ASSERT_TRUE(exchange.WriteBehaviour(sent));
    // The behaviour comes as an interface pointer, and an empty one means the read failed. It has
    // to be checked before it is dereferenced for the two stores below.
    CComPtr<INYXErrorMessageBehaviour> behaviour = exchange.ReadBehaviour();
    ASSERT_TRUE(behaviour);
    CVARDOErrorState back;
    // OutputsOf takes the outputs out of the behaviour, so the same StoreOutputs serves both ways
    // of reading. The remaining groups need the second store; without it the counts and targets
    // would stay as the empty record has them.
    CVARDOErrorStateExchange::StoreOutputs(CVARDOErrorStateExchange::OutputsOf(*behaviour), back);
    CVARDOErrorStateExchange::StoreBehaviourGroups(*behaviour, back);
    ExpectSameOutputs(back, sent);
    using Count = int (CVARDOErrorState::*)() const;
    // A list of getters with one signature, each called on both records. A count added to the
    // error state is compared only once its getter is entered here.
    for (const Count count :
         {&CVARDOErrorState::GetMBusRetries, &CVARDOErrorState::GetModBusRetries, &CVARDOErrorState::GetFieldbusRetries,
          &CVARDOErrorState::GetLONRetries, &CVARDOErrorState::GetWirelessRetries, &CVARDOErrorState::GetElseRetries,
          &CVARDOErrorState::GetMBusCycleErrors, &CVARDOErrorState::GetModbusCycleErrors,
          &CVARDOErrorState::GetFieldbusCycleErrors, &CVARDOErrorState::GetLONCycleErrors,
          &CVARDOErrorState::GetWirelessCycleErrors, &CVARDOErrorState::GetElsebusCycleErrors,
          &CVARDOErrorState::GetHardwareMsgsPDay, &CVARDOErrorState::GetCommonMsgsPDay,
          &CVARDOErrorState::GetAllBusMsgsPDay, &CVARDOErrorState::GetWarningMsgsPDay,
          &CVARDOErrorState::GetAliveMsgsPDay})
        EXPECT_EQ((back.*count)(), (sent.*count)());
    using Target = bool (CVARDOErrorState::*)() const;
    // The targets need a list of their own, because the return type is part of a member pointer's
    // type and these getters give bool.
    for (const Target target :
         {&CVARDOErrorState::IsCheckEmail1, &CVARDOErrorState::IsCheckEmail2, &CVARDOErrorState::IsCheckEmail3,
          &CVARDOErrorState::IsCheckTcpIp1, &CVARDOErrorState::IsCheckTcpIp2, &CVARDOErrorState::IsCheckTcpIp3,
          &CVARDOErrorState::IsCheckModem1, &CVARDOErrorState::IsCheckModem2, &CVARDOErrorState::IsCheckModem3})
        EXPECT_EQ((back.*target)(), (sent.*target)());
}

// The modem's one mapping over the unit: the line settings and the GPRS settings written from one
// record and read back into an empty one are the same record.
TEST_F(RecordExchangeOfFirmware25, AModemRecordWrittenAndReadBackIsTheSameRecord) {
    CVARDOModem sent;
    sent.SetBaud("19200");
    // The leading zero is the point of this value: carried as a number, "0815" would come back as
    // "815".
    sent.SetPinMsn("0815");
    sent.SetUseGPRS(true);
    sent.SetProviderAPN("internet.example");
    sent.SetProviderUser("nutzer");
    sent.SetProviderPass("Pw-42");
    // The two proxies differ in form, one an address and one a host name, and in their ports, so a
    // mapping that mixes them up cannot pass.
    sent.SetProxy1("10.1.2.3");
    sent.SetProxy2("proxy.example");
    sent.SetProxy1Port(8080);
    sent.SetProxy2Port(3128);
    sent.PreSharedKey = "schluessel";
    CVARDOModemExchange exchange(*connection);
    ASSERT_TRUE(exchange.WriteLine(sent));
    CVARDOModemExchange::Line line;
    ASSERT_TRUE(exchange.ReadLine(line));
    // Both halves of the modem go into this one record. Baud rate and PIN are compared before
    // StoreGprs adds its part, so a failure there points to the line settings alone.
    CVARDOModem back;
    CVARDOModemExchange::StoreLine(line, back);
    EXPECT_EQ(back.GetBaud(), sent.GetBaud());
    EXPECT_EQ(back.GetPinMsn(), sent.GetPinMsn());

    // GprsOf turns the record into the configuration object that WriteGprs sends. Like ReadGprs
    // below it hands back a pointer that must be checked before use.
    CComPtr<IGPRS_Config> config = exchange.GprsOf(sent);
    ASSERT_TRUE(config);
    ASSERT_TRUE(exchange.WriteGprs(config));
    CComPtr<IGPRS_Config> read = exchange.ReadGprs();
    ASSERT_TRUE(read);
    EXPECT_TRUE(CVARDOModemExchange::StoreGprs(*read, back));
    EXPECT_TRUE(back.IsUseGPRS());
    EXPECT_EQ(back.GetProviderAPN(), sent.GetProviderAPN());
    EXPECT_EQ(back.GetProviderUser(), sent.GetProviderUser());
    EXPECT_EQ(back.GetProviderPass(), sent.GetProviderPass());
    EXPECT_EQ(back.GetProxy1(), sent.GetProxy1());
    EXPECT_EQ(back.GetProxy2(), sent.GetProxy2());
    EXPECT_EQ(back.GetProxy1Port(), sent.GetProxy1Port());
    EXPECT_EQ(back.GetProxy2Port(), sent.GetProxy2Port());
    EXPECT_EQ(back.PreSharedKey, sent.PreSharedKey);
}

// The input states' one mapping: an input's state is the unit's byte, a read the unit refuses
// gives none, and the unit's list of all eight lands in the record's inputs 1 to 8 at once.
TEST_F(RecordExchange, AnInputsStateIsTheUnitsByteAndARefusedReadGivesNone) {
    constexpr std::uint16_t kAllStatesRecord = 35;
    device.WithState([&](sim::DeviceState& state) {
        // The value 255 shows that the byte is passed on as it is: reduced to on or off it would
        // be 1, and taken as signed it would be -1, the same as the start value used below.
        state.inputs.states = {{0, 0}, {1, 1}, {2, 255}};
        // The lowest bit is input 1. In 10000101 bits 0, 2 and 7 are set, so inputs 1, 3 and 8 are
        // on and the others off.
        state.records[kAllStatesRecord] = sim::Bytes{0b10000101};
    });
    CVARDOStateExchange exchange(*connection);
    for (const auto& [channel, expected] : {std::pair{2, 255}, std::pair{1, 1}, std::pair{0, 0}}) {
        // Starts at -1, which no byte of the unit can give, so a read that reports success without
        // storing a state is noticed.
        int state = -1;
        ASSERT_TRUE(exchange.ReadInput(channel, state)) << channel;
        EXPECT_EQ(state, expected) << channel;
    }
    int state = -1;
    // Channel 5 has no entry in the states set above. The refusal must also leave the caller's
    // variable alone, hence the check for -1 that follows.
    EXPECT_FALSE(exchange.ReadInput(5, state)) << "an input without a sensor";
    EXPECT_EQ(state, -1);

    CVARDOStateExchange::States states{};
    ASSERT_EQ(exchange.ReadAll(states), CVARDOStateExchange::Answer::kRead);
    CVARDOState record;
    record.Initialize();
    CVARDOStateExchange::Store(states, record);
    EXPECT_EQ(record.GetInput1State(), 1);
    EXPECT_EQ(record.GetInput2State(), 0);
    EXPECT_EQ(record.GetInput3State(), 1);
    EXPECT_EQ(record.GetInput7State(), 0);
    EXPECT_EQ(record.GetInput8State(), 1);
    // Without its record the unit has no list to give, and ReadAll says so with an answer of its
    // own, so a caller can tell this case from a list that was read.
    device.WithState([&](sim::DeviceState& unit) { unit.records.erase(kAllStatesRecord); });
    EXPECT_EQ(exchange.ReadAll(states), CVARDOStateExchange::Answer::kNoList);
}

// The time record's one mapping over the unit: switches, servers, minutes and the zone's byte
// written and read back into an empty record are the same, the byte's index read as decimal.
TEST_F(RecordExchangeOfFirmware25, ATimeRecordWrittenAndReadBackIsTheSameRecord) {
    CVARDOTime sent;
    // Two of the three switches are turned on and the automatic correction is left off, so
    // switches that are mixed up in the unit's record come back wrong.
    sent.SetUseSntp(TRUE);
    sent.SetSummerTime(TRUE);
    sent.SetTimeZone(120);
    CStringArray servers;
    servers.Add("ntp1.example");
    servers.Add("10.0.0.9");
    sent.SetSntpServers(servers);
    CVARDOTimeExchange exchange(*connection);
    // The zone's byte is handed over beside the record, because the record holds only the index
    // for display. The byte 0x27 is 39 as a number, yet the index expected below is 27.
    ASSERT_TRUE(exchange.WriteRecord(sent, 0x27));
    CVARDOTime back;
    std::uint8_t zoneByte = 0;
    ASSERT_TRUE(exchange.ReadRecord(back, zoneByte));
    EXPECT_EQ(zoneByte, 0x27);
    EXPECT_EQ(back.GetDisplayTimeZone(), 27);
    EXPECT_EQ(back.GetTimeZone(), 120);
    EXPECT_TRUE(back.IsUseSntp());
    EXPECT_FALSE(back.IsAutoCorrection());
    EXPECT_TRUE(back.IsSummerTime());
    EXPECT_EQ(back.GetSntp1(), "ntp1.example");
    EXPECT_EQ(back.GetSntp2(), "10.0.0.9");
    // Only two servers were added, so the third must come back as an empty text and not as a
    // repeat of the second.
    EXPECT_EQ(back.GetSntp3(), "");

    // A unit that holds no time settings gives no answer: the record keeps what it held.
    device.WithState([](sim::DeviceState& state) { state.records.erase(415); });
    // Set to something other than the 0x27 read before, so that a failed read that still wrote the
    // byte would be noticed.
    zoneByte = 0x05;
    EXPECT_FALSE(exchange.ReadRecord(back, zoneByte));
    EXPECT_EQ(zoneByte, 0x05);
    EXPECT_EQ(back.GetTimeZone(), 120);
    EXPECT_EQ(back.GetSntp1(), "ntp1.example");
}

// The e-mail targets' one mapping over the unit: the record's texts and formats written and read
// back into an empty record are the same, in the language they went in.
TEST_F(RecordExchangeOfFirmware25, AnEmailTargetsRecordWrittenAndReadBackIsTheSameRecord) {
    // The second receiver is left out on purpose: the addresses of the first and third must not
    // move together.
    CVARDOEmailTargets sent;
    sent.SetEmailTo1("leitstelle@example.org");
    sent.SetEmailTo3("hausmeister@example.org");
    sent.SetLoginServer("smtp.example.org");
    sent.SetLoginName("anlage7");
    sent.SetLoginPassword("Mail-Pw9");
    sent.SetEmailFrom("anlage7@example.org");
    sent.SetFormats(2);
    CVARDOEmailTargetsExchange exchange(*connection);
    // The second round writes over the first in the same unit. Language 0 comes last, so a
    // language that stuck at the 1 of the first round would fail.
    for (const short language : {short{1}, short{0}}) {
        ASSERT_TRUE(exchange.Write(language, sent)) << language;
        CVARDOEmailTargetsExchange::Settings read;
        ASSERT_TRUE(exchange.Read(read));
        CVARDOEmailTargets back;
        CVARDOEmailTargetsExchange::StoreTexts(read.texts, back);
        // Both records are compared through TextsOf, which gives the receivers as an array counted
        // from 0, while the record's setters count from 1.
        const CVARDOEmailTargetsExchange::Texts sentTexts = CVARDOEmailTargetsExchange::TextsOf(sent);
        const CVARDOEmailTargetsExchange::Texts backTexts = CVARDOEmailTargetsExchange::TextsOf(back);
        for (int receiver = 0; receiver < CVARDOEmailTargetsExchange::kReceivers; ++receiver)
            EXPECT_EQ(backTexts.to[receiver], sentTexts.to[receiver]) << receiver;
        EXPECT_EQ(backTexts.server, sentTexts.server);
        EXPECT_EQ(backTexts.user, sentTexts.user);
        EXPECT_EQ(backTexts.password, sentTexts.password);
        EXPECT_EQ(backTexts.from, sentTexts.from);
        // Formats and language are turned into numbers by DoubleOf first, so the comparison does
        // not depend on the type in which the unit's answer carries them.
        EXPECT_EQ(CVARDORecordExchange::DoubleOf(read.formats), 2.0);
        EXPECT_EQ(CVARDORecordExchange::DoubleOf(read.language), language);
    }
}

TEST_F(RecordExchange, TemperatureOffsetsAndAnalogSettingsComeBackAsWritten) {
    // These are plain arrays and not records, so the exchange is checked here without the mapping
    // that the record cases above go through.
    const std::vector<double> offsets = {-0.5, 0.0, 0.25, -1.0, 0.0, 0.0, 2.0, -0.125};
    CVARDOTempSensorExchange temperatures(*connection);
    ASSERT_TRUE(temperatures.WriteOffsets(offsets));
    zuk::CDoubleArray readOffsets;
    ASSERT_TRUE(temperatures.ReadOffsets(readOffsets));
    ASSERT_EQ(readOffsets.GetSize(), 8);
    for (int input = 0; input < 8; ++input)
        EXPECT_NEAR(readOffsets[input], offsets[static_cast<std::size_t>(input)], 1e-6) << input;

    CVARDOADConverterExchange analog(*connection);
    const std::vector<int> codes = {0, 1, 2, 8, 16, 0, 8, 2};
    ASSERT_TRUE(analog.WriteSettings(codes, BytesOf({1, 1, 2, 2, 3, 3, 4, 4})));
    // The offsets come first and the slopes second. Mixed up, the checks below would find 0.5 for
    // the last offset and 0 for the second slope in place of -4 and 2.
    ASSERT_TRUE(analog.WriteConversions({0.5, 0, 0, 0, 0, 0, 0, -4}, {1, 2, 1, 1, 1, 1, 1, 0.5}));
    CVARDOADConverterExchange::Settings settings;
    analog.ReadSettings(settings);
    ASSERT_TRUE(settings.codesRead && settings.unitsRead);
    ASSERT_EQ(settings.settingCodes.GetSize(), 8);
    for (int input = 0; input < 8; ++input)
        EXPECT_EQ(settings.settingCodes[input], codes[static_cast<std::size_t>(input)]) << input;
    CVARDOADConverterExchange::Conversions conversions;
    analog.ReadConversions(conversions);
    ASSERT_TRUE(conversions.offsetsRead && conversions.slopesRead);
    EXPECT_NEAR(conversions.offsets[7], -4.0, 1e-6);
    EXPECT_NEAR(conversions.slopes[1], 2.0, 1e-6);
}

TEST_F(RecordExchange, TelephoneTargetsAndTheRouterComeBackAsWritten) {
    CVARDOTelephoneTargetsExchange phones(*connection);
    // The members are filled in their order: numbers, names, the SMS gateway and the protocol. The
    // numbers are texts, so their leading zeros must survive.
    CVARDOTelephoneTargetsExchange::Targets sentPhones{
        {"0301234", "0402345", ""}, {"Hausmeister", "Buero", ""}, "0171760000", "GSM"};
    ASSERT_TRUE(phones.Write(sentPhones));
    CVARDOTelephoneTargetsExchange::Targets readPhones;
    ASSERT_TRUE(phones.Read(readPhones));
    EXPECT_EQ(readPhones.numbers[1], "0402345");
    EXPECT_EQ(readPhones.names[1], "Buero");
    EXPECT_EQ(readPhones.smsGateway, "0171760000");
    EXPECT_EQ(readPhones.protocol, "GSM");

    // The record's one mapping over the same exchange: written and read back into another record.
    CVARDOTelephoneTargets phoneRecord;
    CVARDOTelephoneTargetsExchange::Store(sentPhones, phoneRecord);
    // Gives the third receiver a name while its number stays empty, so a mapping that drops a
    // receiver without a number would lose the name.
    phoneRecord.SetName3("Notdienst");
    ASSERT_TRUE(phones.Write(phoneRecord));
    CVARDOTelephoneTargets phonesBack;
    // Reads into the variable that still holds the first answer. The third name there is empty, so
    // "Notdienst" can only come from this read.
    ASSERT_TRUE(phones.Read(readPhones));
    CVARDOTelephoneTargetsExchange::Store(readPhones, phonesBack);
    for (int receiver = 1; receiver <= 3; ++receiver) {
        EXPECT_EQ(phonesBack.GetNumber(receiver), phoneRecord.GetNumber(receiver)) << receiver;
        EXPECT_EQ(phonesBack.GetName(receiver), phoneRecord.GetName(receiver)) << receiver;
    }
    EXPECT_EQ(phonesBack.GetSmsGateway(), "0171760000");
    EXPECT_EQ(phonesBack.GetProtocol(), "GSM");

    CVARDORouterExchange router(*connection);
    const CVARDORouterExchange::Settings sentRouter = RouterSettings(0x11, 502, 0x00, 19200, 'E', 0x21, 0x00);
    ASSERT_TRUE(router.Write(sentRouter));
    CVARDORouterExchange::Settings readRouter;
    ASSERT_TRUE(router.Read(readRouter));
    EXPECT_EQ(readRouter.udpByte, 0x11);
    EXPECT_EQ(readRouter.port, 502);
    EXPECT_EQ(readRouter.speed, 19200);
    EXPECT_EQ(readRouter.parity, 'E');
}

// The router's one mapping: what the unit sent reaches the record's fields, the record gives
// the same bytes back, and the fields laid over what the unit sent keep the bits no field holds.
TEST(RecordMappings, TheRouterRecordAndTheUnitsBytesMapBothWays) {
    // In the UDP and bus bytes the lowest bit is the slave switch and the upper half the byte
    // order: 0x21 is a slave with order 2, 0x30 no slave with order 3. In the types the lower half
    // is for reading and the upper for writing, so 0x12 gives 2 and 1.
    const CVARDORouterExchange::Settings unit = RouterSettings(0x21, 2084, 0x30, 9600, 'O', 0x12, 0x20);
    CVARDORouter router;
    CVARDORouterExchange::Store(unit, router);
    EXPECT_TRUE(router.IsUdpSlave());
    EXPECT_FALSE(router.IsRS485Slave());
    EXPECT_EQ(router.GetUDPByteOrder(), 2);
    EXPECT_EQ(router.GetRS485ByteOrder(), 3);
    EXPECT_EQ(router.GetPort(), "2084");
    EXPECT_EQ(router.GetSpeed(), "9600");
    // The record holds the parity as a display text, and SettingsOf has to find the unit's letter
    // 'O' in it again.
    EXPECT_EQ(router.GetParity(), "Odd[O]");
    EXPECT_EQ(router.GetTCPReadRegValType(), 2);
    EXPECT_EQ(router.GetTCPWriteRegValType(), 1);
    EXPECT_EQ(router.GetRS485ReadRegValType(), 0);
    EXPECT_EQ(router.GetRS485WriteRegValType(), 2);

    // The path names the mapping in a failure message. An ASSERT leaves only the lambda, so the
    // second path is still checked when the first fails. The type is asserted before bVal is read,
    // because a variant's value is a union and means nothing under another type.
    const auto expectBytes = [](const CVARDORouterExchange::Settings& sent,
                                const CVARDORouterExchange::Settings& expected, const char* path) {
        EXPECT_EQ(sent.udpByte, expected.udpByte) << path;
        EXPECT_EQ(sent.port, expected.port) << path;
        EXPECT_EQ(sent.busByte, expected.busByte) << path;
        EXPECT_EQ(sent.speed, expected.speed) << path;
        EXPECT_EQ(sent.parity, expected.parity) << path;
        ASSERT_EQ(sent.tcpTypes.vt, VT_UI1) << path;
        EXPECT_EQ(sent.tcpTypes.bVal, expected.tcpTypes.bVal) << path;
        ASSERT_EQ(sent.busTypes.vt, VT_UI1) << path;
        EXPECT_EQ(sent.busTypes.bVal, expected.busTypes.bVal) << path;
    };
    expectBytes(CVARDORouterExchange::SettingsOf(router), unit, "from the record");
    // No field was changed since the store, so laying the record over the unit's bytes must give
    // exactly those bytes again.
    expectBytes(CVARDORouterExchange::SettingsOver(router, unit), unit, "over the unit's bytes");

    // Bits no field holds go back only where the unit's bytes are the base; a unit that sent no
    // value types gets none back over its bytes, and the record's from the record alone.
    CVARDORouterExchange::Settings odd = unit;
    // In 0x2B bits 1 and 3 belong to no field. In 0xDE each half has its two upper bits set beyond
    // its field: the lower half E holds type 2 and the upper half D type 1.
    odd.udpByte = 0x2B;
    odd.tcpTypes = CComVariant(static_cast<BYTE>(0xDE));
    odd.busTypes = CComVariant();
    CVARDORouter fromOdd;
    // Set before the store, so that it can be seen whether an empty variant overwrites the
    // record's value or leaves it.
    fromOdd.SetRS485WriteRegValType(2);
    CVARDORouterExchange::Store(odd, fromOdd);
    EXPECT_EQ(fromOdd.GetRS485WriteRegValType(), 2) << "types the unit did not send keep the record's";
    fromOdd.SetUdpSlave(FALSE);
    // Switching the slave off clears only the lowest bit, so 0x2B becomes 0x2A. The types keep
    // 0xDE, as the fields 2 and 1 are already in it.
    const CVARDORouterExchange::Settings over = CVARDORouterExchange::SettingsOver(fromOdd, odd);
    EXPECT_EQ(over.udpByte, 0x2A);
    ASSERT_EQ(over.tcpTypes.vt, VT_UI1);
    EXPECT_EQ(over.tcpTypes.bVal, 0xDE);
    EXPECT_EQ(over.busTypes.vt, VT_EMPTY);
    // With no base to take bits from, only the fields remain: order 2 without slave is 0x20, the
    // types 2 and 1 are 0x12, and the write type 2 kept in the record is 0x20.
    const CVARDORouterExchange::Settings alone = CVARDORouterExchange::SettingsOf(fromOdd);
    EXPECT_EQ(alone.udpByte, 0x20);
    EXPECT_EQ(alone.tcpTypes.bVal, 0x12);
    ASSERT_EQ(alone.busTypes.vt, VT_UI1);
    EXPECT_EQ(alone.busTypes.bVal, 0x20);
}

TEST(RecordFieldTables, EachCounterTypeFlagAndEachFaultBitReachesItsOwnFlag) {
    const auto typed = CVARDOCounterFields::TypedInputs();
    // Sets one flag at a time. Each row is then asked, so a flag must reach its own input and no
    // other, and the flags built from the counter must equal those stored.
    for (std::size_t set = 0; set < typed.size(); ++set) {
        zuk::DString flags;
        for (std::size_t flag = 0; flag < typed.size(); ++flag)
            flags << static_cast<unsigned char>(flag == set ? 1 : 0);
        CVARDOCounter counter;
        CVARDOCounterFields::StoreTypeFlags(counter, flags);
        for (int row = 0; row < CVARDOCounterFields::kInputs; ++row)
            EXPECT_EQ(CVARDOCounterFields::IsTyped(counter, row), row == typed[set].row) << set << " " << row;
        const zuk::DString back = CVARDOCounterFields::TypeFlags(counter);
        ASSERT_EQ(back.laenge(), flags.laenge());
        for (long flag = 0; flag < back.laenge(); ++flag)
            EXPECT_EQ(back[flag], flags[flag]) << set << " " << flag;
    }
    EXPECT_EQ(CVARDOCounterFields::TypedInputOf(7)->type, CVARDOCounterFields::Type::Synchron);
    // A row without a type flag gives a null pointer, so a caller has to check before it reads the
    // entry. The line above may skip that because row 7 is known to have one.
    EXPECT_EQ(CVARDOCounterFields::TypedInputOf(2), nullptr);

    for (const CVARDOErrorStateExchange::Fault& fault : CVARDOErrorStateExchange::Faults()) {
        // A new state for each fault, so the mask can hold only the bit under test. That bit must
        // appear in the mask of its own output, while the other one, reached as 1 minus the
        // output, stays 0.
        CVARDOErrorState state;
        CVARDOErrorStateExchange::StoreMask(state, fault.output, static_cast<std::uint16_t>(1U << fault.bit));
        EXPECT_TRUE((state.*fault.is)()) << fault.output << " " << fault.bit;
        EXPECT_EQ(CVARDOErrorStateExchange::MaskOf(state, fault.output), 1U << fault.bit);
        EXPECT_EQ(CVARDOErrorStateExchange::MaskOf(state, 1 - fault.output), 0U);
    }
}

TEST(RecordFieldTables, EveryAnalogKindsCodeLeadsBackToItsTypeAndRange) {
    for (const CVARDOADConverterFields::Kind& kind : CVARDOADConverterFields::Kinds()) {
        // Compares addresses, not contents: the lookup must give the very entry of the table. This
        // also fails when two kinds share a code, since one of them would lead to the other's
        // entry.
        EXPECT_EQ(CVARDOADConverterFields::KindOfCode(kind.code), &kind);
        EXPECT_EQ(CVARDOADConverterFields::SettingsCode(CVARDOADConverterFields::TypeOf(kind), kind.range), kind.code);
        EXPECT_EQ(CVARDOADConverterFields::KindOf(kind.current, kind.range), &kind);
    }
    EXPECT_EQ(CVARDOADConverterFields::KindsOf(false).size(), 3U);
    EXPECT_STREQ(CVARDOADConverterFields::KindsOf(true).front().range, "0...20mA");
    // A current input with a voltage range matches no kind. The lookup by type and range then
    // falls back to the default code, whereas the lookup by an unknown code gives a null pointer.
    EXPECT_EQ(CVARDOADConverterFields::SettingsCode("CURRENT", "0...10V"), CVARDOADConverterFields::kDefaultCode);
    EXPECT_EQ(CVARDOADConverterFields::KindOfCode(3), nullptr);
}

// The card's size as both information pages show it, from the block count of the unit's report.
TEST(RecordFieldTables, TheCardSizeIsHalfTheBlockCountInThousands) {
    // The size is the count divided by 2000 with one decimal place: 4000 gives 2.0, and 40960
    // gives 20.48, shown as 20.5. A blank after the digits does no harm, and a text without a
    // number counts as 0.
    const struct {
        const char* blocks;
        const char* size;
    } cases[] = {{"", "0.0"}, {"abc", "0.0"}, {"4000", "2.0"}, {"40960 ", "20.5"}, {"2000000", "1000.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOInfoFields::CardSize(c.blocks), c.size) << c.blocks;
}

// The unit's zone byte names a list index by its hexadecimal digits read as decimal, up to the
// first digit above 9; summer-time types 1 and 2 are on.
TEST(RecordFieldTables, TheZoneByteIsReadAsDecimalDigitsAndTwoSummerTimeTypesAreOn) {
    // 0x1A stops at the A and gives 1. 0xA5 stops at its first digit and gives 0, so the 5 behind
    // it is not read.
    const std::pair<std::uint8_t, long> zones[] = {{0x12, 12}, {0x05, 5}, {0x99, 99}, {0x1A, 1}, {0x0A, 0}, {0xA5, 0}};
    // The byte is converted to int for the message because a stream would print an 8-bit value as
    // a character.
    for (const auto& [byte, index] : zones)
        EXPECT_EQ(CVARDOTimeFields::DisplayZoneOf(byte), index) << int(byte);
    // Type 3 is there to show that on means exactly 1 or 2 and not just any value other than 0.
    const std::pair<long, bool> summers[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& [type, on] : summers)
        EXPECT_EQ(CVARDOTimeFields::SummerTimeOf(type), on) << type;
}

} // namespace
