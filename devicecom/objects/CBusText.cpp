#include "devicecom/objects/CBusText.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

HRESULT CBusText::Read(const VARIANT& argument, CString& text) {
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = CVariantArg::Convert(argument, VT_BSTR, converted);
    if (SUCCEEDED(hr))
        text = FromBstr(converted.bstrVal);
    VariantClear(&converted);
    return hr;
}

CString CBusText::FromBstr(BSTR text) {
    const std::string bytes = com::Cp1252FromBstr(text);
    return CString(bytes.data(), static_cast<int>(bytes.size()));
}

void CBusText::Cut(CString& text, int width, int level, const char* logText) {
    if (text.GetLength() <= width)
        return;
    QXL_VARDO::LogLine(level, logText);
    text = text.Left(width);
}

CString CBusText::Hex(const BYTE* bytes, std::size_t count, bool upper) {
    CString text;
    for (std::size_t i = 0; i < count; ++i)
        text.AppendFormat(upper ? "%02X " : "%02x ", static_cast<unsigned>(bytes[i]));
    return text;
}
