// The devicesim program as a unit serves the programs on a network: each connection in a session
// of its own, so that a silent one holds up nobody; a connection silent past the idle limit or
// one that sends what does not parse is closed; its request log is written as it goes, for its
// owner only, with the log-in masked; and its memory does not grow with what it is sent.
#include "AddressSanitizerBuild.h"
#include "DevicesimProcess.h"
#include "RawClient.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using sim::Bytes;
using simtest::RawClient;

constexpr std::uint16_t kEcho = 100;
constexpr std::uint16_t kLoginRequest = 98;

Bytes SessionText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string SessionLogText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The most memory the process held at once, in kB (VmHWM).
long SessionPeakMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

class DevicesimSessions : public ::testing::Test {
protected:
    void Start(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--port", "0", "--no-search", "--request-log", log});
        program = std::make_unique<simtest::DevicesimProcess>(options);
        const auto read = program->ReadPort();
        ASSERT_TRUE(read);
        port = static_cast<std::uint16_t>(*read);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "devicesim-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    std::string log = folder + "/requests.tsv";
    std::unique_ptr<simtest::DevicesimProcess> program;
    std::uint16_t port = 0;
};

TEST_F(DevicesimSessions, ASilentConnectionHoldsUpNoOtherAndEachIsServedOnItsOwn) {
    Start();
    RawClient silent(port);
    ASSERT_TRUE(silent.Connected());
    for (const char* text : {"erster", "zweiter"}) {
        RawClient client(port);
        ASSERT_TRUE(client.Connected());
        const auto start = std::chrono::steady_clock::now();
        const auto reply = simtest::Ask(client, kEcho, SessionText(text));
        ASSERT_TRUE(reply) << text;
        EXPECT_EQ(reply->payload, SessionText(text));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    EXPECT_FALSE(silent.ClosedByPeer(200));
}

TEST_F(DevicesimSessions, ASilentConnectionIsClosedAfterTheIdleLimitAndOneSendingGarbageAtOnce) {
    Start({"--idle-limit", "1"});
    RawClient silent(port);
    RawClient garbage(port);
    RawClient talking(port);
    ASSERT_TRUE(silent.Connected() && garbage.Connected() && talking.Connected());
    garbage.SendRegardless(Bytes{0x00, 0x55, 0xAA, 0x17, 0x0D, 0x0A});
    EXPECT_TRUE(garbage.ClosedByPeer(5000));
    // The one that talks stays.
    ASSERT_TRUE(simtest::Ask(talking, kEcho, SessionText("noch da")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(silent.ClosedByPeer(10000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(DevicesimSessions, TheRequestLogIsWrittenAsItGoesForItsOwnerOnlyWithTheLogInMasked) {
    // A log file left readable for others by an earlier run is narrowed.
    std::ofstream(log) << "old\n";
    ::chmod(log.c_str(), 0644);
    Start();
    RawClient client(port);
    ASSERT_TRUE(simtest::Ask(client, kEcho, SessionText("sichtbar")));
    client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(kLoginRequest, SessionText("Geheim-1 und mehr"))));
    client.ReadFrame();
    struct stat status {};
    ASSERT_EQ(::stat(log.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    const std::string text = SessionLogText(log);
    EXPECT_EQ(text.find("old"), std::string::npos);
    EXPECT_NE(text.find("100\t7369636874626172\n"), std::string::npos) << text;
    EXPECT_NE(text.find("98\tlen=17\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("47656865696d"), std::string::npos) << text; // "Geheim" in hex
}

// Sixty megabytes of requests and floods of garbage on ten connections: a simulator that kept
// what it was sent would hold more than the whole limit.
TEST_F(DevicesimSessions, ItsMemoryStaysWithinFiftyMegabytesWhateverItIsSent) {
    if (ZUK_ADDRESS_SANITIZER)
        GTEST_SKIP() << "the sanitizer's allocator keeps the freed requests aside";
    Start();
    const Bytes garbage(1 << 20, 0x55);
    for (int i = 0; i < 10; ++i) {
        RawClient flood(port);
        ASSERT_TRUE(flood.Connected());
        flood.SendRegardless(garbage);
        EXPECT_TRUE(flood.ClosedByPeer(5000));
    }
    RawClient client(port);
    const Bytes payload(10000, 0x42);
    for (int i = 0; i < 6000; ++i) {
        const auto reply = simtest::Ask(client, kEcho, payload);
        ASSERT_TRUE(reply && reply->payload.size() == payload.size()) << i;
    }
    const long peak = SessionPeakMemoryKb(program->Pid());
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, 50 * 1024);
}

} // namespace
