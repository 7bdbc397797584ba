#include "app/model/CVARDOCipher.h"

#include "app/model/CVARDOModelSettings.h"
#include "app/model/CVARDOXml.h"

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
