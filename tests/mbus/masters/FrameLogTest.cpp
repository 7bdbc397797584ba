// The .mbus frame log: written by the transceiver's log, read back by the master's readers, and
// checked byte for byte by an independent reader in python.
#include "MasterTestSupport.h"
#include "mbus/CMBusFrameLog.h"
#include "mbus/CMBusMaster.h"
#include "LogCapture.h"

#include <cstring>
#include <fstream>
#include <iterator>

using namespace masters_test;

namespace {

class FrameLogTest : public ::testing::Test {
protected:
    void SetUp() override { dir = MakeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    CString Path(const char* name) const { return CString((dir / name).string()); }

    void WriteLog(const CString& name, const std::vector<std::pair<mbussim::Bytes, int>>& records) {
        CMBusFrameLog log;
        ASSERT_TRUE(log.Open(name));
        for (const auto& [bytes, direction] : records)
            log.Write(bytes.data(), static_cast<int>(bytes.size()), direction);
    }

    static void AppendRaw(const CString& name, std::int32_t count, const mbussim::Bytes& bytes) {
        std::ofstream out(name.GetString(), std::ios::binary | std::ios::app);
        const double time = 45000.5;
        out.write(reinterpret_cast<const char*>(&time), 8);
        out.write(reinterpret_cast<const char*>(&count), 4);
        out.put(0);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir;
};

TEST_F(FrameLogTest, RoundTrip_DecodesOnlyTheReceivedTelegrams) {
    const mbussim::Bytes water = Fixture("EFE_Engelmann-WaterStar.hex");
    const mbussim::Bytes elvaco = Fixture("ELV-Elvaco-CMa10.hex");
    const CString name = Path("trace.mbus");
    WriteLog(name, {{mbussim::ShortFrame(0x5B, 11), 1}, {water, 0}, {mbussim::ShortFrame(0x7B, 11), 1}, {elvaco, 0}});

    CMBusMaster master;
    CMBusRepository* repository = master.ReadFromLoggedMBusFile(name);
    ASSERT_NE(repository, nullptr);
    ASSERT_EQ(repository->GetSize(), 2);
    EXPECT_EQ((*repository)[0].m_ulIdentNumber, mbussim::IdentityOf(water));
    EXPECT_EQ((*repository)[1].m_ulIdentNumber, mbussim::IdentityOf(elvaco));
    // Stamped with the time of writing, which is now.
    zuk::CDateTime now;
    now.SetCurrentTime(true, false);
    EXPECT_NEAR((*repository)[0].m_dTime, now.GetDATE(), 1.0 / 24);
}

TEST_F(FrameLogTest, Format_IsReadByAnIndependentReader) {
    const mbussim::Bytes water = Fixture("EFE_Engelmann-WaterStar.hex");
    const CString name = Path("python.mbus");
    WriteLog(name, {{mbussim::ShortFrame(0x5B, 11), 1}, {water, 0}});
    const std::string script =
        "import struct,sys,time\n"
        "d=open(sys.argv[1],'rb').read();p=0;out=[]\n"
        "while p<len(d):\n"
        "  t,n,r=struct.unpack_from('<diB',d,p);p+=13;out.append('%d:%d:%s'%(r,n,d[p:p+n].hex()));p+=n\n"
        "  assert 40000<t<80000\n"
        "print(';'.join(out))\n";
    const std::filesystem::path scriptPath = dir / "read.py";
    std::ofstream(scriptPath) << script;
    const std::string command =
        "python3 " + scriptPath.string() + " " + name.GetString() + " > " + (dir / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "out.txt");
    std::string line;
    std::getline(in, line);
    std::string hex;
    for (std::uint8_t b : water) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    EXPECT_EQ(line, "1:5:105b0b6616;0:" + std::to_string(water.size()) + ":" + hex);
}

TEST_F(FrameLogTest, LogInTelegram_LeavesNoCredentialInTheFile) {
    const mbussim::Bytes login = mbussim::LongFrame(
        0x53, 253, 0x51, {0x04, 0xFD, 0x12, 0x39, 0x30, 0x00, 0x00, 0x04, 0xFD, 0x16, 0xA5, 0xC3, 0x5A, 0x77});
    const CString name = Path("login.mbus");
    WriteLog(name, {{login, 1}});
    std::ifstream in(name.GetString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 13 + login.size());
    EXPECT_EQ(bytes.find("\xA5\xC3\x5A\x77"), std::string::npos);
    EXPECT_EQ(bytes.find("\x39\x30\x00\x00", 13, 4), std::string::npos);
    // The rest of the telegram is kept as it went out.
    EXPECT_EQ(bytes.substr(13, 10), std::string(login.begin(), login.begin() + 10));
}

TEST_F(FrameLogTest, Readers_StopAtOversizedOrTruncatedRecordsAndKeepWhatCameBefore) {
    const mbussim::Bytes water = Fixture("EFE_Engelmann-WaterStar.hex");
    struct Case {
        const char* name;
        std::int32_t count;
        std::size_t bytes;
    } const cases[] = {{"oversized.mbus", 1025, 1025}, {"truncated.mbus", 200, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString name = Path(c.name);
        WriteLog(name, {{water, 0}});
        AppendRaw(name, c.count, mbussim::Bytes(c.bytes, 0xE5));
        AppendRaw(name, static_cast<std::int32_t>(water.size()), water);
        CMBusMaster master;
        CMBusRepository* repository = master.ReadFromLoggedMBusFile(name);
        ASSERT_NE(repository, nullptr);
        EXPECT_EQ(repository->GetSize(), 1);
    }
}

TEST_F(FrameLogTest, Readers_GiveNoneForEmptyOrMasterOnlyFilesAndReuseTheSameName) {
    CMBusMaster master;
    const CString empty = Path("empty.mbus");
    std::ofstream(empty.GetString()).close();
    EXPECT_EQ(master.ReadFromLoggedMBusFile(empty), nullptr);
    const CString requests = Path("requests.mbus");
    WriteLog(requests, {{mbussim::ShortFrame(0x5B, 1), 1}});
    EXPECT_EQ(master.ReadFromLoggedMBusFile(requests), nullptr);
    EXPECT_EQ(master.ReadFromLoggedMBusFile(Path("missing.mbus")), master.ReadFromLoggedMBusFile(Path("missing.mbus")));

    const CString answers = Path("answers.mbus");
    WriteLog(answers, {{Fixture("EFE_Engelmann-WaterStar.hex"), 0}});
    CMBusRepository* first = master.ReadFromLoggedMBusFile(answers);
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(answers.GetString());
    // The same name again: the repository as it is, the file not read.
    EXPECT_EQ(master.ReadFromLoggedMBusFile(answers), first);
    EXPECT_EQ(first->GetSize(), 1);
}

TEST_F(FrameLogTest, HycReader_UnpacksStoredTelegramsWithTheirTime) {
    const mbussim::Bytes logger = mbussim::PatchIdentity(Fixture("ELV-Elvaco-CMa10.hex"), 55500001, 0);
    const mbussim::Bytes stored = Fixture("GWF-MTKcoder.hex");
    const CString name = Path("hyc.mbus");
    const mbussim::Bytes unframed = [&] {
        mbussim::Bytes answer =
            mbussim::HydrometerAnswer(logger, stored, mbussim::CompoundDateTime(2024, 5, 6, 7, 8), false);
        answer[20] = 'X'; // "HYC" broken at the start: read anyway, after a warning
        answer[answer.size() - 2] = mbussim::Checksum(answer, 4, answer[1]);
        return answer;
    }();
    WriteLog(name, {{mbussim::HydrometerAnswer(logger, stored, mbussim::CompoundDateTime(2024, 3, 4, 10, 30), true), 0},
                    {mbussim::HydrometerEmptyAnswer(logger), 0},
                    {unframed, 0}});
    CMBusMaster master;
    CMBusRepository* repository = master.ReadFromLoggedMBusFileHYC(name);
    ASSERT_NE(repository, nullptr);
    ASSERT_EQ(repository->GetSize(), 2);
    EXPECT_EQ((*repository)[0].m_ulIdentNumber, mbussim::IdentityOf(stored));
    EXPECT_EQ(zuk::CDateTime((*repository)[0].m_dTime).Format(1031, 0), CString("04.03.2024 10:30:00"));
    EXPECT_EQ(zuk::CDateTime((*repository)[1].m_dTime).Format(1031, 0), CString("06.05.2024 07:08:00"));
}

// The warning about the missing memory frame comes first, also for a stored telegram that is
// then skipped for its time stamp.
TEST_F(FrameLogTest, HycReader_WarnsOfTheMissingFrameBeforeJudgingTheStoredTelegram) {
    const mbussim::Bytes logger = mbussim::PatchIdentity(Fixture("ELV-Elvaco-CMa10.hex"), 55500001, 0);
    mbussim::Bytes answer = mbussim::HydrometerAnswer(logger, Fixture("GWF-MTKcoder.hex"), {0, 0, 0, 0}, false);
    answer[20] = 'X';
    answer[answer.size() - 2] = mbussim::Checksum(answer, 4, answer[1]);
    const CString name = Path("unframed.mbus");
    WriteLog(name, {{answer, 0}});
    testsupport::LogCapture log;
    CMBusMaster master;
    EXPECT_EQ(master.ReadFromLoggedMBusFileHYC(name), nullptr);
    const std::string text = log.text();
    const std::size_t warning =
        text.find("CMBusMaster::ReadFromLoggedMBusFileHYC - data not from memory - try to analyse anyway");
    const std::size_t skipped =
        text.find("CMBusMaster::ReadFromLoggedMBusFileHYC - invalid time stamp - try to reget/next telegram");
    ASSERT_NE(warning, std::string::npos) << text;
    ASSERT_NE(skipped, std::string::npos) << text;
    EXPECT_LT(warning, skipped);
}

} // namespace
