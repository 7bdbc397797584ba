#include "devicecom/objects/CCLBusInstruction.h"

#include "afx/COleDateTime.h"
#include "afx/CStringArray.h"
#include "afx/CTime.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using QXL_VARDO::ObisKZ;
using zuk::CMonitor;

namespace {

constexpr LONG kShortRecord = 64;
constexpr LONG kLongRecord = 76;
constexpr LONG kLongFormFirmware = 2507;
constexpr unsigned kAddressField = 33;
constexpr unsigned kPasswordField = 9;
constexpr unsigned kShortDateField = 7;
constexpr unsigned kLongDateField = 13;
constexpr std::size_t kObisCodes = 32;

constexpr char kSOH = 0x01;
constexpr char kSTX = 0x02;
constexpr char kETX = 0x03;
constexpr const char* kLineBreaks = "\x02\r\n";

// A text of a fixed field: up to its first zero, never past the field.
CString FieldText(const char* field, unsigned width) {
    const auto* end = static_cast<const char*>(std::memchr(field, 0, width));
    return CString(field, static_cast<int>(end != nullptr ? end - field : width));
}

// Seconds since 1970 as an OLE DATE counted in UTC.
DATE UtcDate(std::time_t seconds) {
    constexpr double kEpoch1970 = 25569.0;
    return kEpoch1970 + static_cast<double>(seconds) / 86400.0;
}

// The local clock's distance from UTC (UTC = local + bias), in days.
double TimeZoneBiasDays() {
    const std::time_t now = CTime::GetCurrentTime().GetTime();
    return UtcDate(now) - static_cast<DATE>(COleDateTime(now));
}

} // namespace

void CCLBusInstruction::Reset() {
    m_address.Empty();
    m_password.Empty();
    m_register.Empty();
    m_obisFlags = 0xFFFFFFFF;
    m_lastgang = 0;
    m_flags = 6;
    m_port = 0;
    m_lastDate.Empty();
    m_u1 = m_u2 = m_i1 = m_i2 = 1;
    m_errorCount = 0;
    m_baudRate = 300;
    m_parity = 1;
    m_dataBits = 1;
    m_log.clear();
}

bool CCLBusInstruction::build(const BYTE* data, LONG length) {
    Reset();
    if (data == nullptr || length < kShortRecord) {
        LogFormat(CMonitor::Error,
                  "CCLBusInstruction::build - Invalid size of instruction (%ld). Expected size is %ld or %ld",
                  static_cast<long>(length), static_cast<long>(kShortRecord), static_cast<long>(kLongRecord));
        return false;
    }
    BufInit(data, static_cast<ULONG>(length));
    const bool longForm = length >= kLongRecord;
    const unsigned dateField = longForm ? kLongDateField : kShortDateField;
    char address[kAddressField];
    char password[kPasswordField];
    char date[kLongDateField];
    int ok = BufRead(address, kAddressField) & BufRead(password, kPasswordField) & BufRead(m_obisFlags) &
             BufRead(m_flags) & BufRead(m_port) & BufRead(date, dateField) & BufRead(m_u1) & BufRead(m_u2) &
             BufRead(m_i1) & BufRead(m_i2) & BufRead(m_errorCount);
    if (longForm)
        ok &= BufRead(m_baudRate) & BufRead(m_parity) & BufRead(m_dataBits);
    if (ok) {
        m_address = FieldText(address, kAddressField);
        m_password = FieldText(password, kPasswordField);
        m_lastDate = FieldText(date, dateField);
    }
    if (!ok || !BufAtEnd()) {
        LogLine(CMonitor::Notice, "CCLBusInstruction::build - invalid buffer size");
        return false;
    }
    return true;
}

bool CCLBusInstruction::stream(zuk::DString& out) {
    out.leere();
    const bool longForm = m_lFirmware > kLongFormFirmware;
    const LONG length = longForm ? kLongRecord : kShortRecord;
    const unsigned dateField = longForm ? kLongDateField : kShortDateField;
    m_address = m_address.Left(kAddressField - 1);
    m_password = m_password.Left(kPasswordField - 1);
    std::vector<BYTE> record(static_cast<std::size_t>(length), 0);
    BufInit(record.data(), static_cast<ULONG>(length));
    // Fields are zero-filled; the texts are copied up to their width and keep the zeros after.
    char address[kAddressField] = {};
    char password[kPasswordField] = {};
    char date[kLongDateField] = {};
    std::memcpy(address, m_address.GetString(), static_cast<std::size_t>(m_address.GetLength()));
    std::memcpy(password, m_password.GetString(), static_cast<std::size_t>(m_password.GetLength()));
    std::memcpy(date, m_lastDate.GetString(), std::min<std::size_t>(m_lastDate.GetLength(), dateField));
    int ok = BufWrite(address, kAddressField) & BufWrite(password, kPasswordField) & BufWrite(m_obisFlags) &
             BufWrite(m_flags) & BufWrite(m_port) & BufWrite(date, dateField) & BufWrite(m_u1) & BufWrite(m_u2) &
             BufWrite(m_i1) & BufWrite(m_i2) & BufWrite(m_errorCount);
    if (longForm)
        ok &= BufWrite(m_baudRate) & BufWrite(m_parity) & BufWrite(m_dataBits);
    out.addstr(reinterpret_cast<const char*>(record.data()), length);
    if (!ok) {
        LogLine(CMonitor::Notice, "CCLBusInstruction::stream - invalid buffer size");
        return false;
    }
    return true;
}

bool CCLBusInstruction::SetData(const BYTE* data, LONG length) {
    m_log.clear();
    return Guarded("CCLBusInstruction::SetData - exception", false, [&] {
        enum class State { Start, Text, Check } state = State::Start;
        std::string text;
        BYTE check = 0;
        for (LONG i = 0; data != nullptr && i < length; ++i) {
            const BYTE byte = data[i];
            if (state == State::Start) {
                if (byte != kSOH && byte != kSTX) {
                    LogFormat(CMonitor::Error,
                              "CCLBusInstruction::SetData - Invalid start character. Expected dataset start characters "
                              "are 0x01 or 0x02. The trovibox returned a data set with start character 0x%02x.",
                              static_cast<unsigned>(byte));
                    return false;
                }
                state = State::Text;
                text.clear();
                check = 0;
            } else if (state == State::Text) {
                check ^= byte;
                if (byte == kETX)
                    state = State::Check;
                else
                    text += static_cast<char>(byte);
            } else {
                if (byte != check) {
                    LogFormat(CMonitor::Error,
                              "CCLBusInstruction::SetData - Invalid block check character (BCC). The dataset contains "
                              "a BCC of %c, the calculated BCC is %c.",
                              static_cast<char>(byte), static_cast<char>(check));
                    return false;
                }
                if (!DecodeDataSet(text))
                    return false;
                state = State::Start;
            }
        }
        // A data set cut off before its end and block check is dropped; the sets before it stand.
        return true;
    });
}

bool CCLBusInstruction::DecodeDataSet(const std::string& text) {
    if (text.empty())
        return true;
    const char first = text[0];
    if ((first >= '0' && first <= '9') || first == 'F') {
        ReadRegisters(SplitLines(text));
        return true;
    }
    if (first == 'P')
        return ReadLastgang(SplitLines(text));
    return true;
}

std::vector<CString> CCLBusInstruction::SplitLines(const std::string& text) {
    std::vector<CString> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\0' && std::strchr(kLineBreaks, text[end]) == nullptr)
            ++end;
        if (end > start)
            lines.emplace_back(text.data() + start, static_cast<int>(end - start));
        start = end + 1;
    }
    return lines;
}

void CCLBusInstruction::ReadRegisters(const std::vector<CString>& lines) {
    for (const CString& line : lines) {
        if (line == "!")
            continue;
        if (std::unique_ptr<ObisKZ> value = ObisKZ::Parse(line))
            m_log.push_back(*value);
    }
}

std::optional<CCLBusInstruction::Groups> CCLBusInstruction::SplitGroups(const CString& line) {
    Groups groups;
    int open = -1;
    for (int i = 0; i < line.GetLength(); ++i) {
        const char c = line.GetAt(i);
        if (c == '(') {
            if (open >= 0)
                return std::nullopt;
            open = i;
        } else if (c == ')') {
            if (open < 0)
                return std::nullopt;
            groups.push_back(line.Mid(open + 1, i - open - 1));
            open = -1;
        }
    }
    if (open >= 0)
        return std::nullopt;
    return groups;
}

bool CCLBusInstruction::ReadLastgang(std::vector<CString> lines) {
    // A header broken by a line feed is joined with the line after it.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::optional<Groups> groups = SplitGroups(lines[i]);
        if (lines[i].GetAt(0) == 'P' && groups && groups->size() <= 4) {
            lines[i] += lines[i + 1];
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            --i;
        }
    }
    DATE time = 0;
    double period = 0;
    CString prefix;
    Groups codes;
    Groups units;
    for (const CString& line : lines) {
        const std::optional<Groups> groups = SplitGroups(line);
        if (line.GetAt(0) == 'P') {
            if (!groups || groups->size() < 6 || groups->size() % 2 != 0) {
                LogLine(CMonitor::Error, "CCLBusInstruction::ReadLastgang - invalid load profile header : " + line);
                return false;
            }
            prefix = line.Left(line.Find('('));
            const std::optional<DATE> start = ParseLoadProfileDate((*groups)[0]);
            if (!start) {
                LogLine(CMonitor::Error,
                        "CCLBusInstruction::ReadLastgang - invalid load profile header : invalid date : " + line);
                return false;
            }
            time = *start;
            period = std::atoi((*groups)[2]);
            if (static_cast<std::size_t>(std::atoi((*groups)[3])) != (groups->size() - 4) / 2)
                LogLine(CMonitor::Warning,
                        "CCLBusInstruction::ReadLastgang - invalid load profile header : invalid data count");
            codes.clear();
            units.clear();
            for (std::size_t g = 4; g + 1 < groups->size(); g += 2) {
                codes.push_back((*groups)[g]);
                units.push_back((*groups)[g + 1]);
            }
        } else if (line.GetAt(0) == '(') {
            if (!groups || groups->size() != codes.size()) {
                LogLine(CMonitor::Error, "CCLBusInstruction::ReadLastgang - invalid data count in data line : " + line);
                return false;
            }
            for (std::size_t j = 0; time != 0 && j < groups->size(); ++j) {
                VARIANT value;
                CVariantArg::Write(&value, std::atof((*groups)[j]));
                m_log.emplace_back(line, (*groups)[j], prefix + "/" + codes[j], value, units[j], time);
            }
            time += period / 1440.0;
        }
    }
    return true;
}

std::optional<DATE> CCLBusInstruction::ParseLoadProfileDate(const CString& text) {
    const int length = text.GetLength();
    if (length < 10 || length > 13) {
        LogLine(CMonitor::Error,
                "CCLBusInstruction::ParseLoadProfileDate - invalid time stamp format in load profile data : " + text);
        return std::nullopt;
    }
    const bool hasSeason = length == 11 || length == 13;
    const bool hasSeconds = length >= 12;
    const char season = hasSeason ? text.GetAt(0) : '0';
    if (season < '0' || season > '2') {
        LogLine(CMonitor::Error,
                "CCLBusInstruction::ParseLoadProfileDate - invalid season flag in time stamp of load profile data : " +
                    text);
        return std::nullopt;
    }
    const int first = hasSeason ? 1 : 0;
    const auto part = [&](int index) { return std::atoi(text.Mid(first + 2 * index, 2)); };
    DATE date = COleDateTime(2000 + part(0), part(1), part(2), part(3), part(4), hasSeconds ? part(5) : 0);
    if (season == '1')
        date -= 1.0 / 24.0;
    else if (season == '2')
        date -= TimeZoneBiasDays();
    return date;
}

HRESULT CCLBusInstruction::GetText(const CString& text, VARIANT* out) {
    if (out == nullptr)
        return E_INVALIDARG;
    out->vt = VT_BSTR;
    out->bstrVal = com::BstrFromCp1252(std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
    return S_OK;
}

HRESULT CCLBusInstruction::PutText(CString& text, const VARIANT& value) {
    return CBusText::Read(value, text);
}

HRESULT CCLBusInstruction::PutRatio(std::uint16_t& ratio, const VARIANT& value) {
    std::uint16_t number = 0;
    const HRESULT hr = CVariantArg::Read(value, number);
    if (SUCCEEDED(hr))
        ratio = number == 0 ? 1 : number;
    return hr;
}

STDMETHODIMP CCLBusInstruction::get_m_csCLAdr(VARIANT* pVal) {
    return GetText(m_address, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_csCLAdr(VARIANT newVal) {
    return PutText(m_address, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_csCLPw(VARIANT* pVal) {
    return GetText(m_password, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_csCLPw(VARIANT newVal) {
    return PutText(m_password, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_csCLReg(VARIANT* pVal) {
    return GetText(m_register, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_csCLReg(VARIANT newVal) {
    return PutText(m_register, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_ucCLLastgang(VARIANT* pVal) {
    return get(m_lastgang, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ucCLLastgang(VARIANT newVal) {
    return put(m_lastgang, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_csCLLastDate(VARIANT* pVal) {
    return GetText(m_lastDate, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_csCLLastDate(VARIANT newVal) {
    return PutText(m_lastDate, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_usU1(VARIANT* pVal) {
    return get(m_u1, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_usU1(VARIANT newVal) {
    return PutRatio(m_u1, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_usU2(VARIANT* pVal) {
    return get(m_u2, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_usU2(VARIANT newVal) {
    return PutRatio(m_u2, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_usI1(VARIANT* pVal) {
    return get(m_i1, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_usI1(VARIANT newVal) {
    return PutRatio(m_i1, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_usI2(VARIANT* pVal) {
    return get(m_i2, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_usI2(VARIANT newVal) {
    return PutRatio(m_i2, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_ucErrCnt(VARIANT* pVal) {
    return get(m_errorCount, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ucErrCnt(VARIANT newVal) {
    // The device keeps the counter; a put only resets it.
    BYTE ignored = 0;
    const HRESULT hr = put(ignored, newVal);
    if (SUCCEEDED(hr))
        m_errorCount = 0;
    return hr;
}

STDMETHODIMP CCLBusInstruction::get_m_uiObisFlags(VARIANT* pVal) {
    return get(m_obisFlags, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_uiObisFlags(VARIANT newVal) {
    return put(m_obisFlags, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_ucFlags(VARIANT* pVal) {
    return get(m_flags, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ucFlags(VARIANT newVal) {
    return put(m_flags, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_ucPort(VARIANT* pVal) {
    return get(m_port, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ucPort(VARIANT newVal) {
    return put(m_port, newVal);
}

STDMETHODIMP CCLBusInstruction::GetObisKz(VARIANT* pObisKzList, VARIANT* pObisKzLog) {
    if (pObisKzList == nullptr) {
        LogLine(CMonitor::Notice, "CCLBusInstruction::GetObisKz - pObisKzList == NULL");
        return S_OK;
    }
    CStringArray codes;
    if (!zuk::CVariantUtilities::CStringArrayFromVariant(codes, *pObisKzList)) {
        LogLine(CMonitor::Notice, "CCLBusInstruction::GetObisKz - CStringArrayFromVariant(csaObisKzList) failed");
        return S_OK;
    }
    if (static_cast<std::size_t>(codes.GetSize()) != kObisCodes) {
        LogLine(CMonitor::Notice, "CCLBusInstruction::GetObisKz - csaObisKzList failed");
        return S_OK;
    }
    if (pObisKzLog == nullptr) {
        LogLine(CMonitor::Notice, "CCLBusInstruction::GetObisKz - pObisKzLog == NULL");
        return S_OK;
    }
    CStringArray logged;
    for (std::size_t i = 0; i < kObisCodes; ++i) {
        const CString& code = codes.GetAt(static_cast<INT_PTR>(i));
        if ((m_obisFlags >> i & 1) != 0 && !code.IsEmpty())
            logged.Add(code);
    }
    if (!zuk::CVariantUtilities::VariantFromCStringArray(*pObisKzLog, logged))
        LogLine(CMonitor::Notice, "CCLBusInstruction::GetObisKz - VariantFromCStringArray(*pObisKzLog) failed");
    return S_OK;
}

STDMETHODIMP CCLBusInstruction::get_LogDataCnt(VARIANT* pVal) {
    return get(static_cast<std::uint32_t>(m_log.size()), pVal);
}

HRESULT CCLBusInstruction::Entry(const VARIANT& index, const ObisKZ*& entry) const {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(index, position);
    if (FAILED(hr))
        return hr;
    if (position < 0 || static_cast<std::size_t>(position) >= m_log.size())
        return E_INVALIDARG;
    entry = &m_log[static_cast<std::size_t>(position)];
    return S_OK;
}

STDMETHODIMP CCLBusInstruction::GetLogData(VARIANT vIndex, VARIANT* pReg, VARIANT* pVal, VARIANT* pUnit,
                                           VARIANT* pTime) {
    return GetLogDataEx(vIndex, nullptr, nullptr, pReg, pVal, pUnit, pTime);
}

STDMETHODIMP CCLBusInstruction::GetLogDataEx(VARIANT vIndex, VARIANT* pObisString, VARIANT* pRawVal, VARIANT* pReg,
                                             VARIANT* pVal, VARIANT* pUnit, VARIANT* pTime) {
    const ObisKZ* entry = nullptr;
    const HRESULT hr = Entry(vIndex, entry);
    if (FAILED(hr))
        return hr;
    const auto text = [](const CString& value, VARIANT* out) {
        if (out != nullptr)
            GetText(value, out);
    };
    text(entry->GetSourceLine(), pObisString);
    text(entry->GetRawValue(), pRawVal);
    text(entry->GetRegister(), pReg);
    text(entry->GetUnit(), pUnit);
    if (pVal != nullptr) {
        VariantClear(pVal);
        VariantCopy(pVal, &entry->GetValue());
    }
    if (pTime != nullptr)
        CVariantArg::WriteDate(pTime, entry->GetTimeStamp());
    return S_OK;
}

STDMETHODIMP CCLBusInstruction::get_m_ulBaudRate(VARIANT* pVal) {
    return get(m_baudRate, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ulBaudRate(VARIANT newVal) {
    return put(m_baudRate, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_ucParity(VARIANT* pVal) {
    return get(m_parity, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ucParity(VARIANT newVal) {
    return put(m_parity, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_ucDataBits(VARIANT* pVal) {
    return get(m_dataBits, pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_ucDataBits(VARIANT newVal) {
    return put(m_dataBits, newVal);
}

STDMETHODIMP CCLBusInstruction::get_m_lFirmware(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_lFirmware), pVal);
}

STDMETHODIMP CCLBusInstruction::put_m_lFirmware(VARIANT newVal) {
    std::int32_t firmware = 0;
    const HRESULT hr = put(firmware, newVal);
    if (SUCCEEDED(hr))
        m_lFirmware = firmware;
    return hr;
}
