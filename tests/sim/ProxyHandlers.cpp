#include "ProxyHandlers.h"

#include "LittleEndian.h"

#include "afx/CString.h"
#include "zukcommon/CAES_Cypher.h"
#include "zukcommon/DString.h"

#include <random>

namespace sim {

namespace {

constexpr std::uint16_t kHello = 6000;
constexpr std::uint16_t kChallenge = 6001;
constexpr std::uint16_t kAnswer = 6002;
constexpr std::uint16_t kExpectedRecord = 0xF600; // the answer the running challenge wants
constexpr std::size_t kBlock = 16;

std::optional<Bytes> Cipher(const Bytes& in, const std::string& keyText, bool encrypt) {
    zuk::DString source(reinterpret_cast<const char*>(in.data()), static_cast<long>(in.size()));
    zuk::DString result;
    CString key = keyText.c_str();
    const bool done = encrypt ? zuk::CAES_Cypher::AES_Encript(source, result, key)
                              : zuk::CAES_Cypher::AES_Decript(source, result, key);
    if (!done)
        return std::nullopt;
    return Bytes(result.getstr(), result.getstr() + result.laenge());
}

// A word of a block whose size was checked.
std::uint32_t Word(const Bytes& bytes, std::size_t offset) {
    return *GetLe<std::uint32_t>(bytes, offset);
}

std::string PasswordKey(const std::string& password) {
    std::string key = password;
    key.resize(kBlock, '*');
    return key;
}

} // namespace

void InstallProxyHandlers(DeviceSimulator& proxy, const ProxyAccount& account) {
    proxy.SetHandler(kHello, [account](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
        const std::optional<Bytes> hello = Cipher(request.payload, kProxyKey, false);
        if (!hello || hello->size() != kBlock)
            return SimReply{static_cast<std::uint16_t>(-4), {}};
        std::string user;
        for (std::size_t i = 0; i < 14 && (*hello)[i] != 0; ++i)
            user += static_cast<char>((*hello)[i]);
        if (user != account.user)
            return SimReply{static_cast<std::uint16_t>(-11), {}};
        static std::mt19937 random{std::random_device{}()};
        Bytes words(kBlock, 0);
        for (std::uint8_t& byte : words)
            byte = static_cast<std::uint8_t>(random());
        const std::uint32_t expected = Word(words, 0) ^ Word(words, 4) ^ Word(words, 8);
        Bytes& kept = state.records[kExpectedRecord];
        kept.clear();
        PutLe<std::uint32_t>(kept, expected);
        return SimReply{kChallenge, *Cipher(words, PasswordKey(account.password), true)};
    });
    proxy.SetHandler(kAnswer, [account](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
        const std::optional<Bytes> answer = Cipher(request.payload, PasswordKey(account.password), false);
        const Bytes& expected = state.records[kExpectedRecord];
        if (!answer || answer->size() != kBlock || expected.size() != 4 || Word(*answer, 0) != Word(expected, 0))
            return SimReply{static_cast<std::uint16_t>(-1), {}};
        if (Word(*answer, 4) != account.deviceNumber)
            return SimReply{static_cast<std::uint16_t>(-10), {}};
        return SimReply{static_cast<std::uint16_t>(account.verdict), {}};
    });
}

} // namespace sim
