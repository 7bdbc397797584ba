#include "links/dialer/CPppDialer.h"

#include "win/CodePage.h"
#include "win/Clock.h"
#include "win/KnownFolders.h"
#include "win/WinError.h"
#include "zukcommon/CRegistryKey.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// pppd reads the credentials from this descriptor, as an options file.
constexpr int kCredentialsFd = 3;
constexpr DWORD kPollMs = 100;

struct CodeText {
    DWORD code;
    const char* text;
};

// pppd's exit statuses, offset by CPppDialer::ErrorPppdExit, and the dialer's own codes.
constexpr CodeText kCodeTexts[] = {
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {CPppDialer::ErrorEntryNotFound, "The system could not find the phone book entry for this connection."},
    {CPppDialer::ErrorPppdNotStarted, "The dial-up program pppd could not be started."},
    {1001, "pppd: an immediately fatal error occurred."},
    {1002, "pppd: an error was detected in processing the options."},
    {1003, "pppd: pppd is not setuid-root and the invoking user is not root."},
    {1004, "pppd: the kernel does not support PPP."},
    {1005, "pppd: pppd terminated because it was sent a signal."},
    {1006, "pppd: the serial port could not be locked."},
    {1007, "pppd: the serial port could not be opened."},
    {1008, "pppd: the connect script failed."},
    {1009, "pppd: the command specified as the argument to the pty option could not be run."},
    {1010, "pppd: the PPP negotiation failed."},
    {1011, "pppd: the peer system failed or refused to authenticate itself."},
    {1012, "pppd: the link was established successfully and terminated because it was idle."},
    {1013, "pppd: the link was established successfully and terminated because the connect time limit was reached."},
    {1014, "pppd: callback was negotiated and an incoming call should arrive shortly."},
    {1015, "pppd: the link was terminated because the peer is not responding to echo requests."},
    {1016, "pppd: the link was terminated by the modem hanging up."},
    {1017, "pppd: the PPP negotiation failed because serial loopback was detected."},
    {1018, "pppd: the init script failed."},
    {1019, "pppd: failed to authenticate ourselves to the peer."},
};

// The pppd processes this process started and has not reaped yet. Only these are ever signalled,
// so a stale handle can never reach another process that got the same id.
std::mutex g_connectionsMutex;
std::set<pid_t> g_connections;

bool IsConnection(pid_t pid) {
    std::lock_guard lock(g_connectionsMutex);
    return g_connections.count(pid) != 0;
}

// Reaps the pppd when it has ended; true while it runs.
bool StillRunning(pid_t pid, int* status = nullptr) {
    std::lock_guard lock(g_connectionsMutex);
    if (g_connections.count(pid) == 0)
        return false;
    int exitStatus = 0;
    const pid_t result = waitpid(pid, &exitStatus, WNOHANG);
    if (result == 0)
        return true;
    g_connections.erase(pid);
    if (status != nullptr)
        *status = result == pid ? exitStatus : 0;
    return false;
}

// A quoted word of a pppd options file.
bool QuoteOption(const CString& text, std::string& quoted) {
    quoted = "\"";
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (static_cast<unsigned char>(ch) < 0x20)
            return false;
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    quoted += '"';
    return true;
}

// Where pppd says that its link is up: it sends "READY=1" to the socket named by NOTIFY_SOCKET.
// The socket lies in a folder only this user can enter.
class NotifySocket {
public:
    NotifySocket() {
        const std::string runtime = win::KnownFolderPath(win::KnownFolder::Runtime);
        std::string pattern = (runtime.empty() ? std::string("/tmp") : runtime) + "/zukras-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        m_path = m_folder + "/notify";
        sockaddr_un address{};
        if (m_path.size() >= sizeof address.sun_path)
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);
        m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(m_socket);
            m_socket = -1;
        }
    }
    ~NotifySocket() {
        if (m_socket >= 0)
            close(m_socket);
        if (!m_path.empty())
            unlink(m_path.c_str());
        if (!m_folder.empty())
            rmdir(m_folder.c_str());
    }
    NotifySocket(const NotifySocket&) = delete;
    NotifySocket& operator=(const NotifySocket&) = delete;

    bool IsOpen() const { return m_socket >= 0; }
    const std::string& Path() const { return m_path; }

    // Waits up to `milliseconds` (scaled) for the ready message.
    bool WaitForReady(DWORD milliseconds) {
        pollfd fd{m_socket, POLLIN, 0};
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(win::Clock::RealDuration(milliseconds));
        if (poll(&fd, 1, static_cast<int>(std::max<long long>(1, real.count()))) <= 0)
            return false;
        char message[512];
        const ssize_t length = recv(m_socket, message, sizeof message - 1, 0);
        if (length <= 0)
            return false;
        message[length] = '\0';
        // One assignment a line; READY=1 says the link is up.
        const std::string text = "\n" + std::string(message, static_cast<std::size_t>(length)) + "\n";
        return text.find("\nREADY=1\n") != std::string::npos;
    }

private:
    std::string m_folder;
    std::string m_path;
    int m_socket = -1;
};

// The environment of pppd: this process's, with our notification socket.
std::vector<std::string> PppdEnvironment(const std::string& notifyPath) {
    std::vector<std::string> env;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "NOTIFY_SOCKET=", 14) != 0)
            env.emplace_back(*entry);
    }
    env.push_back("NOTIFY_SOCKET=" + notifyPath);
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts `pppd call <entry>` with the options on a pipe at kCredentialsFd.
bool SpawnPppd(const CString& entry, const std::string& options, const std::string& notifyPath, pid_t& pid) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    // The options are a few hundred bytes at most: they fit the pipe without a reader.
    const bool written = write(pipeFds[1], options.data(), options.size()) == static_cast<ssize_t>(options.size());
    close(pipeFds[1]);
    std::vector<std::string> args = {"pppd",
                                     "call",
                                     win::Cp1252ToUtf8(entry.StdString()),
                                     "file",
                                     "/dev/fd/" + std::to_string(kCredentialsFd),
                                     "nodetach",
                                     "up_sdnotify"};
    std::vector<std::string> env = PppdEnvironment(notifyPath);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], kCredentialsFd);
    bool started = false;
    {
        std::lock_guard lock(g_connectionsMutex);
        started = written && posix_spawnp(&pid, "pppd", &actions, nullptr, argv.data(), envp.data()) == 0;
        if (started)
            g_connections.insert(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[0]);
    return started;
}

DWORD ExitCode(int status) {
    if (WIFEXITED(status))
        return CPppDialer::ErrorPppdExit + static_cast<DWORD>(WEXITSTATUS(status));
    return CPppDialer::ErrorPppdExit + 5; // ended by a signal
}

} // namespace

// The folder as a file-system (UTF-8) path.
std::string CPppDialer::PeersFolder() {
    CString folder;
    zuk::CRegistryKey key(SettingsKey);
    if (!key.get(PeersFolderValue, folder) || folder.IsEmpty())
        return DefaultPeersFolder;
    return win::Cp1252ToUtf8(folder.StdString());
}

bool CPppDialer::IsValidEntryName(const CString& entry) {
    if (entry.IsEmpty() || entry[0] == '-' || entry == "." || entry == "..")
        return false;
    for (int i = 0; i < entry.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(entry[i]);
        if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7F)
            return false;
    }
    return true;
}

DWORD CPppDialer::Dial(const CString& entry, const CString& user, const CString& password, const CString& domain,
                       LONG& handle) {
    handle = 0;
    if (!IsValidEntryName(entry))
        return ERROR_INVALID_PARAMETER;
    struct stat info {};
    const std::string peerFile = PeersFolder() + "/" + win::Cp1252ToUtf8(entry.StdString());
    if (stat(peerFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return ErrorEntryNotFound;

    // With a domain the peer sees the Windows form of the account, DOMAIN\user.
    const CString account = domain.IsEmpty() ? user : domain + "\\" + user;
    std::string quotedUser, quotedPassword;
    if (!QuoteOption(account, quotedUser) || !QuoteOption(password, quotedPassword))
        return ERROR_INVALID_PARAMETER;
    std::string options;
    if (!account.IsEmpty())
        options += "user " + quotedUser + "\n";
    if (!password.IsEmpty())
        options += "password " + quotedPassword + "\n";

    NotifySocket notify;
    pid_t pid = 0;
    if (!notify.IsOpen() || !SpawnPppd(entry, options, notify.Path(), pid))
        return ErrorPppdNotStarted;
    for (;;) {
        if (notify.WaitForReady(kPollMs)) {
            handle = static_cast<LONG>(pid);
            return 0;
        }
        int status = 0;
        if (!StillRunning(pid, &status))
            return ExitCode(status);
    }
}

DWORD CPppDialer::Status(LONG handle) {
    return StillRunning(static_cast<pid_t>(handle)) ? 0 : ERROR_INVALID_HANDLE;
}

DWORD CPppDialer::HangUp(LONG handle) {
    const pid_t pid = static_cast<pid_t>(handle);
    if (!IsConnection(pid) || kill(pid, SIGTERM) != 0)
        return ERROR_INVALID_HANDLE;
    return 0;
}

DWORD CPppDialer::Entries(CStringArray& names) {
    const std::string base = PeersFolder();
    DIR* folder = opendir(base.c_str());
    if (folder == nullptr)
        return ERROR_PATH_NOT_FOUND;
    std::vector<std::string> found;
    while (const dirent* item = readdir(folder)) {
        const std::string name = win::Utf8ToCp1252(item->d_name);
        struct stat info {};
        if (IsValidEntryName(CString(name)) && stat((base + "/" + item->d_name).c_str(), &info) == 0 &&
            S_ISREG(info.st_mode))
            found.push_back(name);
    }
    closedir(folder);
    std::sort(found.begin(), found.end());
    names.RemoveAll();
    for (const std::string& name : found)
        names.Add(CString(name));
    return 0;
}

CString CPppDialer::ErrorText(DWORD code) {
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code)
            return CString(entry.text);
    }
    return CString();
}
