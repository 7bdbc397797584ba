// A typed XML value holding a flag, written TRUE or FALSE; false when default-constructed.
#pragma once

#include "zukcommon/CXmlTypedValue.h"

#include <cstdint>

namespace zuk {

class CXmlBool : public CXmlTypedValue<bool> {
public:
    using CXmlTypedValue::CXmlTypedValue;
    using CXmlTypedValue::operator=;
};

} // namespace zuk
