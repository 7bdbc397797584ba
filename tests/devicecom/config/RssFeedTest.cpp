// The RSS feed configuration record and the logged feed data.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CNYXRssFeedConfig.h"
#include "com/CComPtr.h"
#include "devicecom/objects/CNYXRssFeedDataCollection.h"

#include <cstring>

using namespace config_test;

namespace {

struct Line {
    std::string code;
    int type;
    int displayPos;
    int unit;
};

HRESULT Add(CNYXRssFeedConfig* config, const Line& line, long* result = nullptr) {
    CComVariant added;
    const HRESULT hr =
        config->AddCode(CComBSTR(line.code.c_str()), I4(line.type), I4(line.displayPos), I4(line.unit), &added);
    if (result != nullptr)
        *result = added.lVal;
    return hr;
}

Line LineAt(CNYXRssFeedConfig* config, int position) {
    CComBSTR code;
    CComVariant type, displayPos, unit, result;
    EXPECT_EQ(config->GetCodeAt(I4(position), &code, &type, &displayPos, &unit, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(type.vt, VT_I4);
    EXPECT_EQ(unit.vt, VT_UI1);
    return {TextOf(code), type.lVal, displayPos.lVal, unit.bVal};
}

long CountOf(CNYXRssFeedConfig* config) {
    CComVariant count;
    EXPECT_EQ(config->get_Count(&count), S_OK);
    return count.lVal;
}

TEST(NYXRssFeedConfig, StreamsTheGoldenRecordAndBuildsItBack) {
    Made<CNYXRssFeedConfig> config;
    ASSERT_EQ(Add(config.get(), {"TEMPERATURE_MAX", 1, -2, 130}), S_OK);
    ASSERT_EQ(Add(config.get(), {"wind", 2, 3, 0}), S_OK);
    // The first code travels in 12 bytes; later codes end with a zero byte.
    const std::string golden = "00" + HexOf("TEMPERATURE_") + "01FE82" + HexOf("wind") + "00" + "020300" + "0000";
    EXPECT_EQ(ToHex(StreamOf(config.get())), golden);
    EXPECT_EQ(LineAt(config.get(), 0).code, "TEMPERATURE_") << "the object keeps the cut code";

    Made<CNYXRssFeedConfig> read;
    ASSERT_TRUE(BuildFrom(read.get(), Hex(golden)));
    ASSERT_EQ(CountOf(read.get()), 2);
    const Line first = LineAt(read.get(), 0);
    EXPECT_EQ(first.code, "TEMPERATURE_");
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.displayPos, -2) << "sign-extended";
    EXPECT_EQ(first.unit, 130);
    EXPECT_EQ(LineAt(read.get(), 1).code, "wind");
    EXPECT_EQ(ToHex(StreamOf(read.get())), golden);
}

TEST(NYXRssFeedConfig, EmptyConfigurationIsThreeZeroBytes) {
    Made<CNYXRssFeedConfig> config;
    const zuk::DString record = StreamOf(config.get());
    EXPECT_EQ(ToHex(record), "000000");
    Made<CNYXRssFeedConfig> read;
    EXPECT_TRUE(BuildFrom(read.get(), record));
    EXPECT_EQ(CountOf(read.get()), 0);
}

TEST(NYXRssFeedConfig, BuildTakesCodesUpTo250Characters) {
    for (std::size_t length : {250u, 251u}) {
        const std::string record = "00" + HexOf("first") + "00000000000000" + "010101" +
                                   HexOf(std::string(length, 'c')) + "00" + "020202" + "0000";
        Made<CNYXRssFeedConfig> read;
        EXPECT_TRUE(BuildFrom(read.get(), Hex(record)));
        ASSERT_EQ(CountOf(read.get()), length == 250 ? 2 : 1) << length;
        if (length == 250) {
            EXPECT_EQ(LineAt(read.get(), 1).code.size(), 250u);
        }
    }
}

TEST(NYXRssFeedConfig, BuildReadsNothingBeyondTheRecord) {
    // Records cut inside a line: the whole lines before stay, the cut one is refused. The bytes
    // are copied to a buffer of exactly their length so that any overread would show.
    const std::string whole = "00" + HexOf("abc") + "000000000000000000" + "010203" + HexOf("de") + "00" + "040506";
    const zuk::DString full = Hex(whole);
    for (long length = 1; length <= full.laenge(); ++length) {
        std::vector<BYTE> bytes(Bytes(full), Bytes(full) + length);
        Made<CNYXRssFeedConfig> read;
        const bool complete = read->build(bytes.data(), length);
        const long expected = length < 16 ? 0 : length < 22 ? 1 : 2;
        EXPECT_EQ(CountOf(read.get()), expected) << length;
        EXPECT_EQ(complete, length == 1 || length == 16 || length == 22) << length;
    }
}

TEST(NYXRssFeedConfig, AddCodeRefusesWhatTheRecordCannotHold) {
    Made<CNYXRssFeedConfig> config;
    ASSERT_EQ(Add(config.get(), {"first", 0, 0, 0}), S_OK);
    // 3 + 15 bytes so far; each 100-character line takes 104 more.
    long result = 0;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Add(config.get(), {std::string(100, 'a' + i), 0, 0, 0}, &result), S_OK);
        EXPECT_EQ(result, 1);
    }
    LogCapture log;
    ASSERT_EQ(Add(config.get(), {std::string(100, 'z'), 0, 0, 0}, &result), S_OK);
    EXPECT_EQ(result, 0) << "18 + 5 x 104 = 538 bytes would not stream";
    EXPECT_TRUE(log.Logged("CNYXRssFeedConfig::AddCode - this code would exceed the maximum size of location object"));
    EXPECT_EQ(CountOf(config.get()), 5);
    ASSERT_EQ(Add(config.get(), {std::string(74, 'y'), 0, 0, 0}, &result), S_OK);
    EXPECT_EQ(result, 0) << "434 + 78 would reach 512";
    ASSERT_EQ(Add(config.get(), {std::string(73, 'y'), 0, 0, 0}, &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(StreamOf(config.get()).laenge(), 511) << "every accepted line streams";
}

TEST(NYXRssFeedConfig, StreamRefusesABuiltConfigurationOf512Bytes) {
    // Lines read from a device are not measured; a configuration that no longer fits is refused
    // whole when it is streamed.
    std::string record = "00" + HexOf("first") + "00000000000000" + "000000";
    for (int i = 0; i < 5; ++i)
        record += HexOf(std::string(100, 'a' + i)) + "00" + "000000";
    record += "0000";
    Made<CNYXRssFeedConfig> config;
    ASSERT_TRUE(BuildFrom(config.get(), Hex(record)));
    ASSERT_EQ(CountOf(config.get()), 6);
    LogCapture log;
    zuk::DString out = Hex("AA");
    EXPECT_FALSE(config->stream(out));
    EXPECT_EQ(out.laenge(), 0);
    EXPECT_TRUE(log.Logged("CNYXRssFeedConfig::stream - exceeded maximum size of 512 bytes"));
}

TEST(NYXRssFeedConfig, GetCodeAtRefusesPositionsOutsideTheList) {
    Made<CNYXRssFeedConfig> config;
    ASSERT_EQ(Add(config.get(), {"a", 0, 0, 0}), S_OK);
    for (int position : {-1, 1}) {
        LogCapture log;
        CComBSTR code;
        CComVariant type, displayPos, unit, result;
        ASSERT_EQ(config->GetCodeAt(I4(position), &code, &type, &displayPos, &unit, &result), S_OK);
        EXPECT_EQ(result.vt, VT_I4);
        EXPECT_EQ(result.lVal, 0);
        EXPECT_TRUE(log.Logged("CNYXRssFeedConfig::GetCodeAt - invalid index"));
    }
    CComVariant result;
    EXPECT_TRUE(FAILED(config->AddCode(CComBSTR("c"), Text("no number"), I4(0), I4(0), &result)));
    EXPECT_EQ(CountOf(config.get()), 1) << "a failed conversion adds nothing";
}

TEST(NYXRssFeedDataCollection, TakesValuesAndKeepsTheTrailer) {
    Made<CNYXRssFeedDataCollection> data;
    // 1.5, -2.0, 100.0, then the 8 bytes that are not values.
    const zuk::DString record = Hex("0000C03F 000000C0 0000C842 11223344 55667788");
    ASSERT_TRUE(data->SetData(Bytes(record), record.laenge()));
    const float expected[] = {1.5f, -2.0f, 100.0f};
    for (int i = 0; i < 3; ++i) {
        CComVariant value;
        ASSERT_EQ(data->get_ValueByIndex(i, &value), S_OK);
        EXPECT_EQ(value.vt, VT_R4);
        EXPECT_EQ(value.fltVal, expected[i]);
    }
    LogCapture log;
    CComVariant value;
    EXPECT_EQ(data->get_ValueByIndex(3, &value), E_INVALIDARG);
    EXPECT_EQ(value.vt, VT_EMPTY);
    EXPECT_TRUE(log.Logged("CNYXRssFeedDataCollection::get_ValueByIndex - index out of bound"));
    EXPECT_EQ(data->get_ValueByIndex(-1, &value), E_INVALIDARG);
}

TEST(NYXRssFeedDataCollection, RefusesRecordsOfOtherLengths) {
    for (long length : {0L, 4L, 7L, 9L, 22L, 256L, 260L}) {
        Made<CNYXRssFeedDataCollection> data;
        const std::vector<BYTE> bytes(static_cast<std::size_t>(length), 0x41);
        LogCapture log;
        EXPECT_FALSE(data->SetData(bytes.data(), length)) << length;
        EXPECT_TRUE(log.Logged("CNYXRssFeedDataCollection::SetData - invalid data size"));
    }
    for (long length : {8L, 252L}) {
        Made<CNYXRssFeedDataCollection> data;
        const std::vector<BYTE> bytes(static_cast<std::size_t>(length), 0);
        ASSERT_TRUE(data->SetData(bytes.data(), length));
        CComVariant value;
        EXPECT_EQ(data->get_ValueByIndex(0, &value), length == 8 ? E_INVALIDARG : S_OK);
        EXPECT_EQ(data->get_ValueByIndex(60, &value), length == 8 ? E_INVALIDARG : S_OK);
        EXPECT_EQ(data->get_ValueByIndex(61, &value), E_INVALIDARG) << "252 bytes hold 61 values: 0 to 60";
    }
}

TEST(NYXRssFeedDataCollection, IsHandedOutFilledOrNotAtAll) {
    // The data value's way: a new collection filled from the record, or nothing.
    const zuk::DString record = Hex("0000803F 00000000 00000000");
    CComPtr<INYXRssFeedDataCollection> filled;
    ASSERT_EQ(CNYXRssFeedDataCollection::CreateFilled(
                  &filled, [&](CNYXRssFeedDataCollection& c) { return c.SetData(Bytes(record), record.laenge()); }),
              S_OK);
    CComVariant value;
    ASSERT_EQ(filled->get_ValueByIndex(0, &value), S_OK);
    EXPECT_EQ(value.fltVal, 1.0f);

    INYXRssFeedDataCollection* refused = nullptr;
    EXPECT_EQ(CNYXRssFeedDataCollection::CreateFilled(
                  &refused, [&](CNYXRssFeedDataCollection& c) { return c.SetData(Bytes(record), 10); }),
              S_FALSE);
    EXPECT_EQ(refused, nullptr);
}

} // namespace
