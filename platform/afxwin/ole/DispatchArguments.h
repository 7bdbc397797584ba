// The arguments of a dispatch call made from C++ arguments: a parameter-type string (VTS_*) and
// the matching values, as InvokeHelper, SetProperty and FireEvent take them. Values are copied
// into variants; references (VTS_P*) point at the caller's variables, and BOOL references, which
// travel as VARIANT_BOOL, are written back by WriteBack.
#pragma once

#include "com/DispatchTable.h"

#include <cstdarg>
#include <deque>
#include <vector>

namespace afxwin {

class DispatchArguments {
public:
    // `paramInfo` may be null (no arguments). E_INVALIDARG in Status() for an unknown type code.
    DispatchArguments(const BYTE* paramInfo, va_list args);
    ~DispatchArguments();
    DispatchArguments(const DispatchArguments&) = delete;
    DispatchArguments& operator=(const DispatchArguments&) = delete;

    HRESULT Status() const { return m_status; }
    // The arguments as Invoke takes them (last first); with `put` the last is a put's value.
    DISPPARAMS* Params(bool put);
    // Copies what the called side left in BOOL references back to the caller's BOOLs.
    void WriteBack();

    // Converts `result` to `vtRet` into the caller's `pvRet` (see CWnd::InvokeHelper); the
    // conversion's failure, else S_OK.
    static HRESULT StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet);

private:
    HRESULT Add(BYTE code, va_list& args);

    struct BoolReference {
        BOOL* target;
        VARIANT_BOOL value;
    };

    std::vector<VARIANT> m_args; // declaration order
    std::vector<VARIANT> m_reversed;
    std::deque<BoolReference> m_bools; // stable addresses for the variants that point at them
    DISPID m_putName = DISPID_PROPERTYPUT;
    DISPPARAMS m_params{};
    HRESULT m_status = S_OK;
};

} // namespace afxwin
