#include "devicecom/link/ObisKZ.h"

#include "com/Bstr.h"
#include "devicecom/base/LinkLog.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace QXL_VARDO {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsLikeObisCode(const CString& line) {
    if (line.IsEmpty())
        return false;
    const char first = line[0];
    return IsDigit(first) || std::strchr("CcFf", first) != nullptr;
}

// The double of a text that is wholly a decimal number, with the exception the meters need:
// a number written with an exponent but without a decimal point stays text.
bool ReadDouble(const CString& text, double& value) {
    const char* begin = text.GetString();
    const char* end = begin + text.GetLength();
    // The C conversion takes one leading '+'; from_chars takes only '-'.
    if (end - begin > 1 && *begin == '+' && begin[1] != '-' && begin[1] != '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end;
}

bool ExponentWithoutPoint(const CString& text) {
    return text.Find('.') < 0 && text.FindOneOf("dDeE") >= 0;
}

VARIANT TextVariant(const CString& text) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = com::BstrFromCp1252(text.StdString());
    return value;
}

// Empty without a raw value, the raw value as text for the group 0.0.0 and for what is no plain
// number, else the double.
VARIANT ValueOf(const CString& line, const CString& registerCode, const CString& rawValue) {
    VARIANT value;
    VariantInit(&value);
    if (rawValue.IsEmpty())
        return value;
    if (ObisKZ::HoldsGroup(registerCode, "0.0.0"))
        return TextVariant(rawValue);
    double number = 0.0;
    if (!ReadDouble(rawValue, number)) {
        LogLine(CMonitor::Notice, "ObisKZ::Parse - obis code '" + line + "' does not have a double value");
        return TextVariant(rawValue);
    }
    if (ExponentWithoutPoint(rawValue))
        return TextVariant(rawValue);
    value.vt = VT_R8;
    value.dblVal = number;
    return value;
}

} // namespace

ObisKZ::ObisKZ(const CString& sourceLine, const CString& rawValue, const CString& registerCode, const VARIANT& value,
               const CString& unit, DATE timeStamp)
    : m_sourceLine(sourceLine), m_rawValue(rawValue), m_register(registerCode), m_unit(unit), m_timeStamp(timeStamp) {
    VariantInit(&m_value);
    VariantCopy(&m_value, &value);
}

ObisKZ::ObisKZ(const ObisKZ& other)
    : ObisKZ(other.m_sourceLine, other.m_rawValue, other.m_register, other.m_value, other.m_unit, other.m_timeStamp) {}

ObisKZ& ObisKZ::operator=(const ObisKZ& other) {
    if (this != &other) {
        m_sourceLine = other.m_sourceLine;
        m_rawValue = other.m_rawValue;
        m_register = other.m_register;
        VariantCopy(&m_value, &other.m_value);
        m_unit = other.m_unit;
        m_timeStamp = other.m_timeStamp;
    }
    return *this;
}

ObisKZ::~ObisKZ() {
    VariantClear(&m_value);
}

bool ObisKZ::HoldsGroup(const CString& text, const char* group) {
    const int at = text.Find(group);
    if (at < 0)
        return false;
    const int after = at + static_cast<int>(std::strlen(group));
    const bool digitBefore = at > 0 && IsDigit(text[at - 1]);
    const bool digitAfter = after < text.GetLength() && IsDigit(text[after]);
    return !digitBefore && !digitAfter;
}

bool ObisKZ::IsGroup091() const {
    return HoldsGroup(m_register, "0.9.1");
}

bool ObisKZ::IsGroup092() const {
    return HoldsGroup(m_register, "0.9.2");
}

bool ObisKZ::IsGroup000() const {
    return HoldsGroup(m_register, "0.0.0");
}

std::unique_ptr<ObisKZ> ObisKZ::Parse(const CString& line) {
    const int open = line.Find('(');
    const int close = line.Find(')');
    if (!StartsLikeObisCode(line) || open < 0 || close < open) {
        LogLine(CMonitor::Error, "ObisKZ::Parse - string '" + line + "' is not a valid obis code");
        return nullptr;
    }
    const CString registerCode = line.Left(open);
    CString rawValue = line.Mid(open + 1, close - open - 1);
    CString unit;
    const int separator = rawValue.FindOneOf("* ");
    if (separator >= 0) {
        unit = rawValue.Mid(separator + 1);
        rawValue = rawValue.Left(separator);
    }

    VARIANT value = ValueOf(line, registerCode, rawValue);
    auto parsed = std::make_unique<ObisKZ>(line, rawValue, registerCode, value, unit, 0.0);
    VariantClear(&value);
    return parsed;
}

} // namespace QXL_VARDO
