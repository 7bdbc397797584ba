// AES-128 over 16-byte blocks, each enciphered on its own (ECB), without padding: the cipher of
// the device's log-in and password records.
#pragma once

#include "afx/CString.h"
#include "zukcommon/DString.h"

namespace zuk {

class CAES_Cypher {
public:
    // out receives the enciphered (deciphered) bytes of in. False, with out unchanged, when the
    // key is not exactly 16 bytes or the length of in is not a multiple of 16.
    static bool AES_Encript(DString& in, DString& out, CString& key);
    static bool AES_Decript(DString& in, DString& out, CString& key);

private:
    static bool Run(const DString& in, DString& out, const CString& key, bool encrypt);
};

} // namespace zuk
