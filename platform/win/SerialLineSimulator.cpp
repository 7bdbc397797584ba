/*
 * Lets a test stand in for the modem lines of a device path. A simulator enters its shared Lines
 * in a table under the resolved path, and a port fetches them with For, attaches a callback and
 * reports its break state. Status changes and errors then travel from the simulator through that
 * callback, on the caller's thread. One lock guards the table, and each Lines has its own for its
 * state.
 */
#include "win/SerialLineSimulator.h"

#include "win/CommApi.h"

#include <climits>
#include <cstdlib>
#include <map>

namespace win {
namespace {

struct LineEvent {
    DWORD statusBit;
    DWORD event;
};
constexpr LineEvent kLineEvents[] = {
    {MS_CTS_ON, EV_CTS}, {MS_DSR_ON, EV_DSR}, {MS_RLSD_ON, EV_RLSD}, {MS_RING_ON, EV_RING}};

std::string Resolved(const std::string& path) {
    char buffer[PATH_MAX];
    // A path that cannot be resolved, such as one that does not exist, is used as written.
    return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : path;
}

// The installed simulators' lines; entries exist only while a test's simulator lives.
std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, std::shared_ptr<SerialLineSimulator::Lines>>& Table() {
    static std::map<std::string, std::shared_ptr<SerialLineSimulator::Lines>> table;
    return table;
}

} // namespace

DWORD SerialLineSimulator::Lines::ModemStatus() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_modemStatus;
}

void SerialLineSimulator::Lines::SetBreak(bool on) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Only a change from off to on counts: on, on, off, on makes 2.
    if (on && !m_breakOn)
        ++m_breakCount;
    m_breakOn = on;
}

void SerialLineSimulator::Lines::Attach(Notify notify) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_notify = std::move(notify);
}

// Callbacks run under this lock, so once Detach returns none is running and none follows until the
// next Attach. A callback must not call back into these methods, as the mutex is not recursive.
void SerialLineSimulator::Lines::Detach() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_notify = nullptr;
}

SerialLineSimulator::SerialLineSimulator(const std::string& devicePath)
    : m_lines(std::make_shared<Lines>()), m_path(Resolved(devicePath)) {
    std::lock_guard<std::mutex> guard(TableLock());
    Table()[m_path] = m_lines;
}

SerialLineSimulator::~SerialLineSimulator() {
    std::lock_guard<std::mutex> guard(TableLock());
    Table().erase(m_path);
}

std::shared_ptr<SerialLineSimulator::Lines> SerialLineSimulator::For(const std::string& devicePath) {
    std::lock_guard<std::mutex> guard(TableLock());
    auto found = Table().find(Resolved(devicePath));
    return found == Table().end() ? nullptr : found->second;
}

// The port is told under the lines' lock, so that a port detaching meanwhile waits for it.
void SerialLineSimulator::SetModemStatus(DWORD status) {
    std::lock_guard<std::mutex> guard(m_lines->m_lock);
    DWORD events = 0;
    for (const LineEvent& line : kLineEvents)
        if (((m_lines->m_modemStatus ^ status) & line.statusBit) != 0)
            events |= line.event;
    m_lines->m_modemStatus = status;
    if (m_lines->m_notify && events != 0)
        m_lines->m_notify(events, 0);
}

void SerialLineSimulator::RaiseLineErrors(DWORD errors) {
    std::lock_guard<std::mutex> guard(m_lines->m_lock);
    // Errors are not stored, so those raised while no port is attached are lost.
    if (m_lines->m_notify)
        m_lines->m_notify(EV_ERR | ((errors & CE_BREAK) != 0 ? EV_BREAK : 0), errors);
}

int SerialLineSimulator::BreakCount() const {
    std::lock_guard<std::mutex> guard(m_lines->m_lock);
    return m_lines->m_breakCount;
}

bool SerialLineSimulator::BreakOn() const {
    std::lock_guard<std::mutex> guard(m_lines->m_lock);
    return m_lines->m_breakOn;
}

} // namespace win
