#include "zukcommon/CCript_Password.h"

#include "zukcommon/Log.h"
#include "zukcommon/CStringUtility.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zuk {

namespace {

using Key = std::array<unsigned char, 32>;

constexpr char kSalt[] = "zuk.CCript_Password.v1";
constexpr int kIterations = 100000;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
}

bool DeriveKey(const std::string& keyText, Key& key) {
    return PKCS5_PBKDF2_HMAC(keyText.data(), static_cast<int>(keyText.size()),
                             reinterpret_cast<const unsigned char*>(kSalt), sizeof kSalt - 1, kIterations, EVP_sha256(),
                             static_cast<int>(key.size()), key.data()) == 1;
}

Key CachedKey(const std::string& keyText) {
    static std::mutex lock;
    static std::map<std::string, Key> derived;
    std::lock_guard<std::mutex> guard(lock);
    const auto found = derived.find(keyText);
    if (found != derived.end())
        return found->second;
    Key key{};
    if (!DeriveKey(keyText, key)) {
        LogLine(CMonitor::Error, "CCript_Password::SetCryptKey - key derivation failed");
        return key;
    }
    derived.emplace(keyText, key);
    return key;
}

void LogFailure(const char* text) {
    LogLine(CMonitor::Error, text);
}

} // namespace

CCript_Password::CCript_Password() {
    SetCryptKey("");
}

void CCript_Password::SetCryptKey(const char* keyText) {
    m_key = CachedKey(keyText != nullptr ? keyText : "");
}

CString CCript_Password::Encrypt(const CString& clearText) const {
    if (clearText.IsEmpty())
        return CString();
    const int clearLength = clearText.GetLength();
    std::string sealed(static_cast<std::size_t>(kNonceBytes + clearLength + kTagBytes), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    unsigned char* cipher = nonce + kNonceBytes;
    int written = 0;
    int finalWritten = 0;
    CipherContext context = NewContext();
    const bool done =
        context && RAND_bytes(nonce, kNonceBytes) == 1 &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), cipher, &written,
                          reinterpret_cast<const unsigned char*>(clearText.GetString()), clearLength) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipher + written, &finalWritten) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, cipher + clearLength) == 1;
    if (!done) {
        LogFailure("CCript_Password::Encrypt - cipher failed");
        return CString();
    }
    return CStringUtility::base64_encode(DString(sealed.data(), static_cast<long>(sealed.size())));
}

CString CCript_Password::Decrypt(const CString& cipherText) const {
    if (cipherText.IsEmpty())
        return CString();
    DString sealed;
    if (!CStringUtility::base64_decode(cipherText, sealed) || sealed.laenge() < kNonceBytes + kTagBytes) {
        LogFailure("CCript_Password::Decrypt - text is not an enciphered password");
        return CString();
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.getstr());
    const unsigned char* cipher = nonce + kNonceBytes;
    const int cipherLength = static_cast<int>(sealed.laenge()) - kNonceBytes - kTagBytes;
    std::string clear(static_cast<std::size_t>(cipherLength) + 1, '\0');
    auto* target = reinterpret_cast<unsigned char*>(clear.data());
    int written = 0;
    int finalWritten = 0;
    CipherContext context = NewContext();
    const bool done = context &&
                      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), nonce) == 1 &&
                      EVP_DecryptUpdate(context.get(), target, &written, cipher, cipherLength) == 1 &&
                      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes,
                                          const_cast<unsigned char*>(cipher + cipherLength)) == 1 &&
                      EVP_DecryptFinal_ex(context.get(), target + written, &finalWritten) == 1;
    if (!done) {
        LogFailure("CCript_Password::Decrypt - deciphering failed (wrong key or altered text)");
        return CString();
    }
    clear.resize(static_cast<std::size_t>(written + finalWritten));
    return CString(clear);
}

} // namespace zuk
