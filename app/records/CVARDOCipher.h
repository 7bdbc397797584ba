// The password cipher that every record with a password owns: keyed with the program's
// password key on construction, so that a text enciphered by one record deciphers in any
// other. Memory and files hold the enciphered text; only the accessors see the clear one.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CCript_Password.h"
#include "zukcommon/CXmlString.h"

class CVARDOCipher : public zuk::CCript_Password {
public:
    CVARDOCipher();
    // For a record whose Initialize keys its cipher, also when it constructs: each record of a
    // file that opens would otherwise ask the settings twice.
    struct KeyedByOwner {};
    explicit CVARDOCipher(KeyedByOwner) {}

    // Keys the cipher with the password key as the settings hold it now.
    void Key();

    // The clear text of a stored password.
    CString Reveal(const zuk::CXmlString& stored) const;
    // Stores the enciphered form of `clearText`.
    void Seal(zuk::CXmlString& stored, const CString& clearText) const;
};
