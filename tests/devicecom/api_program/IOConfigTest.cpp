// Configuration of the device's inputs and outputs against the simulated device: the blocks on
// the wire, their decoding on the way back, and values the device cannot keep.
#include "ProgramFixture.h"
#include "FlashChunkWriter.h"
#include "zukcommon/CVariantUtilities.h"

namespace apitest {
namespace {

// Each test writes a setting through the connection, compares the stored block byte by byte, and
// in most cases reads it back through the matching getter. DoubleList, ByteList and IntList pack
// test values into the array variants the interface takes; Doubles, BytesOf and Ints unpack the
// results. Values that do not fit are refused with S_OK and VARIANT_FALSE, so the tests also check
// that no request reached the device. Numbers travel low byte first, fractions as 4-byte floats.
CComVariant DoubleList(const std::vector<double>& values) {
    zuk::CDoubleArray array;
    for (double value : values)
        array.Add(value);
    CComVariant list;
    zuk::CVariantUtilities::VariantFromCDoubleArray(list, array);
    return list;
}

CComVariant ByteList(const sim::Bytes& bytes) {
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromDString(
        &array, zuk::DString(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size())));
    CComVariant list;
    // The variant takes over the array and frees it when it is destroyed. The type set here has to
    // match the array's elements.
    list.vt = VT_ARRAY | VT_UI1;
    list.parray = array;
    return list;
}

CComVariant IntList(const std::vector<int>& values) {
    zuk::CIntArray array;
    for (int value : values)
        array.Add(value);
    CComVariant list;
    list.vt = VT_ARRAY | VT_I4;
    // The array is created straight into the variant, which owns it from then on.
    zuk::CVariantUtilities::SafeArrayFromCIntArray(&list.parray, array);
    return list;
}

std::vector<double> Doubles(const VARIANT& list) {
    zuk::CDoubleArray array;
    EXPECT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromVariant(array, list));
    return std::vector<double>(array.GetData(), array.GetData() + array.GetSize());
}

// Goes straight to parray without looking at the type, so the variant must hold a byte array; an
// empty one has no valid pointer there.
sim::Bytes BytesOf(const VARIANT& list) {
    zuk::DString bytes;
    EXPECT_TRUE(zuk::CVariantUtilities::DStringFromSafeArray(bytes, list.parray));
    return ToBytes(bytes);
}

// Copies the values and leaves the array to its owner: a caller that received a bare SAFEARRAY
// still has to destroy it.
std::vector<int> Ints(SAFEARRAY* array) {
    zuk::CIntArray values;
    EXPECT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(values, array));
    return std::vector<int>(values.GetData(), values.GetData() + values.GetSize());
}

class IOConfig : public ProgramConnection {};

TEST_F(IOConfig, SetCounter_SendsChannelWholePartAndFraction) {
    CComVariant result;
    ASSERT_EQ(connection->SetCounter(CComVariant(3), CComVariant(1234.25), &result), S_OK);
    // The type tells the outcomes apart: a counter that was sent gives the reply code as a short,
    // a refused one a boolean.
    EXPECT_EQ(result.vt, VT_I2);
    EXPECT_EQ(result.iVal, 1);
    // Channel 3 as 03 00, then 1234 = 04D2h as D2 04 00 00, then the fraction 0.25 as the float
    // 3E800000h, also low byte first.
    EXPECT_EQ(Record(250), (sim::Bytes{0x03, 0x00, 0xD2, 0x04, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3E}));

    // Channel 8 does not exist; 3e9 does not fit the device's 32-bit whole part.
    for (const auto& [channel, value] : {std::pair{8, 1.0}, std::pair{1, 3e9}}) {
        // 3e9 lies above 2147483647 but below 4294967295, so its refusal shows that the whole part
        // is limited as a signed number.
        const std::size_t before = Received(250).size();
        CComVariant refused;
        ASSERT_EQ(connection->SetCounter(CComVariant(channel), CComVariant(value), &refused), S_OK);
        EXPECT_EQ(refused.vt, VT_BOOL);
        EXPECT_EQ(refused.boolVal, VARIANT_FALSE);
        EXPECT_EQ(Received(250).size(), before);
    }
}

TEST_F(IOConfig, CounterFactors_RoundTripWithUnitsAndTariffs) {
    // The factor 0.0 is not kept: it is stored as 1.0 and comes back as 1.0. 32000.0 is still
    // accepted, while 32000.5 is refused in the next test.
    CComVariant factors = DoubleList({0.0, 2.5, 32000.0, -4, 5, 6, 7, 8});
    CComVariant units = ByteList({1, 2, 3, 4, 5, 6, 7, 8});
    CComVariant tariffs = ByteList({1, 0, 0, 1});
    CComVariant result;
    ASSERT_EQ(connection->SetCounterFactors(&factors, &units, &tariffs, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes block = Record(401);
    // Eight factors of 4 bytes, eight unit bytes and one byte for the four tariffs: 32 + 8 + 1 =
    // 41.
    ASSERT_EQ(block.size(), 41u);
    EXPECT_EQ(sim::Bytes(block.begin(), block.begin() + 4), flashtest::FloatBytes(1.0f));
    // Each tariff takes two bits, and both are set when it is on. With the first and the last one
    // on that is 11 00 00 11, or C3h.
    EXPECT_EQ(block[40], 0xC3);

    CComVariant readFactors, readUnits, readTariffs, ok;
    ASSERT_EQ(connection->GetCounterFactors(&readFactors, &readUnits, &readTariffs, &ok), S_OK);
    EXPECT_EQ(ok.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Doubles(readFactors), (std::vector<double>{1.0, 2.5, 32000.0, -4, 5, 6, 7, 8}));
    EXPECT_EQ(BytesOf(readUnits), (sim::Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(BytesOf(readTariffs), (sim::Bytes{1, 0, 0, 1}));

    sim::Bytes longer = block;
    // 02h sets just one bit of a pair, which does not count as on, so all four tariffs read as 0.
    // The byte appended next makes the block longer than needed, and the read accepts that.
    longer[40] = 0x02;
    longer.push_back(0x77);
    SetRecord(401, longer);
    CComVariant f, u, t;
    ASSERT_EQ(connection->GetCounterFactors(&f, &u, &t, &ok), S_OK);
    EXPECT_EQ(ok.boolVal, VARIANT_TRUE);
    EXPECT_EQ(BytesOf(t), (sim::Bytes{0, 0, 0, 0}));
}

TEST_F(IOConfig, SetCounterFactors_RefusesFactorsAndArraysThatDoNotFit) {
    // Each case breaks one rule and keeps the other arguments valid, so the refusal can be put
    // down to that one: eight factors within the limit, eight units, four tariffs.
    struct Case {
        const char* what;
        std::vector<double> factors;
        sim::Bytes units;
        sim::Bytes tariffs;
    };
    const Case cases[] = {
        {"factor 32000.5", {1, 1, 1, 32000.5, 1, 1, 1, 1}, sim::Bytes(8, 0), sim::Bytes(4, 0)},
        {"seven factors", std::vector<double>(7, 1.0), sim::Bytes(8, 0), sim::Bytes(4, 0)},
        {"nine units", std::vector<double>(8, 1.0), sim::Bytes(9, 0), sim::Bytes(4, 0)},
        {"three tariffs", std::vector<double>(8, 1.0), sim::Bytes(8, 0), sim::Bytes(3, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CComVariant factors = DoubleList(c.factors);
        CComVariant units = ByteList(c.units);
        CComVariant tariffs = ByteList(c.tariffs);
        CComVariant result;
        ASSERT_EQ(connection->SetCounterFactors(&factors, &units, &tariffs, &result), S_OK);
        EXPECT_EQ(result.boolVal, VARIANT_FALSE);
        // Holds across all cases because not one of them may send; a single request would make the
        // later cases fail too.
        EXPECT_TRUE(Received(401).empty());
    }
}

TEST_F(IOConfig, TemperatureOffsetsAndADConversionsRoundTrip) {
    // The values are exact as binary floats, so they survive the way through 4 bytes and can be
    // compared for equality.
    CComVariant offsets = DoubleList({0.5, -1, 2, 3, 4, 5, 6, 7.25});
    CComVariant result;
    ASSERT_EQ(connection->SetTempatureOffsets(&offsets, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    CComVariant read;
    ASSERT_EQ(connection->GetTemperatureOffsets(&read), S_OK);
    EXPECT_EQ(Doubles(read), (std::vector<double>{0.5, -1, 2, 3, 4, 5, 6, 7.25}));
    // A block of 33 bytes is refused. The call returns S_OK all the same and leaves the variant
    // empty, unlike the counter factors, which put up with an extra byte.
    SetRecord(406, sim::Bytes(33, 0));
    CComVariant refused;
    ASSERT_EQ(connection->GetTemperatureOffsets(&refused), S_OK);
    EXPECT_EQ(refused.vt, VT_EMPTY);

    CComVariant adOffsets = DoubleList({1, 2, 3, 4, 5, 6, 7, 8});
    CComVariant slopes = DoubleList({0.5, 0.25, 1, 1, 1, 1, 1, 2});
    ASSERT_EQ(connection->SetADConversions(&adOffsets, &slopes, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes block = Record(407);
    // Eight channels of offset and slope, 4 bytes each. The two alternate, so bytes 4 to 7 hold
    // the first channel's slope and not the second offset.
    ASSERT_EQ(block.size(), 64u);
    EXPECT_EQ(sim::Bytes(block.begin() + 4, block.begin() + 8), flashtest::FloatBytes(0.5f));
    CComVariant readOffsets, readSlopes;
    ASSERT_EQ(connection->GetADConversions(&readOffsets, &readSlopes), S_OK);
    EXPECT_EQ(Doubles(readOffsets), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Doubles(readSlopes), (std::vector<double>{0.5, 0.25, 1, 1, 1, 1, 1, 2}));
}

TEST_F(IOConfig, ADSettings_MapRangesToGainAndMode) {
    CComVariant settings = IntList({AD_CURRENT_4_20, AD_VOLTAGE0_10V, AD_VOLTAGE0_5V, AD_VOLTAGE0_1V, AD_CURRENT,
                                    AD_VOLTAGE0_10V, AD_VOLTAGE0_10V, AD_VOLTAGE0_10V});
    CComVariant units = ByteList({5, 0, 0, 0, 0, 0, 0, 0});
    CComVariant result;
    ASSERT_EQ(connection->SetADSettings(&settings, &units, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes block = Record(405);
    // Four bytes for each of eight channels: a zero, the gain, the mode and the unit. 4-20 mA with
    // unit 5 becomes 0, 1, 2, 5; the voltage ranges differ in the gain alone, with 0 for 10 V, 1
    // for 5 V and 3 for 1 V.
    ASSERT_EQ(block.size(), 32u);
    EXPECT_EQ(sim::Bytes(block.begin(), block.begin() + 20),
              (sim::Bytes{0, 1, 2, 5, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 1, 0}));

    sim::Bytes stored = block;
    // Changes the second channel. Its gain of 2 matches none of the ranges written above and reads
    // as 0-10 V, while its unit 7 is still delivered.
    stored[4] = 0x00, stored[5] = 0x02, stored[6] = 0x00, stored[7] = 0x07; // an unknown gain
    SetRecord(405, stored);
    CComVariant readSettings, readUnits;
    ASSERT_EQ(connection->GetADSettings(&readSettings, &readUnits), S_OK);
    EXPECT_EQ(Ints(readSettings.parray),
              (std::vector<int>{AD_CURRENT_4_20, AD_VOLTAGE0_10V, AD_VOLTAGE0_5V, AD_VOLTAGE0_1V, AD_CURRENT,
                                AD_VOLTAGE0_10V, AD_VOLTAGE0_10V, AD_VOLTAGE0_10V}));
    EXPECT_EQ(BytesOf(readUnits)[1], 7);

    // One unsupported setting among eight is enough to refuse the whole call, and nothing is sent.
    CComVariant unsupported = IntList({3, 0, 0, 0, 0, 0, 0, 0});
    const std::size_t before = Received(405).size();
    ASSERT_EQ(connection->SetADSettings(&unsupported, &units, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Received(405).size(), before);
}

TEST_F(IOConfig, PortDirectionsAndRelayStartStates) {
    CComVariant result;
    ASSERT_EQ(connection->SetPortConfig(CComVariant(true), CComVariant(false), CComVariant(true), CComVariant(false),
                                        &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    // One bit for each port at the position of its number: ports 4 and 6 give 10h + 40h = 50h.
    EXPECT_EQ(Record(255), sim::Bytes{0x50});
    CComVariant p4, p5, p6, p7, ok;
    ASSERT_EQ(connection->ReadPortConfig(&p4, &p5, &p6, &p7, &ok), S_OK);
    EXPECT_EQ(ok.boolVal, VARIANT_TRUE);
    EXPECT_EQ(p4.vt, VT_I4);
    // The ports come back as their bit values, 16 and 64, and not as 1, so callers should test for
    // nonzero.
    EXPECT_EQ((std::vector<LONG>{p4.lVal, p5.lVal, p6.lVal, p7.lVal}), (std::vector<LONG>{16, 0, 64, 0}));

    // Any nonzero state counts as on, so the 5 sets bit 1 and gives 02h. The third entry leaves no
    // trace in the block, and two states are read back.
    CComVariant states = IntList({0, 5, 1});
    ASSERT_EQ(connection->SetPortsInitialState(states.parray, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Record(420), (sim::Bytes{0x02, 0x00}));
    SAFEARRAY* read = nullptr;
    ASSERT_EQ(connection->GetPortsInitialState(&read), S_OK);
    ASSERT_NE(read, nullptr);
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(read, &type);
    EXPECT_EQ(type, VT_I4);
    EXPECT_EQ(Ints(read), (std::vector<int>{0, 1}));
    // GetPortsInitialState hands the array over to the caller, and no variant is there to free it.
    SafeArrayDestroy(read);
}

TEST_F(IOConfig, StatusOutputsTravelInTwoSecondSteps) {
    CComVariant result;
    ASSERT_EQ(
        connection->SetStatusOut(CComVariant(0x0003), CComVariant(7), CComVariant(0x000C), CComVariant(60), &result),
        S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    // Times are halved and rounded down: 7 s become 3 steps and 60 s become 30, or 1Eh. The 7 s
    // therefore read back as 6.
    EXPECT_EQ(Record(418), (sim::Bytes{0x03, 0x00, 0x03, 0x00, 0x0C, 0x00, 0x1E, 0x00}));
    CComVariant kinds1, time1, kinds2, time2, ok;
    ASSERT_EQ(connection->GetStatusOut(&kinds1, &time1, &kinds2, &time2, &ok), S_OK);
    EXPECT_EQ(ok.boolVal, VARIANT_TRUE);
    EXPECT_EQ(kinds1.vt, VT_UI2);
    EXPECT_EQ(kinds1.uiVal, 3);
    EXPECT_EQ(time1.vt, VT_UI4);
    EXPECT_EQ(time1.ulVal, 6u);
    EXPECT_EQ(kinds2.uiVal, 12);
    EXPECT_EQ(time2.ulVal, 60u);

    // 200000 s would need more than the device's 16 bits of 2-second steps.
    const std::size_t before = Received(418).size();
    ASSERT_EQ(connection->SetStatusOut(CComVariant(1), CComVariant(200000), CComVariant(1), CComVariant(0), &result),
              S_OK);
    // 200000 s are 100000 steps, above the limit of 65535. The second output's valid time does not
    // help: both go out in one block or not at all.
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Received(418).size(), before);
}

} // namespace
} // namespace apitest
