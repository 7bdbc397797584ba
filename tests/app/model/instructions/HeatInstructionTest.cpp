// The heat and cold counter and the h-x calculation: their elements, references and copies,
// what each sends into its server object, and the h-x read-back.
#include "KindTestSupport.h"

#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "com/_com_error.h"

#include <gtest/gtest.h>

namespace {

using kindtest::Created;
using kindtest::Long;

// Holds everything after the opening tag, closing tag included, so a test only puts the line with
// the type in front. The temperature ids start empty, the power id and the virtual counter as 0.
const char* const kCounterChildren = "\t<FLOWTEMPID></FLOWTEMPID>\n\t<RETURNTEMPID></RETURNTEMPID>\n"
                                     "\t<FLOWTEMPNAME></FLOWTEMPNAME>\n\t<RETURNTEMPNAME></RETURNTEMPNAME>\n"
                                     "\t<HEATCAPACITY></HEATCAPACITY>\n\t<ID_POWER>0</ID_POWER>\n"
                                     "\t<VIRTUALCOUNTER>0</VIRTUALCOUNTER>\n\t<PERHOUR>FALSE</PERHOUR>\n"
                                     "\t<HEATMETER>FALSE</HEATMETER>\n\t<VIRTUALINPUT>FALSE</VIRTUALINPUT>\n"
                                     "\t<CURRENT_POWER></CURRENT_POWER>\n</INSTRUCTION>\n";

// Codes 52 and 56 share one class and differ in the written text by their TYPE alone.
TEST(HeatInstructionTest, BothCounterCodesWriteTheSameChildren) {
    auto power = Created<CVARDOHCCounterInstruction>(52);
    auto meter = Created<CVARDOHCCounterInstruction>(56);
    EXPECT_NE(power.get(), meter.get());
    EXPECT_EQ(instructiontest::Written(*power),
              std::string("<INSTRUCTION TYPE = \"DEF_HEATCOLDMETER\">\n") + kCounterChildren);
    EXPECT_EQ(instructiontest::Written(*meter),
              std::string("<INSTRUCTION TYPE = \"DEF_HEATCOLDMETER_X\">\n") + kCounterChildren);
}

// The server takes the other settings only after the current-power setting; these read back
// only because it came first.
TEST(HeatInstructionTest, CounterSendsCurrentPowerFirstAndItsSettings) {
    // Current power is on only for the word "true" in any case; empty text, "FALSE" and "ja" mean
    // off. The loop covers both because the other settings must arrive either way: the setting has
    // to be made first, whatever its value.
    for (const char* on : {"true", "True", "TRUE", "", "FALSE", "ja"}) {
        auto counter = Created<CVARDOHCCounterInstruction>(56);
        // "13x" is given on purpose: the digits at its start count, and 13 is sent.
        instructiontest::Read(*counter, std::string("<CURRENT_POWER>") + on +
                                            "</CURRENT_POWER>"
                                            "<FLOWTEMPID>12</FLOWTEMPID><RETURNTEMPID>13x</RETURNTEMPID>"
                                            "<HEATCAPACITY>4.19</HEATCAPACITY><ID_POWER>30</ID_POWER>"
                                            "<VIRTUALCOUNTER>7</VIRTUALCOUNTER><PERHOUR>TRUE</PERHOUR>"
                                            "<HEATMETER>TRUE</HEATMETER><VIRTUALINPUT>TRUE</VIRTUALINPUT>");
        CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*counter, RUD_HEATCOLDMETER_X);
        ASSERT_TRUE(entry) << on;
        CComQIPtr<IHeatColdMeterInstruction> sent = kindtest::Stored<IHeatColdMeterInstruction>(*entry);
        CComVariant power, heatMeter, idPower, perHour, useCounter, counterId, flow, back, cp;
        ASSERT_EQ(sent->get_CurrentPower(&power), S_OK);
        ASSERT_EQ(sent->get_HeatMeter(&heatMeter), S_OK);
        ASSERT_EQ(sent->get_IDCurentPower(&idPower), S_OK);
        ASSERT_EQ(sent->get_perHour(&perHour), S_OK);
        ASSERT_EQ(sent->get_UseVirtualCounter(&useCounter), S_OK);
        ASSERT_EQ(sent->get_VirtualCounter(&counterId), S_OK);
        ASSERT_EQ(sent->get_FlowTemperatureID(&flow), S_OK);
        ASSERT_EQ(sent->get_ReturnTemperatureID(&back), S_OK);
        ASSERT_EQ(sent->get_Cp(&cp), S_OK);
        // The expected value is worked out from the same text, ignoring case, so "True" counts as
        // on and "ja" as off.
        const bool currentPower = CString(on).CompareNoCase("TRUE") == 0;
        EXPECT_EQ(Long(power) != 0, currentPower) << on;
        EXPECT_NE(Long(heatMeter), 0) << on;
        EXPECT_NE(Long(perHour), 0) << on;
        EXPECT_NE(Long(useCounter), 0) << on;
        EXPECT_EQ(Long(counterId), 7) << on;
        EXPECT_EQ(Long(idPower), 30) << on;
        EXPECT_EQ(Long(flow), 12);
        EXPECT_EQ(Long(back), 13);
        // 4.19 has no exact binary form, so both sides are compared as single-precision numbers;
        // against the double 4.19 the comparison would fail.
        EXPECT_EQ(kindtest::As(cp, VT_R4).fltVal, 4.19f);
    }
}

// Temperature ids must fit into 16 bits without a sign, 0 to 65535. Cut down to that size, 70000
// would become 4464 and 65536 would become 0, both pointing to another entry, so the counter
// throws instead.
TEST(HeatInstructionTest, CounterIdsTheDeviceCannotHoldAreRefused) {
    for (const char* id : {"70000", "-1", "65536"}) {
        auto counter = Created<CVARDOHCCounterInstruction>(52);
        // The flow id is a valid one, so the exception can only come from the return id.
        counter->SetFlowTempId("5");
        counter->SetReturnTempId(id);
        // WriteToWorkTable is called directly here because the exception itself is what is
        // checked: it leaves the method, and a caller has to be ready for it.
        CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_HEATCOLDMETER);
        IWorkingTableEntry* raw = entry;
        EXPECT_THROW(counter->WriteToWorkTable(raw, 2024), _com_error) << id;
    }
    auto comma = Created<CVARDOHCCounterInstruction>(52);
    // Numbers are read with a decimal point. "4,19" is not refused but ends at the comma and is
    // sent as 4.0.
    comma->SetHeatCapacity("4,19");
    // 65535 is the highest id that still passes, one below the refused 65536.
    comma->SetReturnTempId("65535");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*comma, RUD_HEATCOLDMETER);
    ASSERT_TRUE(entry);
    CComVariant cp, back;
    ASSERT_EQ(kindtest::Stored<IHeatColdMeterInstruction>(*entry)->get_Cp(&cp), S_OK);
    ASSERT_EQ(kindtest::Stored<IHeatColdMeterInstruction>(*entry)->get_ReturnTemperatureID(&back), S_OK);
    EXPECT_EQ(kindtest::Double(cp), 4.0);
    EXPECT_EQ(Long(back), 65535);
}

// Of the three ids set here only the flow id is reported: "0" stands for no sensor, and the power
// id 30 is not counted as a reference.
TEST(HeatInstructionTest, CounterReferencesAndCopies) {
    auto counter = Created<CVARDOHCCounterInstruction>(56);
    counter->SetFlowTempId("012");
    counter->SetReturnTempId("0");
    counter->SetIdPower(30);
    counter->SetFlowTempName("Vorlauf");
    instructiontest::OwningEntry entry;
    CMapStringToString references;
    EXPECT_TRUE(counter->GetAllReferences(entry, references));
    CString value;
    EXPECT_EQ(references.GetCount(), 1);
    EXPECT_TRUE(references.Lookup("012", value));
    // Ids are compared as texts, so "12" does not match "012" although the numbers are equal. The
    // key in the map above keeps its leading zero for the same reason.
    counter->UpdateInstructionReferencesWithTableId(entry, "12", "40");
    EXPECT_EQ(counter->GetFlowTempId(), "012");
    counter->UpdateInstructionReferencesWithTableId(entry, "012", "40");
    EXPECT_EQ(counter->GetFlowTempId(), "40");

    // The clone is made after the rewrite and so carries "40". It must also keep code 56 and not
    // fall back to 52, the other code of the same class.
    std::unique_ptr<CVARDOInstruction> clone(counter->Clone());
    auto& copy = dynamic_cast<CVARDOHCCounterInstruction&>(*clone);
    EXPECT_EQ(copy.GetTypeCode(), 56);
    EXPECT_EQ(copy.GetFlowTempId(), "40");
    EXPECT_EQ(copy.GetIdPower(), 30);
    // The name is written with the instruction, so a copy keeps it.
    EXPECT_EQ(copy.GetFlowTempName(), "Vorlauf");
}

// Gives a fresh h-x calculation, code 57, owned by the caller.
std::unique_ptr<CVARDOHxCalcInstruction> Hx() {
    return Created<CVARDOHxCalcInstruction>(57);
}

TEST(HeatInstructionTest, HxWritesItsElementsAndReportsItsSensors) {
    EXPECT_EQ(instructiontest::Written(*Hx()),
              "<INSTRUCTION TYPE = \"DEF_HX_CALC\">\n\t<TEMPOUTSIDE></TEMPOUTSIDE>\n"
              "\t<HUMIDITYOUTSIDE></HUMIDITYOUTSIDE>\n\t<TEMPINSIDE></TEMPINSIDE>\n"
              "\t<HUMIDITYINSIDE></HUMIDITYINSIDE>\n\t<SYSTEMPRESS></SYSTEMPRESS>\n"
              "\t<SYSTEMPRESSISID>FALSE</SYSTEMPRESSISID>\n\t<CriticalHumidity></CriticalHumidity>\n"
              "</INSTRUCTION>\n");
    // The system pressure is either a fixed number or the id of an entry, and the flag decides
    // which. Both readings run through the same steps, and only the treatment of "9" may differ.
    for (const bool isId : {false, true}) {
        auto hx = Hx();
        // Both temperatures share the id 5, and the outside humidity is left out. CRITICALHUMIDITY
        // in capitals is not the element the class writes, CriticalHumidity, so it is passed over
        // and the value stays empty.
        instructiontest::Read(*hx, "<TEMPINSIDE>5</TEMPINSIDE><TEMPOUTSIDE>5</TEMPOUTSIDE>"
                                   "<HUMIDITYINSIDE>0</HUMIDITYINSIDE><SYSTEMPRESS>9</SYSTEMPRESS>"
                                   "<CRITICALHUMIDITY>50</CRITICALHUMIDITY>");
        EXPECT_EQ(hx->GetCriticalHumidity(), "");
        // Only 1 marks the pressure as an id. The 2 shows that another value that is not zero
        // still counts as a fixed pressure.
        hx->SetSystemPressId(isId ? 1 : 2);
        instructiontest::OwningEntry entry;
        CMapStringToString references;
        EXPECT_TRUE(hx->GetAllReferences(entry, references));
        CString value;
        // The map holds "5" once for both temperatures, and "0" for the inside humidity, which
        // counts here although the heat counter skips it. That makes two references, and three
        // when the pressure "9" is an id.
        EXPECT_EQ(references.GetCount(), isId ? 3 : 2);
        EXPECT_TRUE(references.Lookup("0", value));
        EXPECT_EQ(references.Lookup("9", value), isId);
        // A fixed pressure that happens to equal a table id must not be rewritten: "9" becomes
        // "14" only when it is an id.
        hx->UpdateInstructionReferencesWithTableId(entry, "9", "14");
        // One call has to change both fields that hold the old id.
        hx->UpdateInstructionReferencesWithTableId(entry, "5", "6");
        EXPECT_EQ(hx->GetSystemPress(), isId ? "14" : "9");
        EXPECT_EQ(hx->GetTempInside(), "6");
        EXPECT_EQ(hx->GetTempOutside(), "6");
        std::unique_ptr<CVARDOInstruction> clone(hx->Clone());
        EXPECT_EQ(instructiontest::Written(*clone), instructiontest::Written(*hx));
    }
}

// The entry is handed back through the parameter so that the caller keeps it alive while using the
// object stored in it. A refused send gives an empty pointer, and callers have to check for it
// before they go on. EXPECT is used because ASSERT cannot stand in a function that returns a
// value.
CComQIPtr<IHXInstruction> SentHx(CVARDOHxCalcInstruction& hx, CComPtr<IWorkingTableEntry>& entry) {
    entry = kindtest::Sent(hx, RUD_HX_CALC);
    EXPECT_TRUE(entry);
    return entry ? kindtest::Stored<IHXInstruction>(*entry) : CComQIPtr<IHXInstruction>();
}

// Four different ids show which sensor lands where: the server's first temperature and humidity
// are the inside ones, 3 and 5, and the second are the outside ones, 4 and 6.
TEST(HeatInstructionTest, HxSendsInsideFirstAndTheRecordKeepsItsDefaultHumidity) {
    auto hx = Hx();
    hx->SetTempInside("3");
    hx->SetTempOutside("4");
    hx->SetHumidityInside("5");
    hx->SetHumidityOutside("6");
    hx->SetSystemPress("1013.25");
    // 120 does not reach the record: the send still succeeds, and the record answers with 80
    // below.
    hx->SetCriticalHumidity("120");
    CComPtr<IWorkingTableEntry> entry;
    CComQIPtr<IHXInstruction> sent = SentHx(*hx, entry);
    ASSERT_TRUE(sent);
    CComVariant temp1, temp2, hum1, hum2, pressure, isId, humidity;
    ASSERT_EQ(sent->get_AddressTemp1(&temp1), S_OK);
    ASSERT_EQ(sent->get_AddressTemp2(&temp2), S_OK);
    ASSERT_EQ(sent->get_AddressHum1(&hum1), S_OK);
    ASSERT_EQ(sent->get_AddressHum2(&hum2), S_OK);
    ASSERT_EQ(sent->GetSystemPressure(&pressure, &isId), S_OK);
    ASSERT_EQ(sent->get_CriticalHumity(&humidity), S_OK);
    EXPECT_EQ(Long(temp1), 3);
    EXPECT_EQ(Long(temp2), 4);
    EXPECT_EQ(Long(hum1), 5);
    EXPECT_EQ(Long(hum2), 6);
    EXPECT_EQ(kindtest::Double(pressure), 1013.25) << "a fixed pressure keeps its fraction";
    EXPECT_EQ(Long(isId), 0);
    EXPECT_EQ(kindtest::Double(humidity), 80.0);

    auto back = Hx();
    // With false as its second argument, UpdateInterface fills the instruction from the server
    // object. The read-back therefore shows "80" and not the 120 that was set.
    ASSERT_TRUE(back->UpdateInterface(sent.p, false));
    EXPECT_EQ(back->GetCriticalHumidity(), "80");
    EXPECT_EQ(back->GetTempInside(), "3");
    EXPECT_EQ(back->GetHumidityOutside(), "6");
    EXPECT_EQ(back->GetSystemPress(), "1013.25");
    // Sending the read-back instruction again checks that the fraction of the pressure survives a
    // full round and is not lost in the text between.
    CComPtr<IWorkingTableEntry> again;
    CComQIPtr<IHXInstruction> resent = SentHx(*back, again);
    ASSERT_TRUE(resent);
    CComVariant pressureAgain, isIdAgain;
    ASSERT_EQ(resent->GetSystemPressure(&pressureAgain, &isIdAgain), S_OK);
    EXPECT_EQ(kindtest::Double(pressureAgain), 1013.25);

    // An id beyond the range ends differently from the heat counter: the exception is caught
    // inside, logged, and the send is refused without anything thrown at the caller.
    auto tooFar = Hx();
    tooFar->SetTempInside("70000");
    apptest::LogCapture log;
    EXPECT_FALSE(kindtest::Sent(*tooFar, RUD_HX_CALC));
    EXPECT_NE(log.Lines().find("CVARDOHxCalcInstruction::UpdateInterface - unknown exception caught"),
              std::string::npos);
}

// Conversions that followed the locale would write 80.5 as "80,5" or stop reading at the point.
// Values in the instruction must keep the point whatever the locale is.
TEST(HeatInstructionTest, HxRoundTripKeepsPointDecimalsUnderACommaLocale) {
    kindtest::CommaLocale locale;
    // Without a comma locale in force the checks below would pass and prove nothing, so the test
    // stops here.
    ASSERT_TRUE(locale.Active());
    for (const bool isId : {false, true}) {
        auto hx = Hx();
        // The pressure takes both its forms, the id 17 and the fixed number 101325. Either must
        // come back as the same text without an added fraction, and with its flag unchanged.
        hx->SetSystemPress(isId ? "17" : "101325");
        hx->SetSystemPressId(isId ? 1 : 0);
        hx->SetCriticalHumidity("80.5");
        CComPtr<IWorkingTableEntry> entry;
        CComQIPtr<IHXInstruction> sent = SentHx(*hx, entry);
        ASSERT_TRUE(sent);
        auto back = Hx();
        ASSERT_TRUE(back->UpdateInterface(sent.p, false));
        EXPECT_EQ(back->GetSystemPress(), isId ? "17" : "101325");
        EXPECT_EQ(back->IsSystemPressId(), isId);
        EXPECT_EQ(back->GetCriticalHumidity(), "80.5");
    }
}

} // namespace
