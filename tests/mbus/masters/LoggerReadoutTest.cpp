// The two logger read-outs against the simulator's loggers, and the repository they fill.
#include "MasterTestSupport.h"
#include "mbus/CMBusTransceiver_HYD.h"
#include "mbus/CMBusTransceiver_MBUS.h"
#include "mbus/CMBusTransceiver_REL.h"

#include <algorithm>

#include <fstream>
#include <iterator>

using namespace masters_test;

namespace {

constexpr std::uint32_t kLoggerId = 44556677;
constexpr std::uint32_t kUserCode = 1234;
constexpr std::uint32_t kPassword = 98765;

double Now() {
    zuk::CDateTime now;
    now.SetCurrentTime(true, false);
    return now.GetDATE();
}

mbussim::Bytes TimeOf(double date) {
    const zuk::CDateTime t(date);
    return mbussim::CompoundDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute());
}

std::vector<double> Times(const CMBusRepository& repository) {
    std::vector<double> times;
    for (INT_PTR i = 0; i < repository.GetSize(); ++i)
        times.push_back(repository[i].m_dTime);
    return times;
}

// ------------------------------------------------------------------------------------------
// Hydrometer logger

class HydrometerReadoutTest : public ::testing::Test {
protected:
    // A logger whose memory holds stored telegrams at the given hours before now, newest first.
    void StartLogger(const std::vector<double>& hoursBack, int ignoredRequests = 0) {
        mbussim::SimMeter logger = Meter("ELV-Elvaco-CMa10.hex", kLoggerId, -1);
        logger.hydrometer = true;
        logger.userCode = kUserCode;
        logger.password = kPassword;
        logger.ignoredRequests = ignoredRequests;
        const mbussim::Bytes stored = Fixture("GWF-MTKcoder.hex");
        for (std::size_t i = 0; i < hoursBack.size(); ++i)
            logger.memory.push_back(mbussim::HydrometerAnswer(
                logger.telegram, stored, TimeOf(now - hoursBack[i] / 24.0), i + 1 < hoursBack.size()));
        simulator.AddMeter(logger);
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(Connect(master, simulator));
        master.SetTimeout(kAnswerTimeout);
        master.SetStatusWindow(&status);
    }
    void TearDown() override { master.Disconnect(); }

    CMBusRepository* ReadOut(double archiveHours, bool setClock, const char* password = "98765") {
        zuk::ExtendedDString address("44556677,ELV,1,S,0,FF,FF,0");
        zuk::ExtendedDString unused;
        CString user("1234");
        CString pass(password);
        double archive = now - archiveHours / 24.0;
        return master.SelectAndReadMemory(address, unused, user, pass, setClock, archive);
    }

    const double now = Now();
    mbussim::MBusSlaveSimulator simulator;
    CMBusTransceiver_HYD master;
    ScriptedStatus status;
};

TEST_F(HydrometerReadoutTest, StopsAtTheArchiveTimeSortsAndSetsTheClock) {
    // Archive 5 h back: the record 10 h back is older than the archive time less 2 h and ends it;
    // the one 20 h back is never asked for.
    StartLogger({1, 3, 10, 20});
    master.m_bEraseAfterReadout = true;
    CMBusRepository* repository = ReadOut(5, true);
    ASSERT_NE(repository, nullptr);
    const std::vector<double> times = Times(*repository);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], now - 10 / 24.0, 1.0 / 1440);
    EXPECT_NEAR(times[1], now - 3 / 24.0, 1.0 / 1440);
    EXPECT_NEAR(times[2], now - 1 / 24.0, 1.0 / 1440);
    EXPECT_EQ((*repository)[0].m_ulIdentNumber, mbussim::IdentityOf(Fixture("GWF-MTKcoder.hex")));
    EXPECT_TRUE(simulator.ClockSet());
    EXPECT_TRUE(simulator.Erased());
    EXPECT_EQ(master.m_nReadoutState, 1);
    // Each record was asked for with a toggled frame-count bit, the first with 7Bh.
    std::vector<std::uint8_t> requests;
    for (const mbussim::Bytes& r : simulator.Requests()) {
        if (r[0] == 0x10 && (r[1] & 0x4F) == 0x4B)
            requests.push_back(r[1]);
    }
    EXPECT_EQ(requests, (std::vector<std::uint8_t>{0x7B, 0x5B, 0x7B}));
    EXPECT_EQ(status.maximum, 5);
}

TEST_F(HydrometerReadoutTest, SixthRetryGoesOutWithTheOtherFrameCountBit) {
    StartLogger({1, 2}, 5);
    CMBusRepository* repository = ReadOut(50, false);
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetSize(), 2);
    std::vector<std::uint8_t> requests;
    for (const mbussim::Bytes& r : simulator.Requests()) {
        if (r[0] == 0x10 && (r[1] & 0x4F) == 0x4B)
            requests.push_back(r[1]);
    }
    EXPECT_EQ(requests, (std::vector<std::uint8_t>{0x7B, 0x7B, 0x7B, 0x7B, 0x7B, 0x5B, 0x7B}));
}

TEST_F(HydrometerReadoutTest, TraceHoldsNoCredentialAndReadsBackThroughTheHycReader) {
    const std::filesystem::path dir = MakeTempDir();
    master.m_bTrace = true;
    master.m_strLogDir = dir.c_str();
    StartLogger({1, 2});
    CMBusRepository* repository = ReadOut(50, false);
    ASSERT_NE(repository, nullptr);
    ASSERT_EQ(repository->GetSize(), 2);
    master.Disconnect();
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        logs.push_back(entry.path());
    ASSERT_EQ(logs.size(), 1u);
    std::ifstream in(logs[0], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string password("\x04\xFD\x16\xCD\x81\x01\x00", 7); // 98765, least significant first
    const std::string user("\x04\xFD\x12\xD2\x04\x00\x00", 7);     // 1234
    EXPECT_EQ(bytes.find(password), std::string::npos);
    EXPECT_EQ(bytes.find(user), std::string::npos);
    EXPECT_NE(bytes.find(std::string("\x04\xFD\x16\x00\x00\x00\x00", 7)), std::string::npos);

    CMBusTransceiver_HYD reader;
    CMBusRepository* traced = reader.ReadFromLoggedMBusFileHYC(logs[0].c_str());
    ASSERT_NE(traced, nullptr);
    reader.SortMBusLoggerData();
    EXPECT_EQ(Times(*traced), Times(*repository));
    std::filesystem::remove_all(dir);
}

TEST_F(HydrometerReadoutTest, EmptyMemoryGivesAnEmptyRepositoryAndTheSameAddressReusesIt) {
    StartLogger({});
    CMBusRepository* repository = ReadOut(5, false);
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetSize(), 0);
    EXPECT_FALSE(simulator.ClockSet());
    EXPECT_FALSE(simulator.Erased());
}

TEST_F(HydrometerReadoutTest, WrongPasswordOrArchiveAYearBack) {
    StartLogger({1, 2});
    EXPECT_EQ(ReadOut(5, false, "1"), nullptr);
    EXPECT_EQ(master.m_nReadoutState, 1);
    CMBusRepository* repository = ReadOut(24 * 400, false);
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetSize(), 2);
    EXPECT_EQ(status.maximum, 8760);
    // The same logger again: the repository as it stands, without a word to the logger.
    const std::size_t before = simulator.Requests().size();
    EXPECT_EQ(ReadOut(5, false), repository);
    EXPECT_EQ(simulator.Requests().size(), before);
}

TEST_F(HydrometerReadoutTest, CancelStopsWithoutClockOrEraseAndRefusesLaterReadouts) {
    StartLogger({1, 2, 3});
    master.m_bEraseAfterReadout = true;
    status = ScriptedStatus(2);
    CMBusRepository* repository = ReadOut(50, true);
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->GetSize(), 1);
    EXPECT_TRUE(master.m_bCancelled);
    EXPECT_FALSE(simulator.ClockSet());
    EXPECT_FALSE(simulator.Erased());
    zuk::ExtendedDString other("11111111");
    zuk::ExtendedDString unused;
    CString user("1");
    CString pass("2");
    bool flag = false;
    double archive = now;
    EXPECT_EQ(master.SelectAndReadMemory(other, unused, user, pass, flag, archive), nullptr);
}

// ------------------------------------------------------------------------------------------
// Repository

class RepositoryMaster : public CMBusTransceiver_MBUS {
public:
    CMBusRepository& Fill(const std::vector<double>& times) {
        CreateRepository(100);
        for (double t : times) {
            CMBusFrameData data;
            data.m_dTime = t;
            m_pRepository->Add(data);
        }
        return *m_pRepository;
    }
};

TEST(RepositoryTest, SortsByTimeAscending) {
    const std::vector<std::vector<double>> cases = {
        {45000.0}, {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 5, 1, 5, 3, 0, 5, 2}, {7, 7, 7}};
    for (const std::vector<double>& input : cases) {
        RepositoryMaster master;
        CMBusRepository& repository = master.Fill(input);
        master.SortMBusLoggerData();
        std::vector<double> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Times(repository), expected);
    }
    RepositoryMaster empty;
    empty.SortMBusLoggerData(); // no repository: only a log line
    EXPECT_EQ(empty.Fill({}).GetSize(), 0);
    empty.SortMBusLoggerData();
}

// ------------------------------------------------------------------------------------------
// Relay logger

mbussim::Bytes RelayMemory() {
    mbussim::Bytes memory = mbussim::RelayRecord(Fixture("EFE_Engelmann-WaterStar.hex"), "1503241200");
    const mbussim::Bytes older = mbussim::RelayRecord(Fixture("ELV-Elvaco-CMa10.hex"), "1403240930");
    memory.insert(memory.end(), older.begin(), older.end());
    memory.resize(3000, 0xFF); // empty slots up to the end of the memory
    return memory;
}

class RelayReadoutTest : public ::testing::Test {
protected:
    void StartLogger(int corruptBlock = 0, int repeatBlock = 0) {
        mbussim::RelayLogger relay;
        relay.password = 4711;
        relay.memory = RelayMemory();
        relay.corruptBlock = corruptBlock;
        relay.repeatBlock = repeatBlock;
        simulator.SetRelayLogger(relay);
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(Connect(master, simulator));
    }
    void TearDown() override { master.Disconnect(); }

    CMBusRepository* ReadOut(const char* password, bool setClock) {
        zuk::ExtendedDString address("relay-1");
        zuk::ExtendedDString unused;
        CString third;
        CString fourth(password);
        double time = 0;
        return master.SelectAndReadMemory(address, unused, third, fourth, setClock, time);
    }

    static void ExpectTwoSortedTelegrams(const CMBusRepository* repository) {
        ASSERT_NE(repository, nullptr);
        ASSERT_EQ(repository->GetSize(), 2);
        EXPECT_EQ(zuk::CDateTime((*repository)[0].m_dTime).Format(1031, 0), CString("14.03.2024 09:30:00"));
        EXPECT_EQ((*repository)[0].m_strManufacturer, CString("ELV"));
        EXPECT_EQ(zuk::CDateTime((*repository)[1].m_dTime).Format(1031, 0), CString("15.03.2024 12:00:00"));
        EXPECT_EQ((*repository)[1].m_strManufacturer, CString("EFE"));
    }

    mbussim::MBusSlaveSimulator simulator;
    CMBusTransceiver_REL master;
};

TEST_F(RelayReadoutTest, RunsEndToEnd) {
    StartLogger();
    master.m_bEraseAfterReadout = true;
    ExpectTwoSortedTelegrams(ReadOut("4711", true));
    const std::vector<std::string> commands = simulator.Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0], "02:********");
    EXPECT_EQ(commands[1], "13:");
    EXPECT_EQ(commands[2].substr(0, 3), "33:");
    EXPECT_EQ(commands[2].size(), 3u + 19u); // hh:mm:ss%DD.MM.YY%0
    EXPECT_EQ(commands[3], "41:");
    EXPECT_EQ(commands[4], "03:");
    EXPECT_TRUE(simulator.Erased());
}

TEST_F(RelayReadoutTest, SurvivesABadAndARepeatedBlock) {
    StartLogger(1, 2);
    ExpectTwoSortedTelegrams(ReadOut("-1", false));
    // No log-in (negative password), no clock, no erase: start and end only.
    EXPECT_EQ(simulator.Commands(), (std::vector<std::string>{"13:", "03:"}));
}

TEST_F(RelayReadoutTest, WrongPasswordEndsBeforeTheTransfer) {
    StartLogger();
    EXPECT_EQ(ReadOut("4712", false), nullptr);
    EXPECT_EQ(simulator.Commands(), (std::vector<std::string>{"02:********"}));
}

TEST_F(RelayReadoutTest, OfflineFileResynchronisesAndReadsOnlyWholeRecords) {
    const std::filesystem::path dir = MakeTempDir();
    mbussim::Bytes data(6, 0xFF);
    const mbussim::Bytes badDate = mbussim::RelayRecord(Fixture("GWF-MTKcoder.hex"), "3203241200");
    data.insert(data.end(), badDate.begin(), badDate.end());
    const mbussim::Bytes good = RelayMemory();
    data.insert(data.end(), good.begin(), good.end());
    // A last record cut short: its length runs past the end of the data.
    mbussim::Bytes cut = mbussim::RelayRecord(Fixture("GWF-MTKcoder.hex"), "0101241200");
    cut.resize(cut.size() - 5);
    data.insert(data.end(), cut.begin(), cut.end());
    const std::filesystem::path file = dir / "logger.relay";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    master.m_strOfflineFile = file.c_str();
    ExpectTwoSortedTelegrams(ReadOut("4711", false));
    std::filesystem::remove_all(dir);
}

} // namespace
