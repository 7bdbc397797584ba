// The modem type of CVARDOModem: the type code the device reports (0 to 8 name a type, 255
// means that none was read), written as a decimal number, since a one-character text of code
// 0 to 8 cannot be carried by XML. Older files hold the type as that one character: a text
// that is not a number but a single character reads as the character's code, the empty text
// as type 0.
#pragma once

#include "zukcommon/CXmlInteger.h"

class CVARDOModemType : public zuk::CXmlInteger {
public:
    using CXmlInteger::CXmlInteger;
    using CXmlInteger::operator=;

protected:
    bool setValueText(const std::string& text) override;
};
