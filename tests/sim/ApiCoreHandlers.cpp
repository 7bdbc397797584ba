/*
 * Registers one handler for each command code with the device simulator; a handler gets the
 * request and the device state and returns a reply, or no value when the device stays silent. The
 * log-in takes two commands on the same connection: 98 keeps a random challenge in the session and
 * sends it enciphered, and 99 must bring its first two bytes back in front of the password. The
 * right gained is kept in the session, where the echo handler looks for it. Passwords and settings
 * lie in the device-wide records instead, so they are shared by all connections.
 */
#include "ApiCoreHandlers.h"

#include "afx/CString.h"
#include "zukcommon/CAES_Cypher.h"
#include "zukcommon/DString.h"

#include <random>

namespace sim {

namespace {

constexpr std::uint16_t kLoginRequest = 98;
constexpr std::uint16_t kLoginAnswer = 99;
constexpr std::uint16_t kEcho = 100;
// The session's records (DeviceState::sessions): the challenge of the running log-in, and the
// right of the log-in that passed; a new connection starts logged out.
constexpr std::uint16_t kChallengeRecord = 0xF098;
constexpr std::uint16_t kLoggedInRecord = 0xF099;
constexpr std::uint8_t kAdminRight = 2;
constexpr std::int16_t kPasswordWanted = 235;
constexpr std::int16_t kPasswordRequired = 999;
// Both the challenge and a deciphered password block must have exactly this length.
constexpr std::size_t kBlock = 16;

// A read command and the write command whose record it answers with.
struct ReadBack {
    std::uint16_t read;
    std::uint16_t write;
};
// For example, command 121 stores its payload under 121, and a later 122 finds it there through
// the pair {122, 121}.
constexpr ReadBack kReadBacks[] = {
    {122, 121}, // network settings
    {130, 129}, // router
    {133, 134}, // start delay
    {532, 432}, // web user
    {546, 446}, // TCP port
};
// Commands that only store their payload.
constexpr std::uint16_t kStores[] = {121, 129, 134, 410, 432, 446, 96};
// Commands that only answer success.
constexpr std::uint16_t kPlainSuccess[] = {272, 333};

// Goes by the length and not by a terminator, since enciphered bytes may contain zeros.
Bytes ToBytes(const zuk::DString& text) {
    return Bytes(text.getstr(), text.getstr() + text.laenge());
}

zuk::DString ToDString(const Bytes& bytes) {
    return zuk::DString(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// The output is filled whether or not the cipher succeeds, so the handlers that decipher test the
// result before they use it.
bool Cipher(const Bytes& in, Bytes& out, bool encrypt) {
    zuk::DString source = ToDString(in);
    zuk::DString result;
    CString key = kDevicePasswordKey;
    const bool done = encrypt ? zuk::CAES_Cypher::AES_Encript(source, result, key)
                              : zuk::CAES_Cypher::AES_Decript(source, result, key);
    out = ToBytes(result);
    return done;
}

// A missing record and an empty one both give an empty string, which the log-in takes as no
// password.
std::string Record(const DeviceState& state, std::uint16_t code) {
    const auto found = state.records.find(code);
    return found == state.records.end() ? std::string() : std::string(found->second.begin(), found->second.end());
}

// The text of a password block, up to its first zero byte.
std::string BlockText(const Bytes& plain, std::size_t from) {
    std::string text;
    // Ends at the block's end when there is no zero byte: a 16-byte block read from position 2
    // gives at most 14 characters.
    for (std::size_t i = from; i < plain.size() && plain[i] != 0; ++i)
        text += static_cast<char>(plain[i]);
    return text;
}

// The records of the session being served.
std::map<std::uint16_t, Bytes>& Session(DeviceState& state) {
    // Creates an empty session on the first access of a connection.
    return state.sessions[state.connection];
}

void LogIn(DeviceState& state, std::uint8_t right) {
    Session(state)[kLoggedInRecord] = Bytes{right};
}

bool LoggedInOnThisConnection(const DeviceState& state) {
    // Uses find rather than Session, because the state is const here and a mere query must not
    // create a session.
    const auto session = state.sessions.find(state.connection);
    return session != state.sessions.end() && session->second.count(kLoggedInRecord) != 0;
}

// Without any password the log-in passes at once with the full right.
std::optional<SimReply> LoginRequest(const SimFrame&, DeviceState& state) {
    if (Record(state, kAdminPassword).empty() && Record(state, kGuestPassword).empty()) {
        LogIn(state, kAdminRight);
        return SimReply{1, {}};
    }
    // Seeded once and kept between calls, so each log-in request continues the same random
    // sequence.
    static std::mt19937 random{std::random_device{}()};
    Bytes challenge(kBlock, 0);
    for (std::uint8_t& byte : challenge)
        byte = static_cast<std::uint8_t>(random());
    // The plain challenge stays here for LoginAnswer to compare, while only the enciphered one is
    // sent. A new request replaces the earlier challenge.
    Session(state)[kChallengeRecord] = challenge;
    Bytes sealed;
    Cipher(challenge, sealed, true);
    return SimReply{static_cast<std::uint16_t>(kPasswordWanted), sealed};
}

std::optional<SimReply> LoginAnswer(const SimFrame& request, DeviceState& state) {
    Bytes plain;
    const Bytes& challenge = Session(state)[kChallengeRecord];
    // The lengths are tested before any byte is indexed. Without an earlier log-in request the
    // challenge is empty, so the answer is refused here. The code -1 goes out as 65535 in the
    // unsigned field.
    if (!Cipher(request.payload, plain, false) || plain.size() != kBlock || challenge.size() < 2 ||
        plain[0] != challenge[0] || plain[1] != challenge[1])
        return SimReply{static_cast<std::uint16_t>(-1), {}};
    // The password follows the two challenge bytes: for "abc" the block holds two challenge bytes,
    // then a, b, c, then a zero byte that ends the text.
    const std::string password = BlockText(plain, 2);
    std::uint16_t right = 0;
    // The admin password is compared first, so if both passwords are the same the higher right
    // wins.
    if (password == Record(state, kAdminPassword))
        right = kAdminRight;
    else if (password == Record(state, kGuestPassword))
        right = 1;
    if (right == 0)
        return SimReply{static_cast<std::uint16_t>(-1), {}};
    LogIn(state, static_cast<std::uint8_t>(right));
    // The reply code is the right itself, 2 for the admin password and 1 for the guest password.
    return SimReply{right, {}};
}

// A device with a password answers an echo before the log-in of this connection with 999.
std::optional<SimReply> Echo(const SimFrame& request, DeviceState& state) {
    if (!Record(state, kAdminPassword).empty() && !LoggedInOnThisConnection(state))
        return SimReply{static_cast<std::uint16_t>(kPasswordRequired), {}};
    return SimReply{1, request.payload};
}

// Serves both password commands, whose codes are also the record codes that the log-in reads. A
// block that starts with a zero byte stores an empty text and so removes that password. Sessions
// already logged in keep their right.
std::optional<SimReply> SetPassword(const SimFrame& request, DeviceState& state) {
    Bytes plain;
    if (!Cipher(request.payload, plain, false) || plain.size() != kBlock)
        return SimReply{static_cast<std::uint16_t>(-1), {}};
    const std::string password = BlockText(plain, 0);
    state.records[request.code] = Bytes(password.begin(), password.end());
    return SimReply{1, {}};
}

std::optional<SimReply> TextRecord(const SimFrame& request, DeviceState& state) {
    const auto found = state.records.find(request.code);
    if (found == state.records.end())
        return SimReply{0, {}};
    return SimReply{1, found->second};
}

// The modem identity as written (baud rate, MSN or PIN), then the byte of the modem the device
// has built in.
std::optional<SimReply> ModemIdentity(const SimFrame&, DeviceState& state) {
    // A record under the answer's own code wins and goes out unchanged, without a type byte added.
    const auto kept = state.records.find(kModemIdentityAnswer);
    if (kept != state.records.end())
        return SimReply{1, kept->second};
    const auto written = state.records.find(kModemIdentityRecord);
    if (written == state.records.end())
        return SimReply{0, {}};
    // A copy, so that the type byte does not get into the stored record and pile up with every
    // read.
    Bytes answer = written->second;
    const auto type = state.records.find(kModemTypeRecord);
    // Five bytes written under 410 give a six-byte answer, ending in A unless a non-empty type
    // record names another byte.
    answer.push_back(type != state.records.end() && !type->second.empty() ? type->second.front() : 'A');
    return SimReply{1, answer};
}

std::optional<SimReply> Firmware(const SimFrame&, DeviceState& state) {
    // Unlike TextRecord this answers 1 even when no record is set; the index operator then creates
    // an empty one.
    return SimReply{1, state.records[kFirmwareRecord]};
}

} // namespace

void SetTextRecord(DeviceSimulator& device, std::uint16_t code, const std::string& text) {
    // Replaces the whole record, with no terminating zero after the text.
    device.WithState([&](DeviceState& state) { state.records[code] = Bytes(text.begin(), text.end()); });
}

void InstallApiCoreHandlers(DeviceSimulator& device) {
    device.SetHandler(kLoginRequest, &LoginRequest);
    device.SetHandler(kLoginAnswer, &LoginAnswer);
    device.SetHandler(kEcho, &Echo);
    device.SetHandler(kFirmwareRecord, &Firmware);
    device.SetHandler(kWorkingOrderRecord, &TextRecord);
    device.SetHandler(kModemIdentityAnswer, &ModemIdentity);
    device.SetHandler(kAdminPassword, &SetPassword);
    device.SetHandler(kGuestPassword, &SetPassword);
    // The modem identity 410 is stored here as well, but its read has a handler of its own because
    // the answer needs an extra byte.
    for (std::uint16_t code : kStores)
        device.SetHandler(code, [](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
            state.records[request.code] = request.payload;
            return SimReply{1, {}};
        });
    for (std::uint16_t code : kPlainSuccess)
        device.SetHandler(code, [](const SimFrame&, DeviceState&) -> std::optional<SimReply> { return SimReply{}; });
    // A restart is never answered.
    device.SetHandler(309, [](const SimFrame&, DeviceState&) -> std::optional<SimReply> { return std::nullopt; });
    for (const ReadBack& entry : kReadBacks)
        device.SetHandler(entry.read, [entry](const SimFrame&, DeviceState& state) -> std::optional<SimReply> {
            // The order matters: a record that a test put under the read code hides whatever was
            // written under the write code.
            for (std::uint16_t code : {entry.read, entry.write}) {
                const auto found = state.records.find(code);
                if (found != state.records.end())
                    return SimReply{1, found->second};
            }
            // Reached when neither code has a record, as before the first write of that setting.
            return SimReply{0, {}};
        });
}

} // namespace sim
