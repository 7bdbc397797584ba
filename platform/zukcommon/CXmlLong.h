// A typed XML value holding a signed 32-bit integer (a Windows long), written in decimal; 0 when
// default-constructed.
#pragma once

#include "zukcommon/CXmlTypedValue.h"

#include <cstdint>

namespace zuk {

class CXmlLong : public CXmlTypedValue<std::int32_t> {
public:
    using CXmlTypedValue::CXmlTypedValue;
    using CXmlTypedValue::operator=;
};

} // namespace zuk
