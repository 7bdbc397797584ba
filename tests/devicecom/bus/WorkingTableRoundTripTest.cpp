// Every bus kind through a working-table entry: the golden record, written from the record
// layouts, goes into the typed object, out through the entry and back through a fresh entry.
#include "BusTestSupport.h"
#include "devicecom/objects/CWorkingTableEntry.h"

using namespace bustest;

namespace {

constexpr int kFirmware = 2515;

// A text in a zero-filled field of `width` bytes, as hex.
std::string Field(const std::string& text, std::size_t width) {
    std::string field = ToHex(reinterpret_cast<const BYTE*>(text.data()), text.size());
    return field + std::string(2 * (width - text.size()), '0');
}

struct Kind {
    WorkingTableType type;
    std::string record;
};

const Kind kKinds[] = {
    {VIT_READMBUS, "08 1B 08 7B 34120000 4304 07 04"},
    {VIT_READMBUS, "20 00 01 5B FA"},
    {VIT_MBUS_SYNC, "08 01 0000 53 FE 51 10 5B FF"},
    {VIT_READFIELD, "20 80 00 DC05 44 00 00 02 5244 00 0000 D204 00 0CFE 0000 09 543100 00"},
    {VIT_READMODBUS, "20 81 11 03 1234 03 DC05 00 02 EF 6D 00 04 54656D70 00 00"},
    {VIT_MODBUSTCP, "01 0A01A8C0 F601 00 FF 03 0010 0002 32 DC05 00 0000 01 CF 05 03 6B5768"},
    {VIT_CLBUS, Field("12345678", 33) + Field("00000000", 9) + "07000000 06 01" + Field("2412010000", 13) +
                    "0A00 0100 0500 0100 00 60090000 02 07"},
    {VIT_LON, "000000 01020AFF007B 02 05693D 07533C 54656D7000 4F6E00"},
    {VIT_READSBUS, "20 00 05 06 0A00 04 00 0000 00 01 0100 E803 07 02 5031"},
    {VIT_VE24COUNTER, "01008000" + std::string(46, '0') + "05 43313B433234"},
    {VIT_VE24DA, "49 0500 01"},
    {VIT_VE24SWITCH, "16 0300 0000003F 0000A040 00002041"},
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

TEST(BusKinds, RoundTripThroughWorkingTableEntries) {
    for (const Kind& kind : kKinds) {
        const std::string golden = HexText(kind.record);
        auto entry = Entry(kind.type);
        CComPtr<IUnknown> object;
        ASSERT_EQ(entry->get_Instruction(&object), S_OK);
        ASSERT_TRUE(object) << kind.type;
        ASSERT_TRUE(Build(object, golden, kFirmware)) << kind.type;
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
