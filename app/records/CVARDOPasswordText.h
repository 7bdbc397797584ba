// A password field of a record: held in memory and in files enciphered with the field's own
// cipher under the program's password key; only the accessors see the clear text. A file of an
// older release holds the password in clear: such a text is taken as clear when read and
// enciphered at once, so the next save holds it enciphered.
#pragma once

#include "app/records/CVARDOCipher.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOPasswordText : public zuk::CXmlString {
public:
    CString GetClear() const { return m_cipher.Reveal(*this); }
    void SetClear(const CString& clearText) { m_cipher.Seal(*this, clearText); }
    // The stored (enciphered) text of another field keyed alike.
    CVARDOPasswordText& operator=(const CVARDOPasswordText& other);

    void data(const DataEvent& event) override;

private:
    // Whether the text has the cipher's form (base64 of nonce, at least one byte, tag): at
    // least 40 base64 digits, which no clear password of a meter or a provider has.
    static bool IsEnciphered(const CString& text);

    CVARDOCipher m_cipher;
};
