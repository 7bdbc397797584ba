#include "FakeCapi.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace fakecapi {
namespace {

// Commands and subcommands, written out here so that the fake shares no code with the library.
enum : std::uint8_t {
    ALERT = 0x01,
    CONNECT = 0x02,
    CONNECT_ACTIVE = 0x03,
    DISCONNECT = 0x04,
    LISTEN = 0x05,
    INFO = 0x08,
    CONNECT_B3 = 0x82,
    CONNECT_B3_ACTIVE = 0x83,
    DISCONNECT_B3 = 0x84,
    DATA_B3 = 0x86,
    RESET_B3 = 0x87,
    REQ = 0x80,
    CONF = 0x81,
    IND = 0x82,
    RESP = 0x83,
};

constexpr unsigned kQueueEmpty = 0x1104;
constexpr unsigned kIllegalApplication = 0x1101;
constexpr unsigned kIllegalMessage = 0x1102;
constexpr unsigned kNotInstalled = 0x1009;
constexpr std::size_t kMaxBlock = 2048;
constexpr std::uint16_t kNormalClearing = 0x3490;

// A message for the application and, for DATA_B3_IND, the bytes its pointer refers to.
struct Outgoing {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> data;
    std::chrono::steady_clock::time_point due{};
};

class Builder {
public:
    Builder(std::uint8_t command, std::uint8_t subcommand, std::uint16_t number, std::uint32_t address) {
        Int(0, 2);
        Int(1, 2);
        Int(command, 1);
        Int(subcommand, 1);
        Int(number, 2);
        Int(address, 4);
    }
    Builder& Int(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    Builder& Struct(const std::vector<std::uint8_t>& content) {
        Int(content.size(), 1);
        m_bytes.insert(m_bytes.end(), content.begin(), content.end());
        return *this;
    }
    Builder& Empty(int count = 1) {
        for (int i = 0; i < count; ++i)
            Int(0, 1);
        return *this;
    }
    std::vector<std::uint8_t> Done() {
        m_bytes[0] = static_cast<std::uint8_t>(m_bytes.size());
        m_bytes[1] = static_cast<std::uint8_t>(m_bytes.size() >> 8);
        return m_bytes;
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

struct Call {
    std::uint32_t plci = 0;
    std::uint32_t ncci = 0;
    bool dialled = false;
};

struct State {
    std::mutex mutex;
    Options options;
    FarEnd farEnd;
    unsigned nextApplication = 1;
    int registrations = 0;
    unsigned nextCallNumber = 1;
    std::map<std::uint32_t, Call> calls;
    std::uint32_t lastDialled = 0;
    std::deque<Outgoing> queue;
    Outgoing current; // the message last handed out, valid until the next fetch
    std::vector<Message> received;
    std::uint16_t nextDataHandle = 0;
};

State& TheState() {
    static State state;
    return state;
}

void Queue(State& s, std::vector<std::uint8_t> bytes, std::vector<std::uint8_t> data = {}) {
    s.queue.push_back(Outgoing{std::move(bytes), std::move(data)});
}

// A message that the far end sends only after `delayMs`; the messages behind it wait with it.
void QueueLater(State& s, std::vector<std::uint8_t> bytes, unsigned delayMs) {
    s.queue.push_back(
        Outgoing{std::move(bytes), {}, std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs)});
}

void QueueConf(State& s, const Message& m, unsigned info) {
    Queue(s, Builder(m.command, CONF, m.number, m.address).Int(info, 2).Done());
}

std::vector<std::uint8_t> Digits(const std::string& digits, std::initializer_list<std::uint8_t> prefix) {
    std::vector<std::uint8_t> content(prefix);
    content.insert(content.end(), digits.begin(), digits.end());
    return content;
}

// The far end clears its B3 link; the application then clears the call.
void ClearB3(State& s, std::uint32_t plci) {
    auto it = s.calls.find(plci);
    if (it == s.calls.end() || it->second.ncci == 0)
        return;
    Queue(s, Builder(DISCONNECT_B3, IND, 0, it->second.ncci).Int(0, 2).Empty().Done());
    it->second.ncci = 0;
}

void SendToApplication(State& s, std::uint32_t ncci, const std::vector<std::uint8_t>& reply) {
    for (std::size_t offset = 0; offset < reply.size(); offset += kMaxBlock) {
        const std::size_t count = std::min(kMaxBlock, reply.size() - offset);
        std::vector<std::uint8_t> block(reply.begin() + offset, reply.begin() + offset + count);
        // The data pointer is filled in when the message is fetched.
        Queue(s,
              Builder(DATA_B3, IND, 0, ncci)
                  .Int(0, 4)
                  .Int(count, 2)
                  .Int(s.nextDataHandle++, 2)
                  .Int(0, 2)
                  .Int(0, 8)
                  .Done(),
              std::move(block));
    }
}

std::uint32_t NewPlci(State& s) {
    return (s.nextCallNumber++ << 8) | 1;
}

void OnConnectReq(State& s, const Message& m) {
    if (s.options.refuseNextConnects > 0) {
        --s.options.refuseNextConnects;
        Queue(s, Builder(CONNECT, CONF, m.number, m.address).Int(s.options.connectConfInfo, 2).Done());
        return;
    }
    const std::uint32_t plci = NewPlci(s);
    s.calls[plci] = Call{plci, 0, true};
    s.lastDialled = plci;
    Queue(s, Builder(CONNECT, CONF, m.number, plci).Int(0, 2).Done());
    QueueLater(s, Builder(CONNECT_ACTIVE, IND, 0, plci).Empty(3).Done(), s.options.answerDelayMs);
}

void OnConnectResp(State& s, const Message& m) {
    if (m.Word(12) != 0) {
        s.calls.erase(m.address);
        Queue(s, Builder(DISCONNECT, IND, 0, m.address).Int(kNormalClearing, 2).Done());
        return;
    }
    auto it = s.calls.find(m.address);
    if (it == s.calls.end())
        return;
    it->second.ncci = (1u << 16) | m.address;
    Queue(s, Builder(CONNECT_ACTIVE, IND, 0, m.address).Empty(3).Done());
    Queue(s, Builder(CONNECT_B3, IND, 0, it->second.ncci).Empty().Done());
}

void OnConnectB3Req(State& s, const Message& m) {
    auto it = s.calls.find(m.address);
    if (it == s.calls.end()) {
        QueueConf(s, m, 0x2002);
        return;
    }
    it->second.ncci = (1u << 16) | m.address;
    Queue(s, Builder(CONNECT_B3, CONF, m.number, it->second.ncci).Int(0, 2).Done());
    Queue(s, Builder(CONNECT_B3_ACTIVE, IND, 0, it->second.ncci).Empty().Done());
}

void OnDataB3Req(State& s, Message& m) {
    const std::uint16_t handle = m.Word(18);
    if (s.options.withheldDataConfs > 0)
        --s.options.withheldDataConfs;
    else
        Queue(s, Builder(DATA_B3, CONF, m.number, m.address).Int(handle, 2).Int(0, 2).Done());
    if (!s.farEnd)
        return;
    const std::vector<std::uint8_t> reply = s.farEnd(m.data);
    SendToApplication(s, m.address, reply);
    if (!reply.empty() && s.options.farEndHangsUpAfterReply)
        ClearB3(s, m.address & 0xFFFF);
}

void OnDisconnectB3Req(State& s, const Message& m) {
    QueueConf(s, m, 0);
    for (auto& [plci, call] : s.calls) {
        if (call.ncci == m.address)
            call.ncci = 0;
    }
    Queue(s, Builder(DISCONNECT_B3, IND, 0, m.address).Int(0, 2).Empty().Done());
}

void OnDisconnectReq(State& s, const Message& m) {
    QueueConf(s, m, 0);
    s.calls.erase(m.address);
    Queue(s, Builder(DISCONNECT, IND, 0, m.address).Int(0, 2).Done());
}

void OnConnectB3Resp(State& s, const Message& m) {
    Queue(s, Builder(CONNECT_B3_ACTIVE, IND, 0, m.address).Empty().Done());
}

// The B-channel bytes of a DATA_B3_REQ: behind the 64-bit pointer, or behind the message.
bool TakeData(Message& m, const unsigned char* raw) {
    if (m.bytes.size() < 22)
        return false;
    const std::uint16_t length = m.Word(16);
    const unsigned char* data = raw + m.bytes.size();
    if (m.bytes.size() >= 30) {
        std::uint64_t pointer = 0;
        for (int i = 0; i < 8; ++i)
            pointer |= static_cast<std::uint64_t>(m.bytes[22 + i]) << (8 * i);
        if (pointer != 0)
            data = reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(pointer));
    }
    m.data.assign(data, data + length);
    return length <= kMaxBlock;
}

unsigned Handle(State& s, Message& m) {
    using Key = std::pair<std::uint8_t, std::uint8_t>;
    const Key key{m.command, m.subcommand};
    if (key == Key{LISTEN, REQ})
        QueueConf(s, m, s.options.listenConfInfo);
    else if (key == Key{CONNECT, REQ})
        OnConnectReq(s, m);
    else if (key == Key{CONNECT, RESP})
        OnConnectResp(s, m);
    else if (key == Key{ALERT, REQ})
        QueueConf(s, m, 0);
    else if (key == Key{CONNECT_B3, REQ})
        OnConnectB3Req(s, m);
    else if (key == Key{CONNECT_B3, RESP})
        OnConnectB3Resp(s, m);
    else if (key == Key{DATA_B3, REQ})
        OnDataB3Req(s, m);
    else if (key == Key{DISCONNECT_B3, REQ})
        OnDisconnectB3Req(s, m);
    else if (key == Key{DISCONNECT, REQ})
        OnDisconnectReq(s, m);
    else if (m.subcommand != RESP)
        return kIllegalMessage;
    return 0;
}

} // namespace

std::uint16_t Message::Word(std::size_t offset) const {
    return offset + 2 <= bytes.size() ? static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8) : 0;
}

std::uint32_t Message::Dword(std::size_t offset) const {
    return offset + 4 <= bytes.size() ? static_cast<std::uint32_t>(Word(offset) | Word(offset + 2) << 16) : 0;
}

void Reset(const Options& options) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.options = options;
    s.farEnd = nullptr;
    s.registrations = 0;
    s.calls.clear();
    s.lastDialled = 0;
    s.queue.clear();
    s.current = Outgoing();
    s.received.clear();
}

void SetFarEnd(FarEnd farEnd) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.farEnd = std::move(farEnd);
}

std::uint32_t IncomingCall(const std::string& calledNumber, const std::string& callingNumber) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const std::uint32_t plci = NewPlci(s);
    s.calls[plci] = Call{plci, 0, false};
    Queue(s, Builder(CONNECT, IND, 0, plci)
                 .Int(2, 2) // CIP: unrestricted digital information
                 .Struct(Digits(calledNumber, {0x80}))
                 .Struct(Digits(callingNumber, {0x00, 0x80}))
                 .Empty(6)
                 .Done());
    return plci;
}

void FarEndSends(const std::vector<std::uint8_t>& bytes, std::uint32_t plci) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    auto it = s.calls.find(plci != 0 ? plci : s.lastDialled);
    if (it != s.calls.end() && it->second.ncci != 0)
        SendToApplication(s, it->second.ncci, bytes);
}

void FarEndHangsUp(std::uint32_t plci) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    ClearB3(s, plci != 0 ? plci : s.lastDialled);
}

std::vector<Message> Received() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.received;
}

std::vector<Message> Received(std::uint8_t command, std::uint8_t subcommand) {
    std::vector<Message> selected;
    for (const Message& m : Received()) {
        if (m.command == command && m.subcommand == subcommand)
            selected.push_back(m);
    }
    return selected;
}

std::size_t Pending() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

int Registrations() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.registrations;
}

} // namespace fakecapi

// --- the CAPI 2.0 entry points -----------------------------------------------------------------

using fakecapi::TheState;

extern "C" {

unsigned capi20_isinstalled() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.options.installed ? 0 : fakecapi::kNotInstalled;
}

#ifndef FAKECAPI_WITHOUT_REGISTER
unsigned capi20_register(unsigned, unsigned, unsigned, unsigned* applId) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (s.options.registerError != 0) {
        *applId = 0;
        return s.options.registerError;
    }
    ++s.registrations;
    *applId = s.nextApplication;
    return 0;
}
#endif

unsigned capi20_release(unsigned applId) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (applId != s.nextApplication || s.registrations == 0)
        return fakecapi::kIllegalApplication;
    --s.registrations;
    s.calls.clear();
    s.queue.clear();
    return 0;
}

unsigned capi20_put_message(unsigned applId, unsigned char* raw) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (s.registrations == 0 || applId != s.nextApplication)
        return fakecapi::kIllegalApplication;
    fakecapi::Message m;
    const std::size_t length = raw[0] | raw[1] << 8;
    if (length < 12)
        return fakecapi::kIllegalMessage;
    m.bytes.assign(raw, raw + length);
    m.command = raw[4];
    m.subcommand = raw[5];
    m.number = m.Word(6);
    m.address = m.Dword(8);
    if (m.command == fakecapi::DATA_B3 && m.subcommand == fakecapi::REQ && !fakecapi::TakeData(m, raw))
        return fakecapi::kIllegalMessage;
    s.received.push_back(m);
    return fakecapi::Handle(s, m);
}

unsigned capi20_get_message(unsigned applId, unsigned char** buffer) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    *buffer = nullptr;
    if (s.registrations == 0 || applId != s.nextApplication)
        return fakecapi::kIllegalApplication;
    if (s.queue.empty() || s.queue.front().due > std::chrono::steady_clock::now())
        return fakecapi::kQueueEmpty;
    s.current = std::move(s.queue.front());
    s.queue.pop_front();
    if (!s.current.data.empty()) {
        const auto pointer = reinterpret_cast<std::uintptr_t>(s.current.data.data());
        for (int i = 0; i < 8; ++i)
            s.current.bytes[22 + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(pointer) >> (8 * i));
    }
    *buffer = s.current.bytes.data();
    return 0;
}

unsigned capi20_waitformessage(unsigned, void*) {
    return 0;
}

unsigned capi20_get_profile(unsigned controller, unsigned char* buffer) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    std::memset(buffer, 0, 64);
    if (controller == 0) {
        buffer[0] = static_cast<unsigned char>(s.options.controllers);
        return 0;
    }
    if (controller > s.options.controllers)
        return 0x2002;
    buffer[2] = static_cast<unsigned char>(s.options.bChannels);
    return 0;
}

unsigned char* capi20_get_manufacturer(unsigned, unsigned char* buffer) {
    std::strcpy(reinterpret_cast<char*>(buffer), "Fake exchange");
    return buffer;
}

unsigned char* capi20_get_version(unsigned, unsigned char* buffer) {
    const std::uint32_t version[4] = {2, 0, 1, 7};
    std::memcpy(buffer, version, sizeof version);
    return buffer;
}

#ifndef FAKECAPI_WITHOUT_SERIAL_NUMBER
unsigned char* capi20_get_serial_number(unsigned, unsigned char* buffer) {
    std::strcpy(reinterpret_cast<char*>(buffer), "0000001");
    return buffer;
}
#endif

} // extern "C"
