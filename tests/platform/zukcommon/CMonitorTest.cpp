/*
 * Checks the logger behind CMonitor from the outside, by playing the log monitor at the other end
 * of its Unix socket and examining the lines that arrive. Log text goes from send() through a
 * queue to a sender thread, over the socket to LogReceiver's own thread, and into a list the test
 * reads. A typical test listens first, calls UsePipe() to aim the logger at that name, sends,
 * calls cleanup() to flush, and then takes the lines. The logger is shared by the whole process,
 * so the fixture cleans it up after each test and gives each one a fresh runtime and configuration
 * folder. The last tests cover the socket's path and the folder permissions it needs.
 */
#include "zukcommon/CMonitor.h"
#include "Wait.h"
#include "zukcommon/CRegistryKey.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using zuk::CMonitor;

// The log monitor's side of the socket: accepts one sender and keeps every message it reads.
class LogReceiver {
public:
    // Listens before it returns, so a sender may connect at once; with reading set to false the
    // connection is accepted, but nothing is read until startReading().
    explicit LogReceiver(const std::string& pipeName, bool reading = true) : m_reading(reading) {
        const std::string path = CMonitor::SocketPath(pipeName);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // create_directories() leaves the mode to the umask, often 0755, and the logger refuses a
        // socket folder that others may enter, so the mode is set explicitly.
        chmod(std::filesystem::path(path).parent_path().c_str(), 0700);
        // SOCK_SEQPACKET keeps message boundaries: one recv() yields one log line, with no need
        // for a separator.
        m_listener = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        // bind() fails on a path that exists, and closing a socket does not remove its file, so
        // one left by an earlier receiver of the same name has to go first.
        unlink(path.c_str());
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_listener, 4), 0);
        // Started last, since serve() uses the listener straight away.
        m_thread = std::thread([this] { serve(); });
    }
    // The thread may be blocked in accept(), in recv() or in the wait for m_reading. The two
    // shutdowns and startReading() end one of these each, and without them join() could hang. The
    // listener is closed after the join, when serve() can no longer be using it.
    ~LogReceiver() {
        shutdown(m_listener, SHUT_RDWR);
        shutdown(m_client.load(), SHUT_RDWR);
        startReading();
        m_thread.join();
        close(m_listener);
    }

    void startReading() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reading = true;
        m_changed.notify_all();
    }
    // Waits until the sender has closed its end (or a generous guard time has passed).
    std::vector<std::string> linesAfterClose() {
        // After a time-out the lines so far are returned, so a missing close shows up as a failed
        // expectation instead of a hung test run.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_closed; });
        return m_lines;
    }
    // Returns everything received so far, not just the matching line; after 60 seconds without a
    // match it returns as well, so callers must still check for the text.
    std::vector<std::string> waitForText(const std::string& text) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(60), [&] {
            for (const std::string& line : m_lines)
                if (line.find(text) != std::string::npos)
                    return true;
            return false;
        });
        return m_lines;
    }
    // serve() counts without the mutex, so read this after linesAfterClose() has seen m_closed,
    // which is set under the mutex once counting has ended.
    int truncated() const { return m_truncated; }
    std::size_t count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines.size();
    }

private:
    void serve() {
        const int client = accept(m_listener, nullptr, nullptr);
        m_client = client;
        if (client >= 0) {
            {
                // Until reading is allowed, messages pile up in the socket and then in the
                // logger's queue, which is how tests stall the sender. The inner block frees the
                // mutex before the loop locks it again for each line.
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_reading; });
            }
            std::vector<char> buffer(CMonitor::MaxMessageBytes + 1);
            for (;;) {
                // MSG_TRUNC makes recv() return the message's real length even when it exceeds the
                // buffer, so cut messages can be counted; the copy below is therefore limited to
                // the buffer's size.
                const ssize_t got = recv(client, buffer.data(), buffer.size(), MSG_TRUNC);
                if (got <= 0)
                    break;
                if (static_cast<std::size_t>(got) > buffer.size())
                    ++m_truncated;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lines.emplace_back(buffer.data(), std::min<std::size_t>(got, buffer.size()));
                m_changed.notify_all();
            }
            close(client);
        }
        // Also reached when accept() fails, so linesAfterClose() returns an empty list at once
        // instead of waiting out its guard time.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

    int m_listener = -1;
    // Atomic because the destructor reads it without the mutex while serve() may be setting it; it
    // stays -1 until accept() returns.
    std::atomic<int> m_client{-1};
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;
    bool m_reading;
    bool m_closed = false;
    int m_truncated = 0;
};

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zuk-monitor-test-XXXXXX";
        m_folder = mkdtemp(pattern);
        setenv("XDG_RUNTIME_DIR", (m_folder + "/run").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    }
    void TearDown() override {
        // Cleanup comes before the folder is removed, so the logger has finished with its lines
        // while the paths still exist. Tests that already called cleanup() reach it a second time
        // here.
        CMonitor::getMonitor()->cleanup();
        std::filesystem::remove_all(m_folder);
    }
    // Points the process's logger at a monitor pipe name, through the registry as a program does.
    static void UsePipe(const std::string& name) {
        zuk::CRegistryKey::set_BaseKey("Software\\ZukTest\\Logger");
        zuk::CRegistryKey("Monitoring").set("WindowName", name.c_str());
        CMonitor::initialize("Software\\ZukTest\\Logger");
    }

    std::string m_folder;
};

// The columns the log monitor cuts by byte position.
const std::regex kPrefix(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d \d{5} [A-Z]+: *$)");

// Eight threads send 400 lines each through the one logger, so 3200 lines must arrive. Lines of
// different threads may interleave freely; just the order within a thread is checked.
TEST_F(MonitorTest, EveryLineArrivesOnceInPerThreadOrder) {
    LogReceiver receiver("ManyThreads");
    UsePipe("ManyThreads");
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 400;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i)
                CMonitor::getMonitor()->send(CMonitor::Info,
                                             ("worker " + std::to_string(t) + " line " + std::to_string(i)).c_str());
        });
    for (std::thread& worker : workers)
        worker.join();
    CMonitor::getMonitor()->cleanup();

    const std::vector<std::string> lines = receiver.linesAfterClose();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
    EXPECT_EQ(receiver.truncated(), 0);
    std::map<int, int> nextOf;
    const std::regex text(R"(^worker (\d+) line (\d+)$)");
    for (const std::string& line : lines) {
        ASSERT_GT(line.size(), CMonitor::PrefixBytes);
        EXPECT_TRUE(std::regex_match(line.substr(0, CMonitor::PrefixBytes), kPrefix)) << line;
        // The date and time with their spaces take bytes 0 to 19, the five digits and a space 20
        // to 25, so the level column begins at 26 and is padded to 10.
        EXPECT_EQ(line.substr(26, 10), "INFO:     ");
        std::smatch parts;
        const std::string body = line.substr(CMonitor::PrefixBytes);
        ASSERT_TRUE(std::regex_match(body, parts, text)) << body;
        const int worker = std::stoi(parts[1]);
        EXPECT_EQ(std::stoi(parts[2]), nextOf[worker]++) << "lines of one thread keep their order";
    }
    EXPECT_EQ(nextOf.size(), static_cast<std::size_t>(kThreads));
}

// The queue is a ring of QueueCapacity places: rounds of lines from four threads go round it
// several times, with long texts among them, and every line arrives whole and in its order.
TEST_F(MonitorTest, LinesKeepOrderAndTextOverManyRoundsOfTheQueue) {
    LogReceiver receiver("Rounds");
    UsePipe("Rounds");
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 2000; // a round stays below the queue's capacity
    constexpr int kRounds = 4;
    // One round is 4 * 2000 = 8000 lines and all four are 32000, so these two checks hold for a
    // capacity from 8001 to 10666: a round fits whole, yet the ring is passed more than three
    // times.
    static_assert(kThreads * kLinesEach < static_cast<int>(CMonitor::QueueCapacity));
    static_assert(kThreads * kLinesEach * kRounds > 3 * static_cast<int>(CMonitor::QueueCapacity));
    const auto textOf = [](int thread, int line) {
        std::string text = "thread " + std::to_string(thread) + " line " + std::to_string(line) + " ";
        return text + std::string(line % 97 == 0 ? 3000 : line % 50, 'x');
    };
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> senders;
        for (int t = 0; t < kThreads; ++t)
            senders.emplace_back([&, t] {
                for (int i = 0; i < kLinesEach; ++i)
                    CMonitor::getMonitor()->send(CMonitor::Notice, textOf(t, round * kLinesEach + i).c_str());
            });
        for (std::thread& sender : senders)
            sender.join();
        // Numbers run on across rounds, so the total grows by 8000 each time. Waiting for it
        // empties the queue before the next round; otherwise leftovers and new lines together
        // could exceed the capacity and send() would drop some.
        const std::size_t expected = static_cast<std::size_t>((round + 1) * kThreads * kLinesEach);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return receiver.count() >= expected; })) << "round " << round;
    }
    CMonitor::getMonitor()->cleanup();

    const std::vector<std::string> lines = receiver.linesAfterClose();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach * kRounds)) << "no line dropped";
    std::map<int, int> nextOf;
    for (const std::string& line : lines) {
        ASSERT_GT(line.size(), CMonitor::PrefixBytes);
        const std::string body = line.substr(CMonitor::PrefixBytes);
        int thread = -1;
        int number = -1;
        ASSERT_EQ(std::sscanf(body.c_str(), "thread %d line %d", &thread, &number), 2) << body.substr(0, 40);
        EXPECT_EQ(number, nextOf[thread]++) << "lines of one thread keep their order";
        EXPECT_EQ(body, textOf(thread, number));
    }
    EXPECT_EQ(nextOf.size(), static_cast<std::size_t>(kThreads));
}

TEST_F(MonitorTest, LevelColumnsAndSystemErrors) {
    LogReceiver receiver("Levels");
    UsePipe("Levels");
    // Levels -1 and 8 lie outside the named range and must both come out as DEBUG. Ten lines come
    // from this loop and two from the calls after it, which makes the 12 expected below.
    for (int level = -1; level <= 8; ++level)
        CMonitor::getMonitor()->send(level, "x");
    CMonitor::getMonitor()->CriticalFromSystem("CSerialEx::ThreadProc - exit code: ", 0, 2);
    CMonitor::getMonitor()->send(CMonitor::Info, "");
    CMonitor::getMonitor()->cleanup();

    const std::vector<std::string> lines = receiver.linesAfterClose();
    ASSERT_EQ(lines.size(), 12u);
    const char* expected[] = {"DEBUG:    ", "EMERGENCY:", "ALERT:    ", "CRITICAL: ", "ERROR:    ",
                              "WARNING:  ", "NOTICE:   ", "INFO:     ", "DEBUG:    ", "DEBUG:    "};
    // The table starts at level -1, so entry i belongs to level i - 1: entry 1 is level 0,
    // EMERGENCY.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i].substr(26, 10), expected[i]) << "level " << i - 1;
        EXPECT_EQ(lines[i].substr(CMonitor::PrefixBytes), "x");
    }
    const std::string& critical = lines[10];
    EXPECT_EQ(critical.substr(26, 10), "CRITICAL: ");
    EXPECT_EQ(critical.find("CSerialEx::ThreadProc - exit code: 0 - "), CMonitor::PrefixBytes) << critical;
    EXPECT_NE(critical.find(" (2)"), std::string::npos) << critical;
    // The caller's text with "0 - " takes 39 characters and " (2)" another 4, 43 in all, so more
    // than 45 proves that at least three characters of system text stand between them.
    EXPECT_GT(critical.size(), CMonitor::PrefixBytes + 45) << "the system's text is in the line";
    EXPECT_EQ(lines[11].size(), CMonitor::PrefixBytes) << "an empty text still gives a line of columns";
}

// No time is measured: a send() that waited for the stalled monitor would hang here, because
// reading is allowed only after the flood.
TEST_F(MonitorTest, SendNeverWaitsForAMonitor) {
    // No monitor at all: lines are handed on and gone, without a wait.
    UsePipe("NobodyListens");
    for (std::size_t i = 0; i < 2 * CMonitor::QueueCapacity; ++i)
        CMonitor::getMonitor()->send(CMonitor::Debug, "nobody reads this");
    CMonitor::getMonitor()->cleanup();

    // A monitor that accepts but does not read: the queue fills, send() drops instead of
    // blocking, and the count of dropped lines arrives once the monitor reads again.
    LogReceiver stalled("Stalled", false);
    UsePipe("Stalled");
    // Three times the capacity is more than the queue and the socket's buffer are expected to hold
    // together, so some lines must be dropped.
    for (std::size_t i = 0; i < 3 * CMonitor::QueueCapacity; ++i)
        CMonitor::getMonitor()->send(CMonitor::Debug, "flood");
    stalled.startReading();
    CMonitor::getMonitor()->send(CMonitor::Info, "after the flood");
    const std::vector<std::string> lines = stalled.waitForText("log lines dropped");
    bool reported = false;
    // The pattern wants a count that starts with 1 to 9, so a report of 0 dropped lines would not
    // pass.
    for (const std::string& line : lines)
        reported = reported || std::regex_search(line, std::regex(R"(CMonitor::send - [1-9]\d* log lines dropped$)"));
    EXPECT_TRUE(reported);
}

// The date and time columns of a line sent at the given second.
std::string StampOf(std::time_t second) {
    // Gives 20 characters including the trailing space, the same span the stamp test cuts from a
    // line. localtime_r() fills a local struct, so other threads converting times cannot disturb
    // it.
    std::tm local{};
    localtime_r(&second, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%d.%m.%Y %H:%M:%S ", &local);
    return stamp;
}

// The second of the clock the stamps are taken from; std::time reads a coarser clock, which may
// still show the second before.
std::time_t WallSecond() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

TEST_F(MonitorTest, LinesCarryTheTimeOfSendNotOfWriting) {
    // A monitor that does not read yet: the socket fills and the sender thread waits (with its
    // time-out stretched far beyond this test) while the stamped line stays queued.
    const double scale = win::Clock::Scale();
    // The scale applies to the whole process, so the old value is put back as soon as the lines
    // are in, ahead of the checks.
    win::Clock::SetScale(0.01);
    LogReceiver receiver("Stamps", false);
    UsePipe("Stamps");
    // 2000 lines stay well below the queue's capacity, so the stamped line that follows is queued
    // and not dropped.
    for (int i = 0; i < 2000; ++i)
        CMonitor::getMonitor()->send(CMonitor::Debug, "filling the socket");
    std::time_t sentAt = 0;
    for (int tries = 0; tries < 3; ++tries) {
        sentAt = WallSecond();
        CMonitor::getMonitor()->send(CMonitor::Info, "stamped at send");
        if (WallSecond() == sentAt)
            break;
    }
    // Written two seconds later at the earliest.
    testsupport::WaitUntil([&] { return WallSecond() >= sentAt + 2; }, std::chrono::seconds(10));
    receiver.startReading();
    const std::vector<std::string> lines = receiver.waitForText("stamped at send");
    win::Clock::SetScale(scale);

    bool found = false;
    for (const std::string& line : lines) {
        if (line.find("stamped at send") == std::string::npos)
            continue;
        found = true;
        EXPECT_EQ(line.substr(0, 20), StampOf(sentAt)) << line;
    }
    EXPECT_TRUE(found);
}

// UsePipe() is called once, before either receiver exists, so the logger has to find the second
// socket at the same path by itself. The inner block's end closes the first connection.
TEST_F(MonitorTest, ReconnectsToARestartedMonitor) {
    UsePipe("Restarted");
    {
        LogReceiver first("Restarted");
        CMonitor::getMonitor()->send(CMonitor::Info, "to the first monitor");
        EXPECT_EQ(first.waitForText("to the first monitor").size(), 1u);
    }
    LogReceiver second("Restarted");
    CMonitor::getMonitor()->send(CMonitor::Info, "to the second monitor");
    CMonitor::getMonitor()->cleanup();
    const std::vector<std::string> lines = second.linesAfterClose();
    // Exactly one line: the one already delivered to the first monitor must not be sent again.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(CMonitor::PrefixBytes), "to the second monitor");
}

TEST_F(MonitorTest, SocketPathsStayInTheRuntimeFolder) {
    EXPECT_EQ(CMonitor::SocketPath("Monitor1"), m_folder + "/run/zuk-log/Monitor1");
    // Names that are empty, refer to a folder or contain a slash could lead out of the socket
    // folder, so they yield an empty path.
    for (const char* bad : {"", ".", "..", "../x", "a/b"})
        EXPECT_EQ(CMonitor::SocketPath(bad), "") << bad;
}

// Only a folder of this user that nobody else may enter holds the sockets, in a runtime folder
// nobody else may write to: another user could otherwise put a socket of theirs at the path, or
// move this user's folder away, and receive the lines.
TEST_F(MonitorTest, SocketFoldersMustBeThisUsersOwn) {
    namespace fs = std::filesystem;
    const std::string path = CMonitor::SocketPath("Monitor1");
    const std::string folder = m_folder + "/run/zuk-log";
    const std::string runtime = m_folder + "/run";
    EXPECT_FALSE(CMonitor::PrivateSocketFolder(path, false)) << "missing folders";
    // With true the call creates both missing folders; with false, as above and below, it merely
    // judges what is there.
    ASSERT_TRUE(CMonitor::PrivateSocketFolder(path, true));
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    struct Case {
        const char* what;
        mode_t runtimeMode;
        mode_t folderMode;
        bool accepted;
    };
    // The two folders have different rules: others may enter the runtime folder (0755) but not
    // write to it (0770, 0777), while the socket folder must give them no access at all, so even
    // 0750 is refused.
    const Case cases[] = {
        {"both private", 0700, 0700, true},
        {"runtime folder others may enter", 0755, 0700, true},
        {"socket folder the group may enter", 0700, 0750, false},
        {"socket folder anyone may enter", 0700, 0755, false},
        {"runtime folder anyone may write", 0777, 0700, false},
        {"runtime folder the group may write", 0770, 0700, false},
    };
    for (const Case& c : cases) {
        chmod(runtime.c_str(), c.runtimeMode);
        chmod(folder.c_str(), c.folderMode);
        EXPECT_EQ(CMonitor::PrivateSocketFolder(path, false), c.accepted) << c.what;
    }
    // The last case left the runtime folder at 0770, which is refused by itself; without the reset
    // the link check below would pass for the wrong reason.
    chmod(runtime.c_str(), 0700);
    chmod(folder.c_str(), 0700);

    // A link in the folder's place is refused even when it leads to a private folder.
    const std::string elsewhere = m_folder + "/elsewhere";
    fs::rename(folder, elsewhere);
    fs::create_directory_symlink(elsewhere, folder);
    EXPECT_FALSE(CMonitor::PrivateSocketFolder(path, false)) << "symbolic link";
    // Removes just the link, not the folder it points to, which then moves back to its place.
    fs::remove(folder);
    fs::rename(elsewhere, folder);

    // Giving a folder to another user takes root's rights, so other users skip this check. It
    // comes last because the folder keeps its new owner.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(CMonitor::PrivateSocketFolder(path, false)) << "another user's folder";
    }
}

TEST_F(MonitorTest, NoLineGoesToASocketInAFolderOthersMayEnter) {
    const std::string path = CMonitor::SocketPath("Monitor1");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A working listener waits at the right path, so the folder's mode 0755 is the one thing that
    // can keep the line from arriving.
    chmod(std::filesystem::path(path).parent_path().c_str(), 0755);
    const int listener = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);

    UsePipe("Monitor1");
    CMonitor::getMonitor()->send(CMonitor::Info, "not for a shared folder");
    CMonitor::getMonitor()->cleanup();
    // cleanup() has delivered or dropped every line: a connection would be waiting by now.
    pollfd waiting{listener, POLLIN, 0};
    // A listening socket polls as readable once a connection is pending, even before accept(), so
    // 0 means that the logger never connected. The zero time-out is enough because cleanup() has
    // already returned.
    EXPECT_EQ(poll(&waiting, 1, 0), 0);
    close(listener);
}

} // namespace
