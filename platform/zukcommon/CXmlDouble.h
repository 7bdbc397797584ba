// A typed XML value holding a double, written with '.' in the shortest form that reads back the same; 0.0 when
// default-constructed.
#pragma once

#include "zukcommon/CXmlTypedValue.h"

#include <cstdint>

namespace zuk {

class CXmlDouble : public CXmlTypedValue<double> {
public:
    using CXmlTypedValue::CXmlTypedValue;
    using CXmlTypedValue::operator=;
};

} // namespace zuk
