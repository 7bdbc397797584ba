// Configuration blocks of the server's objects, the averaging switch and the RSS read time,
// against the simulated device.
#include "ProgramFixture.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/objects/CNYXErrorMessageBehaviour.h"
#include "devicecom/objects/CNYXRssFeedConfig.h"
#include "devicecom/objects/CNYXTemplates.h"
#include "devicecom/objects/CWeblogdatapoints.h"

namespace apitest {
namespace {

// The tests write a settings object through the connection, look at the bytes the simulated device
// has stored, and read them back into a new object. Made creates the objects to write, and
// SetRecord puts replies in place that the device would not have after a plain write, such as
// blocks of a wrong length or content. SetFirmware switches the version on which some calls
// depend. The outcome has to be read from three places: the HRESULT, the result variant and
// whether an object was handed out.
template <class Impl, class Interface> CComPtr<Interface> Made(Impl** impl = nullptr) {
    CComObject<Impl>* created = nullptr;
    EXPECT_EQ(CComObject<Impl>::CreateInstance(&created), S_OK);
    // The raw pointer holds no reference; it is valid as long as the returned CComPtr or another
    // holder keeps the object alive.
    if (impl != nullptr)
        *impl = created;
    return CComPtr<Interface>(created);
}

class ConfigBlocks : public ProgramConnection {};

TEST_F(ConfigBlocks, ErrorMessageBehaviour_RoundTripAndFirmwareLimits) {
    CNYXErrorMessageBehaviour* impl = nullptr;
    CComPtr<INYXErrorMessageBehaviour> settings = Made<CNYXErrorMessageBehaviour, INYXErrorMessageBehaviour>(&impl);
    settings->put_Duration1(CComVariant(12));
    CComVariant result;
    ASSERT_EQ(connection->SetErrorMessageBehaviour(settings, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    sim::Bytes block = Record(442);
    // The block starts with the two mark bytes A5h 5Ah, and its 37 bytes are fewer than the read
    // below accepts.
    ASSERT_EQ(block.size(), 37u);
    EXPECT_EQ(block[0], 0xA5);
    EXPECT_EQ(block[1], 0x5A);

    // The device answers with at least 64 bytes; 37 are refused.
    SetRecord(542, block);
    CComPtr<INYXErrorMessageBehaviour> read;
    // Too short a reply gives S_OK with a null object, so the caller has to test the pointer. A
    // block of full length with a wrong mark gives S_FALSE instead.
    EXPECT_EQ(connection->GetErrorMessageBehaviour(&read), S_OK);
    EXPECT_FALSE(read);
    // Appends 27 zero bytes and keeps the 37 written ones, so the settings still decode to the
    // same values.
    block.resize(64, 0);
    SetRecord(542, block);
    ASSERT_EQ(connection->GetErrorMessageBehaviour(&read), S_OK);
    ASSERT_TRUE(read);
    CComVariant duration;
    read->get_Duration1(&duration);
    CComVariant expected;
    settings->get_Duration1(&expected);
    // Compares the low 16 bits alone; the upper halves of the two variants may differ.
    EXPECT_EQ(duration.lVal & 0xFFFF, expected.lVal & 0xFFFF);

    SetFirmware(2406);
    EXPECT_EQ(connection->SetErrorMessageBehaviour(settings, &result), E_FAIL);
    // With this firmware the setter fails, yet the getter still sends its request. The test counts
    // that one request and does not look at the object.
    const std::size_t before = Received(542).size();
    CComPtr<INYXErrorMessageBehaviour> old;
    EXPECT_EQ(connection->GetErrorMessageBehaviour(&old), S_OK);
    EXPECT_EQ(Received(542).size(), before + 1);
}

// A record that does not build is a failure: no object with default settings is handed out.
TEST_F(ConfigBlocks, RecordsThatDoNotBuildHandOutNothing) {
    // 64 bytes satisfy the length check, so the refusal is due to the mark: 12h stands where A5h
    // belongs.
    sim::Bytes wrongMark(64, 0);
    wrongMark[0] = 0x12;
    SetRecord(442, wrongMark);
    CComPtr<INYXErrorMessageBehaviour> behaviour;
    EXPECT_EQ(connection->GetErrorMessageBehaviour(&behaviour), S_FALSE);
    EXPECT_FALSE(behaviour);

    // Eight bytes is the length the round trip of the data points writes, so it is the content
    // that does not build here.
    SetRecord(433, {82, 0, 0, 0, 0, 0, 0, 0});
    CComPtr<IWeblogdatapoints> points;
    EXPECT_EQ(connection->GetWebLogDataPoints(&points), S_FALSE);
    EXPECT_FALSE(points);
}

TEST_F(ConfigBlocks, WebLogDataPoints_RoundTrip) {
    CComPtr<IWeblogdatapoints> points = Made<CWeblogdatapoints, IWeblogdatapoints>();
    CComVariant result;
    ASSERT_EQ(connection->SetWebLogDataPoints(points, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Record(433).size(), 8u);
    CComPtr<IWeblogdatapoints> read;
    // No reply is set up in between: the device answers with the block that SetWebLogDataPoints
    // has just stored.
    ASSERT_EQ(connection->GetWebLogDataPoints(&read), S_OK);
    EXPECT_TRUE(read);
    SetFirmware(2307);
    CComPtr<IWeblogdatapoints> old;
    EXPECT_EQ(connection->GetWebLogDataPoints(&old), E_FAIL);
    EXPECT_FALSE(old);
}

TEST_F(ConfigBlocks, Averaging_SetBy531AndReadBy431) {
    // The switch is inverted on the wire: averaging on is sent as 00h, averaging off as ACh.
    const std::pair<int, std::uint8_t> sets[] = {{1, 0x00}, {0, 0xAC}};
    for (const auto& [average, byte] : sets) {
        CComVariant result;
        ASSERT_EQ(connection->SetAverageBehaviour(CComVariant(average), &result), S_OK);
        EXPECT_EQ(result.vt, VT_I4);
        EXPECT_EQ(result.lVal, 1);
        EXPECT_EQ(Record(531), sim::Bytes{byte});
    }
    // ACh reads as off, and the other single bytes tried here, 00h and 01h, read as on. A reply of
    // two bytes gives -1, still with S_OK, so callers must check for the third value.
    const std::pair<sim::Bytes, LONG> reads[] = {{{0xAC}, 0}, {{0x00}, 1}, {{0x01}, 1}, {{0x01, 0x02}, -1}};
    for (const auto& [reply, expected] : reads) {
        SetRecord(531, reply);
        CComVariant average;
        ASSERT_EQ(connection->GetAverageBehaviour(&average), S_OK);
        EXPECT_EQ(average.vt, VT_I4);
        EXPECT_EQ(average.lVal, expected);
    }
}

TEST_F(ConfigBlocks, RssFeeds_GoToTheirPositionsAndComeBack) {
    CComPtr<INYXRssFeedConfig> feed = Made<CNYXRssFeedConfig, INYXRssFeedConfig>();
    CComVariant added;
    feed->AddCode(CComBSTR("TEMP01"), CComVariant(1), CComVariant(2), CComVariant(3), &added);
    CComVariant result;
    ASSERT_EQ(connection->WriteRssFeedConfig(CComVariant(3), feed, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(Received(438).size(), 1u);
    // Position 4 is refused through the result 0, not through the HRESULT, which stays S_OK.
    ASSERT_EQ(connection->WriteRssFeedConfig(CComVariant(4), feed, &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);

    CComPtr<INYXRssFeedConfig> read;
    ASSERT_EQ(connection->ReadRssFeedConfig(CComVariant(3), &read, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    ASSERT_TRUE(read);
    CComVariant count;
    read->get_Count(&count);
    EXPECT_EQ(count.lVal, 1);
    CComPtr<INYXRssFeedConfig> empty;
    // Nothing was written to position 1: the call succeeds, but the result is 0 and no object is
    // handed out.
    ASSERT_EQ(connection->ReadRssFeedConfig(CComVariant(1), &empty, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_FALSE(empty);
}

TEST_F(ConfigBlocks, RssReadTime_IsADeviceTime) {
    CComVariant time;
    // Index 0 is refused before anything goes to the device, as the empty request list shows.
    EXPECT_EQ(connection->GetRssReadTime(CComVariant(0), &time), QVIE_INVALID_INDEX);
    EXPECT_TRUE(Received(280).empty());
    // Four zero bytes are the device time 0, which is the start of 1980. A DATE counts days from
    // 1899-12-30, hence 29221.
    SetRecord(280, {0, 0, 0, 0});
    ASSERT_EQ(connection->GetRssReadTime(CComVariant(2), &time), S_OK);
    // The index goes out as a text digit and not as a binary number.
    EXPECT_EQ(Received(280).back(), Bytes("2"));
    EXPECT_EQ(time.vt, VT_DATE);
    EXPECT_EQ(time.date, QXL_VARDO::CVardoCommon::RabbitToDATE(0));
    EXPECT_EQ(time.date, 29221.0); // 1980-01-01 00:00
}

TEST_F(ConfigBlocks, Templates_RoundTripAndEmptyReply) {
    // The read comes before the first write, while the device has no templates stored; S_FALSE
    // then goes with a null object.
    CComPtr<INYXTemplates> none;
    EXPECT_EQ(connection->GetTemplates(&none), S_FALSE);
    EXPECT_FALSE(none);
    CComPtr<INYXTemplates> templates = Made<CNYXTemplates, INYXTemplates>();
    ASSERT_EQ(connection->SetTemplates(templates), S_OK);
    EXPECT_EQ(Record(441).front(), 0xA5);
    CComPtr<INYXTemplates> read;
    ASSERT_EQ(connection->GetTemplates(&read), S_OK);
    EXPECT_TRUE(read);
    EXPECT_EQ(connection->SetTemplates(nullptr), S_FALSE);
}

} // namespace
} // namespace apitest
