#include "mbus/CMBusFrame.h"

#include "afx/COleDateTime.h"
#include "zukcommon/Log.h"
#include "win/Clock.h"
#include "mbus/MBusFrameCodes.h"

#include <cstdint>
#include <cstring>
#include <new>

using zuk::CMonitor;
using zuk::LogLine;

using mbus::code::kLongStart;

namespace {

// The local time as an OLE DATE, to the second. Frames arrive in bursts: the calendar work is
// done once per second and thread.
double ReceptionTimeNow() {
    constexpr long long kNanosecondsPerSecond = 1000000000LL;
    thread_local long long cachedSecond = -1;
    thread_local double cachedDate = 0;
    const long long second = win::Clock::WallNanoseconds() / kNanosecondsPerSecond;
    if (second != cachedSecond) {
        cachedDate = COleDateTime(static_cast<std::time_t>(second));
        cachedSecond = second;
    }
    return cachedDate;
}

constexpr unsigned char kAcknowledge = 0xE5;
constexpr unsigned char kShortStart = 0x10;
constexpr unsigned char kStop = 0x16;
constexpr int kShortFrameSize = 5;
constexpr int kMinLongFrameSize = 9;
constexpr int kMaxUserData = 255 - 3; // the L field counts C, A and CI as well

} // namespace

CMBusFrame::CMBusFrame() {
    clear();
}

CMBusFrame::CMBusFrame(const CMBusFrame& other) {
    *this = other;
}

CMBusFrame& CMBusFrame::operator=(const CMBusFrame& other) {
    if (this == &other)
        return *this;
    clear();
    if (other.m_iUserDataLength > 0 && other.m_pUserData)
        CopyUserData(other.m_pUserData.get(), other.m_iUserDataLength);
    m_iFrameSize = other.m_iFrameSize;
    m_ucA = other.m_ucA;
    m_bAcknowledge = other.m_bAcknowledge;
    m_ucC = other.m_ucC;
    m_ucCI = other.m_ucCI;
    m_dReceptionTime = other.m_dReceptionTime;
    DetectFrameType();
    return *this;
}

CMBusFrame::~CMBusFrame() = default;

void CMBusFrame::clear() {
    m_pUserData.reset();
    m_pFrame.reset();
    m_dReceptionTime = 0;
    m_iUserDataLength = 0;
    m_iFrameSize = 0;
    m_bAcknowledge = false;
    m_ucC = 0;
    m_ucA = 0;
    m_ucCI = 0;
    m_eFrameType = FRAME_UNKNOWN;
}

bool CMBusFrame::SetFrame(const unsigned char* data, int length) {
    clear();
    static constexpr unsigned char kStarts[] = {kAcknowledge, kShortStart, kLongStart};
    const int i = FindOneOf(data, length, kStarts, sizeof kStarts);
    if (i < 0)
        return false;
    const unsigned char* frame = data + i;
    const int available = length - i;
    if (frame[0] == kShortStart) {
        if (available < kShortFrameSize)
            return false;
        if (frame[3] != Checksum(frame + 1, 2)) {
            LogLine(CMonitor::Notice, "CMBusFrame::SetFrame - wrong check sum in short frame");
            return false;
        }
        m_ucC = frame[1];
        m_ucA = frame[2];
    } else if (frame[0] == kLongStart) {
        if (available < kMinLongFrameSize)
            return false;
        const int l = frame[1];
        // The frame must end exactly with the input; this also keeps every index below in bounds.
        if (l != available - 6 || l != frame[2] || l < 3 || frame[3] != kLongStart ||
            frame[4 + l] != Checksum(frame + 4, l) || frame[5 + l] != kStop)
            return false;
        m_ucC = frame[4];
        m_ucA = frame[5];
        m_ucCI = frame[6];
        if (l > 3 && !CopyUserData(frame + 7, l - 3)) {
            LogLine(CMonitor::Error, "CMBusFrame::SetFrame - insufficient memory");
            return false;
        }
    } else {
        m_bAcknowledge = true;
    }
    m_dReceptionTime = ReceptionTimeNow();
    m_iFrameSize = available;
    DetectFrameType();
    if (m_eFrameType == FRAME_INVALID) {
        LogLine(CMonitor::Warning, "CMBusFrame::SetFrame - despite all checks wrong frame");
        return false;
    }
    return true;
}

bool CMBusFrame::SetNoFrame(const unsigned char* data, int length) {
    clear();
    if (length < 1 || data == nullptr)
        return false;
    // Application data without link frame: the user data of a variable-structure response.
    m_ucC = 0x08;
    m_ucA = 0xFD;
    m_ucCI = 0x72;
    m_iFrameSize = length;
    m_eFrameType = FRAME_LONG;
    if (!CopyUserData(data, length)) {
        LogLine(CMonitor::Error, "CMBusFrame::SetNoFrame - insufficient memory");
        return false;
    }
    return true;
}

unsigned char* CMBusFrame::GetFrame() {
    m_pFrame.reset();
    m_iFrameSize = 0;
    DetectFrameType();
    switch (m_eFrameType) {
    case FRAME_ACKNOWLEDGE: {
        unsigned char* out = BuildFrame(1);
        if (out != nullptr)
            out[0] = kAcknowledge;
        return out;
    }
    case FRAME_SHORT: {
        unsigned char* out = BuildFrame(kShortFrameSize);
        if (out != nullptr) {
            const unsigned char fields[] = {kShortStart, m_ucC, m_ucA, 0, kStop};
            std::memcpy(out, fields, sizeof fields);
            out[3] = Checksum(out + 1, 2);
        }
        return out;
    }
    default:
        break;
    }
    // Control and long frames; a control frame is a long frame without user data.
    const int userLength = m_eFrameType == FRAME_CONTROL || !m_pUserData ? 0 : m_iUserDataLength;
    if (userLength > kMaxUserData) {
        LogLine(CMonitor::Error, "CMBusFrame::GetFrame - user data too long for a long frame");
        return nullptr;
    }
    const int l = userLength + 3;
    unsigned char* out = BuildFrame(l + 6);
    if (out == nullptr)
        return nullptr;
    const unsigned char header[] = {
        kLongStart, static_cast<unsigned char>(l), static_cast<unsigned char>(l), kLongStart, m_ucC, m_ucA, m_ucCI};
    std::memcpy(out, header, sizeof header);
    if (userLength > 0)
        std::memcpy(out + sizeof header, m_pUserData.get(), static_cast<std::size_t>(userLength));
    out[4 + l] = Checksum(out + 4, l);
    out[5 + l] = kStop;
    return out;
}

const char* CMBusFrame::GetFrameName() const {
    static constexpr const char* kNames[] = {"invalid", "acknowledge", "short", "control", "long"};
    if (m_eFrameType < FRAME_INVALID || m_eFrameType > FRAME_LONG)
        return nullptr;
    return kNames[m_eFrameType];
}

void CMBusFrame::DetectFrameType() {
    if (m_ucC == 0)
        m_eFrameType = FRAME_ACKNOWLEDGE;
    else if (m_ucCI == 0)
        m_eFrameType = FRAME_SHORT;
    else if (!m_pUserData)
        m_eFrameType = FRAME_CONTROL;
    else if (m_iUserDataLength < 1)
        m_eFrameType = FRAME_INVALID;
    else
        m_eFrameType = FRAME_LONG;
}

bool CMBusFrame::CopyUserData(const unsigned char* data, int length) {
    m_pUserData.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(length) + 1]);
    if (!m_pUserData) {
        m_iUserDataLength = 0;
        return false;
    }
    std::memcpy(m_pUserData.get(), data, static_cast<std::size_t>(length));
    m_pUserData[length] = 0;
    m_iUserDataLength = length;
    return true;
}

// A buffer of `size` frame bytes and one zero byte after them, kept as the built frame.
unsigned char* CMBusFrame::BuildFrame(int size) {
    m_pFrame.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(size) + 1]());
    if (!m_pFrame) {
        LogLine(CMonitor::Error, "CMBusFrame::GetFrame - insufficient memory");
        return nullptr;
    }
    m_iFrameSize = size;
    return m_pFrame.get();
}

unsigned char CMBusFrame::Checksum(const unsigned char* data, int count) {
    if (data == nullptr)
        return 0;
    // Eight bytes at a time: the byte pairs of each word are added into four 16-bit lanes, which
    // cannot overflow for the at most 255 bytes of a frame (32 words of at most 510 per lane).
    constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FFULL;
    constexpr int kMaxWords = 128;
    std::uint64_t lanes = 0;
    int i = 0;
    for (int words = 0; i + 8 <= count && words < kMaxWords; i += 8, ++words) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        lanes += (word & kLowBytes) + ((word >> 8) & kLowBytes);
    }
    unsigned sum =
        static_cast<unsigned>((lanes & 0xFFFF) + ((lanes >> 16) & 0xFFFF) + ((lanes >> 32) & 0xFFFF) + (lanes >> 48));
    for (; i < count; ++i)
        sum += data[i];
    return static_cast<unsigned char>(sum);
}

int CMBusFrame::FindOneOf(const unsigned char* data, int length, const unsigned char* set, int setLength) {
    if (data == nullptr)
        return -1;
    for (int i = 0; i < length; ++i) {
        if (std::memchr(set, data[i], static_cast<std::size_t>(setLength)) != nullptr)
            return i;
    }
    return -1;
}
