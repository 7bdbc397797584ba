#include "devicecom/objects/CGPRS_Config.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::uint16_t kGprsOn = 0x5AA5;
constexpr LONG kGprsHeadBytes = 6;
constexpr ULONG kTextsOffset = 10;
// A text is read back only when it has 1 to 63 characters and ends before this offset.
constexpr ULONG kTextsEnd = 199;
constexpr int kMaxTextChars = 63;
// The record carries at most 16 characters of the key; GPRS needs at least 6.
constexpr int kMaxKeyChars = 16;
constexpr int kMinKeyChars = 6;

// The put member of each text, in record order, for its log lines (which never show the text).
constexpr const char* kPutNames[] = {"put_ProviderName", "put_ProviderUser", "put_ProviderPass",
                                     "put_ProxyTarget1", "put_ProxyTarget2", "put_PreSharedKey"};

// Reads one text at the cursor: its length byte, then its characters. The text is empty when
// the length byte lies beyond the text area, or when the text would be longer than 63
// characters or end beyond the area; then only the length byte is consumed.
CString ReadText(CRecordCursor& record) {
    if (record.Position() >= kTextsEnd)
        return CString();
    BYTE length = 0;
    record.Read(length);
    if (length < 1 || length > kMaxTextChars || record.Position() + length > kTextsEnd)
        return CString();
    char characters[kMaxTextChars];
    record.ReadBytes(characters, length);
    return CString(characters, length);
}

// Writes the text's first `length` characters after a length byte.
void WriteText(CRecordCursor& record, const CString& text, int length) {
    record.Write(static_cast<BYTE>(length));
    record.WriteBytes(static_cast<const char*>(text), static_cast<ULONG>(length));
}

} // namespace

bool CGPRS_Config::build(const BYTE* data, LONG length) {
    return Guarded("CGPRS_Config::build - exception", false, [&] {
        if (data == nullptr || length < kGprsHeadBytes || length > kRecordBytes) {
            LogLine(CMonitor::Info, "CGPRS_Config::build - no data");
            return true;
        }
        CRecordCursor record(data, static_cast<ULONG>(length));
        record.Read(m_marker);
        record.Read(m_proxyPort1);
        record.Read(m_proxyPort2);
        if (length == kRecordBytes) {
            record.Seek(kTextsOffset);
            for (CString& text : m_texts)
                text = ReadText(record);
        }
        return true;
    });
}

int CGPRS_Config::StreamedLength(Text text, const CString& value) {
    return text == PreSharedKey ? std::min(value.GetLength(), kMaxKeyChars) : value.GetLength();
}

bool CGPRS_Config::stream(zuk::DString& out) {
    std::array<BYTE, kRecordBytes> bytes{};
    CRecordCursor record(bytes.data(), kRecordBytes);
    record.Write(m_marker);
    record.Write(m_proxyPort1);
    record.Write(m_proxyPort2);
    record.WriteBytes("res.", 4);
    for (int text = ProviderName; text < PreSharedKey; ++text)
        WriteText(record, m_texts[text], m_texts[text].GetLength());
    const CString& key = m_texts[PreSharedKey];
    const bool keyValid = m_marker != kGprsOn || key.GetLength() >= kMinKeyChars;
    if (keyValid)
        WriteText(record, key, StreamedLength(PreSharedKey, key));
    // A refused record leaves what was written before the key; a valid one is padded to 200.
    out.putstr(reinterpret_cast<const char*>(bytes.data()), keyValid ? kRecordBytes : record.Position());
    if (!keyValid)
        LogLine(CMonitor::Error, "CGPRS_Config::stream - invalid project key");
    return keyValid;
}

LONG CGPRS_Config::TextEnd(Text text, const CString& value) const {
    LONG end = kTextsOffset;
    for (int other = ProviderName; other < TextCount; ++other) {
        const CString& held = other == text ? value : m_texts[other];
        end += 1 + StreamedLength(static_cast<Text>(other), held);
    }
    return end;
}

HRESULT CGPRS_Config::GetText(Text text, BSTR* out) const {
    if (out == nullptr)
        return E_POINTER;
    *out = com::BstrFromCp1252(m_texts[text].StdString());
    return S_OK;
}

HRESULT CGPRS_Config::PutText(Text text, BSTR value) {
    const CString converted(com::Cp1252FromBstr(value));
    // Refused rather than cut: the device would read a longer text back as an empty one. The key
    // is the exception: the record carries its first 16 characters and the object keeps it whole.
    if (text != PreSharedKey && converted.GetLength() > kMaxTextChars) {
        LogFormat(CMonitor::Error, "CGPRS_Config::%s - text longer than %d characters, value kept", kPutNames[text],
                  kMaxTextChars);
        return E_INVALIDARG;
    }
    if (TextEnd(text, converted) > static_cast<LONG>(kTextsEnd)) {
        LogFormat(CMonitor::Error, "CGPRS_Config::%s - texts exceed the record, value kept", kPutNames[text]);
        return E_INVALIDARG;
    }
    m_texts[text] = converted;
    return S_OK;
}

STDMETHODIMP CGPRS_Config::get_bUseGPRS(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(pVal, m_marker == kGprsOn ? 1 : 0);
    return S_OK;
}

STDMETHODIMP CGPRS_Config::put_bUseGPRS(VARIANT newVal) {
    bool use = false;
    const HRESULT hr = CVariantArg::Read(newVal, use);
    if (SUCCEEDED(hr))
        m_marker = use ? kGprsOn : 0;
    return hr;
}

STDMETHODIMP CGPRS_Config::get_uProxyPort1(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_proxyPort1);
    return S_OK;
}

STDMETHODIMP CGPRS_Config::put_uProxyPort1(VARIANT newVal) {
    return CVariantArg::Read(newVal, m_proxyPort1);
}

STDMETHODIMP CGPRS_Config::get_uProxyPort2(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_proxyPort2);
    return S_OK;
}

STDMETHODIMP CGPRS_Config::put_uProxyPort2(VARIANT newVal) {
    return CVariantArg::Read(newVal, m_proxyPort2);
}

STDMETHODIMP CGPRS_Config::get_ProviderName(BSTR* pVal) {
    return GetText(ProviderName, pVal);
}

STDMETHODIMP CGPRS_Config::put_ProviderName(BSTR newVal) {
    return PutText(ProviderName, newVal);
}

STDMETHODIMP CGPRS_Config::get_ProviderUser(BSTR* pVal) {
    return GetText(ProviderUser, pVal);
}

STDMETHODIMP CGPRS_Config::put_ProviderUser(BSTR newVal) {
    return PutText(ProviderUser, newVal);
}

STDMETHODIMP CGPRS_Config::get_ProviderPass(BSTR* pVal) {
    return GetText(ProviderPass, pVal);
}

STDMETHODIMP CGPRS_Config::put_ProviderPass(BSTR newVal) {
    return PutText(ProviderPass, newVal);
}

STDMETHODIMP CGPRS_Config::get_ProxyTarget1(BSTR* pVal) {
    return GetText(ProxyTarget1, pVal);
}

STDMETHODIMP CGPRS_Config::put_ProxyTarget1(BSTR newVal) {
    return PutText(ProxyTarget1, newVal);
}

STDMETHODIMP CGPRS_Config::get_ProxyTarget2(BSTR* pVal) {
    return GetText(ProxyTarget2, pVal);
}

STDMETHODIMP CGPRS_Config::put_ProxyTarget2(BSTR newVal) {
    return PutText(ProxyTarget2, newVal);
}

STDMETHODIMP CGPRS_Config::get_PreSharedKey(BSTR* pVal) {
    return GetText(PreSharedKey, pVal);
}

STDMETHODIMP CGPRS_Config::put_PreSharedKey(BSTR newVal) {
    return PutText(PreSharedKey, newVal);
}
