// The global timer table: its blocks of at most 51 entries, the sort before the first block,
// the positional members and the room the names take.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CGlobalTimerTable.h"

#include <cmath>

using namespace config_test;

namespace {

using Table = CGlobalTimerTable;

CComVariant Date(double value) {
    return CComVariant(value, VT_DATE);
}

double Seconds(int hour, int minute, int second) {
    return (hour * 3600 + minute * 60 + second) / 86400.0;
}

long SecondsOfDay(Table* table, int position) {
    CComVariant time;
    EXPECT_EQ(table->get_Time(I4(position), &time), S_OK);
    EXPECT_EQ(time.vt, VT_DATE);
    return std::lround(std::fmod(time.date, 1.0) * 86400.0);
}

long Long(Table* table, HRESULT (Table::*get)(VARIANT, VARIANT*), int position) {
    CComVariant value;
    EXPECT_EQ((table->*get)(I4(position), &value), S_OK);
    return AsLong(value);
}

zuk::DString Block(Table* table, LONG first) {
    zuk::DString out;
    EXPECT_TRUE(table->streamEx(out, first));
    return out;
}

long FreeNameSpace(Table* table) {
    CComVariant free;
    EXPECT_EQ(table->FreeNameSpace(&free), S_OK);
    EXPECT_EQ(free.vt, VT_I4);
    return free.lVal;
}

TEST(GlobalTimerTable, EntryGoldenBytes) {
    Made<Table> table;
    ASSERT_EQ(table->put_Count(I4(2)), S_OK);
    ASSERT_EQ(table->put_Time(I4(0), Date(Seconds(23, 59, 59))), S_OK);
    ASSERT_EQ(table->put_ID(I4(0), I4(0x0102)), S_OK);
    ASSERT_EQ(table->put_Value(I4(0), R4(1.0f)), S_OK);
    ASSERT_EQ(table->put_Monday(I4(0), I4(2)), S_OK);
    ASSERT_EQ(table->put_Sunday(I4(0), I4(1)), S_OK);
    ASSERT_EQ(table->put_S6(I4(0), I4(1)), S_OK);
    ASSERT_EQ(table->put_S9(I4(0), I4(1)), S_OK);
    ASSERT_EQ(table->put_Time(I4(1), Date(Seconds(0, 0, 1))), S_OK);
    ASSERT_EQ(table->put_S1(I4(1), I4(1)), S_OK);
    ASSERT_EQ(table->put_S7(I4(1), I4(1)), S_OK);
    // Sorted by time: 00:00:01 as 1, then 23:59:59 as 43200 (odd seconds round up). S7 to S9
    // stay in the object.
    EXPECT_EQ(ToHex(Block(table.get(), 0)), HexText("0200"
                                                    "0100 0000 8000 00000000"
                                                    "C0A8 0201 4110 0000803F"));
    CComVariant monday;
    ASSERT_EQ(table->get_Monday(I4(1), &monday), S_OK);
    EXPECT_EQ(monday.vt, VT_UI1);
    EXPECT_EQ(monday.bVal, 2) << "the byte is kept as put";
}

TEST(GlobalTimerTable, FullTableStreamsAsThreeBlocksAndRebuilds) {
    Made<Table> table;
    ASSERT_EQ(table->put_Count(I4(153)), S_OK);
    for (int i = 0; i < 153; ++i) {
        // Put in descending time order, so that the first block sorts the table.
        ASSERT_EQ(table->put_Time(I4(i), Date(Seconds(0, 0, (152 - i) * 500))), S_OK);
        ASSERT_EQ(table->put_ID(I4(i), I4(i + 1)), S_OK);
        ASSERT_EQ(table->put_Value(I4(i), R4(i * 0.5f)), S_OK);
        ASSERT_EQ(table->put_Monday(I4(i), I4(i % 2)), S_OK);
        ASSERT_EQ(table->put_S6(I4(i), I4(i % 3 == 0)), S_OK);
    }
    const zuk::DString blocks[] = {Block(table.get(), 0), Block(table.get(), 51), Block(table.get(), 102)};
    for (const zuk::DString& block : blocks) {
        ASSERT_EQ(block.laenge(), 2 + 51 * 10);
        EXPECT_EQ(ToHex(block).substr(0, 4), "3300");
    }
    EXPECT_EQ(ToHex(Block(table.get(), 153)), "0000");
    EXPECT_EQ(ToHex(Block(table.get(), 200)), "0000");
    EXPECT_EQ(Long(table.get(), &Table::get_ID, 0), 153) << "the sort is what positions see";

    Made<Table> read;
    for (const zuk::DString& block : blocks)
        ASSERT_TRUE(BuildFrom(read.get(), block));
    CComVariant count;
    read->get_Count(&count);
    ASSERT_EQ(count.lVal, 153);
    for (int j = 0; j < 153; ++j) {
        const int original = 152 - j;
        EXPECT_EQ(SecondsOfDay(read.get(), j), j * 500) << j;
        EXPECT_EQ(Long(read.get(), &Table::get_ID, j), original + 1);
        CComVariant value;
        read->get_Value(I4(j), &value);
        EXPECT_EQ(value.fltVal, original * 0.5f);
        EXPECT_EQ(Long(read.get(), &Table::get_Monday, j), original % 2);
        EXPECT_EQ(Long(read.get(), &Table::get_S6, j), original % 3 == 0 ? 1 : 0);
    }
    CComBSTR name;
    ASSERT_EQ(read->get_Name(I4(0), &name), S_OK);
    EXPECT_EQ(TextOf(name), "");
}

TEST(GlobalTimerTable, StreamExRefusesTablesBuiltBeyond153Entries) {
    Made<Table> table;
    ASSERT_EQ(table->put_Count(I4(150)), S_OK);
    zuk::DString block = Hex("0400" + std::string(4 * 20, '0'));
    ASSERT_TRUE(BuildFrom(table.get(), block)) << "build appends beyond 153";
    LogCapture log;
    zuk::DString out;
    EXPECT_FALSE(table->streamEx(out, 0));
    EXPECT_TRUE(log.Logged("CGlobalTimerTable::streamEx - timer table too big (max 153 entries)"));
    EXPECT_FALSE(table->streamEx(out, -1));
}

TEST(GlobalTimerTable, BuildTakesOneBlock) {
    struct Case {
        const char* record;
        bool result;
        long entries;
        const char* logLine;
    } const cases[] = {
        {"", true, 0, "CGlobalTimerTable::build - no timer table"},
        {"00", true, 0, "CGlobalTimerTable::build - no timer table"},
        {"0000", true, 0, "CGlobalTimerTable::build - empty timer table"},
        {"3400", true, 0, "CGlobalTimerTable::build - timer table too big"},
        // Three announced, 25 data bytes: three appended, two filled.
        {"0300 0A00 0100 0100 0000803F 0B00 0200 0200 00000040 0C00 03", false, 3,
         "CGlobalTimerTable::build - invalid timer table"},
    };
    for (const Case& c : cases) {
        Made<Table> table;
        LogCapture log;
        const zuk::DString record = Hex(c.record);
        EXPECT_EQ(table->build(Bytes(record), record.laenge()), c.result) << c.record;
        EXPECT_TRUE(log.Logged(c.logLine)) << c.logLine;
        CComVariant count;
        table->get_Count(&count);
        EXPECT_EQ(count.lVal, c.entries);
    }
    Made<Table> table;
    const zuk::DString record = Hex(cases[4].record);
    table->build(Bytes(record), record.laenge());
    EXPECT_EQ(SecondsOfDay(table.get(), 1), 22);
    EXPECT_EQ(Long(table.get(), &Table::get_Tuesday, 1), 1);
    EXPECT_EQ(Long(table.get(), &Table::get_ID, 2), 0) << "the unread entry keeps its new-entry values";
}

TEST(GlobalTimerTable, CountPutReplacesTheTable) {
    Made<Table> table;
    ASSERT_EQ(table->put_Count(I4(3)), S_OK);
    LogCapture log;
    EXPECT_EQ(table->put_Count(I4(154)), S_OK);
    EXPECT_TRUE(log.Logged("CGlobalTimerTable::put_Count - invalid Count (max 153)"));
    CComVariant count;
    table->get_Count(&count);
    EXPECT_EQ(count.lVal, 0);
    EXPECT_EQ(ToHex(Block(table.get(), 0)), "0000");
}

TEST(GlobalTimerTable, PositionsOutsideTheTableAreInvalidArguments) {
    Made<Table> table;
    ASSERT_EQ(table->put_Count(I4(1)), S_OK);
    CComVariant value;
    CComBSTR name;
    EXPECT_EQ(table->get_Value(I4(1), &value), E_INVALIDARG);
    EXPECT_EQ(table->put_S3(I4(-1), I4(1)), E_INVALIDARG);
    EXPECT_EQ(table->get_Name(I4(5), &name), E_INVALIDARG);
    EXPECT_EQ(static_cast<BSTR>(name), nullptr);
    EXPECT_TRUE(FAILED(table->put_ID(Text("first"), I4(1))));
    ASSERT_EQ(table->put_Name(I4(0), CComBSTR("Heizung")), S_OK);
    ASSERT_EQ(table->get_Name(I4(0), &name), S_OK);
    EXPECT_EQ(TextOf(name), "Heizung");
}

TEST(GlobalTimerTable, FreeNameSpaceCountsOneSlotPerId) {
    Made<Table> table;
    EXPECT_EQ(FreeNameSpace(table.get()), 128);
    ASSERT_EQ(table->put_Count(I4(4)), S_OK);
    ASSERT_EQ(table->put_ID(I4(0), I4(1)), S_OK);
    ASSERT_EQ(table->put_Name(I4(0), CComBSTR("AB")), S_OK);
    ASSERT_EQ(table->put_ID(I4(1), I4(3)), S_OK);
    ASSERT_EQ(table->put_ID(I4(2), I4(3)), S_OK);
    ASSERT_EQ(table->put_Name(I4(2), CComBSTR("C")), S_OK);
    ASSERT_EQ(table->put_ID(I4(3), I4(1)), S_OK);
    ASSERT_EQ(table->put_Name(I4(3), CComBSTR("longer")), S_OK) << "the first name of an ID counts";
    ASSERT_EQ(table->put_FirmwareVersion(I4(2504)), S_OK);
    EXPECT_EQ(FreeNameSpace(table.get()), 192 - (3 + 3));
    ASSERT_EQ(table->put_FirmwareVersion(I4(2503)), S_OK);
    EXPECT_EQ(FreeNameSpace(table.get()), 128 - 6);
    CComVariant version;
    ASSERT_EQ(table->get_FirmwareVersion(&version), S_OK);
    EXPECT_EQ(version.lVal, 2503);

    ASSERT_EQ(table->put_ID(I4(0), I4(200)), S_OK);
    EXPECT_LT(FreeNameSpace(table.get()), 0) << "200 slots do not fit";
}

TEST(GlobalTimerTable, WholeTableStreamIsObsolete) {
    Made<Table> table;
    LogCapture log;
    zuk::DString out;
    EXPECT_FALSE(table->stream(out));
    EXPECT_TRUE(log.Logged("CGlobalTimerTable::stream - method is obsolete"));
}

} // namespace
