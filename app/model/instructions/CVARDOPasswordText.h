// A password field of an instruction: held in memory and in files enciphered with the record's
// own cipher under the program's password key; only the accessors see the clear text. A file
// of an older release holds the password in clear: such a text is taken as clear when read and
// enciphered at once, so the next save holds it enciphered.
#pragma once

#include "app/model/CVARDOCipher.h"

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
    // Whether the text has the cipher's form (base64 of nonce, at least one byte, tag), which
    // no clear password of the meters' length has.
    static bool IsEnciphered(const CString& text);

    CVARDOCipher m_cipher;
};
