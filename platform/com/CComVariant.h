// An owned VARIANT for servers and callers; failures come back as HRESULTs.
#pragma once

#include "com/VariantValue.h"

class CComVariant : public com::VariantValue {
public:
    using VariantValue::VariantValue;
    CComVariant() = default;
};
