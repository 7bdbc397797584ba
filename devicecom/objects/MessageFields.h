// Fields the condition message and the e-mail instruction share: the message text of at most
// 250 characters and the compare operator, which travels as a VT_I1 character.
#pragma once

#include "afx/CString.h"
#include "com/Variant.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

inline constexpr int kMaxMessageChars = 250;

// The text of a put, cut to 250 characters with the log line `cutText` when longer.
inline CString MessageFromBstr(BSTR text, const char* cutText) {
    CString message(com::Cp1252FromBstr(text));
    if (message.GetLength() > kMaxMessageChars) {
        QXL_VARDO::LogLine(QXL_VARDO::CMonitor::Warning, cutText);
        message = message.Left(kMaxMessageChars);
    }
    return message;
}

inline HRESULT ReadOperator(const VARIANT& value, char& compareOperator) {
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = CVariantArg::Convert(value, VT_I1, converted);
    if (SUCCEEDED(hr))
        compareOperator = converted.cVal;
    VariantClear(&converted);
    return hr;
}

inline HRESULT WriteOperator(VARIANT* out, char compareOperator) {
    if (out == nullptr)
        return E_POINTER;
    out->vt = VT_I1;
    out->cVal = compareOperator;
    return S_OK;
}
