/*
 * Offers Windows process handles on top of /proc and signals. OpenProcess wraps a process id in a
 * ProcessObject, and the later calls get the id back from the handle. Nothing about the process is
 * cached: ProcessState and GetExitCodeProcess read its stat file afresh through StatFields, so the
 * answer can change from one call to the next.
 */
#include "win/Process.h"

#include "win/CodePage.h"
#include "win/KernelObject.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/types.h>
#include <unistd.h>

namespace {

class ProcessObject : public win::KernelObject {
public:
    explicit ProcessObject(pid_t id) : m_id(id) {}
    pid_t Id() const { return m_id; }

private:
    pid_t m_id;
};

std::string ProcFile(DWORD processId, const char* name) {
    return "/proc/" + std::to_string(processId) + "/" + name;
}

// The fields of /proc/<id>/stat after the name in parentheses (field 3 is the first); none for
// a process that is gone, also one that ends while its file is read (the read then fails).
std::vector<std::string> StatFields(DWORD processId) {
    std::vector<std::string> fields;
    const int file = ::open(ProcFile(processId, "stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return fields;
    std::string text;
    char buffer[1024];
    for (;;) {
        const ssize_t length = ::read(file, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        // Text from before a failed read is dropped, so no ')' is found below and the list comes
        // back empty.
        if (length < 0)
            text.clear();
        if (length <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(length));
    }
    ::close(file);
    // The name may itself hold blanks and parentheses, so the last ')' ends it: "12 (a) b) S 1"
    // leaves "S" and "1".
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return fields;
    std::istringstream rest(text.substr(close + 1));
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

} // namespace

namespace win {

char ProcessState(DWORD processId) {
    const std::vector<std::string> fields = StatFields(processId);
    return fields.empty() || fields[0].empty() ? '\0' : fields[0][0];
}

bool ProcessRuns(DWORD processId) {
    const char state = ProcessState(processId);
    return state != '\0' && state != 'Z' && state != 'X';
}

std::string ProcessExecutableName(DWORD processId) {
    std::string path(4096, '\0');
    // readlink writes no terminator; its result is the length to cut the buffer to.
    const ssize_t length = ::readlink(ProcFile(processId, "exe").c_str(), path.data(), path.size());
    std::string name;
    if (length > 0) {
        path.resize(static_cast<std::size_t>(length));
        // Linux adds this to the link when the program file was removed while running, so
        // "/opt/app (deleted)" yields "app".
        const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() && path.ends_with(deleted))
            path.resize(path.size() - deleted.size());
        name = path.substr(path.rfind('/') + 1);
    } else {
        // Another user's program: its command name, which the system cuts to 15 characters.
        std::ifstream comm(ProcFile(processId, "comm"));
        std::getline(comm, name);
    }
    return win::Utf8ToCp1252(name);
}

} // namespace win

HANDLE GetCurrentProcess() {
    return INVALID_HANDLE_VALUE;
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
    const char state = win::ProcessState(processId);
    if (processId == 0 || state == '\0' || state == 'Z' || state == 'X') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Signal 0 sends nothing and only checks existence and permission. Id 0 must not get here, as
    // kill would take it for the caller's own process group.
    if (::kill(static_cast<pid_t>(processId), 0) != 0) {
        SetLastError(errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return (new ProcessObject(static_cast<pid_t>(processId)))->ToHandle();
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto* object = win::ObjectOf<ProcessObject>(process);
    if (object == nullptr || exitCode == nullptr)
        return FALSE;
    const auto id = static_cast<DWORD>(object->Id());
    const char state = win::ProcessState(id);
    if (state == '\0') {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (state != 'Z') {
        *exitCode = STILL_ACTIVE;
        return TRUE;
    }
    // An ended child that is not reaped yet keeps its wait status (field 52).
    const std::vector<std::string> fields = StatFields(id);
    // The list starts at field 3, so field 52 is at index 49. A status of 256 gives exit code 1,
    // and death by SIGKILL gives 128 + 9 = 137.
    const int status = fields.size() >= 50 ? std::stoi(fields[49]) : 0;
    *exitCode =
        WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : static_cast<DWORD>(128 + WTERMSIG(status));
    return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT) {
    auto* object = win::ObjectOf<ProcessObject>(process);
    if (object == nullptr)
        return FALSE;
    // Success means the signal was sent; the process may still show as running for a moment.
    if (::kill(object->Id(), SIGKILL) != 0) {
        SetLastError(errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
