// The SNTP client against a real chronyd on loopback and against a fake server's bad answers;
// the timestamp conversions; setting the clock through a replaced clock setter.
#include "AppTestSupport.h"
#include "TimeServerPeers.h"
#include "Wait.h"

#include "app/core/CVARDOSNTPClient.h"
#include "win/Clock.h"
#include "win/SystemTime.h"
#include "win/WinBase.h"
#include "win/WinSock.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using apptest::FakeTimeServer;

class SntpTest : public testing::Test {
protected:
    void SetUp() override {
        WSADATA data{};
        ASSERT_EQ(WSAStartup(0x0101, &data), 0);
        m_scale = win::Clock::Scale();
        win::Clock::SetScale(100);
    }
    void TearDown() override {
        win::Clock::SetScale(m_scale);
        WSACleanup();
    }

    CVARDOSNTPClient m_client;
    CVARDONtpServerResponse m_response;
    double m_scale = 1;
};

TEST_F(SntpTest, ARealServerGivesItsStratumAndASmallOffset) {
    apptest::ChronyPeer chrony;
    ASSERT_TRUE(chrony.Started());
    // chronyd answers once it has bound its port; ask until it does.
    const bool answered =
        testsupport::WaitUntil([&] { return m_client.GetServerTime("127.0.0.1", m_response, chrony.Port()) != FALSE; });
    ASSERT_TRUE(answered) << chrony.Output();
    EXPECT_EQ(m_response.m_nStratum, 8);
    EXPECT_NE(m_response.m_nLeapIndicator, 3);
    EXPECT_LT(std::fabs(m_response.m_LocalClockOffset), 0.5);
    EXPECT_GE(m_response.m_RoundTripDelay, -0.001);
    EXPECT_LT(m_response.m_RoundTripDelay, 1.0);
    EXPECT_GE(m_response.m_DestinationTime - m_response.m_OriginateTime, 0.0);
    // By name as well as by address.
    EXPECT_TRUE(m_client.GetServerTime("localhost", m_response, chrony.Port()));
}

TEST_F(SntpTest, ASilentServerTimesOut) {
    FakeTimeServer silent(FakeTimeServer::Answer::Silent);
    apptest::LogCapture log;
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_FALSE(m_client.GetServerTime("127.0.0.1", m_response, silent.Port()));
    EXPECT_EQ(WSAGetLastError(), WSAETIMEDOUT);
    EXPECT_GE(win::Clock::TickCount64() - start, 5000u);
    // The server's thread counts the request in its own time, also after the client gave up.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return silent.Requests() >= 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(silent.Requests(), 1);
    EXPECT_NE(log.Lines().find("CVARDOSNTPClient::GetServerTime - Unable to wait for NTP reply from the SNTP server"),
              std::string::npos);
}

TEST_F(SntpTest, ARefusedDatagramIsNoAnswer) {
    apptest::LogCapture log;
    EXPECT_FALSE(m_client.GetServerTime("127.0.0.1", m_response, apptest::FreeUdpPort()));
    EXPECT_NE(log.Lines().find("CVARDOSNTPClient::GetServerTime - Unable to read reply from the SNTP server"),
              std::string::npos);
    EXPECT_EQ(m_response.m_TransmitTime.Value(), 0u);
}

TEST_F(SntpTest, BadAnswersGiveFalse) {
    // The fake server answers at once, but its thread may come late on a loaded machine: the
    // client waits its real time, so that a late answer is not taken for none.
    win::Clock::SetScale(1);
    using Answer = FakeTimeServer::Answer;
    for (Answer answer : {Answer::Short, Answer::Zeroed, Answer::ClientMode, Answer::Version2, Answer::Stratum0,
                          Answer::Stratum16, Answer::Unsynchronised, Answer::NoTransmit, Answer::OtherOriginate}) {
        FakeTimeServer server(answer);
        apptest::LogCapture log;
        EXPECT_FALSE(m_client.GetServerTime("127.0.0.1", m_response, server.Port())) << int(answer);
        EXPECT_NE(log.Lines().find("CVARDOSNTPClient::GetServerTime - Unable to read reply from the SNTP server"),
                  std::string::npos)
            << int(answer);
        EXPECT_EQ(server.Requests(), 1) << int(answer);
    }
    FakeTimeServer valid(Answer::Valid);
    ASSERT_TRUE(m_client.GetServerTime("127.0.0.1", m_response, valid.Port()));
    EXPECT_EQ(m_response.m_nStratum, 2);
}

TEST_F(SntpTest, UnknownHostsAndPortsDoNotConnect) {
    apptest::LogCapture log;
    EXPECT_FALSE(m_client.GetServerTime("no-such-host.invalid", m_response, 123));
    EXPECT_FALSE(m_client.GetServerTime("127.0.0.1", m_response, 70000));
    EXPECT_NE(log.Lines().find("CVARDOSNTPClient::GetServerTime - Could not connect to the SNTP server "
                               "no-such-host.invalid on port 123"),
              std::string::npos);
}

TEST(NtpTime, TimestampVectors) {
    const SYSTEMTIME epoch{1900, 1, 1, 1, 0, 0, 0, 0};
    const CVARDONtpTime zero(epoch);
    EXPECT_EQ(zero.Seconds(), 0u);
    EXPECT_EQ(zero.Fraction(), 0u);
    const SYSTEMTIME back = zero;
    EXPECT_EQ(back.wDayOfWeek, 1); // a Monday
    EXPECT_EQ(back.wYear, 1900);

    const SYSTEMTIME late{2024, 2, 4, 29, 23, 59, 58, 999};
    const CVARDONtpTime stamp(late);
    EXPECT_EQ(stamp.Fraction(), 4290672329u);
    const SYSTEMTIME again = stamp;
    EXPECT_EQ(again.wMilliseconds, 999);
    EXPECT_EQ(std::tie(again.wYear, again.wMonth, again.wDay, again.wHour, again.wMinute, again.wSecond),
              std::make_tuple(WORD{2024}, WORD{2}, WORD{29}, WORD{23}, WORD{59}, WORD{58}));
    EXPECT_EQ(again.wDayOfWeek, 4); // a Thursday

    const std::pair<WORD, DWORD> fractions[] = {{0, 0}, {1, 4294967}, {2, 8589935}, {3, 12884902}, {999, 4290672329u}};
    for (const auto& [ms, fraction] : fractions)
        EXPECT_EQ(CVARDONtpTime::MsToNtpFraction(ms), fraction) << ms;

    EXPECT_EQ(CVARDONtpTime::GetJulianDay(2000, 3, 1) - CVARDONtpTime::GetJulianDay(2000, 2, 29), 1);
    EXPECT_EQ(CVARDONtpTime::GetJulianDay(1900, 1, 1), 2415021);
    WORD year = 0, month = 0, day = 0;
    CVARDONtpTime::GetGregorianDate(CVARDONtpTime::GetJulianDay(2000, 2, 29), year, month, day);
    EXPECT_EQ(std::tie(year, month, day), std::make_tuple(WORD{2000}, WORD{2}, WORD{29}));

    // 2036-02-07 06:28:16 UTC is where the seconds wrap; one second before that stays in range.
    const CVARDONtpTime last(SYSTEMTIME{2036, 2, 4, 7, 6, 28, 15, 0});
    EXPECT_EQ(last.Seconds(), 0xFFFFFFFFu);

    const CVARDONtpTime a(std::uint64_t{10} << 32);
    const CVARDONtpTime b((std::uint64_t{12} << 32) | 0x80000000u);
    EXPECT_NEAR(b - a, 2.5, 1e-9);
    EXPECT_NEAR(a - b, -2.5, 1e-9);
    EXPECT_EQ((a + 2.5).Seconds(), 12u);
    EXPECT_NEAR((a + 2.5) - b, 0.0, 1e-9);
    EXPECT_EQ((b + -2.5).Seconds(), 10u);

    const CVARDONtpTimePacket words = b;
    EXPECT_EQ(ntohl(words.m_dwInteger), 12u);
    EXPECT_EQ(ntohl(words.m_dwFractional), 0x80000000u);
    EXPECT_EQ(CVARDONtpTime(words), b);
}

timespec gSetTo{};
int gSetCalls = 0;

DWORD RecordingSetter(const timespec& utc) {
    gSetTo = utc;
    ++gSetCalls;
    return ERROR_SUCCESS;
}

DWORD RefusingSetter(const timespec&) {
    ++gSetCalls;
    return ERROR_PRIVILEGE_NOT_HELD;
}

TEST(SntpClock, SetClientTimeGoesThroughTheClockSetter) {
    CVARDOSNTPClient client;
    const SYSTEMTIME moment{2024, 5, 3, 17, 12, 34, 56, 250};
    gSetCalls = 0;
    const win::ClockSetter previous = win::SetClockSetter(RecordingSetter);
    EXPECT_TRUE(client.SetClientTime(CVARDONtpTime(moment)));
    EXPECT_EQ(gSetCalls, 1);
    EXPECT_EQ(gSetTo.tv_sec, 1715949296);
    EXPECT_EQ(gSetTo.tv_nsec, 250000000);

    win::SetClockSetter(RefusingSetter);
    apptest::LogCapture log;
    EXPECT_FALSE(client.SetClientTime(CVARDONtpTime(moment)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRIVILEGE_NOT_HELD));
    EXPECT_NE(log.Lines().find("CVARDOSNTPClient::RevertSetTimePriviledge - Failed in call to set the system time"),
              std::string::npos);
    EXPECT_EQ(gSetCalls, 2);
    win::SetClockSetter(previous);
}

TEST(SntpClock, TheSystemClockReadsAsUtc) {
    SYSTEMTIME before{};
    GetSystemTime(&before);
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const CVARDONtpTime stamp(before);
    constexpr std::uint64_t kUnixEpochInNtp = 2208988800u;
    EXPECT_LE(std::llabs(static_cast<long long>(stamp.Seconds() - kUnixEpochInNtp) - static_cast<long long>(now)), 2);
}

} // namespace
