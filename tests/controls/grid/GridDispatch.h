// The grid and its column and row objects called as OLE Automation calls them: arguments in
// DISPPARAMS in reverse order, a put with the named argument DISPID_PROPERTYPUT, left-out
// optionals as VT_ERROR DISP_E_PARAMNOTFOUND.
#pragma once

#include "com/CComVariant.h"
#include "com/Dispatch.h"

#include <vector>

namespace gridtest {

struct Answer {
    HRESULT hr = E_FAIL;
    CComVariant value;
    EXCEPINFO exception{};
};

Answer Invoke(IDispatch* object, DISPID dispid, WORD flags, std::vector<CComVariant> args);
// A method's or property's value; the test fails on a failed call.
CComVariant Call(IDispatch* object, DISPID dispid, std::vector<CComVariant> args = {});
CComVariant Get(IDispatch* object, DISPID dispid, std::vector<CComVariant> index = {});
HRESULT Put(IDispatch* object, DISPID dispid, CComVariant value, std::vector<CComVariant> index = {});
// A property read as a 32-bit number (VT_BOOL: 0 or -1).
long GetLong(IDispatch* object, DISPID dispid, std::vector<CComVariant> index = {});

// The missing-argument VARIANT.
CComVariant Missing();
CComVariant Bool(bool value);
CComVariant I4(long value);
// A one-dimensional VT_ARRAY | VT_VARIANT.
CComVariant Values(std::vector<CComVariant> values);
// The object of a VT_DISPATCH answer, with a reference for the caller; null for none.
IDispatch* Object(const CComVariant& value);

} // namespace gridtest
