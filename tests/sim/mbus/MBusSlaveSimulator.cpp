/*
 * Turns the byte stream of a bus master into answers of simulated meters. OnBytes runs on the
 * reader thread, collects bytes in m_buffer, cuts link frames or escape commands off its front,
 * records them and answers each before taking the next. A link frame is offered to every meter,
 * and what they return decides between silence, one answer and a collision. While a Y-Modem
 * transfer runs, m_sender gets the incoming bytes instead. m_lock is held for the whole chunk, so
 * the private methods count on it and must not call the public getters, which lock it again.
 */
#include "MBusSlaveSimulator.h"

#include "Telegrams.h"

#include <cstdio>

namespace mbussim {

namespace {

constexpr std::uint8_t kAck = 0xE5;
constexpr std::uint8_t kAddressSelected = 253;
constexpr std::uint8_t kAddressBroadcast = 255;
constexpr std::uint8_t kSndNke = 0x40;
constexpr std::uint8_t kFcv = 0x10;
constexpr std::uint8_t kFcb = 0x20;
constexpr std::uint8_t kCiSelect = 0x52;
constexpr std::uint8_t kCiSetData = 0x51;
constexpr std::uint8_t kCiReset = 0x50;
constexpr std::uint8_t kEsc = 0x1B;

bool IsRequest(std::uint8_t c) {
    // The mask ignores the FCB and FCV bits, so 5Bh and 7Bh both reduce to 4Bh.
    return (c & 0x4F) == 0x4B; // REQ_UD2 with or without FCV/FCB
}

bool IsSendData(std::uint8_t c) {
    return (c & 0x4F) == 0x43;
}

std::uint32_t ReadLittle32(const std::uint8_t* p) {
    // The lowest byte comes first: 78 56 34 12 gives 12345678h.
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (p[3] << 24));
}

} // namespace

MBusSlaveSimulator::~MBusSlaveSimulator() {
    // The reader thread must be joined before the members below are destroyed, because OnBytes
    // uses them; the base destructor would join it too late.
    Stop();
}

void MBusSlaveSimulator::AddMeter(SimMeter meter) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_meters.push_back(std::move(meter));
}

void MBusSlaveSimulator::SetRelayLogger(RelayLogger logger) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_relay = std::move(logger);
}

std::vector<Bytes> MBusSlaveSimulator::Requests() const {
    std::lock_guard<std::mutex> lock(m_lock);
    // The copy is made under the lock, so a test can look at it while the reader goes on
    // appending.
    return m_requests;
}

std::vector<std::string> MBusSlaveSimulator::Commands() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_commands;
}

int MBusSlaveSimulator::Selections() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_selections;
}

bool MBusSlaveSimulator::ClockSet() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_clockSet;
}

bool MBusSlaveSimulator::Erased() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_erased;
}

std::size_t MBusSlaveSimulator::MemoryPointer(std::size_t meter) const {
    std::lock_guard<std::mutex> lock(m_lock);
    // An index without a meter throws std::out_of_range.
    return m_meters.at(meter).pointer;
}

void MBusSlaveSimulator::OnBytes(const std::uint8_t* data, std::size_t length) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_sender) {
        for (std::size_t i = 0; i < length; ++i) {
            if (!m_sender->OnControl(data[i])) {
                m_sender.reset();
                // The transfer ended at byte i; what follows it in this chunk is ordinary traffic
                // again and goes through the parser below.
                m_buffer.assign(data + i + 1, data + length);
                break;
            }
        }
        if (m_sender)
            return;
    } else {
        m_buffer.insert(m_buffer.end(), data, data + length);
    }
    // One chunk can hold several requests, or only part of one; an incomplete rest stays in
    // m_buffer for the next call.
    for (;;) {
        Bytes item;
        if (TakeTelegram(item)) {
            m_requests.push_back(item);
            // The echo goes out before the answer, as on a line where the master hears itself
            // first. Only link frames are echoed, not escape commands.
            if (echo)
                Write(item);
            Answer(item);
        } else if (TakeCommand(item)) {
            m_requests.push_back(item);
            AnswerCommand(item);
        } else {
            return;
        }
    }
}

// A complete link frame at the front of the buffer; bytes that start none are dropped.
bool MBusSlaveSimulator::TakeTelegram(Bytes& telegram) {
    while (!m_buffer.empty()) {
        // The size follows from the first bytes: 5 for a short frame, L + 6 for a long one (start,
        // L, L, start, check sum and stop around L bytes), so L = 11 makes 17. A lone 68h waits
        // for its length byte, and an ESC is left in place for TakeCommand.
        const std::uint8_t start = m_buffer[0];
        std::size_t size = 0;
        if (start == 0x10)
            size = 5;
        else if (start == 0x68 && m_buffer.size() >= 2)
            size = m_buffer[1] + 6u;
        else if (start == 0x68 || start == kEsc)
            return false;
        if (size == 0) {
            m_buffer.erase(m_buffer.begin());
            continue;
        }
        // Nothing is removed until the whole frame is there, so a frame split over several chunks
        // is put together across calls.
        if (m_buffer.size() < size)
            return false;
        telegram.assign(m_buffer.begin(), m_buffer.begin() + static_cast<long>(size));
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(size));
        return true;
    }
    return false;
}

// 1B 1B 1B, the command byte, its argument, CR.
bool MBusSlaveSimulator::TakeCommand(Bytes& command) {
    if (m_buffer.size() < 4 || m_buffer[0] != kEsc || m_buffer[1] != kEsc || m_buffer[2] != kEsc)
        return false;
    // Without a CR the command is still arriving and the buffer stays as it is.
    for (std::size_t i = 3; i < m_buffer.size(); ++i) {
        if (m_buffer[i] == '\r') {
            command.assign(m_buffer.begin(), m_buffer.begin() + static_cast<long>(i + 1));
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(i + 1));
            return true;
        }
    }
    return false;
}

void MBusSlaveSimulator::Answer(const Bytes& telegram) {
    // Selections are counted per telegram sent, whether or not a meter matches.
    if (telegram[0] == 0x68 && telegram[5] == kAddressSelected && telegram[6] == kCiSelect)
        ++m_selections;
    std::vector<Bytes> answers;
    // Every meter must see every telegram, even one that brings no answer from it, because a
    // selection or a reset also changes the state of the meters that stay silent.
    for (SimMeter& meter : m_meters) {
        if (auto answer = AnswerOf(meter, telegram))
            answers.push_back(*answer);
    }
    if (answers.size() == 1)
        Write(answers.front());
    else if (answers.size() > 1)
        Write(Collide(answers));
}

std::optional<Bytes> MBusSlaveSimulator::AnswerOf(SimMeter& meter, const Bytes& telegram) {
    // C and A sit at 1 and 2 in a short frame (10 C A), at 4 and 5 in a long one (68 L L 68 C A
    // CI).
    const std::uint8_t c = telegram[telegram[0] == 0x10 ? 1 : 4];
    const std::uint8_t a = telegram[telegram[0] == 0x10 ? 2 : 5];
    // Address 253 reaches whichever meters are selected at the moment; any other address is
    // compared with the primary one.
    const bool mine = a == kAddressSelected ? meter.selected : (meter.primary >= 0 && a == meter.primary);
    if (telegram[0] == 0x10) {
        if (c == kSndNke) {
            if (a == kAddressSelected || a == kAddressBroadcast) {
                // A reset to 253 or 255 deselects every meter, but only one that had been selected
                // acknowledges it. The old state is saved because the next line clears it.
                const bool wasSelected = meter.selected;
                meter.selected = false;
                meter.fcbKnown = false;
                return wasSelected ? std::optional<Bytes>(Bytes{kAck}) : std::nullopt;
            }
            if (!mine)
                return std::nullopt;
            // A reset by primary address leaves the selection alone and only forgets the
            // frame-count bit.
            meter.fcbKnown = false;
            return Bytes{kAck};
        }
        if (IsRequest(c) && mine)
            return DataAnswer(meter, c);
        return std::nullopt;
    }
    const std::uint8_t ci = telegram[6];
    // 17 bytes are the 7 up to CI, 8 selection bytes, check sum and stop byte.
    if (IsSendData(c) && a == kAddressSelected && ci == kCiSelect && telegram.size() >= 17) {
        // A meter that does not match loses an earlier selection here, so each new selection
        // replaces the last one.
        meter.selected = Matches(meter, telegram.data() + 7);
        // With the bit forgotten, the first request after a selection reads the current record
        // instead of moving on.
        if (meter.selected)
            meter.fcbKnown = false;
        return meter.selected ? std::optional<Bytes>(Bytes{kAck}) : std::nullopt;
    }
    if (IsSendData(c) && mine)
        return SetDataAnswer(meter, telegram);
    return std::nullopt;
}

// REQ_UD2: a logger moves to its next record only when the frame-count bit has toggled; the same
// bit again asks for the last answer once more.
std::optional<Bytes> MBusSlaveSimulator::DataAnswer(SimMeter& meter, std::uint8_t c) {
    if (!meter.hydrometer)
        return meter.telegram;
    if (!meter.loggedIn)
        return std::nullopt;
    // This comes before the frame-count bit is looked at, so an ignored request does not move the
    // pointer and no record is lost when the master repeats it.
    if (meter.ignoredRequests > 0) {
        --meter.ignoredRequests;
        return std::nullopt;
    }
    const bool fcb = (c & kFcb) != 0;
    if ((c & kFcv) != 0) {
        // From a fresh selection at pointer 0: 7Bh returns record 0, 5Bh toggles the bit and
        // returns record 1, a second 5Bh returns record 1 again. A request without FCV changes
        // neither pointer nor bit.
        if (meter.fcbKnown && fcb != meter.lastFcb)
            ++meter.pointer;
        meter.fcbKnown = true;
        meter.lastFcb = fcb;
    }
    // The pointer may run past the last record; each request there gets the empty answer.
    if (meter.pointer < meter.memory.size())
        return meter.memory[meter.pointer];
    return HydrometerEmptyAnswer(meter.telegram);
}

std::optional<Bytes> MBusSlaveSimulator::SetDataAnswer(SimMeter& meter, const Bytes& telegram) {
    const std::uint8_t ci = telegram[6];
    const std::uint8_t* ud = telegram.data() + 7;
    // The 9 bytes taken off are the 7 before the user data, the check sum and the stop byte.
    const std::size_t n = telegram.size() - 9;
    if (!meter.hydrometer)
        return Bytes{kAck};
    // The user code is read from bytes 3 to 6 and the password from 10 to 13, hence at least 14
    // bytes. A failed log-in is met with silence and also ends an earlier one.
    if (ci == kCiSetData && n >= 14 && ud[0] == 0x04 && ud[1] == 0xFD && ud[2] == 0x12) {
        meter.loggedIn = ReadLittle32(ud + 3) == meter.userCode && ReadLittle32(ud + 10) == meter.password;
        return meter.loggedIn ? std::optional<Bytes>(Bytes{kAck}) : std::nullopt;
    }
    if (!meter.loggedIn)
        return std::nullopt;
    if (ci == kCiSetData && n >= 2 && ud[0] == 0x06 && ud[1] == 0x6D)
        m_clockSet = true;
    if (ci == kCiReset && n >= 1 && ud[0] == 0x20) {
        // Back to the newest record; the bit is forgotten too, or the next request could toggle it
        // and start at record 1.
        meter.pointer = 0;
        meter.fcbKnown = false;
    }
    if (ci == kCiReset && n >= 1 && ud[0] == 0xA1) {
        meter.memory.clear();
        m_erased = true;
    }
    return Bytes{kAck};
}

// Selection bytes: identification as 8 BCD digits (F: any), manufacturer, version, medium (FF: any).
bool MBusSlaveSimulator::Matches(const SimMeter& meter, const std::uint8_t* selection) {
    const Bytes& t = meter.telegram;
    for (int i = 0; i < 4; ++i) {
        for (int shift = 0; shift <= 4; shift += 4) {
            // Each byte holds two digits, the low one in the low half. The bytes 78 56 34 12 ask
            // for 12345678, and F8 as the first byte would accept any digit in place of the 7.
            const int wanted = (selection[i] >> shift) & 0x0F;
            if (wanted != 0x0F && wanted != ((t[7 + i] >> shift) & 0x0F))
                return false;
        }
    }
    // Only both bytes FFh together are a wildcard; FF 2D is compared as the code 2DFFh.
    const std::uint16_t manufacturer = static_cast<std::uint16_t>(selection[4] | (selection[5] << 8));
    if (manufacturer != 0xFFFF && manufacturer != ManufacturerOf(t))
        return false;
    if (selection[6] != 0xFF && selection[6] != t[13])
        return false;
    return selection[7] == 0xFF || selection[7] == t[14];
}

// Answers sent at the same time: the line carries the AND of their bits, and the later ones lag
// by one bit, so that even equal answers come out damaged.
Bytes MBusSlaveSimulator::Collide(const std::vector<Bytes>& answers) {
    std::size_t length = 0;
    for (const Bytes& answer : answers)
        length = std::max(length, answer.size());
    // An idle line reads as ones, so where a shorter answer has ended it leaves the longer one
    // unchanged.
    Bytes line(length, 0xFF);
    for (std::size_t k = 0; k < answers.size(); ++k) {
        for (std::size_t i = 0; i < answers[k].size(); ++i) {
            // Two acknowledgements E5h: the second shifts to F2h, and E5h AND F2h puts E0h on the
            // line.
            const std::uint8_t bits = k == 0 ? answers[k][i] : static_cast<std::uint8_t>((answers[k][i] >> 1) | 0x80);
            line[i] &= bits;
        }
    }
    return line;
}

void MBusSlaveSimulator::AnswerCommand(const Bytes& command) {
    if (!m_relay)
        return;
    const std::uint8_t code = command[3];
    const std::string argument(command.begin() + 4, command.end() - 1);
    char name[8];
    std::snprintf(name, sizeof name, "%02X:", code);
    // The log-in argument is masked, so the password does not show up in Commands(); Requests()
    // still holds the raw bytes.
    m_commands.push_back(name + (code == 0x02 ? std::string("********") : argument));
    switch (code) {
    case 0x02: {
        char expected[16];
        // The comparison is between texts, so the leading zeros count: password 42 is expected as
        // "00000042".
        std::snprintf(expected, sizeof expected, "%08ld", m_relay->password);
        Write({static_cast<std::uint8_t>(argument == expected ? 0x02 : 0xF2), '\r'});
        break;
    }
    case 0x13: {
        // The CR has to go out before the transfer; the sender then stays quiet until the receiver
        // asks for the header.
        Write({'\r'});
        m_sender = std::make_unique<YModemSender>("relay.dat", m_relay->memory, [this](const Bytes& b) { Write(b); });
        m_sender->corruptBlock = m_relay->corruptBlock;
        m_sender->repeatBlock = m_relay->repeatBlock;
        // Bytes that came behind the command in the same chunk are dropped, not passed to the
        // sender.
        m_buffer.clear();
        break;
    }
    case 0x33:
        m_clockSet = true;
        Write({'\r'});
        break;
    case 0x41:
        m_erased = true;
        m_relay->memory.clear();
        Write({'\r'});
        break;
    default:
        Write({'\r'});
        break;
    }
}

} // namespace mbussim
