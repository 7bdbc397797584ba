// A typed XML value holding a text (Windows-1252); empty when default-constructed.
#pragma once

#include "zukcommon/CXmlTypedValue.h"

#include <string>

namespace zuk {

class CXmlString : public CXmlTypedValue<std::string> {
public:
    using CXmlTypedValue::CXmlTypedValue;
    using CXmlTypedValue::operator=;
    CXmlString() = default;
    // A null pointer is the empty text.
    CXmlString(const char* text) : CXmlTypedValue(text != nullptr ? std::string(text) : std::string()) {}
    CXmlString& operator=(const char* text) {
        m_value = text != nullptr ? text : "";
        return *this;
    }

    // The text, zero-terminated; valid until the value changes.
    const char* string() const { return m_value.c_str(); }
};

} // namespace zuk
