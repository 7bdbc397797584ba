/*
 * Maps a value kind to its storage size and the ownership flag of an array of that kind, by a
 * linear search of one constant table.
 */
#include "com/VarTypeInfo.h"

#include "com/SafeArray.h"

namespace com::detail {

namespace {

constexpr VarTypeInfo kVarTypes[] = {
    {VT_I1, 1, 0},
    {VT_UI1, 1, 0},
    {VT_I2, 2, 0},
    {VT_UI2, 2, 0},
    {VT_BOOL, sizeof(VARIANT_BOOL), 0},
    {VT_I4, 4, 0},
    {VT_UI4, 4, 0},
    {VT_INT, 4, 0},
    {VT_UINT, 4, 0},
    {VT_ERROR, sizeof(SCODE), 0},
    {VT_R4, 4, 0},
    {VT_R8, 8, 0},
    {VT_DATE, sizeof(DATE), 0},
    {VT_CY, sizeof(CY), 0},
    {VT_I8, 8, 0},
    {VT_UI8, 8, 0},
    {VT_BSTR, sizeof(BSTR), FADF_BSTR},
    {VT_VARIANT, sizeof(VARIANT), FADF_VARIANT},
    {VT_UNKNOWN, sizeof(IUnknown*), FADF_UNKNOWN},
    {VT_DISPATCH, sizeof(IDispatch*), FADF_DISPATCH},
};

} // namespace

// Compares the whole `type`, so VT_ARRAY and VT_BYREF must be masked off first; the returned row
// is static and not to be freed.
const VarTypeInfo* FindVarType(VARTYPE type) {
    for (const VarTypeInfo& info : kVarTypes) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

} // namespace com::detail
