#include "devicecom/objects/CNYXRssFeedConfig.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// The first line's code has a field of 12 bytes; later codes end with a zero byte.
constexpr int kFirstCodeBytes = 12;
constexpr LONG kFirstLineEnd = 1 + kFirstCodeBytes;
constexpr LONG kLineValueBytes = 3;
// Longer texts are not taken as codes when a record is read.
constexpr LONG kMaxCodeChars = 250;

void WriteResult(VARIANT* result, bool success) {
    if (result != nullptr)
        CVariantArg::Write(result, static_cast<std::int32_t>(success ? 1 : 0));
}

} // namespace

LONG CNYXRssFeedConfig::RecordBytes(const std::vector<CODELINE>& lines) {
    LONG bytes = 1 + 2; // the leading zero byte and the two closing ones
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += (i == 0 ? kFirstCodeBytes : lines[i].code.GetLength() + 1) + kLineValueBytes;
    return bytes;
}

bool CNYXRssFeedConfig::stream(zuk::DString& out) {
    out.leere();
    if (!m_lines.empty())
        m_lines.front().code = m_lines.front().code.Left(kFirstCodeBytes);
    if (RecordBytes(m_lines) >= kMaxRecordBytes) {
        LogLine(CMonitor::Error, "CNYXRssFeedConfig::stream - exceeded maximum size of 512 bytes");
        return false;
    }
    out << '\0';
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const CODELINE& line = m_lines[i];
        out.addstr(line.code.GetString(), line.code.GetLength());
        const int padding = i == 0 ? kFirstCodeBytes - line.code.GetLength() : 1;
        for (int zero = 0; zero < padding; ++zero)
            out << '\0';
        out << static_cast<unsigned char>(line.type) << static_cast<unsigned char>(line.displayPos) << line.unit;
    }
    out << '\0' << '\0';
    return true;
}

bool CNYXRssFeedConfig::build(const BYTE* data, LONG length) {
    if (data == nullptr)
        return true;
    const char* bytes = reinterpret_cast<const char*>(data);
    LONG position = 1;
    bool first = true;
    while (position < length) {
        // The code runs to its zero byte, or to the record's end when it has none.
        const LONG codeLength =
            static_cast<LONG>(std::find(bytes + position, bytes + length, '\0') - (bytes + position));
        if (codeLength == 0 || codeLength > kMaxCodeChars)
            return true;
        CODELINE line;
        line.code = CString(bytes + position, codeLength);
        if (first) {
            // The first code fills its 12-byte field without a terminator when it is that long.
            line.code = line.code.Left(kFirstCodeBytes);
            position = kFirstLineEnd;
            first = false;
        } else {
            position += codeLength + 1;
        }
        // A line whose three value bytes the record no longer holds is not taken.
        CRecordCursor values(data, static_cast<ULONG>(length));
        if (!values.Seek(static_cast<ULONG>(position)) || !values.Read(line.type) || !values.Read(line.displayPos) ||
            !values.Read(line.unit))
            return false;
        position += kLineValueBytes;
        m_lines.push_back(line);
    }
    return true;
}

STDMETHODIMP CNYXRssFeedConfig::AddCode(BSTR Code, VARIANT vType, VARIANT vDisplayPos, VARIANT vUnit,
                                        VARIANT* bResult) {
    std::int32_t type = 0;
    std::int32_t displayPos = 0;
    BYTE unit = 0;
    HRESULT hr = CVariantArg::Read(vType, type);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(vDisplayPos, displayPos);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(vUnit, unit);
    if (FAILED(hr))
        return hr;
    CODELINE line;
    line.code = CString(com::Cp1252FromBstr(Code));
    line.type = static_cast<signed char>(type);
    line.displayPos = static_cast<signed char>(displayPos);
    line.unit = unit;
    // Measured against the record that the lines so far give, so that every accepted line also
    // streams.
    std::vector<CODELINE> lines = m_lines;
    lines.push_back(line);
    const bool fits = RecordBytes(lines) < kMaxRecordBytes;
    if (fits)
        m_lines = std::move(lines);
    else
        LogLine(CMonitor::Error,
                "CNYXRssFeedConfig::AddCode - this code would exceed the maximum size of location object");
    WriteResult(bResult, fits);
    return S_OK;
}

STDMETHODIMP CNYXRssFeedConfig::get_Count(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_lines.size()));
    return S_OK;
}

STDMETHODIMP CNYXRssFeedConfig::GetCodeAt(VARIANT vPos, BSTR* Code, VARIANT* vType, VARIANT* vDisplayPos,
                                          VARIANT* vUnit, VARIANT* bResult) {
    if (Code == nullptr || vType == nullptr || vDisplayPos == nullptr || vUnit == nullptr)
        return E_POINTER;
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(vPos, position);
    if (FAILED(hr))
        return hr;
    const bool valid = position >= 0 && static_cast<std::size_t>(position) < m_lines.size();
    if (valid) {
        const CODELINE& line = m_lines[static_cast<std::size_t>(position)];
        *Code = com::BstrFromCp1252(line.code.StdString());
        CVariantArg::Write(vType, static_cast<std::int32_t>(line.type));
        CVariantArg::Write(vDisplayPos, static_cast<std::int32_t>(line.displayPos));
        CVariantArg::Write(vUnit, line.unit);
    } else {
        LogLine(CMonitor::Error, "CNYXRssFeedConfig::GetCodeAt - invalid index");
    }
    WriteResult(bResult, valid);
    return S_OK;
}
