#include "PtyPair.h"

#include "win/Windows.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sim {
namespace {

std::string MakeFolder(const char* pattern) {
    std::string folder = (std::filesystem::temp_directory_path() / pattern).string();
    return ::mkdtemp(folder.data()) != nullptr ? folder : std::string();
}

} // namespace

PtyPair::~PtyPair() {
    for (int fd : {m_holdNear, m_holdFar})
        if (fd >= 0)
            ::close(fd);
    if (m_socat > 0) {
        ::kill(m_socat, SIGTERM);
        ::waitpid(m_socat, nullptr, 0);
    }
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

bool PtyPair::Start() {
    m_folder = MakeFolder("serial-pty-XXXXXX");
    if (m_folder.empty())
        return false;
    m_near = m_folder + "/near";
    m_far = m_folder + "/far";
    const std::string nearAddress = "pty,raw,echo=0,link=" + m_near;
    const std::string farAddress = "pty,raw,echo=0,link=" + m_far;
    m_socat = ::fork();
    if (m_socat == 0) {
        // A program that blocks its stop signals to wait for them would pass the block on, and
        // socat would never end on the stop the destructor sends.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execlp("socat", "socat", nearAddress.c_str(), farAddress.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_socat < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(m_near) && std::filesystem::exists(m_far)) {
            m_holdNear = ::open(m_near.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
            m_holdFar = ::open(m_far.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
            return m_holdNear >= 0 && m_holdFar >= 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool PtyPair::MapCom(int number, const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return false;
    const std::string name = "COM" + std::to_string(number);
    const LONG result = RegSetValueEx(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                                      static_cast<DWORD>(path.size() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void PtyPair::UseTemporaryRegistry() {
    static const std::string folder = MakeFolder("serial-registry-XXXXXX");
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

} // namespace sim
