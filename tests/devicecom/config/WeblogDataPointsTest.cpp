// The web-log table: its 8-byte header and 25-byte points, and the table members.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CWeblogdatapoints.h"

using namespace config_test;

namespace {

struct Point {
    int id, unit, type;
    std::string name;
};

HRESULT Set(CWeblogdatapoints* table, int position, const Point& p) {
    return table->SetDataPointAt(I4(position), I4(p.id), I4(p.unit), I4(p.type), CComBSTR(p.name.c_str()));
}

HRESULT Get(CWeblogdatapoints* table, int position, Point& p) {
    CComVariant id, unit, type;
    CComBSTR name;
    const HRESULT hr = table->GetDataPointAt(I4(position), &id, &unit, &type, &name);
    if (SUCCEEDED(hr)) {
        EXPECT_EQ(id.vt, VT_UI2);
        EXPECT_EQ(unit.vt, VT_UI1);
        p = {id.uiVal, unit.bVal, type.bVal, TextOf(name)};
    }
    return hr;
}

// Point i: type, unit, identifier, name padded to 21 bytes.
std::string PointHex(int type, int unit, const char* idHex, const std::string& name) {
    char head[5];
    std::snprintf(head, sizeof head, "%02X%02X", type, unit);
    return head + HexText(idHex) + HexOf(name) + std::string(2 * (21 - name.size()), '0');
}

const std::string kGolden = HexText("0300 C201 00000100") + PointHex(1, 130, "3412", "Flow temperature") +
                            PointHex(2, 0, "0100", std::string(21, 'N')) + PointHex(3, 4, "FFFF", "");

TEST(Weblogdatapoints, StreamsTheGoldenRecordAndBuildsItBack) {
    Made<CWeblogdatapoints> table;
    ASSERT_EQ(table->put_Count(I4(3)), S_OK);
    ASSERT_EQ(table->put_Logcycle(I4(900)), S_OK);
    ASSERT_EQ(Set(table.get(), 0, {0x1234, 130, 1, "Flow temperature"}), S_OK);
    ASSERT_EQ(Set(table.get(), 1, {1, 0, 2, std::string(25, 'N')}), S_OK);
    ASSERT_EQ(Set(table.get(), 2, {0xFFFF, 4, 3, ""}), S_OK);
    zuk::DString record;
    ASSERT_TRUE(table->GetWebLogTableData(record));
    // The memory size is the device's: a new object holds 0.
    EXPECT_EQ(ToHex(record), HexText("0300 C201 00000000") + kGolden.substr(16));
    EXPECT_EQ(record.laenge(), 83);

    Made<CWeblogdatapoints> read;
    const zuk::DString golden = Hex(kGolden);
    EXPECT_TRUE(read->SetWebLogTableData(Bytes(golden), golden.laenge())) << "a complete read succeeds";
    CComVariant count, cycle, memory;
    read->get_Count(&count);
    read->get_Logcycle(&cycle);
    read->get_WebLogMemSize(&memory);
    EXPECT_EQ(count.lVal, 3);
    EXPECT_EQ(cycle.lVal, 900);
    EXPECT_EQ(memory.lVal, 0x10000);
    Point p;
    ASSERT_EQ(Get(read.get(), 1, p), S_OK);
    EXPECT_EQ(p.name, std::string(21, 'N')) << "a name of 25 characters keeps 21";
    ASSERT_EQ(Get(read.get(), 0, p), S_OK);
    EXPECT_EQ(p.id, 0x1234);
    EXPECT_EQ(p.unit, 130);
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.name, "Flow temperature");
    zuk::DString again;
    ASSERT_TRUE(read->GetWebLogTableData(again));
    EXPECT_EQ(ToHex(again), kGolden);
}

TEST(Weblogdatapoints, ReadReportsIncompleteAndRefusedTables) {
    struct Case {
        std::string record;
        bool result;
        long points;
        const char* logLine;
    } const cases[] = {
        {"0000 0000 000000", false, 0, "CWeblogdatapoints::SetWebLogTableData - no table data"},
        {HexText("0000 0100 00000000"), true, 0, nullptr},
        {HexText("5200 0100 00000000") + PointHex(1, 1, "0100", "x"), false, 0,
         "CWeblogdatapoints::SetWebLogTableData - invalid Weblog datapoint count (max: 81)"},
        // Two announced, three held: two are filled and the rest is logged.
        {HexText("0200 0100 00000000") + PointHex(1, 1, "0100", "a") + PointHex(2, 2, "0200", "b") +
             PointHex(3, 3, "0300", "c"),
         true, 2, "CWeblogdatapoints::SetWebLogTableData - invalid table header data count"},
        // Two announced, one and a half held: the second keeps its zero values.
        {HexText("0200 0100 00000000") + PointHex(1, 1, "0100", "a") + "0707", false, 2, nullptr},
    };
    for (const Case& c : cases) {
        Made<CWeblogdatapoints> table;
        const zuk::DString record = Hex(c.record);
        LogCapture log;
        EXPECT_EQ(table->SetWebLogTableData(Bytes(record), record.laenge()), c.result) << c.record;
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log.Logged(c.logLine)) << c.logLine;
        }
        Point p;
        for (long i = 0; i < c.points; ++i)
            EXPECT_EQ(Get(table.get(), static_cast<int>(i), p), S_OK) << c.record;
        EXPECT_EQ(Get(table.get(), static_cast<int>(c.points), p), E_FAIL);
    }
    Made<CWeblogdatapoints> partial;
    const zuk::DString record = Hex(cases[4].record);
    partial->SetWebLogTableData(Bytes(record), record.laenge());
    Point second{9, 9, 9, "?"};
    ASSERT_EQ(Get(partial.get(), 1, second), S_OK);
    EXPECT_EQ(second.id, 0);
    EXPECT_EQ(second.name, "");
}

TEST(Weblogdatapoints, LogCycleIsHalvedWithADefault) {
    struct Case {
        int put;
        long get;
    } const cases[] = {{0, 900}, {1, 900}, {61, 60}, {2, 2}, {-5, 900}};
    for (const Case& c : cases) {
        Made<CWeblogdatapoints> table;
        ASSERT_EQ(table->put_Logcycle(I4(c.put)), S_OK);
        CComVariant cycle;
        ASSERT_EQ(table->get_Logcycle(&cycle), S_OK);
        EXPECT_EQ(cycle.vt, VT_I4);
        EXPECT_EQ(cycle.lVal, c.get) << c.put;
    }
}

TEST(Weblogdatapoints, PositionsOutsideTheTableFail) {
    Made<CWeblogdatapoints> table;
    ASSERT_EQ(table->put_Count(I4(2)), S_OK);
    Point p;
    LogCapture log;
    EXPECT_EQ(Get(table.get(), 2, p), E_FAIL) << "the count itself is outside";
    EXPECT_EQ(Set(table.get(), -1, {1, 1, 1, "x"}), E_FAIL);
    EXPECT_TRUE(log.Logged("CWeblogdatapoints::GetDataPointAt - Pos out of valid range"));
    EXPECT_TRUE(log.Logged("CWeblogdatapoints::SetDataPointAt - Pos out of valid range"));
    EXPECT_TRUE(FAILED(Set(table.get(), 0, {70000, 1, 1, "x"})));
    ASSERT_EQ(Get(table.get(), 0, p), S_OK);
    EXPECT_EQ(p.id, 0) << "a failed conversion stores nothing";

    // A count that fails to convert leaves no points.
    EXPECT_TRUE(FAILED(table->put_Count(Text("many"))));
    EXPECT_EQ(Get(table.get(), 0, p), E_FAIL);
}

} // namespace
