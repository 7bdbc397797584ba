// A typed XML value holding a date and time, written "YYYY-MM-DDTHH:MM:SS" (empty for a date
// that is not valid, which reads back as a null date); 30 December 1899 00:00 when
// default-constructed.
#pragma once

#include "zukcommon/CDateTime.h"
#include "zukcommon/CXmlTypedValue.h"

namespace zuk {

class CXmlDateTime : public CXmlTypedValue<CDateTime> {
public:
    using CXmlTypedValue::CXmlTypedValue;
    using CXmlTypedValue::operator=;
};

} // namespace zuk
