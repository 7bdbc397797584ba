// The classes created by class identifier through the build tree's registry store, as the main
// program creates them, and the controller and message instructions carried through a
// working-table entry: typed object, entry record, and back.
#include "ConfigTestSupport.h"

#include "com/CComPtr.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/objects/CWorkingTableEntry.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <functional>

using namespace config_test;

namespace {

constexpr int kFirmware = 2515;

struct Coclass {
    const CLSID* clsid;
    const IID* iid;
};

const Coclass kCoclasses[] = {
    {&CLSID_GPRS_Config, &IID_IGPRS_Config},
    {&CLSID_NYXErrorMessageBehaviour, &IID_INYXErrorMessageBehaviour},
    {&CLSID_NYXRssFeedConfig, &IID_INYXRssFeedConfig},
    {&CLSID_NYXRssFeedDataCollection, &IID_INYXRssFeedDataCollection},
    {&CLSID_NYXTemplates, &IID_INYXTemplates},
    {&CLSID_WeblogDataPoints, &IID_IWeblogdatapoints},
    {&CLSID_GlobalTimerTable, &IID_IGlobalTimerTable},
    {&CLSID_NYX_PIDControllerInstruction, &IID_INYX_PIDControllerInstruction},
    {&CLSID_HeatColdMeterInstruction, &IID_IHeatColdMeterInstruction},
    {&CLSID_HXInstruction, &IID_IHXInstruction},
    {&CLSID_PeakLoadInstruction, &IID_IPeakLoadInstruction},
    {&CLSID_MsgOnCondInstruction, &IID_IMsgOnCondInstruction},
    {&CLSID_MsgOnDataInstruction, &IID_IMsgOnDataInstruction},
    {&CLSID_MsgOnWorkingInstruction, &IID_IMsgOnWorkingInstruction},
    {&CLSID_EmailInstruction, &IID_IEmailInstruction},
};

TEST(ConfigClasses, CreatedByClassIdentifierWithTheirInterface) {
    for (const Coclass& c : kCoclasses) {
        CComPtr<IUnknown> object;
        ASSERT_EQ(
            CoCreateInstance(*c.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
            S_OK);
        CComPtr<IUnknown> typed;
        EXPECT_EQ(object->QueryInterface(*c.iid, reinterpret_cast<void**>(&typed)), S_OK);
        CComPtr<IUnknown> dispatch;
        EXPECT_EQ(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    }
}

CWorkingTableEntry* Impl(IWorkingTableEntry* entry) {
    return dynamic_cast<CWorkingTableEntry*>(entry);
}

CComPtr<IWorkingTableEntry> NewEntry(WorkingTableType type) {
    CComPtr<IWorkingTableEntry> entry;
    EXPECT_EQ(entry.CoCreateInstance(CLSID_WorkingTableEntry, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CComVariant result;
    EXPECT_EQ(entry->SetType(type, &result), S_OK);
    EXPECT_EQ(entry->put_FirmwareVersion(I4(kFirmware)), S_OK);
    return entry;
}

// The main program's way: ask the entry for its typed object, fill it, hand it back.
template <class Interface> void Fill(IWorkingTableEntry* entry, const std::function<void(Interface*)>& fill) {
    CComPtr<IUnknown> object;
    ASSERT_EQ(entry->get_Instruction(&object), S_OK);
    ASSERT_TRUE(object);
    CComPtr<Interface> typed;
    ASSERT_EQ(object.QueryInterface(&typed), S_OK);
    fill(typed.p);
    ASSERT_EQ(entry->put_Instruction(object), S_OK);
}

// The entry's record as the device gets it, and a new entry read from it.
struct Carried {
    std::string recordHex;
    CComPtr<IWorkingTableEntry> entry;
};

Carried Carry(IWorkingTableEntry* entry) {
    zuk::DString bytes;
    EXPECT_TRUE(Impl(entry)->Stream(bytes));
    Carried carried;
    carried.recordHex = ToHex(bytes).substr(2 * CWorkingTableEntry::kHeaderBytes);
    EXPECT_EQ(carried.entry.CoCreateInstance(CLSID_WorkingTableEntry, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    EXPECT_EQ(carried.entry->put_FirmwareVersion(I4(kFirmware)), S_OK);
    EXPECT_TRUE(Impl(carried.entry)->Build(bytes));
    return carried;
}

template <class Interface> CComPtr<Interface> Typed(IWorkingTableEntry* entry) {
    CComPtr<IUnknown> object;
    EXPECT_EQ(entry->get_Instruction(&object), S_OK);
    CComPtr<Interface> typed;
    if (object) {
        EXPECT_EQ(object.QueryInterface(&typed), S_OK);
    }
    return typed;
}

TEST(EntryRoundTrip, PidControllerKeepsTheBytesItCarries) {
    auto entry = NewEntry(VIT_PIDCONTROLER);
    Fill<INYX_PIDControllerInstruction>(entry, [](INYX_PIDControllerInstruction* pid) {
        pid->put_SetPointID(I4(0x0304));
        pid->put_PFactor(R4(2.0f));
        pid->SetSecurityValueAboveMax(0, 0, 0, VARIANT_TRUE);
    });
    const Carried carried = Carry(entry);
    EXPECT_EQ(carried.recordHex.substr(0, 16), HexText("0000 0000 0100 0403"));
    EXPECT_EQ(carried.recordHex.size(), 2u * 119);
    auto pid = Typed<INYX_PIDControllerInstruction>(carried.entry);
    ASSERT_TRUE(pid);
    CComVariant factor;
    ASSERT_EQ(pid->get_PFactor(&factor), S_OK);
    EXPECT_EQ(factor.fltVal, 2.0f);
}

TEST(EntryRoundTrip, PidEntryTakesTheControllersMicroCycle) {
    // A device record whose carried words say: own micro cycle (bit 0 at 103), of 0x0123 (at 65).
    std::string record(2 * 119, '0');
    record.replace(2 * 65, 4, "2301");
    record.replace(2 * 103, 4, "0100");
    auto entry = NewEntry(VIT_PIDCONTROLER);
    Fill<INYX_PIDControllerInstruction>(entry, [&](INYX_PIDControllerInstruction* pid) {
        const zuk::DString bytes = Hex(record);
        auto* object = dynamic_cast<CInstruction*>(pid);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->build(Bytes(bytes), bytes.laenge()));
    });
    ASSERT_EQ(entry->put_MicroCycleMilliSeconds(1), S_OK);
    const Carried carried = Carry(entry);
    EXPECT_EQ(carried.recordHex, record) << "the carried bytes travel unchanged";
    CComVariant microCycle;
    ASSERT_EQ(carried.entry->get_MicroCycle(&microCycle), S_OK);
    EXPECT_EQ(AsLong(microCycle), 0x0123);
    LONG milliSeconds = 1;
    ASSERT_EQ(carried.entry->get_MicroCycleMilliSeconds(&milliSeconds), S_OK);
    EXPECT_EQ(milliSeconds, 0) << "the controller counts in seconds";
}

TEST(EntryRoundTrip, HeatColdMeterInBothKinds) {
    for (WorkingTableType type : {VIT_HEATCOLDMETER, VIT_HEATCOLDMETER_X}) {
        auto entry = NewEntry(type);
        Fill<IHeatColdMeterInstruction>(entry, [](IHeatColdMeterInstruction* meter) {
            meter->put_Cp(R4(1.0f));
            meter->put_CurrentPower(Bool(true));
            meter->put_HeatMeter(Bool(true));
            meter->put_IDCurentPower(I4(9));
        });
        const Carried carried = Carry(entry);
        EXPECT_EQ(carried.recordHex, HexText("0000803F 0000 0000 21AA FFFF 0900 0000") + std::string(32, '0'));
        auto meter = Typed<IHeatColdMeterInstruction>(carried.entry);
        ASSERT_TRUE(meter);
        CComVariant heat, id;
        ASSERT_EQ(meter->get_HeatMeter(&heat), S_OK);
        ASSERT_EQ(meter->get_IDCurentPower(&id), S_OK);
        EXPECT_NE(heat.boolVal, VARIANT_FALSE);
        EXPECT_EQ(id.uiVal, 9);
        // A built object has not had the current power put: its extended puts wait.
        ASSERT_EQ(meter->put_IDCurentPower(I4(10)), S_OK);
        ASSERT_EQ(meter->get_IDCurentPower(&id), S_OK);
        EXPECT_EQ(id.uiVal, 9);
    }
}

TEST(EntryRoundTrip, HxInstructionGetsItsDefault) {
    auto entry = NewEntry(VIT_HX_CALC);
    Fill<IHXInstruction>(entry, [](IHXInstruction* hx) { hx->put_AddressTemp1(I4(5)); });
    const Carried carried = Carry(entry);
    EXPECT_EQ(carried.recordHex, HexText("00000000 0500 0000 0000 0000 401F 0000"));
    auto hx = Typed<IHXInstruction>(carried.entry);
    ASSERT_TRUE(hx);
    CComVariant humidity;
    ASSERT_EQ(hx->get_CriticalHumity(&humidity), S_OK);
    EXPECT_EQ(humidity.fltVal, 80.0f);
}

TEST(EntryRoundTrip, PeakLoad) {
    auto entry = NewEntry(VIT_PEAKLOADOPTIMIZER);
    Fill<IPeakLoadInstruction>(entry, [](IPeakLoadInstruction* peak) {
        peak->put_Type(CComBSTR("INSTANT_OFF"));
        peak->put_Priority(I4(3));
        peak->put_ID_Enable(I4(17));
    });
    const Carried carried = Carry(entry);
    EXPECT_EQ(carried.recordHex, HexText("00 03 01 00 00000000 00000000 0000 0000 0000 1100") + std::string(56, '0'));
    auto peak = Typed<IPeakLoadInstruction>(carried.entry);
    ASSERT_TRUE(peak);
    CComBSTR type;
    ASSERT_EQ(peak->get_Type(&type), S_OK);
    EXPECT_EQ(TextOf(type), "INSTANT_OFF");
}

TEST(EntryRoundTrip, TheThreeMessageKinds) {
    auto condition = NewEntry(VIT_MESSAGEONCOND);
    Fill<IMsgOnCondInstruction>(condition, [](IMsgOnCondInstruction* message) {
        message->put_ValueID(I4(4));
        message->put_MessageTxt(CComBSTR("hot"));
    });
    const Carried carriedCondition = Carry(condition);
    EXPECT_EQ(carriedCondition.recordHex, HexText("0400 00000000 3E 23") + HexOf("hot"));
    auto message = Typed<IMsgOnCondInstruction>(carriedCondition.entry);
    ASSERT_TRUE(message);
    CComBSTR text;
    ASSERT_EQ(message->get_MessageTxt(&text), S_OK);
    EXPECT_EQ(TextOf(text), "hot");

    auto data = NewEntry(VIT_MESSAGEONDATA);
    Fill<IMsgOnDataInstruction>(data, [](IMsgOnDataInstruction* m) { m->put_LineType(TCPIP_LINE); });
    const Carried carriedData = Carry(data);
    EXPECT_EQ(carriedData.recordHex, "02");

    auto working = NewEntry(VIT_MESSAGEONWORKING);
    Fill<IMsgOnWorkingInstruction>(working, [](IMsgOnWorkingInstruction* m) { m->put_LineType(SMS_LINE); });
    const Carried carriedWorking = Carry(working);
    EXPECT_EQ(carriedWorking.recordHex, "14");
    auto back = Typed<IMsgOnWorkingInstruction>(carriedWorking.entry);
    ASSERT_TRUE(back);
    EN_LINE_TYPE line = NO_LINE;
    ASSERT_EQ(back->get_LineType(&line), S_OK);
    EXPECT_EQ(line, SMS_LINE);
}

} // namespace
