// The controller instructions: PID controller, heat/cold meter, h-x and peak load, each a fixed
// record whose properties sit at their offsets.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CHXInstruction.h"
#include "devicecom/objects/CHeatColdMeterInstruction.h"
#include "devicecom/objects/CNYX_PIDControllerInstruction.h"
#include "devicecom/objects/CPeakLoadInstruction.h"

#include <cmath>
#include <numeric>
#include <vector>

using namespace config_test;

namespace {

// A record whose byte i holds i + 1, so that every field's bytes are told apart.
zuk::DString Counting(long length) {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    std::iota(bytes.begin(), bytes.end(), '\x01');
    return zuk::DString(bytes.data(), length);
}

float Float(const VARIANT& value) {
    EXPECT_EQ(value.vt, VT_R4);
    return value.fltVal;
}

// --- PID controller ----------------------------------------------------------------------------

using Pid = CNYX_PIDControllerInstruction;

TEST(NYX_PIDControllerInstruction, PropertiesGoToTheirOffsets) {
    Made<Pid> pid;
    ASSERT_EQ(pid->put_StartStopID(I4(0x0102)), S_OK);
    ASSERT_EQ(pid->put_SetPointID(I4(0x0304)), S_OK);
    ASSERT_EQ(pid->put_ActualValueID(I4(0x0506)), S_OK);
    ASSERT_EQ(pid->put_MaxSetPointValue(R4(1.0f)), S_OK);
    ASSERT_EQ(pid->put_TotalFactor(R4(2.0f)), S_OK);
    ASSERT_EQ(pid->put_Lookahead(I4(125)), S_OK);
    ASSERT_EQ(pid->put_LookBack(I4(7)), S_OK);
    ASSERT_EQ(pid->put_IntegralOffset(R4(-2.0f)), S_OK);
    ASSERT_EQ(pid->put_TransferFunctionID(I4(0x0A0B)), S_OK);
    ASSERT_EQ(pid->put_SetPointChange(R4(50.0f)), S_OK);
    ASSERT_EQ(pid->put_ControllerType(I4(3)), S_OK);
    ASSERT_EQ(pid->put_ValveOnId(I4(0x1112)), S_OK);
    ASSERT_EQ(pid->put_ValveOffID(I4(0x1314)), S_OK);
    ASSERT_EQ(pid->put_AncillaryId(I4(0x1516)), S_OK);
    ASSERT_EQ(pid->put_Hysteresis(R4(0.5f)), S_OK);
    ASSERT_EQ(pid->put_OverRunPos(R4(12.34f)), S_OK);
    ASSERT_EQ(pid->put_AntiRustProtection(I4(9)), S_OK);
    ASSERT_EQ(pid->put_AntiRustType(I4(0x25)), S_OK);
    ASSERT_EQ(pid->put_AntiRustRuntime(I4(95)), S_OK);
    ASSERT_EQ(pid->put_PositionFeedbackID(I4(0x2122)), S_OK);
    ASSERT_EQ(pid->SetDriveToOffAndIdlePos(VARIANT_TRUE, R4(4.0f)), S_OK);
    ASSERT_EQ(pid->put_StartOnDelay(I4(30)), S_OK);
    ASSERT_EQ(pid->put_StartOffDelay(I4(31)), S_OK);
    ASSERT_EQ(pid->put_Debug(Bool(true)), S_OK);
    const std::string golden = HexText("0201 0000 0081 0403 0605 0000803F 00000000 00000000"
                                       "00000000 00000000 00000000 00000040 0C 07 000000000000"
                                       "000000C0 0000000000000000 0B0A 80 00 03 000000000000000000000000"
                                       "1211 1413 1615 000000000000 00000000 00000000 0000003F D204 09 95"
                                       "0000 0000 0000 2221 00008040 1E 1F 0000");
    const zuk::DString record = StreamOf(pid.get());
    ASSERT_EQ(record.laenge(), 119);
    EXPECT_EQ(ToHex(record), golden);

    CComVariant value;
    ASSERT_EQ(pid->get_OverRunPos(&value), S_OK);
    EXPECT_EQ(Float(value), 12.34f) << "1234 hundredths read back with their fraction";
    ASSERT_EQ(pid->get_SetPointChange(&value), S_OK);
    EXPECT_NEAR(Float(value), 50.2f, 0.01f) << "50 % is the nearest step, 128 of 255";
    ASSERT_EQ(pid->get_AntiRustRuntime(&value), S_OK);
    EXPECT_EQ(AsLong(value), 90);
    ASSERT_EQ(pid->get_AntiRustType(&value), S_OK);
    EXPECT_EQ(AsLong(value), 5);
    ASSERT_EQ(pid->get_Lookahead(&value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 120);
    ASSERT_EQ(pid->get_Debug(&value), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.boolVal, 1);
    VARIANT_BOOL drive = 0;
    ASSERT_EQ(pid->GetDriveToOffAndIdlePos(&drive, &value), S_OK);
    EXPECT_EQ(drive, 1);
    EXPECT_EQ(Float(value), 4.0f);
}

TEST(NYX_PIDControllerInstruction, ScaledPutsClampAndRound) {
    struct Case {
        HRESULT (Pid::*put)(VARIANT);
        HRESULT (Pid::*get)(VARIANT*);
        CComVariant value;
        long stored; // as the get converts it to a long
    } const cases[] = {
        {&Pid::put_SetPointChange, &Pid::get_SetPointChange, R4(150.0f), 100},
        {&Pid::put_SetPointChange, &Pid::get_SetPointChange, R4(-3.0f), 0},
        {&Pid::put_AntiRustRuntime, &Pid::get_AntiRustRuntime, I4(200), 40}, // 20 keeps its low bits: 4
        {&Pid::put_OverRunPos, &Pid::get_OverRunPos, R4(12.344f), 12},       // 1234 hundredths
    };
    for (const Case& c : cases) {
        Made<Pid> pid;
        ASSERT_EQ((pid.get()->*c.put)(c.value), S_OK);
        CComVariant value;
        ASSERT_EQ((pid.get()->*c.get)(&value), S_OK);
        EXPECT_EQ(std::lround(value.vt == VT_R4 ? value.fltVal : AsLong(value)), c.stored);
    }
    Made<Pid> pid;
    EXPECT_TRUE(FAILED(pid->put_ValveOnId(I4(-1)))) << "no unsigned 16-bit value";
    EXPECT_TRUE(FAILED(pid->put_OverRunPos(Text("far"))));
    EXPECT_EQ(ToHex(StreamOf(pid.get())), std::string(2 * 119, '0'));
}

TEST(NYX_PIDControllerInstruction, SecurityFlagsKeepTheOtherBits) {
    Made<Pid> pid;
    ASSERT_EQ(pid->SetSecurityValueBelowMin(VARIANT_TRUE, 0, VARIANT_TRUE, 0), S_OK);
    ASSERT_EQ(pid->put_Debug(Bool(true)), S_OK);
    ASSERT_EQ(pid->SetSecurityValueAboveMax(1, 1, 0, 1), S_OK);
    // Above max: bits 0, 1, 2; below min: bits 5 and 7; Debug bit 15.
    EXPECT_EQ(ToHex(StreamOf(pid.get())).substr(8, 4), "A780");
    VARIANT_BOOL ancillaryOff = 9, toMin = 9, toMax = 9, on = 9;
    ASSERT_EQ(pid->GetSecurityValueBelowMin(&ancillaryOff, &toMin, &toMax, &on), S_OK);
    EXPECT_EQ((std::vector<int>{ancillaryOff, toMin, toMax, on}), (std::vector<int>{1, 0, 1, 0}));
    ASSERT_EQ(pid->SetSecurityValueAboveMax(0, 0, 0, 0), S_OK);
    EXPECT_EQ(ToHex(StreamOf(pid.get())).substr(8, 4), "A080");
}

TEST(NYX_PIDControllerInstruction, BuildKeepsWhatShortRecordsDoNotCarry) {
    Made<Pid> pid;
    const zuk::DString full = Counting(119);
    ASSERT_TRUE(BuildFrom(pid.get(), full));
    EXPECT_EQ(ToHex(StreamOf(pid.get())), ToHex(full)) << "bytes no property covers travel as received";

    LogCapture log;
    EXPECT_FALSE(BuildFrom(pid.get(), zuk::DString(std::string(109, '\x55').c_str(), 109)));
    EXPECT_TRUE(log.Logged("CNYX_PIDControllerInstruction::build - invalid instruction size"));
    EXPECT_EQ(ToHex(StreamOf(pid.get())), ToHex(full));

    const std::string shorter(110, '\x66');
    EXPECT_TRUE(BuildFrom(pid.get(), zuk::DString(shorter.data(), 110)));
    EXPECT_TRUE(log.Logged("CNYX_PIDControllerInstruction::build - instruction size too small"));
    EXPECT_EQ(ToHex(StreamOf(pid.get())), std::string(2 * 110, '6') + ToHex(full).substr(2 * 110));

    const zuk::DString longer = Counting(120);
    EXPECT_TRUE(BuildFrom(pid.get(), longer));
    EXPECT_TRUE(log.Logged("CNYX_PIDControllerInstruction::build - instruction size too big"));
    EXPECT_EQ(ToHex(StreamOf(pid.get())), ToHex(full));
}

// --- heat/cold meter --------------------------------------------------------------------------

using HeatCold = CHeatColdMeterInstruction;

bool BoolOf(HeatCold* meter, HRESULT (HeatCold::*get)(VARIANT*)) {
    CComVariant value;
    EXPECT_EQ((meter->*get)(&value), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    return value.boolVal != VARIANT_FALSE;
}

TEST(HeatColdMeterInstruction, ExtendedPutsWaitForTheCurrentPower) {
    Made<HeatCold> meter;
    {
        LogCapture log;
        ASSERT_EQ(meter->put_HeatMeter(Bool(true)), S_OK);
        ASSERT_EQ(meter->put_VirtualCounter(I4(5)), S_OK);
        EXPECT_TRUE(log.Logged("CHeatColdMeterInstruction::put_HeatMeter - put_CurrentPowerSet not called!"));
        EXPECT_TRUE(log.Logged("CHeatColdMeterInstruction::put_VirtualCounter - put_CurrentPowerSet not called!"));
        EXPECT_EQ(ToHex(StreamOf(meter.get())), std::string(64, '0'));
    }
    ASSERT_EQ(meter->put_Cp(R4(4.0f)), S_OK);
    ASSERT_EQ(meter->put_FlowTemperatureID(I4(0x0102)), S_OK);
    ASSERT_EQ(meter->put_ReturnTemperatureID(I4(0x0304)), S_OK);
    ASSERT_EQ(meter->put_CurrentPower(Bool(true)), S_OK);
    ASSERT_EQ(meter->put_HeatMeter(Bool(true)), S_OK);
    ASSERT_EQ(meter->put_IDCurentPower(I4(0x0506)), S_OK);
    ASSERT_EQ(meter->put_VirtualCounter(I4(0x0708)), S_OK);
    ASSERT_EQ(meter->put_UseVirtualCounter(Bool(true)), S_OK);
    ASSERT_EQ(meter->put_perHour(Bool(true)), S_OK);
    EXPECT_EQ(ToHex(StreamOf(meter.get())), HexText("00008040 0201 0403 35AA FFFF 0605 0807") + std::string(32, '0'));
    for (auto get : {&HeatCold::get_HeatMeter, &HeatCold::get_CurrentPower, &HeatCold::get_UseVirtualCounter,
                     &HeatCold::get_perHour})
        EXPECT_TRUE(BoolOf(meter.get(), get));
    CComVariant id;
    ASSERT_EQ(meter->get_IDCurentPower(&id), S_OK);
    EXPECT_EQ(id.vt, VT_UI2);
    EXPECT_EQ(id.uiVal, 0x0506);

    // Current power off resets the mode word; heat meter off keeps the valid marker.
    ASSERT_EQ(meter->put_CurrentPower(Bool(false)), S_OK);
    ASSERT_EQ(meter->put_UseVirtualCounter(Bool(false)), S_OK);
    EXPECT_EQ(ToHex(StreamOf(meter.get())).substr(16, 8), "00000000");
    EXPECT_FALSE(BoolOf(meter.get(), &HeatCold::get_CurrentPower));
    ASSERT_EQ(meter->put_HeatMeter(Bool(false)), S_OK);
    EXPECT_EQ(ToHex(StreamOf(meter.get())).substr(16, 4), "00AA");
    EXPECT_FALSE(BoolOf(meter.get(), &HeatCold::get_HeatMeter));
}

TEST(HeatColdMeterInstruction, ExtendedGettersNeedTheValidMarker) {
    Made<HeatCold> meter;
    // Mode word 0x0138: bits 3, 4 and 5 and 8, but not the marker.
    ASSERT_TRUE(BuildFrom(meter.get(), Hex("00000000 0000 0000 3801 FFFF 0900 0A00" + std::string(32, '0'))));
    for (auto get : {&HeatCold::get_HeatMeter, &HeatCold::get_UseVirtualCounter, &HeatCold::get_perHour,
                     &HeatCold::get_IDCurentPower, &HeatCold::get_VirtualCounter})
        EXPECT_FALSE(BoolOf(meter.get(), get));
    EXPECT_TRUE(BoolOf(meter.get(), &HeatCold::get_CurrentPower));

    // With the marker, bit 3 still hides per hour.
    ASSERT_TRUE(BuildFrom(meter.get(), Hex("00000000 0000 0000 18AA 0000 0900 0A00" + std::string(32, '0'))));
    EXPECT_FALSE(BoolOf(meter.get(), &HeatCold::get_perHour));
    CComVariant counter;
    ASSERT_EQ(meter->get_VirtualCounter(&counter), S_OK);
    EXPECT_EQ(counter.uiVal, 10);
}

TEST(HeatColdMeterInstruction, BuildTakesWholeAndObsoleteRecords) {
    Made<HeatCold> meter;
    const zuk::DString full = Counting(32);
    ASSERT_TRUE(BuildFrom(meter.get(), full));
    LogCapture log;
    const std::string obsolete(20, '\x77');
    ASSERT_TRUE(BuildFrom(meter.get(), zuk::DString(obsolete.data(), 20)));
    EXPECT_TRUE(log.Logged("CHeatColdMeterInstruction::build - obsolete firmware or file"));
    EXPECT_EQ(ToHex(StreamOf(meter.get())), std::string(40, '7') + ToHex(full).substr(40));
    for (long length : {19L, 21L, 33L}) {
        EXPECT_FALSE(BuildFrom(meter.get(), Counting(length))) << length;
        EXPECT_EQ(ToHex(StreamOf(meter.get())).substr(0, 40), std::string(40, '7'));
    }
    EXPECT_TRUE(log.Logged("CHeatColdMeterInstruction::build - invalid instruction size"));

    LogCapture obsoleteMembers;
    CComVariant untouched(5);
    EXPECT_EQ(meter->get_CpLatent(&untouched), S_OK);
    EXPECT_EQ(untouched.lVal, 5) << "left unwritten";
    EXPECT_EQ(meter->put_TLatent_End(R4(1.0f)), S_OK);
    EXPECT_TRUE(obsoleteMembers.Logged(
        "CHeatColdMeterInstruction::put_TLatent_End - this method is obsolete! Nothing done or changed!"));
}

// --- h-x -------------------------------------------------------------------------------------------

TEST(HXInstruction, StreamsWithTheDefaultCriticalHumidity) {
    Made<CHXInstruction> hx;
    LogCapture log;
    EXPECT_EQ(ToHex(StreamOf(hx.get())), HexText("00000000 0000 0000 0000 0000 401F 0000"));
    EXPECT_TRUE(log.Logged("CHXInstruction::stream"));
    CComVariant humidity;
    ASSERT_EQ(hx->get_CriticalHumity(&humidity), S_OK);
    EXPECT_EQ(Float(humidity), 80.0f) << "the default is kept in the object";

    ASSERT_EQ(hx->put_AddressTemp1(I4(1)), S_OK);
    ASSERT_EQ(hx->put_AddressHum1(I4(2)), S_OK);
    ASSERT_EQ(hx->put_AddressTemp2(I4(3)), S_OK);
    ASSERT_EQ(hx->put_AddressHum2(I4(4)), S_OK);
    ASSERT_EQ(hx->SetSystemPressure(I4(513), Bool(true)), S_OK);
    ASSERT_EQ(hx->put_CriticalHumity(R4(99.99f)), S_OK);
    EXPECT_EQ(ToHex(StreamOf(hx.get())), HexText("0102FFFF 0100 0200 0300 0400 0F27 0000"));
    CComVariant pressure, isId;
    ASSERT_EQ(hx->GetSystemPressure(&pressure, &isId), S_OK);
    EXPECT_EQ(isId.vt, VT_I4);
    EXPECT_EQ(isId.lVal, 1);
    EXPECT_EQ(pressure.vt, VT_UI2);
    EXPECT_EQ(pressure.uiVal, 513);

    ASSERT_EQ(hx->SetSystemPressure(R4(1013.25f), Bool(false)), S_OK);
    ASSERT_EQ(hx->GetSystemPressure(&pressure, &isId), S_OK);
    EXPECT_EQ(isId.lVal, 0);
    EXPECT_EQ(Float(pressure), 1013.25f);
}

TEST(HXInstruction, CriticalHumidityOutsideItsRangeBecomesTheDefault) {
    for (float percent : {100.0f, 150.0f, -1.0f}) {
        Made<CHXInstruction> hx;
        ASSERT_EQ(hx->put_CriticalHumity(R4(50.0f)), S_OK);
        LogCapture log;
        ASSERT_EQ(hx->put_CriticalHumity(R4(percent)), S_OK);
        EXPECT_TRUE(
            log.Logged("CHXInstruction::put_CriticalHumity - invalid critical humitiy. Setting to default: 80%"));
        EXPECT_EQ(ToHex(StreamOf(hx.get())).substr(24, 4), "401F") << percent;
    }
}

TEST(HXInstruction, BuildNeedsSixteenBytes) {
    Made<CHXInstruction> hx;
    LogCapture log;
    EXPECT_FALSE(BuildFrom(hx.get(), Counting(15)));
    EXPECT_TRUE(log.Logged("CHXInstruction::build - invalid instruction size"));
    ASSERT_TRUE(BuildFrom(hx.get(), Counting(20)));
    EXPECT_EQ(ToHex(StreamOf(hx.get())), ToHex(Counting(16)));
}

// --- peak load --------------------------------------------------------------------------------------

TEST(PeakLoadInstruction, StreamsTheGoldenRecord) {
    Made<CPeakLoadInstruction> peak;
    ASSERT_EQ(peak->put_Type(CComBSTR("TOGGLE_ON_OFF")), S_OK);
    ASSERT_EQ(peak->put_Counter(I4(300)), S_OK);
    ASSERT_EQ(peak->put_Priority(I4(2)), S_OK);
    ASSERT_EQ(peak->put_HT_Target(R4(1.0f)), S_OK);
    ASSERT_EQ(peak->put_NT_Target(R4(2.0f)), S_OK);
    ASSERT_EQ(peak->put_MinOnTime(I4(10)), S_OK);
    ASSERT_EQ(peak->put_MinOffTime(I4(-1)), S_OK);
    ASSERT_EQ(peak->put_MaxOffTime(I4(30)), S_OK);
    ASSERT_EQ(peak->put_ID_Enable(I4(0x0405)), S_OK);
    EXPECT_EQ(ToHex(StreamOf(peak.get())),
              HexText("2C 02 02 00 0000803F 00000040 0A00 FFFF 1E00 0504") + std::string(56, '0'));
    CComVariant value;
    ASSERT_EQ(peak->get_Counter(&value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 44) << "300 keeps its low byte";
    ASSERT_EQ(peak->get_MinOffTime(&value), S_OK);
    EXPECT_EQ(value.vt, VT_UI2);
    EXPECT_EQ(value.uiVal, 0xFFFF);
    EXPECT_TRUE(FAILED(peak->put_MaxOffTime(I4(40000)))) << "beyond a signed 16-bit value";
    CComBSTR type;
    ASSERT_EQ(peak->get_Type(&type), S_OK);
    EXPECT_EQ(TextOf(type), "TOGGLE_ON_OFF");
}

TEST(PeakLoadInstruction, UnknownTypeNamesStoreNone) {
    Made<CPeakLoadInstruction> peak;
    ASSERT_EQ(peak->put_Type(CComBSTR("ON_OFF")), S_OK);
    LogCapture log;
    ASSERT_EQ(peak->put_Type(CComBSTR("on_off")), S_OK);
    EXPECT_TRUE(log.Logged("CPeakLoadInstruction::put_Type - unknown optimization type"));
    // The out value arrives holding a text of the caller's, which the get must not free.
    const CComBSTR stale("stale");
    BSTR type = stale;
    ASSERT_EQ(peak->get_Type(&type), S_OK);
    EXPECT_EQ(type, nullptr);
    EXPECT_TRUE(log.Logged("CPeakLoadInstruction::get_Type - no type set"));
}

TEST(PeakLoadInstruction, BuildClearsTheAdjustmentsAndRefusesOtherLengths) {
    Made<CPeakLoadInstruction> peak;
    ASSERT_TRUE(BuildFrom(peak.get(), Counting(48)));
    const std::string held = ToHex(Counting(20)) + std::string(56, '0');
    EXPECT_EQ(ToHex(StreamOf(peak.get())), held);
    ASSERT_TRUE(BuildFrom(peak.get(), Counting(21)));
    EXPECT_EQ(ToHex(StreamOf(peak.get())), held);
    for (long length : {0L, 20L, 49L}) {
        Made<CPeakLoadInstruction> other;
        ASSERT_TRUE(BuildFrom(other.get(), Counting(48)));
        LogCapture log;
        EXPECT_FALSE(BuildFrom(other.get(), Counting(length))) << length;
        EXPECT_TRUE(log.Logged("CPeakLoadInstruction::build - invalid instruction size - erasing adjustments"));
        EXPECT_EQ(ToHex(StreamOf(other.get())), held) << "a record of a wrong length keeps the one held";
    }
}

} // namespace
