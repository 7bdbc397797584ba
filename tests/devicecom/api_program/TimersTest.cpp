// The global timer table in its blocks with the timer names, and the timer days, against the
// simulated device across the firmware thresholds.
#include "ProgramFixture.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/objects/CGlobalTimerTable.h"
#include "zukcommon/CVariantUtilities.h"

namespace apitest {
namespace {

std::uint16_t TimerWord(const sim::Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::string AsText(const sim::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class Timers : public ProgramConnection {
protected:
    // A table of `count` timers with IDs 1 to count at one-minute steps; every `namedEvery`-th is
    // named "T<id>" (the device's 192 bytes of names cannot name many more).
    CComPtr<IGlobalTimerTable> Table(int count, int namedEvery = 1) {
        CComObject<CGlobalTimerTable>* created = nullptr;
        EXPECT_EQ(CComObject<CGlobalTimerTable>::CreateInstance(&created), S_OK);
        CComPtr<IGlobalTimerTable> table(created);
        table->put_Count(CComVariant(count));
        for (int i = 0; i < count; ++i) {
            table->put_ID(CComVariant(i), CComVariant(i + 1));
            if ((i + 1) % namedEvery == 0)
                table->put_Name(CComVariant(i), CComBSTR(("T" + std::to_string(i + 1)).c_str()));
            table->put_Time(CComVariant(i), CComVariant((i + 1) / 1440.0));
        }
        return table;
    }

    static int Count(IGlobalTimerTable* table) {
        CComVariant count;
        table->get_Count(&count);
        return count.lVal;
    }

    std::vector<std::uint16_t> CodesSince(std::size_t from) const {
        std::vector<std::uint16_t> codes;
        const std::vector<sim::SimFrame> all = device.Requests();
        for (std::size_t i = from; i < all.size(); ++i)
            codes.push_back(all[i].code);
        return codes;
    }

    std::int32_t Send(IGlobalTimerTable* table) {
        CComVariant result;
        EXPECT_EQ(connection->SetGlobalTimerTable(table, &result), S_OK);
        EXPECT_EQ(result.vt, VT_I4);
        return result.lVal;
    }

    void FailCode(std::uint16_t code) {
        device.SetHandler(code, [](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{0, {}});
        });
    }
};

struct BlockCase {
    int firmware;
    int timers;
    std::vector<std::uint16_t> codes;  // the commands sent, in order
    std::vector<std::uint16_t> counts; // the timer count of each block sent
};

TEST_F(Timers, SetGlobalTimerTable_SendsTheBlocksTheFirmwareTakes) {
    const BlockCase cases[] = {
        {2309, 40, {421, 434, 435, 424}, {40, 0, 0}},
        {2517, 120, {421, 434, 435, 424}, {51, 51, 18}},
        {2308, 40, {421, 424}, {40}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.timers);
        SetFirmware(c.firmware);
        const std::size_t before = device.Requests().size();
        EXPECT_EQ(Send(Table(c.timers, 10)), 1);
        EXPECT_EQ(CodesSince(before), c.codes);
        for (std::size_t block = 0; block < c.counts.size(); ++block) {
            const sim::Bytes payload = Record(c.codes[block]);
            ASSERT_GE(payload.size(), 2u);
            EXPECT_EQ(TimerWord(payload, 0), c.counts[block]);
            EXPECT_EQ(payload.size(), 2u + 10u * c.counts[block]);
        }
    }
}

TEST_F(Timers, TimerTable_ThreeBlocksRoundTripWithNames) {
    EXPECT_EQ(Send(Table(120, 10)), 1);
    CComPtr<IGlobalTimerTable> read;
    ASSERT_EQ(connection->GetGlobalTimerTable(&read), S_OK);
    ASSERT_TRUE(read);
    ASSERT_EQ(Count(read), 120);
    for (int i : {9, 49, 59, 109, 119}) {
        CComVariant id;
        CComBSTR name;
        read->get_ID(CComVariant(i), &id);
        read->get_Name(CComVariant(i), &name);
        std::int32_t number = 0;
        CVariantArg::Read(id, number);
        EXPECT_EQ(Text(name), "T" + std::to_string(number));
        EXPECT_EQ(number, i + 1);
    }
}

TEST_F(Timers, SetGlobalTimerTable_NamesTextHasOnePlacePerId) {
    CComPtr<IGlobalTimerTable> table = Table(2);
    table->put_ID(CComVariant(0), CComVariant(2));
    table->put_Name(CComVariant(0), CComBSTR("Heat"));
    table->put_ID(CComVariant(1), CComVariant(5));
    table->put_Name(CComVariant(1), CComBSTR("Cool"));
    EXPECT_EQ(Send(table), 1);
    EXPECT_EQ(AsText(Record(424)), ";Heat;;;Cool;");
}

// Each of these would leave the device with another table than the caller's; nothing is sent.
TEST_F(Timers, SetGlobalTimerTable_TableThatDoesNotFitIsRefusedBeforeTheFirstBlock) {
    struct Refused {
        const char* what;
        int firmware;
        CComPtr<IGlobalTimerTable> table;
    };
    CComPtr<IGlobalTimerTable> withoutId = Table(3);
    withoutId->put_ID(CComVariant(1), CComVariant(0));
    CComPtr<IGlobalTimerTable> longNames = Table(20);
    for (int i = 0; i < 20; ++i)
        longNames->put_Name(CComVariant(i), CComBSTR("ten chars!"));
    const Refused cases[] = {
        {"a timer without ID", 2517, withoutId},
        {"names beyond 192 bytes", 2517, longNames},
        {"more than one block for old firmware", 2308, Table(52)},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        SetFirmware(c.firmware);
        const std::size_t before = device.Requests().size();
        EXPECT_EQ(Send(c.table), 0);
        EXPECT_TRUE(CodesSince(before).empty());
    }
}

TEST_F(Timers, SetGlobalTimerTable_TransferStoppingAtBlockTwoIsAFailure) {
    FailCode(434);
    const std::size_t before = device.Requests().size();
    EXPECT_EQ(Send(Table(60, 10)), 0);
    EXPECT_EQ(CodesSince(before), (std::vector<std::uint16_t>{421, 434}));
}

TEST_F(Timers, GetGlobalTimerTable_TransferStoppingAtBlockThreeHandsOutNothing) {
    EXPECT_EQ(Send(Table(120, 10)), 1);
    FailCode(535);
    CComPtr<IGlobalTimerTable> read;
    ASSERT_EQ(connection->GetGlobalTimerTable(&read), S_OK);
    EXPECT_FALSE(read);
}

TEST_F(Timers, GetGlobalTimerTable_OldFirmwareReadsOneBlock) {
    EXPECT_EQ(Send(Table(30)), 1);
    SetFirmware(2308);
    const std::size_t before = device.Requests().size();
    CComPtr<IGlobalTimerTable> read;
    ASSERT_EQ(connection->GetGlobalTimerTable(&read), S_OK);
    ASSERT_TRUE(read);
    EXPECT_EQ(Count(read), 30);
    EXPECT_EQ(CodesSince(before), (std::vector<std::uint16_t>{521, 524}));
}

class TimerDays : public Timers {
protected:
    std::int32_t SendDays(const std::vector<double>& days, const std::vector<int>& tables) {
        zuk::CDoubleArray dayArray;
        zuk::CIntArray tableArray;
        for (double day : days)
            dayArray.Add(day);
        for (int table : tables)
            tableArray.Add(table);
        SAFEARRAY* daySafe = nullptr;
        SAFEARRAY* tableSafe = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&daySafe, dayArray);
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&tableSafe, tableArray);
        CComVariant result;
        EXPECT_EQ(connection->SetGlobalTimerDays(daySafe, tableSafe, &result), S_OK);
        SafeArrayDestroy(daySafe);
        SafeArrayDestroy(tableSafe);
        return result.lVal;
    }

    // Reads the days back; false when no arrays came.
    bool ReadDays(std::int32_t& result, std::vector<double>& days, std::vector<int>& tables) {
        SAFEARRAY* daySafe = nullptr;
        SAFEARRAY* tableSafe = nullptr;
        CComVariant ok;
        EXPECT_EQ(connection->GetGlobalTimerDays(&daySafe, &tableSafe, &ok), S_OK);
        result = ok.lVal;
        if (daySafe == nullptr || tableSafe == nullptr)
            return false;
        zuk::CDoubleArray dayArray;
        zuk::CIntArray tableArray;
        EXPECT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromSafeArray(dayArray, daySafe));
        EXPECT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(tableArray, tableSafe));
        SafeArrayDestroy(daySafe);
        SafeArrayDestroy(tableSafe);
        days.assign(dayArray.GetData(), dayArray.GetData() + dayArray.GetSize());
        tables.assign(tableArray.GetData(), tableArray.GetData() + tableArray.GetSize());
        return true;
    }
};

// 2026-12-24 and 2027-01-01 as OLE dates.
constexpr double kChristmas = 46380.0;
constexpr double kNewYear = 46388.0;

TEST_F(TimerDays, RoundTripWithTheClosingZeroRecord) {
    EXPECT_EQ(SendDays({kChristmas, kNewYear}, {3, 200}), 1);
    const sim::Bytes sent = Record(422);
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent[0], 3);
    const std::uint32_t seconds = QXL_VARDO::CVardoCommon::DATEToRabbit(kChristmas);
    EXPECT_EQ(sim::Bytes(sent.begin() + 1, sent.begin() + 5),
              (sim::Bytes{static_cast<std::uint8_t>(seconds), static_cast<std::uint8_t>(seconds >> 8),
                          static_cast<std::uint8_t>(seconds >> 16), static_cast<std::uint8_t>(seconds >> 24)}));
    EXPECT_EQ(sim::Bytes(sent.end() - 5, sent.end()), sim::Bytes(5, 0));

    std::int32_t result = 0;
    std::vector<double> days;
    std::vector<int> tables;
    ASSERT_TRUE(ReadDays(result, days, tables));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(days, (std::vector<double>{kChristmas, kNewYear}));
    EXPECT_EQ(tables, (std::vector<int>{3, 200}));
}

TEST_F(TimerDays, PayloadLimitAndTableNumbersAcrossTheFirmwareThreshold) {
    struct Case {
        const char* what;
        int firmware;
        std::size_t count;
        int table;
        std::int32_t result;
    };
    const Case cases[] = {
        {"101 days fill 510 bytes", 2517, 101, 1, 1}, {"102 days need 515 bytes", 2517, 102, 1, 0},
        {"table 15 on old firmware", 1513, 1, 15, 1}, {"table 16 on old firmware", 1513, 1, 16, 0},
        {"table 16 on new firmware", 1514, 1, 16, 1}, {"table beyond one byte", 2517, 1, 256, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFirmware(c.firmware);
        SetRecord(422, {});
        EXPECT_EQ(SendDays(std::vector<double>(c.count, kChristmas), std::vector<int>(c.count, c.table)), c.result);
        EXPECT_EQ(Record(422).size(), c.result == 1 ? 5 * (c.count + 1) : 0u);
    }
}

TEST_F(TimerDays, GetGlobalTimerDays_ReadsRecordsUntilTheEndMark) {
    const std::uint32_t day = QXL_VARDO::CVardoCommon::DATEToRabbit(kChristmas);
    const sim::Bytes record = {7, static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(day >> 8),
                               static_cast<std::uint8_t>(day >> 16), static_cast<std::uint8_t>(day >> 24)};
    struct Case {
        const char* what;
        sim::Bytes reply;
        bool arrays;
        std::int32_t result;
        std::size_t entries;
    };
    sim::Bytes twoAndShort = record;
    twoAndShort.insert(twoAndShort.end(), record.begin(), record.end());
    twoAndShort.insert(twoAndShort.end(), {1, 2});
    sim::Bytes endFirst = {1, 0xE7, 0x03, 0, 0}; // time 999
    endFirst.insert(endFirst.end(), record.begin(), record.end());
    const Case cases[] = {
        {"two records and a short one", twoAndShort, false, 0, 0},
        {"end mark first", endFirst, true, 1, 0},
        {"no bytes at all", {}, false, 0, 0},
        {"one record", record, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRecord(422, c.reply);
        std::int32_t result = -1;
        std::vector<double> days;
        std::vector<int> tables;
        EXPECT_EQ(ReadDays(result, days, tables), c.arrays);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(days.size(), c.entries);
    }
}

} // namespace
} // namespace apitest
