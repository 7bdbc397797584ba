// The seven functions over a table of open ports. Handles are small numbers, never reused while
// the process runs, so a stale handle cannot reach another line.
#include "Zuzu.h"

#include "PortDescription.h"
#include "ZuzuPort.h"
#include "win/Windows.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using zuzu::PortDescription;
using zuzu::ZuzuPort;

constexpr int kInvalidDescription = -1;
constexpr int kOpenFailed = -2;
constexpr int kUnknownHandle = -3;

struct PortTable {
    // Ports still open at the process's end are shut down while the table stands: until their
    // event threads are joined, a callback may still close its port through the table.
    ~PortTable() {
        std::map<int, std::shared_ptr<ZuzuPort>> left;
        std::vector<std::shared_ptr<ZuzuPort>> ending;
        {
            std::lock_guard<std::mutex> guard(lock);
            left.swap(open);
            ending.swap(closing);
        }
        for (auto& entry : left)
            entry.second->Shutdown();
        left.clear();
        ending.clear();
    }

    std::mutex lock;
    std::map<int, std::shared_ptr<ZuzuPort>> open;
    // Ports closed from their own event thread: released by a later open or close once that
    // thread has ended, so that no caller ever waits for a callback to return.
    std::vector<std::shared_ptr<ZuzuPort>> closing;
    int nextHandle = 0;
};

PortTable& Table() {
    static PortTable table;
    return table;
}

// Why the calling thread's last open failed.
thread_local std::string t_openFailure;

std::shared_ptr<ZuzuPort> Find(int handle) {
    PortTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.open.find(handle);
    return found == table.open.end() ? nullptr : found->second;
}

// Releases the closed ports whose event threads have ended (their joins do not wait).
void ReleaseClosed() {
    std::vector<std::shared_ptr<ZuzuPort>> done;
    {
        PortTable& table = Table();
        std::lock_guard<std::mutex> guard(table.lock);
        auto keep = std::stable_partition(table.closing.begin(), table.closing.end(),
                                          [](const auto& port) { return !port->Finished(); });
        done.assign(keep, table.closing.end());
        table.closing.erase(keep, table.closing.end());
    }
    done.clear(); // joins outside the lock
}

int OpenFailed(int result, const std::string& text) {
    t_openFailure = text;
    return result;
}

HANDLE OpenLine(const PortDescription& description) {
    const std::string name = "\\\\.\\COM" + std::to_string(description.com);
    HANDLE line = CreateFile(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED, nullptr);
    if (line == INVALID_HANDLE_VALUE)
        return nullptr;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(line, &dcb);
    dcb.BaudRate = description.speed;
    dcb.ByteSize = static_cast<BYTE>(description.dataBits);
    dcb.Parity = static_cast<BYTE>(description.parity);
    dcb.fParity = description.parity != NOPARITY ? 1 : 0;
    dcb.StopBits = static_cast<BYTE>(description.stopBits);
    dcb.fOutxCtsFlow = description.rtscts ? 1 : 0;
    dcb.fRtsControl = description.rtscts ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    const COMMTIMEOUTS immediate{MAXDWORD, 0, 0, 0, 0};
    if (!SetCommState(line, &dcb) || !SetCommTimeouts(line, &immediate)) {
        CloseHandle(line);
        return nullptr;
    }
    return line;
}

} // namespace

extern "C" {

int ZuzuOpen(const char* description) {
    ReleaseClosed();
    PortDescription parsed;
    if (description == nullptr || !PortDescription::Parse(description, parsed))
        return OpenFailed(kInvalidDescription, "invalid port description");
    HANDLE line = OpenLine(parsed);
    if (line == nullptr)
        return OpenFailed(kOpenFailed, "unable to open COM" + std::to_string(parsed.com));
    auto port = std::make_shared<ZuzuPort>(line, parsed);
    // Started before any other thread can reach it by its handle.
    port->Start();
    PortTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    const int handle = table.nextHandle++;
    table.open[handle] = port;
    return handle;
}

int ZuzuClose(int handle) {
    std::shared_ptr<ZuzuPort> port;
    {
        PortTable& table = Table();
        std::lock_guard<std::mutex> guard(table.lock);
        auto found = table.open.find(handle);
        if (found == table.open.end())
            return kUnknownHandle;
        port = found->second;
        table.open.erase(found);
        if (port->OnEventThread())
            table.closing.push_back(port);
    }
    port->Shutdown();
    port.reset();
    ReleaseClosed();
    return 0;
}

int ZuzuRead(int handle, char* buffer, int capacity) {
    auto port = Find(handle);
    return port ? port->Read(buffer, capacity) : kUnknownHandle;
}

int ZuzuWrite(int handle, const char* data, int length) {
    auto port = Find(handle);
    return port ? port->Write(data, length) : kUnknownHandle;
}

int ZuzuSetOption(int handle, int option, int value) {
    auto port = Find(handle);
    if (!port)
        return kUnknownHandle;
    port->SetOption(option, value);
    return 0;
}

int ZuzuRegisterEvent(int handle, int eventBit, ZuzuCallback callback, void* context) {
    auto port = Find(handle);
    if (!port)
        return kUnknownHandle;
    port->Register(eventBit, callback, context);
    return 0;
}

void ZuzuGetErrorText(int handle, char* buffer) {
    if (buffer == nullptr)
        return;
    auto port = Find(handle);
    const std::string text = port ? port->ErrorText() : t_openFailure;
    const std::size_t length = std::min<std::size_t>(text.size(), ZUZU_ERROR_TEXT_SIZE - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
}
