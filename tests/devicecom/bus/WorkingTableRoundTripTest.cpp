// Every bus kind through a working-table entry: the golden record, written from the record
// layouts, goes into the typed object, out through the entry and back through a fresh entry.
// Equal bytes alone would let a reader that swaps two fields pass when the writer swaps them
// back, so each kind also names fields that the object must show after either build.
#include "BusTestSupport.h"
#include "devicecom/objects/CWorkingTableEntry.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace bustest;

namespace {

constexpr int kFirmware = 2515;

// A text in a zero-filled field of `width` bytes, as hex.
std::string Field(const std::string& text, std::size_t width) {
    std::string field = ToHex(reinterpret_cast<const BYTE*>(text.data()), text.size());
    return field + std::string(2 * (width - text.size()), '0');
}

// A value as text: numbers in their shortest decimal form, flags as True or False.
std::string AsText(const VARIANT& value) {
    CComVariant text;
    if (FAILED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR)))
        return "<no text>";
    return Text(text.bstrVal);
}

std::string AsText(const CComBSTR& value) {
    return Text(value.m_str);
}

std::string AsText(EN_VALUE_TYPE value) {
    return std::to_string(static_cast<int>(value));
}

// Reads one field of a built object through the interface of its kind.
using Read = std::function<std::string(IUnknown*)>;

template <class Interface> Read Through(std::function<std::string(Interface*)> read) {
    return [read](IUnknown* object) -> std::string {
        CComQIPtr<Interface> typed(object);
        return typed ? read(typed.p) : "<no such interface>";
    };
}

// A getter whose last parameter takes the value out; any parameters before it are positions.
template <class Interface, class... Parameters, class... Positions>
Read Get(HRESULT (Interface::*getter)(Parameters...), Positions... positions) {
    using Out = std::remove_pointer_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>;
    using Held = std::conditional_t<std::is_same_v<Out, VARIANT>, CComVariant,
                                    std::conditional_t<std::is_same_v<Out, BSTR>, CComBSTR, Out>>;
    return Through<Interface>([getter, positions...](Interface* typed) -> std::string {
        Held value{};
        return SUCCEEDED((typed->*getter)(I4(positions)..., &value)) ? AsText(value) : "<failed>";
    });
}

// The getters that give several values at once, each shown as one text of its values.
Read LonValueAt(int position) {
    return Through<ILONInstruction>([position](ILONInstruction* lon) -> std::string {
        CComVariant index, type, unit, valid;
        CComBSTR name;
        if (FAILED(lon->GetValue(I4(position), &index, &type, &unit, &name, &valid)))
            return "<failed>";
        return AsText(index) + " " + AsText(type) + " " + AsText(unit) + " " + AsText(name);
    });
}

Read CounterNames() {
    return Through<IIO24CounterInstruction>([](IIO24CounterInstruction* counter) -> std::string {
        CComVariant active, units;
        CComBSTR names;
        return SUCCEEDED(counter->GetActiveCounters(&active, &units, &names)) ? AsText(names) : "<failed>";
    });
}

Read LowerBorder() {
    return Through<IIO24SwitchInstruction>([](IIO24SwitchInstruction* sw) -> std::string {
        CComVariant isAddress, value;
        if (FAILED(sw->GetLowerBorder(&isAddress, &value)))
            return "<failed>";
        return AsText(isAddress) + " " + AsText(value);
    });
}

Read UpperBorder() {
    return Through<IIO24SwitchInstruction>([](IIO24SwitchInstruction* sw) -> std::string {
        CComVariant inUse, isAddress, value;
        if (FAILED(sw->GetUpperBorder(&inUse, &isAddress, &value)))
            return "<failed>";
        return AsText(inUse) + " " + AsText(isAddress) + " " + AsText(value);
    });
}

struct FieldCheck {
    Read read;
    std::string expected;
};

struct Kind {
    WorkingTableType type;
    std::string record;
    // Fields whose values differ from each other, worked out from the record bytes.
    std::vector<FieldCheck> fields;
};

const Kind kKinds[] = {
    // Flags 1B: secondary selection, port 2, time stamp from the sync; 1234 as BCD; version
    // and medium the last two bytes.
    {VIT_READMBUS,
     "08 1B 08 7B 34120000 4304 07 04",
     {{Get(&IMBusInstruction::get_Port), "2"},
      {Get(&IMBusInstruction::get_Address), "1234"},
      {Get(&IMBusInstruction::get_Version), "7"},
      {Get(&IMBusInstruction::get_Medium), "4"}}},
    {VIT_READMBUS,
     "20 00 01 5B FA",
     {{Get(&IMBusInstruction::get_Baud), "9600"},
      {Get(&IMBusInstruction::get_Secondary), "False"},
      {Get(&IMBusInstruction::get_Page), "91"},
      {Get(&IMBusInstruction::get_Address), "250"}}},
    {VIT_MBUS_SYNC,
     "08 01 0000 53 FE 51 10 5B FF",
     {{Get(&IMBusSpecialInstruction::get_C_Field), "83"},
      {Get(&IMBusSpecialInstruction::get_A_Field), "254"},
      {Get(&IMBusSpecialInstruction::get_CI_Field), "81"},
      {Get(&IMBusSpecialInstruction::get_UserData), "10 5b ff "}}},
    // Hysteresis 1500 thousandths; value 0 has factor 1234, value 1 offset -500 and unit 9.
    {VIT_READFIELD,
     "20 80 00 DC05 44 00 00 02 5244 00 0000 D204 00 0CFE 0000 09 543100 00",
     {{Get(&IFieldInstruction::get_Hysteresis), "1.5"},
      {Get(&IFieldInstruction::get_ValueFactorAt, 0), "1.234"},
      {Get(&IFieldInstruction::get_ValueOffsetAt, 1), "-0.5"},
      {Get(&IFieldInstruction::get_ValueUnitAt, 1), "9"}}},
    // Register 1234 big-endian; descriptor EF is a float at exponent 0, 6D a word at -2.
    {VIT_READMODBUS,
     "20 81 11 03 1234 03 DC05 00 02 EF 6D 00 04 54656D70 00 00",
     {{Get(&IModBusInstruction::get_Address), "17"},
      {Get(&IModBusInstruction::get_ParameterIndex), "4660"},
      {Get(&IModBusInstruction::get_ValueDIFAt, 0), "7"},
      {Get(&IModBusInstruction::get_ValueFactorAt, 1), "-2"}}},
    // Format byte 32: byte order 3 in the high nibble, data format 2 in the low one.
    {VIT_MODBUSTCP,
     "01 0A01A8C0 F601 00 FF 03 0010 0002 32 DC05 00 0000 01 CF 05 03 6B5768",
     {{Get(&IModbusTCPInstruction::get_IpAddress), "192.168.1.10"},
      {Get(&IModbusTCPInstruction::get_ParameterIndex), "16"},
      {Get(&IModbusTCPInstruction::get_DataFormat), "2"},
      {Get(&IModbusTCPInstruction::get_DataByteOrder), "3"}}},
    {VIT_CLBUS,
     Field("12345678", 33) + Field("00000000", 9) + "07000000 06 01" + Field("2412010000", 13) +
         "0A00 0100 0500 0100 00 60090000 02 07",
     {{Get(&ICLBusInstruction::get_m_csCLAdr), "12345678"},
      {Get(&ICLBusInstruction::get_m_usU1), "10"},
      {Get(&ICLBusInstruction::get_m_usI1), "5"},
      {Get(&ICLBusInstruction::get_m_ulBaudRate), "2400"}}},
    // Values as index, type and unit, then the names.
    {VIT_LON,
     "000000 01020AFF007B 02 05693D 07533C 54656D7000 4F6E00",
     {{Get(&ILONInstruction::get_NeuronID), "01 02 0A FF 00 7B "},
      {LonValueAt(0), "5 105 61 Temp"},
      {LonValueAt(1), "7 83 60 On"}}},
    {VIT_READSBUS,
     "20 00 05 06 0A00 04 00 0000 00 01 0100 E803 07 02 5031",
     {{Get(&ISBusInstruction::get_m_ucPcdAdr), "5"},
      {Get(&ISBusInstruction::get_m_ucPcdCmd), "6"},
      {Get(&ISBusInstruction::get_m_OffsetAt, 0), "1"},
      {Get(&ISBusInstruction::get_m_FactorAt, 0), "1000"}}},
    // Counters 1 and 24 active; only the last unit byte is set.
    {VIT_VE24COUNTER,
     "01008000" + std::string(46, '0') + "05 43313B433234",
     {{Get(&IIO24CounterInstruction::get_ActiveCountersHex), "800001"},
      {Get(&IIO24CounterInstruction::GetUnitAt, 23), "5"},
      {CounterNames(), "C1;C24"}}},
    // Output type 'I' (current), which the object gives out as a character code.
    {VIT_VE24DA,
     "49 0500 01",
     {{Get(&IIO24DAInstruction::get_DAType), "73"},
      {Get(&IIO24DAInstruction::get_ID_Source), "5"},
      {Get(&IIO24DAInstruction::get_DontUseCalib), "1"}}},
    // Flags 16: upper border in use and an address, inverted logic; floats 0.5, 5 and 10.
    {VIT_VE24SWITCH,
     "16 0300 0000003F 0000A040 00002041",
     {{Get(&IIO24SwitchInstruction::get_LeadingAddress), "3"},
      {Get(&IIO24SwitchInstruction::get_Hysteresis), "0.5"},
      {LowerBorder(), "False 5"},
      {UpperBorder(), "True True 10"}}},
};

CComPtr<IWorkingTableEntry> Entry(WorkingTableType type) {
    auto entry = Create<IWorkingTableEntry>(CLSID_WorkingTableEntry);
    CComVariant result;
    EXPECT_EQ(entry->SetType(type, &result), S_OK);
    EXPECT_EQ(entry->put_FirmwareVersion(I4(kFirmware)), S_OK);
    return entry;
}

std::string RecordOf(IWorkingTableEntry* entry) {
    zuk::DString stream;
    EXPECT_TRUE(Object<CWorkingTableEntry>(entry).Stream(stream));
    constexpr long kHeaderBytes = 56;
    return ToHex(reinterpret_cast<const BYTE*>(stream.getstr()) + kHeaderBytes,
                 static_cast<std::size_t>(stream.laenge() - kHeaderBytes));
}

void ExpectFields(const Kind& kind, IUnknown* object, const char* stage) {
    for (std::size_t i = 0; i < kind.fields.size(); ++i)
        EXPECT_EQ(kind.fields[i].read(object), kind.fields[i].expected)
            << "kind " << kind.type << ", field " << i << ", " << stage;
}

TEST(BusKinds, RoundTripThroughWorkingTableEntries) {
    for (const Kind& kind : kKinds) {
        const std::string golden = HexText(kind.record);
        auto entry = Entry(kind.type);
        CComPtr<IUnknown> object;
        ASSERT_EQ(entry->get_Instruction(&object), S_OK);
        ASSERT_TRUE(object) << kind.type;
        ASSERT_TRUE(Build(object, golden, kFirmware)) << kind.type;
        ExpectFields(kind, object, "built from the record");
        ASSERT_EQ(entry->put_Instruction(object), S_OK);
        const std::string record = RecordOf(entry);
        EXPECT_EQ(record, golden) << kind.type;

        zuk::DString stream;
        ASSERT_TRUE(Object<CWorkingTableEntry>(entry).Stream(stream));
        auto copy = Create<IWorkingTableEntry>(CLSID_WorkingTableEntry);
        ASSERT_EQ(copy->put_FirmwareVersion(I4(kFirmware)), S_OK);
        ASSERT_TRUE(Object<CWorkingTableEntry>(copy).Build(stream));
        CComPtr<IUnknown> rebuilt;
        ASSERT_EQ(copy->get_Instruction(&rebuilt), S_OK);
        ASSERT_TRUE(rebuilt);
        ExpectFields(kind, rebuilt, "rebuilt from the entry");
        EXPECT_EQ(Streamed(rebuilt, kFirmware), golden) << kind.type;
    }
}

TEST(BusKinds, CollectionsAreCreatableByClassIdentifier) {
    const CLSID* classes[] = {&CLSID_FieldDataCollection,     &CLSID_ModBusDataCollection,
                              &CLSID_CLBusDataCollection,     &CLSID_LONDataCollection,
                              &CLSID_SBusDataCollection,      &CLSID_VE24CounterDataCollection,
                              &CLSID_VE24StateDataCollection, &CLSID_VE24StateInstruction};
    for (const CLSID* clsid : classes) {
        CComPtr<IDispatch> object;
        EXPECT_EQ(object.CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        EXPECT_TRUE(object);
    }
}

} // namespace
