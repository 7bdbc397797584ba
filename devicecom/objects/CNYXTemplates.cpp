#include "devicecom/objects/CNYXTemplates.h"

#include "devicecom/base/LinkLog.h"

#include <algorithm>
#include <cstring>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr BYTE kRecordMarker = 0xA5;

// Template fields.
constexpr ULONG kNumber = 0;
constexpr ULONG kType = 1;
constexpr ULONG kRevision = 3;
constexpr ULONG kXStart = 5;
constexpr ULONG kYStart = 6;
constexpr ULONG kCounts = 7; // x count in the low four bits, y count in the high four
constexpr ULONG kZ = 8;
constexpr ULONG kName = 11;
constexpr int kNameBytes = 11;

// Number bytes 0 and 255 mark an empty slot.
bool IsUsedSlot(BYTE number) {
    return number != 0 && number != 255;
}

} // namespace

bool CNYXTemplates::build(const BYTE* data, LONG length) {
    return Guarded("CNYXTemplates::build - exception", false, [&] {
        if (data == nullptr || length <= 0)
            return true;
        if (data[0] != kRecordMarker) {
            LogLine(CMonitor::Info, "CNYXTemplates::build - no data");
            return true;
        }
        for (LONG offset = 1; length - offset >= static_cast<LONG>(kTemplateBytes); offset += kTemplateBytes) {
            if (!IsUsedSlot(data[offset]))
                continue;
            NYX_TEMPLATE slot;
            slot.Assign(data + offset, kTemplateBytes);
            m_templates.push_back(slot);
        }
        return true;
    });
}

bool CNYXTemplates::stream(zuk::DString& out) {
    out.leere();
    out << static_cast<unsigned char>(kRecordMarker);
    for (const NYX_TEMPLATE& slot : m_templates)
        slot.AppendTo(out);
    out << '\0';
    if (out.laenge() > kMaxRecordBytes) {
        LogLine(CMonitor::Error, "CNYXTemplates::stream - stream size exceeds 512 bytes");
        return false;
    }
    return true;
}

HRESULT CNYXTemplates::PositionOf(const VARIANT& value, std::size_t& position) const {
    if (m_templates.empty())
        return E_INVALIDARG;
    std::int32_t converted = 0;
    const HRESULT hr = CVariantArg::Read(value, converted);
    if (FAILED(hr))
        return hr;
    if (converted < 0 || static_cast<std::size_t>(converted) >= m_templates.size())
        return E_INVALIDARG;
    position = static_cast<std::size_t>(converted);
    return S_OK;
}

STDMETHODIMP CNYXTemplates::get_Count(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_templates.size()));
    return S_OK;
}

STDMETHODIMP CNYXTemplates::GetTemplateAt(VARIANT TPos, VARIANT* TNo, VARIANT* TType, VARIANT* TRevision,
                                          VARIANT* TXStart, VARIANT* TYStart, VARIANT* TXCount, VARIANT* TYCount,
                                          VARIANT* TZ, BSTR* TName) {
    const VARIANT* outs[] = {TNo, TType, TRevision, TXStart, TYStart, TXCount, TYCount, TZ};
    if (TName == nullptr || std::find(std::begin(outs), std::end(outs), nullptr) != std::end(outs))
        return E_POINTER;
    return Guarded("CNYXTemplates::GetTemplateAt - exception", S_FALSE, [&] {
        std::size_t position = 0;
        const HRESULT hr = PositionOf(TPos, position);
        if (FAILED(hr))
            return hr;
        const NYX_TEMPLATE& slot = m_templates[position];
        const BYTE counts = slot.Read<BYTE>(kCounts);
        CVariantArg::Write(TNo, slot.Read<BYTE>(kNumber));
        CVariantArg::Write(TType, slot.Read<std::uint16_t>(kType));
        CVariantArg::Write(TRevision, slot.Read<std::uint16_t>(kRevision));
        CVariantArg::Write(TXStart, slot.Read<BYTE>(kXStart));
        CVariantArg::Write(TYStart, slot.Read<BYTE>(kYStart));
        CVariantArg::Write(TXCount, static_cast<BYTE>(counts & 0x0F));
        CVariantArg::Write(TYCount, static_cast<BYTE>(counts >> 4));
        CVariantArg::Write(TZ, slot.Read<BYTE>(kZ));
        const char* name = reinterpret_cast<const char*>(slot.Data() + kName);
        *TName = com::BstrFromCp1252(std::string_view(name, strnlen(name, kNameBytes)));
        return S_OK;
    });
}

STDMETHODIMP CNYXTemplates::AddTemplate(VARIANT TNo, VARIANT TType, VARIANT TRevision, VARIANT TXStart, VARIANT TYStart,
                                        VARIANT TXCount, VARIANT TYCount, VARIANT TZ, BSTR TName) {
    return Guarded("CNYXTemplates::AddTemplate - exception", S_FALSE, [&] {
        NYX_TEMPLATE slot;
        BYTE xCount = 0;
        BYTE yCount = 0;
        HRESULT hr = slot.Put<BYTE>(kNumber, TNo);
        if (SUCCEEDED(hr))
            hr = slot.Put<std::uint16_t>(kType, TType);
        if (SUCCEEDED(hr))
            hr = slot.Put<std::uint16_t>(kRevision, TRevision);
        if (SUCCEEDED(hr))
            hr = slot.Put<BYTE>(kXStart, TXStart);
        if (SUCCEEDED(hr))
            hr = slot.Put<BYTE>(kYStart, TYStart);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(TXCount, xCount);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(TYCount, yCount);
        if (SUCCEEDED(hr))
            hr = slot.Put<BYTE>(kZ, TZ);
        if (FAILED(hr))
            return hr;
        slot.Write<BYTE>(kCounts, static_cast<BYTE>((xCount & 0x0F) | ((yCount & 0x0F) << 4)));
        const std::string name = com::Cp1252FromBstr(TName);
        const std::size_t nameBytes = std::min<std::size_t>(name.size(), kNameBytes);
        for (std::size_t i = 0; i < nameBytes; ++i)
            slot.Write<char>(kName + static_cast<ULONG>(i), name[i]);
        m_templates.push_back(slot);
        return S_OK;
    });
}

STDMETHODIMP CNYXTemplates::RemoveTemplateAt(VARIANT TPos) {
    return Guarded("CNYXTemplates::RemoveTemplateAt - exception", S_FALSE, [&] {
        std::size_t position = 0;
        const HRESULT hr = PositionOf(TPos, position);
        if (SUCCEEDED(hr))
            m_templates.erase(m_templates.begin() + static_cast<std::ptrdiff_t>(position));
        return hr;
    });
}

STDMETHODIMP CNYXTemplates::RemoveAll() {
    m_templates.clear();
    return S_OK;
}
