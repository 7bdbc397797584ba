/*
 * Sends automation calls to an object and builds or reads the VARIANTs they need. Call, Get and
 * Put take arguments in the order a test writes them and pass through Invoke, which lays them out
 * for the object. Call and Get record a failed HRESULT as a test failure and still return the
 * value, while Put hands the HRESULT back for the test to judge.
 */
#include "GridDispatch.h"

#include "com/DispatchTable.h"
#include "com/SafeArray.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gridtest {

Answer Invoke(IDispatch* object, DISPID dispid, WORD flags, std::vector<CComVariant> args) {
    // These are shallow copies: args keeps owning the strings and references and outlives the
    // call, so nothing here may be cleared.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), flags == DISPATCH_PROPERTYPUT ? &named : nullptr,
                      static_cast<UINT>(reversed.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
    Answer answer;
    UINT argErr = 0;
    answer.hr = object->Invoke(dispid, GUID_NULL, 0, flags, &params, &answer.value, &answer.exception, &argErr);
    return answer;
}

CComVariant Call(IDispatch* object, DISPID dispid, std::vector<CComVariant> args) {
    Answer answer = Invoke(object, dispid, DISPATCH_METHOD, std::move(args));
    EXPECT_EQ(answer.hr, S_OK) << "method " << dispid;
    return answer.value;
}

CComVariant Get(IDispatch* object, DISPID dispid, std::vector<CComVariant> index) {
    Answer answer = Invoke(object, dispid, DISPATCH_PROPERTYGET, std::move(index));
    EXPECT_EQ(answer.hr, S_OK) << "get " << dispid;
    return answer.value;
}

HRESULT Put(IDispatch* object, DISPID dispid, CComVariant value, std::vector<CComVariant> index) {
    // The new value goes last so that the reversal puts it at rgvarg[0], where the named argument
    // must stand: index {2} and value v are sent as {v, 2}.
    index.push_back(std::move(value));
    return Invoke(object, dispid, DISPATCH_PROPERTYPUT, std::move(index)).hr;
}

long GetLong(IDispatch* object, DISPID dispid, std::vector<CComVariant> index) {
    CComVariant value = Get(object, dispid, std::move(index));
    if (value.vt == VT_BOOL)
        return value.boolVal;
    EXPECT_EQ(value.ChangeType(VT_I4), S_OK);
    return value.lVal;
}

CComVariant Missing() {
    CComVariant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return missing;
}

CComVariant Bool(bool value) {
    return CComVariant(value);
}

CComVariant I4(long value) {
    return CComVariant(static_cast<INT>(value));
}

CComVariant Values(std::vector<CComVariant> values) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size()));
    // SafeArrayPutElement stores a copy of each element, so the array stays valid after values is
    // destroyed.
    for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i)
        SafeArrayPutElement(array, &i, &values[i]);
    CComVariant result;
    result.vt = VT_ARRAY | VT_VARIANT;
    result.parray = array;
    return result;
}

IDispatch* Object(const CComVariant& value) {
    if (value.vt != VT_DISPATCH || value.pdispVal == nullptr)
        return nullptr;
    // The variant releases its own reference when it goes, often at the end of the caller's
    // statement, so the returned pointer needs one more.
    value.pdispVal->AddRef();
    return value.pdispVal;
}

} // namespace gridtest
