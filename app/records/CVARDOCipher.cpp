#include "app/records/CVARDOCipher.h"

#include "app/records/CVARDOModelSettings.h"
#include "app/records/CVARDOXml.h"

CVARDOCipher::CVARDOCipher() {
    Key();
}

void CVARDOCipher::Key() {
    SetCryptKey(CVARDOModelSettings::PasswordKey().GetString());
}

CString CVARDOCipher::Reveal(const zuk::CXmlString& stored) const {
    return Decrypt(CVARDOXml::Text(stored));
}

void CVARDOCipher::Seal(zuk::CXmlString& stored, const CString& clearText) const {
    CVARDOXml::Store(stored, Encrypt(clearText));
}
