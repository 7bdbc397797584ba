/*
 * Builds a private folder, listens there on a Unix socket and only then starts the process's
 * logger, so that its connection finds a listener. One thread accepts a single client and counts
 * its messages until the stream ends. The counts and the closed flag change under one mutex, whose
 * condition variable wakes the benchmark's waits. The destructor undoes this in order: logger,
 * sockets, thread, folder.
 */
#include "BenchLogReceiver.h"

#include "zukcommon/CMonitor.h"
#include "zukcommon/CRegistryKey.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using zuk::CMonitor;

namespace {

constexpr const char* kRegistryPath = "Software\\ZukBench\\Logger";

std::string TemporaryFolder() {
    // mkdtemp writes the chosen name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/zuk-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr)
        throw std::runtime_error("no temporary folder");
    return folder;
}

} // namespace

BenchLogReceiver::BenchLogReceiver(const std::string& pipeName, LineCheck check)
    : m_folder(TemporaryFolder()), m_check(std::move(check)) {
    // Both variables are set before the socket path is asked for and before the registry and
    // logger are used.
    setenv("XDG_RUNTIME_DIR", (m_folder + "/run").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    const std::string path = CMonitor::SocketPath(pipeName);
    const std::filesystem::path socketFolder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(socketFolder);
    chmod(socketFolder.c_str(), 0700);

    // SOCK_SEQPACKET keeps message boundaries, so one recv takes one message.
    m_listener = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 1) != 0)
        throw std::runtime_error("cannot listen on " + path);
    m_thread = std::thread([this] { Serve(); });

    zuk::CRegistryKey::set_BaseKey(kRegistryPath);
    zuk::CRegistryKey("Monitoring").set("WindowName", pipeName.c_str());
    CMonitor::initialize(kRegistryPath);
}

BenchLogReceiver::~BenchLogReceiver() {
    CMonitor::getMonitor()->cleanup();
    shutdown(m_listener, SHUT_RDWR);
    shutdown(m_client.load(), SHUT_RDWR);
    // The shutdowns above end a blocked accept or recv; without them this join could wait forever.
    m_thread.join();
    close(m_listener);
    std::filesystem::remove_all(m_folder);
}

bool BenchLogReceiver::WaitForLines(std::size_t count, double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // There is room for one wanted count, so only one thread may wait here at a time.
    m_wanted = count;
    return m_arrived.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [&] { return m_lines.load() >= count; });
}

std::size_t BenchLogReceiver::LinesAfterClose(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_arrived.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return m_closed; });
    // After a time-out this is the count so far.
    return m_lines.load();
}

void BenchLogReceiver::Serve() {
    const int client = accept(m_listener, nullptr, nullptr);
    if (client >= 0) {
        m_client = client;
        ReadLines(client);
        close(client);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_arrived.notify_all();
}

void BenchLogReceiver::ReadLines(int client) {
    std::vector<char> buffer(CMonitor::MaxMessageBytes);
    for (;;) {
        const ssize_t got = recv(client, buffer.data(), buffer.size(), 0);
        if (got <= 0)
            return;
        const std::size_t length = static_cast<std::size_t>(got);
        // The check runs before the line is counted, so a waiter that sees the count knows those
        // checks are done. Messages shorter than the prefix are counted unchecked.
        if (m_check && length >= CMonitor::PrefixBytes)
            m_check(std::string_view(buffer.data() + CMonitor::PrefixBytes, length - CMonitor::PrefixBytes));
        std::size_t lines = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            lines = ++m_lines;
        }
        if (lines == m_wanted.load())
            m_arrived.notify_all();
    }
}
