// The device clock and its time servers against the simulated device: the bytes that go out, the
// values that come back, and the refusals.
#include "ApiFlashFixture.h"
#include "com/SafeArray.h"
#include "zukcommon/CStringUtility.h"

#include <cmath>
#include <ctime>

namespace apitest {
namespace {

sim::Bytes Padded(sim::Bytes bytes, std::size_t length) {
    bytes.resize(length, 0);
    return bytes;
}

CComVariant TextList(const std::vector<std::string>& texts) {
    CStringArray array;
    for (const std::string& text : texts)
        array.Add(CString(text.c_str()));
    CComVariant list;
    zuk::CStringUtility::VariantFromCStringArray(list, array);
    return list;
}

std::vector<std::string> Texts(const VARIANT& list) {
    CStringArray array;
    zuk::CStringUtility::CStringArrayFromVariant(array, list);
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        texts.push_back(array[i].GetString());
    return texts;
}

class Clock : public ApiFlash {
protected:
    CComVariant SetTimeServer(bool autoCorrection, bool sntp, int summerTime, const std::vector<std::string>& servers,
                              int timeZone, int display) {
        CComVariant list = TextList(servers);
        CComVariant protocols;
        CComVariant result;
        EXPECT_EQ(connection->SetTimeServer(CComVariant(autoCorrection), CComVariant(sntp), CComVariant(summerTime),
                                            &list, &protocols, CComVariant(timeZone), CComVariant(display), &result),
                  S_OK);
        return result;
    }
};

const sim::Bytes kTwoServers = {0x03, 0x3C, 0x00, 0x05, 'a', '3', 0x00, 'b', 'b', '3', 0x00};

struct BlockCase {
    int firmware;
    std::size_t length;
    bool withServers;
};

TEST_F(Clock, TimeServerBlockFollowsTheFirmware) {
    const BlockCase cases[] = {
        {1600, 256, true}, {1508, 256, true}, {1400, 255, true}, {1307, 255, true}, {1300, 64, false}};
    for (const BlockCase& c : cases) {
        SetFirmware(c.firmware);
        EXPECT_EQ(SetTimeServer(false, true, 0, {"a", "bb"}, 60, 5).boolVal, VARIANT_TRUE) << c.firmware;
        const sim::Bytes expected =
            Padded(c.withServers ? kTwoServers : sim::Bytes(kTwoServers.begin(), kTwoServers.begin() + 4), c.length);
        EXPECT_EQ(Received(415).back(), expected) << c.firmware;
    }
}

TEST_F(Clock, SummerTimeAndAutomaticCorrectionFlags) {
    SetFirmware(1312);
    SetTimeServer(true, false, 1, {}, 60, 0);
    EXPECT_EQ(Received(415).back().at(0), 0x81);
    SetFirmware(1311);
    SetTimeServer(true, false, 1, {}, 60, 0);
    EXPECT_EQ(Received(415).back().at(0), 0x01);
}

TEST_F(Clock, TimeZoneOffTheQuarterHourGoesAsTheDefault) {
    SetFirmware(1600);
    EXPECT_EQ(SetTimeServer(false, true, 0, {"a"}, 50, 0).boolVal, VARIANT_TRUE);
    EXPECT_EQ(static_cast<std::int16_t>(GetLe(Received(415).back(), 1, 2)), 60);
    CComVariant stored;
    connection->get_TimeZone(&stored);
    EXPECT_EQ(stored.lVal, 60);
    EXPECT_EQ(SetTimeServer(false, true, 0, {"a"}, -90, 0).boolVal, VARIANT_TRUE);
    EXPECT_EQ(static_cast<std::int16_t>(GetLe(Received(415).back(), 1, 2)), -90);
    // Without SNTP the zone is not checked.
    EXPECT_EQ(SetTimeServer(true, false, 0, {}, 50, 0).boolVal, VARIANT_TRUE);
    EXPECT_EQ(static_cast<std::int16_t>(GetLe(Received(415).back(), 1, 2)), 50);
}

TEST_F(Clock, ServersThatDoNotFitAreSkippedButShorterOnesStillGo) {
    SetFirmware(1600);
    const std::string longName(240, 'x');
    SetTimeServer(false, true, 0, {longName, std::string(20, 'y'), "c"}, 60, 0);
    const std::string text = std::string("\x03\x3C\x00\x00", 4) + longName + std::string("3\0c3\0", 5);
    const sim::Bytes expected(text.begin(), text.end());
    EXPECT_EQ(Received(415).back(), Padded(expected, 256));
}

TEST_F(Clock, TimeServersAreReadBack) {
    SetFirmware(1600);
    SetTimeServer(false, true, 1, {"a", "bb"}, 60, 5);
    CComVariant autoCorrection, sntp, summer, servers, protocols, zone, display;
    ASSERT_EQ(connection->GetTimeServer(&autoCorrection, &sntp, &summer, &servers, &protocols, &zone, &display), S_OK);
    EXPECT_EQ(sntp.boolVal, VARIANT_TRUE);
    EXPECT_EQ(autoCorrection.boolVal, VARIANT_FALSE);
    EXPECT_EQ(summer.vt, VT_UI1);
    EXPECT_EQ(summer.bVal, 1);
    EXPECT_EQ(Texts(servers), (std::vector<std::string>{"a", "bb"}));
    EXPECT_EQ(Texts(protocols), (std::vector<std::string>{"3", "3"}));
    // The sixth output carries the zone, the seventh the display index.
    EXPECT_EQ(zone.vt, VT_I4);
    EXPECT_EQ(zone.lVal, 60);
    EXPECT_EQ(display.bVal, 5);
    CComVariant stored;
    connection->get_TimeZone(&stored);
    EXPECT_EQ(stored.lVal, 60);
}

TEST_F(Clock, EmptyServerListReadsAsEmpty) {
    SetRecord(515, Padded({0x01, 0xC4, 0xFF, 0x02}, 64));
    CComVariant autoCorrection, sntp, summer, servers, protocols, zone, display;
    ASSERT_EQ(connection->GetTimeServer(&autoCorrection, &sntp, &summer, &servers, &protocols, &zone, &display), S_OK);
    EXPECT_EQ(servers.vt, VT_EMPTY);
    EXPECT_EQ(protocols.vt, VT_EMPTY);
    EXPECT_EQ(autoCorrection.boolVal, VARIANT_TRUE);
    EXPECT_EQ(sntp.boolVal, VARIANT_FALSE);
    EXPECT_EQ(zone.lVal, -60);
    EXPECT_EQ(display.bVal, 2);
}

TEST_F(Clock, ShortTimeServerReplyChangesNothing) {
    SetRecord(515, sim::Bytes(63, 0));
    CComVariant autoCorrection(7), sntp, summer, servers, protocols, zone, display;
    ASSERT_EQ(connection->GetTimeServer(&autoCorrection, &sntp, &summer, &servers, &protocols, &zone, &display), S_OK);
    EXPECT_EQ(autoCorrection.vt, VT_I4);
    EXPECT_EQ(autoCorrection.lVal, 7);
}

TEST_F(Clock, DeviceTimeIsReadAndSet) {
    const std::uint32_t seconds = 10 * 86400 + 3600;
    SetRecord(118, Le(seconds, 4));
    CComVariant time;
    ASSERT_EQ(connection->get_Time(&time), S_OK);
    EXPECT_EQ(time.vt, VT_DATE);
    EXPECT_NEAR(time.date, 29231.0 + 1.0 / 24, 1e-9);

    CComVariant newTime;
    newTime.vt = VT_DATE;
    newTime.date = DateOfDeviceTime(1388534400);
    EXPECT_EQ(connection->put_Time(newTime), S_OK);
    EXPECT_EQ(Received(117).back(), Le(1388534400, 4));

    SetRecord(sim::kExternalSyncRecord, {1});
    EXPECT_EQ(connection->put_Time(newTime), S_FALSE);
    EXPECT_EQ(connection->SetSystemTime_DontCalcDrift(), S_FALSE);
}

TEST_F(Clock, SystemTimeGoesInTheDeviceTimeZone) {
    ASSERT_EQ(connection->put_TimeZone(CComVariant(120)), S_OK);
    const std::int64_t before = std::time(nullptr);
    ASSERT_EQ(connection->SetSystemTime_DontCalcDrift(), S_OK);
    const std::int64_t after = std::time(nullptr);
    // Unix time of 1980-01-01 00:00 UTC.
    const std::int64_t sent = static_cast<std::int64_t>(GetLe(Received(258).back(), 0, 4)) + 315532800 - 7200;
    EXPECT_GE(sent, before - 1);
    EXPECT_LE(sent, after + 1);
}

TEST_F(Clock, TimeValidityIsTheReplyCode) {
    SetRecord(95, Le(0, 2));
    CComVariant valid;
    ASSERT_EQ(connection->get_TimeValid(&valid), S_OK);
    EXPECT_EQ(valid.vt, VT_I4);
    EXPECT_EQ(valid.lVal, 0);
    device.InjectFault(95, {sim::FaultKind::NoAnswer, -1});
    ASSERT_EQ(connection->get_TimeValid(&valid), S_OK);
    EXPECT_EQ(valid.lVal, -1);
}

TEST_F(Clock, DriftWithinTenSecondsIsSent) {
    ASSERT_EQ(connection->SetTimeDrift(CComVariant(10.0)), S_OK);
    ASSERT_EQ(connection->SetTimeDrift(CComVariant(10.5)), S_FALSE);
    ASSERT_EQ(connection->SetTimeDrift(CComVariant(-2.5)), S_OK);
    const std::vector<sim::Bytes> sent = Received(257);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (sim::Bytes{0x00, 0x00, 0x20, 0x41}));
    EXPECT_EQ(sent[1], (sim::Bytes{0x00, 0x00, 0x20, 0xC0}));
    EXPECT_EQ(connection->SetTimeDrift(CComVariant("x")), DISP_E_TYPEMISMATCH);
}

TEST_F(Clock, DriftTheDeviceRefusesIsNoSuccess) {
    device.SetHandler(257, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{0, {}};
    });
    EXPECT_EQ(connection->SetTimeDrift(CComVariant(1.5)), S_FALSE);
}

// Each server answers for itself: one known address succeeds beside one the device cannot reach.
TEST_F(Clock, SntpTestIsAnsweredPerServer) {
    device.WithState([](sim::DeviceState& state) { state.sntpAnswers["192.0.2.10"] = Le(86400, 4); });
    CComVariant time;
    ASSERT_EQ(connection->TestSNTPServer(CComBSTR("192.0.2.10"), CComBSTR("3"), &time), S_OK);
    EXPECT_NEAR(time.date, 29222.0, 1e-9);
    ASSERT_EQ(connection->TestSNTPServer(CComBSTR("192.0.2.20"), CComBSTR("3"), &time), S_OK);
    EXPECT_EQ(time.date, 0.0);
    EXPECT_EQ(Received(120).back(), Bytes("192.0.2.203"));
}

TEST_F(Clock, SntpServerTest) {
    CComVariant time;
    ASSERT_EQ(connection->TestSNTPServer(CComBSTR("ptb.de"), CComBSTR("1"), &time), S_OK);
    EXPECT_EQ(time.vt, VT_DATE);
    EXPECT_EQ(time.date, 0.0);
    EXPECT_EQ(Received(120).back(), Bytes("ptb.de3"));
    SetRecord(sim::kSntpAnswerRecord, Le(86400, 4));
    ASSERT_EQ(connection->TestSNTPServer(CComBSTR("ptb.de"), CComBSTR("1"), &time), S_OK);
    EXPECT_NEAR(time.date, 29222.0, 1e-9);
}

TEST_F(Clock, WithoutLinkTheClockReportsItsFallbacks) {
    CComPtr<IVardoConnection> bare;
    ASSERT_EQ(bare.CoCreateInstance(CLSID_VardoConnection, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CComVariant valid;
    EXPECT_EQ(bare->get_TimeValid(&valid), S_FALSE);
    EXPECT_EQ(valid.lVal, -1);
    CComVariant zone;
    bare->get_TimeZone(&zone);
    EXPECT_EQ(zone.lVal, -9999);
    CComVariant r1, r2, r3;
    EXPECT_EQ(bare->GetTimeCorrection(&r1, &r2, &r3), E_NOTIMPL);
}

} // namespace
} // namespace apitest
