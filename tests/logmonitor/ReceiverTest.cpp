// The receiving end of the logger's socket, driven by raw socket senders: the socket's place and
// rights, whole messages up to the logger's largest, a longer one reported, empty messages, the
// credential check, a live monitor's path kept and a dead one's taken over, the stop.
#include "ILogSink.h"
#include "afx/CException.h"
#include "NYXNamedPipeThread.h"
#include "zukcommon/CMonitor.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

class CollectingSink : public ILogSink {
public:
    // A message of this text makes AddMessage throw the class library's out-of-memory exception.
    static constexpr const char* Throw = "throw";

    void AddMessage(const char* text, unsigned length) override {
        if (std::string(text, length) == Throw)
            AfxThrowMemoryException();
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.emplace_back(text, length);
        m_added.notify_all();
    }
    // Waits until `count` lines came, at most five seconds.
    bool WaitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_added.wait_for(lock, std::chrono::seconds(5), [&] { return m_lines.size() >= count; });
    }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_added;
    std::vector<std::string> m_lines;
};

// A sender that speaks the socket directly.
class RawSender {
public:
    explicit RawSender(const std::string& name) : m_fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0)) {
        const std::string path = zuk::CMonitor::SocketPath(name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawSender() { ::close(m_fd); }
    bool Connected() const { return m_connected; }
    bool Send(const std::string& message) { return ::send(m_fd, message.data(), message.size(), MSG_NOSIGNAL) >= 0; }

private:
    int m_fd;
    bool m_connected = false;
};

std::string Folder() {
    const std::string path = zuk::CMonitor::SocketPath("x");
    return path.substr(0, path.rfind('/'));
}

// Waits until the server has its socket, so that a sender finds it.
bool Listening(const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (RawSender(name).Connected())
            return true;
        std::this_thread::yield();
    }
    return false;
}

TEST(Receiver, ServesAPrivateSocketAndTakesWholeMessagesUpToTheLargest) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    EXPECT_FALSE(receiver.Start("Monitor1", &sink)); // already running
    ASSERT_TRUE(Listening("Monitor1"));

    struct stat status {};
    ASSERT_EQ(::stat(zuk::CMonitor::SocketPath("Monitor1").c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(Folder().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    RawSender sender("Monitor1");
    ASSERT_TRUE(sender.Connected());
    const std::string large(5000, 'L');
    const std::string huge(100000, 'H');
    ASSERT_TRUE(sender.Send(large));
    ASSERT_TRUE(sender.Send(""));
    ASSERT_TRUE(sender.Send(huge));
    ASSERT_TRUE(sender.Send("after"));
    ASSERT_TRUE(sink.WaitFor(5));
    const std::vector<std::string> lines = sink.Lines();
    EXPECT_EQ(lines[0], large);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], huge.substr(0, zuk::CMonitor::MaxMessageBytes));
    EXPECT_EQ(lines[3], ">> Message cut: 100000 bytes");
    EXPECT_LE(lines[3].size(), 36u); // shown at every filter level
    EXPECT_EQ(lines[4], "after");

    receiver.Stop();
    EXPECT_EQ(receiver.ServerExitCode(), NYXNamedPipeThread::ExitStopped);
    EXPECT_NE(::access(zuk::CMonitor::SocketPath("Monitor1").c_str(), F_OK), 0); // the path went with it
}

TEST(Receiver, SendersComeAndGoAndAStopEndsIdleReaders) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    ASSERT_TRUE(Listening("Monitor1"));
    {
        RawSender once("Monitor1");
        ASSERT_TRUE(once.Send("one and gone"));
    }
    ASSERT_TRUE(sink.WaitFor(1));
    RawSender idle("Monitor1");
    RawSender other("Monitor1");
    ASSERT_TRUE(other.Send("second sender"));
    ASSERT_TRUE(sink.WaitFor(2));
    receiver.Stop(); // returns although `idle` never sends nor closes
    const std::size_t seen = sink.Lines().size();
    other.Send("after the stop");
    EXPECT_EQ(sink.Lines().size(), seen);
    EXPECT_EQ(sink.Lines()[1], "second sender");
    receiver.Stop(); // a second stop does nothing
}

// The senders read at once are capped: one more is refused with a line and closed unread, and
// once a sender has gone the next is read again.
TEST(Receiver, SendersPastTheCapAreRefusedWithALineUntilOneGoes) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    // The first sender waits for the socket itself: a sender that only looked for it could still
    // count for a moment.
    std::vector<std::unique_ptr<RawSender>> senders;
    const auto listening = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (senders.empty() || !senders.back()->Connected()) {
        ASSERT_LT(std::chrono::steady_clock::now(), listening);
        senders.clear();
        senders.push_back(std::make_unique<RawSender>("Monitor1"));
    }
    for (int i = 0; i < 32; ++i) {
        if (i > 0)
            senders.push_back(std::make_unique<RawSender>("Monitor1"));
        ASSERT_TRUE(senders.back()->Send("sender " + std::to_string(i)));
        ASSERT_TRUE(sink.WaitFor(senders.size())) << i;
    }
    RawSender refused("Monitor1");
    refused.Send("never read");
    ASSERT_TRUE(sink.WaitFor(33));
    EXPECT_EQ(sink.Lines()[32], ">> Refused sender: 32 open");
    senders.front().reset();
    // The reader of the sender that went leaves the table in its own time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool read = false;
    while (!read && std::chrono::steady_clock::now() < deadline) {
        const std::size_t seen = sink.Lines().size();
        RawSender next("Monitor1");
        next.Send("next"); // a refused one is closed before it sends
        read = sink.WaitFor(seen + 1) && sink.Lines().back() == "next";
    }
    EXPECT_TRUE(read) << sink.Lines().back();
    for (const std::string& line : sink.Lines())
        EXPECT_NE(line, "never read");
    receiver.Stop();
    EXPECT_EQ(receiver.ServerExitCode(), NYXNamedPipeThread::ExitStopped);
}

// A reader that cannot be started ends the server, as the receiver's rules say; the window is
// told, rather than looking as if it still received.
TEST(Receiver, AServerThatCanStartNoReaderEndsWithALine) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    receiver.RefuseReaderStarts();
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    ASSERT_TRUE(Listening("Monitor1"));
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Lines()[0], ">> Receiver ended: restart");
    EXPECT_LE(sink.Lines()[0].size(), 36u); // shown at every filter level
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (receiver.ServerExitCode() == NYXNamedPipeThread::ExitRunning && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(receiver.ServerExitCode(), NYXNamedPipeThread::ExitNoReader);
    EXPECT_FALSE(RawSender("Monitor1").Connected()); // its socket went with it
    receiver.Stop();
}

// A sender that writes and hangs up at once: every message queued before the hang-up is read,
// an empty one too, wherever it stands.
TEST(Receiver, MessagesQueuedBeforeAHangUpAreAllRead) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    ASSERT_TRUE(Listening("Monitor1"));
    const std::vector<std::vector<std::string>> senders = {{"", "behind the empty one", ""}, {""}};
    std::size_t expected = 0;
    for (const std::vector<std::string>& messages : senders) {
        {
            RawSender sender("Monitor1");
            for (const std::string& message : messages)
                ASSERT_TRUE(sender.Send(message));
        }
        expected += messages.size();
        ASSERT_TRUE(sink.WaitFor(expected)) << sink.Lines().size();
    }
    RawSender last("Monitor1");
    ASSERT_TRUE(last.Send("still served"));
    ASSERT_TRUE(sink.WaitFor(expected + 1));
    EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"", "behind the empty one", "", "", "still served"}));
}

TEST(Receiver, AnExceptionWhileHandingOnEndsOnlyThatReaderWithALine) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    ASSERT_TRUE(Listening("Monitor1"));
    RawSender failing("Monitor1");
    ASSERT_TRUE(failing.Send(CollectingSink::Throw));
    // The receiver may already have closed this reader after the exception, so the second
    // write may fail; what counts is that it is never handed on.
    failing.Send("never read");
    ASSERT_TRUE(sink.WaitFor(1));
    RawSender other("Monitor1");
    ASSERT_TRUE(other.Send("another sender"));
    ASSERT_TRUE(sink.WaitFor(2));
    receiver.Stop();
    EXPECT_EQ(sink.Lines(),
              (std::vector<std::string>{">> NYXNamedPipeThread::InstanceThread - Exception occured Out of memory.",
                                        "another sender"}));
}

TEST(Receiver, AForeignUserIsClosedUnreadWithItsUid) {
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    receiver.SetAcceptedUser(::geteuid() + 1);
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool refused = false;
    while (!refused && std::chrono::steady_clock::now() < deadline) {
        RawSender sender("Monitor1");
        if (sender.Connected() && sender.Send("not for you"))
            refused = sink.WaitFor(1);
    }
    ASSERT_TRUE(refused);
    for (const std::string& line : sink.Lines())
        EXPECT_EQ(line, ">> Refused sender uid " + std::to_string(::geteuid()));
}

TEST(Receiver, ALiveMonitorsPathIsKeptAStaleOneTakenOver) {
    CollectingSink first;
    NYXNamedPipeThread live;
    ASSERT_TRUE(live.Start("Monitor1", &first));
    ASSERT_TRUE(Listening("Monitor1"));

    CollectingSink second;
    NYXNamedPipeThread rival;
    ASSERT_TRUE(rival.Start("Monitor1", &second));
    ASSERT_TRUE(second.WaitFor(1));
    EXPECT_EQ(second.Lines()[0], ">> CreateNamedPipe failed");
    rival.Stop();
    EXPECT_EQ(rival.ServerExitCode(), NYXNamedPipeThread::ExitNoPipe);
    RawSender stillLive("Monitor1");
    ASSERT_TRUE(stillLive.Send("to the first"));
    ASSERT_TRUE(first.WaitFor(1));
    live.Stop();

    // A socket file nobody answers on, as a monitor that was killed leaves it.
    const std::string path = zuk::CMonitor::SocketPath("Monitor2");
    const int dead = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(dead, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(dead);
    CollectingSink third;
    NYXNamedPipeThread successor;
    ASSERT_TRUE(successor.Start("Monitor2", &third));
    ASSERT_TRUE(Listening("Monitor2"));
    RawSender sender("Monitor2");
    ASSERT_TRUE(sender.Send("taken over"));
    ASSERT_TRUE(third.WaitFor(1));
    EXPECT_EQ(third.Lines()[0], "taken over");
}

TEST(Receiver, NamesItRefusesAndFoldersOthersMayEnterServeNothing) {
    EXPECT_FALSE(NYXNamedPipeThread().Start("", nullptr));
    const std::string tooLong(200, 'n');
    for (const std::string& name : {std::string("a/b"), std::string(".."), tooLong}) {
        CollectingSink sink;
        NYXNamedPipeThread receiver;
        ASSERT_TRUE(receiver.Start(name.c_str(), &sink));
        ASSERT_TRUE(sink.WaitFor(1)) << name;
        EXPECT_EQ(sink.Lines()[0], ">> CreateNamedPipe failed") << name;
    }
    ASSERT_EQ(::mkdir(Folder().c_str(), 0700) == 0 || errno == EEXIST, true);
    ASSERT_EQ(::chmod(Folder().c_str(), 0750), 0);
    CollectingSink sink;
    NYXNamedPipeThread receiver;
    ASSERT_TRUE(receiver.Start("Monitor1", &sink));
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Lines()[0], ">> CreateNamedPipe failed");
    ::chmod(Folder().c_str(), 0700);
}

} // namespace
