// Storage facts of the value kinds, shared by VARIANT and SAFEARRAY code.
#pragma once

#include "com/Variant.h"

namespace com::detail {

struct VarTypeInfo {
    VARTYPE type;
    ULONG size;
    // Which FADF_ ownership flag an array of this kind carries; 0 for plain values.
    USHORT arrayFeatures;
};

// Null for a kind that is neither a plain value, a text, a variant nor an interface.
const VarTypeInfo* FindVarType(VARTYPE type);

} // namespace com::detail
