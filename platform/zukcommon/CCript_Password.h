// The password cipher of the model records: AES-256-GCM under a key derived from the key text
// by PBKDF2-HMAC-SHA256 (salt "zuk.CCript_Password.v1", 100000 iterations). The enciphered
// form is the base64 text of nonce (12 random bytes) | ciphertext | tag (16 bytes), so the
// same clear text enciphers differently every time and any change is detected.
#pragma once

#include "afx/CString.h"

#include <array>

namespace zuk {

class CCript_Password {
public:
    CCript_Password();

    // The derived key is kept per key text for the process, so records that set the same key
    // on construction pay for the derivation once.
    void SetCryptKey(const char* keyText);

    // Empty text stays empty. A failure of the cipher gives an empty text and is logged.
    CString Encrypt(const CString& clearText) const;
    // An empty text, a text not in the enciphered form or one that fails authentication under
    // this key gives an empty text; the failure is logged without the text.
    CString Decrypt(const CString& cipherText) const;

private:
    std::array<unsigned char, 32> m_key{};
};

} // namespace zuk
