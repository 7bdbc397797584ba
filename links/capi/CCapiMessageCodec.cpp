#include "links/capi/CCapiMessageCodec.h"

#include <cstring>
#include <span>
#include <variant>
#include <vector>

namespace {

struct Nested;
// The 32-bit and 64-bit fields of the Data parameter: both come from and go to CMSG::Data.
struct DataField32 {};
struct DataField64 {};

using Param = std::variant<WORD CMSG::*, DWORD CMSG::*, CapiStruct CMSG::*, const Nested*, DataField32, DataField64>;

struct Nested {
    CapiNested CMSG::*mode;
    std::span<const Param> members;
};

constexpr Param kBProtocolMembers[] = {&CMSG::B1protocol,         &CMSG::B2protocol,      &CMSG::B3protocol,
                                       &CMSG::B1configuration,    &CMSG::B2configuration, &CMSG::B3configuration,
                                       &CMSG::Globalconfiguration};
constexpr Nested kBProtocol{&CMSG::BProtocol, kBProtocolMembers};

constexpr Param kAdditionalInfoMembers[] = {&CMSG::BChannelinformation, &CMSG::Keypadfacility, &CMSG::Useruserdata,
                                            &CMSG::Facilitydataarray, &CMSG::SendingComplete};
constexpr Nested kAdditionalInfo{&CMSG::AdditionalInfo, kAdditionalInfoMembers};

// Parameter lists of the standard's messages. Every list starts after the address.
constexpr Param kInfoOnly[] = {&CMSG::Info};
constexpr std::span<const Param> kEmpty{};
constexpr Param kAdditionalInfoOnly[] = {&kAdditionalInfo};
constexpr Param kNcpiOnly[] = {&CMSG::NCPI};
constexpr Param kConnectReq[] = {&CMSG::CIPValue,
                                 &CMSG::CalledPartyNumber,
                                 &CMSG::CallingPartyNumber,
                                 &CMSG::CalledPartySubaddress,
                                 &CMSG::CallingPartySubaddress,
                                 &kBProtocol,
                                 &CMSG::BC,
                                 &CMSG::LLC,
                                 &CMSG::HLC,
                                 &kAdditionalInfo};
constexpr Param kConnectInd[] = {&CMSG::CIPValue,
                                 &CMSG::CalledPartyNumber,
                                 &CMSG::CallingPartyNumber,
                                 &CMSG::CalledPartySubaddress,
                                 &CMSG::CallingPartySubaddress,
                                 &CMSG::BC,
                                 &CMSG::LLC,
                                 &CMSG::HLC,
                                 &kAdditionalInfo};
constexpr Param kConnectResp[] = {&CMSG::Reject, &kBProtocol,     &CMSG::ConnectedNumber, &CMSG::ConnectedSubaddress,
                                  &CMSG::LLC,    &kAdditionalInfo};
constexpr Param kConnectActiveInd[] = {&CMSG::ConnectedNumber, &CMSG::ConnectedSubaddress, &CMSG::LLC};
constexpr Param kDisconnectInd[] = {&CMSG::Reason};
constexpr Param kListenReq[] = {&CMSG::InfoMask, &CMSG::CIPmask, &CMSG::CIPmask2, &CMSG::CallingPartyNumber,
                                &CMSG::CallingPartySubaddress};
constexpr Param kInfoReq[] = {&CMSG::CalledPartyNumber, &kAdditionalInfo};
constexpr Param kInfoInd[] = {&CMSG::InfoNumber, &CMSG::InfoElement};
constexpr Param kSelectBProtocolReq[] = {&kBProtocol};
constexpr Param kFacilityReq[] = {&CMSG::FacilitySelector, &CMSG::FacilityRequestParameter};
constexpr Param kFacilityConf[] = {&CMSG::Info, &CMSG::FacilitySelector, &CMSG::FacilityConfirmationParameter};
constexpr Param kFacilityInd[] = {&CMSG::FacilitySelector, &CMSG::FacilityIndicationParameter};
constexpr Param kFacilityResp[] = {&CMSG::FacilitySelector, &CMSG::FacilityResponseParameters};
constexpr Param kConnectB3Resp[] = {&CMSG::Reject, &CMSG::NCPI};
constexpr Param kDisconnectB3Ind[] = {&CMSG::Reason_B3, &CMSG::NCPI};
constexpr Param kDataB3[] = {DataField32{}, &CMSG::DataLength, &CMSG::DataHandle, &CMSG::Flags, DataField64{}};
constexpr Param kDataB3Conf[] = {&CMSG::DataHandle, &CMSG::Info};
constexpr Param kDataB3Resp[] = {&CMSG::DataHandle};
constexpr Param kManufacturer[] = {&CMSG::ManuID, &CMSG::Class, &CMSG::Function, &CMSG::ManuData};

struct MessageDef {
    BYTE command;
    BYTE subcommand;
    std::span<const Param> params;
};

using namespace capi;

constexpr MessageDef kMessages[] = {
    {ALERT, REQ, kAdditionalInfoOnly},
    {ALERT, CONF, kInfoOnly},
    {CONNECT, REQ, kConnectReq},
    {CONNECT, CONF, kInfoOnly},
    {CONNECT, IND, kConnectInd},
    {CONNECT, RESP, kConnectResp},
    {CONNECT_ACTIVE, IND, kConnectActiveInd},
    {CONNECT_ACTIVE, RESP, kEmpty},
    {DISCONNECT, REQ, kAdditionalInfoOnly},
    {DISCONNECT, CONF, kInfoOnly},
    {DISCONNECT, IND, kDisconnectInd},
    {DISCONNECT, RESP, kEmpty},
    {LISTEN, REQ, kListenReq},
    {LISTEN, CONF, kInfoOnly},
    {INFO, REQ, kInfoReq},
    {INFO, CONF, kInfoOnly},
    {INFO, IND, kInfoInd},
    {INFO, RESP, kEmpty},
    {SELECT_B_PROTOCOL, REQ, kSelectBProtocolReq},
    {SELECT_B_PROTOCOL, CONF, kInfoOnly},
    {FACILITY, REQ, kFacilityReq},
    {FACILITY, CONF, kFacilityConf},
    {FACILITY, IND, kFacilityInd},
    {FACILITY, RESP, kFacilityResp},
    {CONNECT_B3, REQ, kNcpiOnly},
    {CONNECT_B3, CONF, kInfoOnly},
    {CONNECT_B3, IND, kNcpiOnly},
    {CONNECT_B3, RESP, kConnectB3Resp},
    {CONNECT_B3_ACTIVE, IND, kNcpiOnly},
    {CONNECT_B3_ACTIVE, RESP, kEmpty},
    {CONNECT_B3_T90_ACTIVE, IND, kNcpiOnly},
    {CONNECT_B3_T90_ACTIVE, RESP, kEmpty},
    {DISCONNECT_B3, REQ, kNcpiOnly},
    {DISCONNECT_B3, CONF, kInfoOnly},
    {DISCONNECT_B3, IND, kDisconnectB3Ind},
    {DISCONNECT_B3, RESP, kEmpty},
    {DATA_B3, REQ, kDataB3},
    {DATA_B3, CONF, kDataB3Conf},
    {DATA_B3, IND, kDataB3},
    {DATA_B3, RESP, kDataB3Resp},
    {RESET_B3, REQ, kNcpiOnly},
    {RESET_B3, CONF, kInfoOnly},
    {RESET_B3, IND, kNcpiOnly},
    {RESET_B3, RESP, kEmpty},
    {MANUFACTURER, REQ, kManufacturer},
    {MANUFACTURER, CONF, kManufacturer},
    {MANUFACTURER, IND, kManufacturer},
    {MANUFACTURER, RESP, kManufacturer},
};

const MessageDef* FindMessage(BYTE command, BYTE subcommand) {
    for (const MessageDef& def : kMessages) {
        if (def.command == command && def.subcommand == subcommand)
            return &def;
    }
    return nullptr;
}

template <class... F> struct Overloaded : F... { using F::operator()...; };
// clang 14 does not yet deduce aggregate template arguments by itself.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Little-endian writer over a bounded buffer; a write beyond the end marks it failed.
class Writer {
public:
    Writer(BYTE* out, std::size_t capacity) : m_out(out), m_capacity(capacity) {}

    void PutInt(ULONGLONG value, std::size_t width) {
        if (!Room(width))
            return;
        for (std::size_t i = 0; i < width; ++i)
            m_out[m_pos++] = static_cast<BYTE>(value >> (8 * i));
    }
    void PutBytes(const BYTE* bytes, std::size_t count) {
        if (!Room(count))
            return;
        std::memcpy(m_out + m_pos, bytes, count);
        m_pos += count;
    }
    void PutAt(std::size_t pos, ULONGLONG value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            m_out[pos + i] = static_cast<BYTE>(value >> (8 * i));
    }
    void Fail() { m_failed = true; }
    std::size_t Position() const { return m_pos; }
    bool Failed() const { return m_failed; }

private:
    bool Room(std::size_t count) {
        if (m_failed || count > m_capacity - m_pos)
            m_failed = true;
        return !m_failed;
    }

    BYTE* m_out;
    std::size_t m_capacity;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

void EncodeParams(const CMSG& msg, std::span<const Param> params, Writer& w);

void EncodeNested(const CMSG& msg, const Nested& nested, Writer& w) {
    if (msg.*nested.mode == CapiNested::Default) {
        w.PutInt(0, 1);
        return;
    }
    // The content's length is known only once it is written: code it after the members,
    // escaped when the content is longer than 254 bytes (then the members move by two bytes).
    BYTE content[capi::MessageBufferSize];
    Writer inner(content, sizeof content);
    EncodeParams(msg, nested.members, inner);
    if (inner.Failed()) {
        w.Fail();
        return;
    }
    const std::vector<BYTE> coded = CCapiMessageCodec::MakeStruct(content, inner.Position());
    w.PutBytes(coded.data(), coded.size());
}

void EncodeParams(const CMSG& msg, std::span<const Param> params, Writer& w) {
    for (const Param& param : params) {
        std::visit(Overloaded{
                       [&](WORD CMSG::*m) { w.PutInt(msg.*m, 2); },
                       [&](DWORD CMSG::*m) { w.PutInt(msg.*m, 4); },
                       [&](CapiStruct CMSG::*m) {
                           if (msg.*m == nullptr)
                               w.PutInt(0, 1);
                           else
                               w.PutBytes(msg.*m, CCapiMessageCodec::StructSize(msg.*m));
                       },
                       [&](const Nested* n) { EncodeNested(msg, *n, w); },
                       [&](DataField32) { w.PutInt(0, 4); },
                       [&](DataField64) { w.PutInt(reinterpret_cast<std::uintptr_t>(msg.Data), 8); },
                   },
                   param);
    }
}

// Little-endian reader over the received message; reading past its end fails.
class Reader {
public:
    Reader(const BYTE* in, std::size_t length) : m_in(in), m_end(length) {}

    bool AtEnd() const { return m_pos >= m_end; }
    bool GetInt(ULONGLONG& value, std::size_t width) {
        if (width > m_end - m_pos)
            return false;
        value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<ULONGLONG>(m_in[m_pos++]) << (8 * i);
        return true;
    }
    // A struct at the cursor: its start (the prefix) and the bounds of its content.
    bool GetStruct(const BYTE*& start, std::size_t& contentBegin, std::size_t& contentEnd) {
        ULONGLONG length = 0;
        start = m_in + m_pos;
        if (!GetInt(length, 1))
            return false;
        if (length == 0xFF && !GetInt(length, 2))
            return false;
        if (length > m_end - m_pos)
            return false;
        contentBegin = m_pos;
        contentEnd = m_pos + length;
        m_pos = contentEnd;
        return true;
    }
    Reader Sub(std::size_t begin, std::size_t end) const { return Reader(m_in + begin, end - begin); }

private:
    const BYTE* m_in;
    std::size_t m_end;
    std::size_t m_pos = 0;
};

bool DecodeParams(CMSG& msg, std::span<const Param> params, Reader& r);

template <class T> bool DecodeInt(T& field, Reader& r) {
    ULONGLONG value = 0;
    if (!r.GetInt(value, sizeof(T)))
        return false;
    field = static_cast<T>(value);
    return true;
}

bool DecodeParam(CMSG& msg, WORD CMSG::*m, Reader& r) {
    return DecodeInt(msg.*m, r);
}
bool DecodeParam(CMSG& msg, DWORD CMSG::*m, Reader& r) {
    return DecodeInt(msg.*m, r);
}
bool DecodeParam(CMSG& msg, DataField32, Reader& r) {
    return DecodeInt(msg.Data32, r);
}
bool DecodeParam(CMSG& msg, DataField64, Reader& r) {
    return DecodeInt(msg.Data64, r);
}

bool DecodeParam(CMSG& msg, CapiStruct CMSG::*m, Reader& r) {
    const BYTE* start = nullptr;
    std::size_t begin = 0, end = 0;
    if (!r.GetStruct(start, begin, end))
        return false;
    msg.*m = begin == end ? nullptr : start;
    return true;
}

// An empty nested struct marks its members absent; otherwise they are read within its bounds.
bool DecodeParam(CMSG& msg, const Nested* nested, Reader& r) {
    const BYTE* start = nullptr;
    std::size_t begin = 0, end = 0;
    if (!r.GetStruct(start, begin, end))
        return false;
    if (begin == end) {
        msg.*nested->mode = CapiNested::Default;
        return true;
    }
    Reader inner = r.Sub(begin, end);
    return DecodeParams(msg, nested->members, inner);
}

bool DecodeParams(CMSG& msg, std::span<const Param> params, Reader& r) {
    for (const Param& param : params) {
        if (r.AtEnd())
            return true;
        if (!std::visit([&](auto member) { return DecodeParam(msg, member, r); }, param))
            return false;
    }
    return true;
}

// The B-channel data lies where the driver's pointer fields say: the 64-bit field, or the
// 32-bit one where a pointer fits into it.
const BYTE* DataPointer(const CMSG& msg) {
    if (msg.Data64 != 0)
        return reinterpret_cast<const BYTE*>(static_cast<std::uintptr_t>(msg.Data64));
    if constexpr (sizeof(void*) == 4)
        return reinterpret_cast<const BYTE*>(static_cast<std::uintptr_t>(msg.Data32));
    return nullptr;
}

} // namespace

void CCapiMessageCodec::Header(CMSG& msg, WORD applId, BYTE command, BYTE subcommand, WORD messageNumber,
                               DWORD address) {
    std::memset(&msg, 0, sizeof msg);
    msg.ApplId = applId;
    msg.Command = command;
    msg.Subcommand = subcommand;
    msg.Messagenumber = messageNumber;
    msg.adr = address;
}

int CCapiMessageCodec::Encode(const CMSG& msg, BYTE* out) {
    std::memset(out, 0, capi::MessageBufferSize);
    const MessageDef* def = FindMessage(msg.Command, msg.Subcommand);
    if (def == nullptr)
        return -1;
    Writer w(out, capi::MessageBufferSize);
    w.PutInt(0, 2); // length, set below
    w.PutInt(msg.ApplId, 2);
    w.PutInt(msg.Command, 1);
    w.PutInt(msg.Subcommand, 1);
    w.PutInt(msg.Messagenumber, 2);
    w.PutInt(msg.adr, 4);
    EncodeParams(msg, def->params, w);
    if (w.Failed() || w.Position() > 0xFFFF)
        return -1;
    w.PutAt(0, w.Position(), 2);
    return static_cast<int>(w.Position());
}

unsigned CCapiMessageCodec::Decode(CMSG& msg, const BYTE* in) {
    const std::size_t length = static_cast<std::size_t>(in[0]) | (static_cast<std::size_t>(in[1]) << 8);
    if (length < capi::HeaderSize + 4 || length > capi::MessageBufferSize)
        return IllegalMessage;
    Header(msg, 0, 0, 0, 0, 0);
    std::memcpy(msg.buffer, in, length);
    Reader r(msg.buffer, length);
    ULONGLONG value = 0;
    r.GetInt(value, 2);
    r.GetInt(value, 2);
    msg.ApplId = WORD(value);
    r.GetInt(value, 1);
    msg.Command = BYTE(value);
    r.GetInt(value, 1);
    msg.Subcommand = BYTE(value);
    r.GetInt(value, 2);
    msg.Messagenumber = WORD(value);
    r.GetInt(value, 4);
    msg.adr = DWORD(value);
    const MessageDef* def = FindMessage(msg.Command, msg.Subcommand);
    if (def == nullptr || !DecodeParams(msg, def->params, r))
        return IllegalMessage;
    msg.Data = DataPointer(msg);
    return 0;
}

std::vector<BYTE> CCapiMessageCodec::MakeStruct(const BYTE* bytes, std::size_t count) {
    std::vector<BYTE> coded;
    if (count < 0xFF) {
        coded.push_back(static_cast<BYTE>(count));
    } else {
        coded.push_back(0xFF);
        coded.push_back(static_cast<BYTE>(count & 0xFF));
        coded.push_back(static_cast<BYTE>(count >> 8));
    }
    coded.insert(coded.end(), bytes, bytes + count);
    return coded;
}

std::size_t CCapiMessageCodec::StructSize(CapiStruct s) {
    std::size_t length = 0;
    const BYTE* content = StructContent(s, length);
    return s == nullptr ? 1 : static_cast<std::size_t>(content - s) + length;
}

const BYTE* CCapiMessageCodec::StructContent(CapiStruct s, std::size_t& length) {
    if (s == nullptr) {
        length = 0;
        return nullptr;
    }
    if (s[0] != 0xFF) {
        length = s[0];
        return s + 1;
    }
    length = static_cast<std::size_t>(s[1]) | (static_cast<std::size_t>(s[2]) << 8);
    return s + 3;
}
