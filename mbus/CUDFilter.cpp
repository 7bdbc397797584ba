#include "mbus/CUDFilter.h"

#include "mbus/HexText.h"
#include "zukcommon/Log.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

using namespace mbus::detail;
using zuk::CMonitor;
using zuk::Guarded;
using zuk::LogLine;

namespace {

// ---- data codings (DIF bits 0-3) ----

enum class Conversion { None, Signed, Unsigned, Real, Double, Bcd, NegativeBcd, Ascii, Variable, Special };

struct Coding {
    int bytes;
    Conversion conversion;
    const char* name; // in the log when the data run past the end
};

constexpr Coding kCodings[16] = {
    {0, Conversion::None, ""},
    {1, Conversion::Signed, "8BIT_INTEGER"},
    {2, Conversion::Signed, "16BIT_INTEGER"},
    {3, Conversion::Signed, "24BIT_INTEGER"},
    {4, Conversion::Signed, "32BIT_INTEGER"},
    {4, Conversion::Real, "32BIT_REAL"},
    {6, Conversion::Signed, "48BIT_INTEGER"},
    {8, Conversion::Signed, "64BIT_INTEGER"},
    {0, Conversion::None, ""}, // selection for readout
    {1, Conversion::Bcd, "2DIGIT_BCD"},
    {2, Conversion::Bcd, "4DIGIT_BCD"},
    {3, Conversion::Bcd, "6DIGIT_BCD"},
    {4, Conversion::Bcd, "8DIGIT_BCD"},
    {0, Conversion::Variable, ""},
    {6, Conversion::Bcd, "12DIGIT_BCD"},
    {0, Conversion::Special, ""},
};

constexpr int kSelectionForReadout = 8;

// The function field (DIF bits 4-5) gives the kind of the value.
constexpr CMBusValue::enVALUETYPE kFunctionKinds[4] = {CMBusValue::VALUE_INSTANTANEOUS, CMBusValue::VALUE_MAXIMUM,
                                                       CMBusValue::VALUE_MINIMUM, CMBusValue::VALUE_ERROR};

// ---- LVAR of the variable-length coding ----

// Long binary numbers F0h to F4h take 4 x (LVAR - ECh) bytes, 16 to 32, as EN 13757-3 counts them.
struct LvarRow {
    unsigned char first;
    unsigned char last;
    Conversion conversion; // None marks a length the standard does not allow
    unsigned char base;
    int bytesPerStep;
    bool negative; // a reserved (negative) length rather than an invalid one
};

constexpr LvarRow kLvarRows[] = {
    {0x00, 0xBF, Conversion::Ascii, 0x00, 1, false},    {0xC0, 0xC9, Conversion::Bcd, 0xC0, 1, false},
    {0xCA, 0xCF, Conversion::None, 0, 0, true},         {0xD0, 0xD9, Conversion::NegativeBcd, 0xD0, 1, false},
    {0xDA, 0xDF, Conversion::None, 0, 0, true},         {0xE0, 0xEF, Conversion::Unsigned, 0xE0, 1, false},
    {0xF0, 0xF4, Conversion::Unsigned, 0xEC, 4, false}, {0xF5, 0xFA, Conversion::Double, 0xF0, 1, false},
    {0xFB, 0xFF, Conversion::None, 0, 0, false},
};

const LvarRow& FindLvarRow(unsigned char lvar) {
    for (const LvarRow& row : kLvarRows) {
        if (lvar >= row.first && lvar <= row.last)
            return row;
    }
    return kLvarRows[std::size(kLvarRows) - 1];
}

// ---- primary VIF table (VIF & 7Fh) ----

enum class VifKind { Unit, Duration, Date, DateTime, Identification, PlainText, Unknown };

struct VifRow {
    unsigned char first;
    unsigned char last;
    VifKind kind;
    std::string_view text;   // lengths known at compile time: units are set per record
    unsigned char digitMask; // factor 10^((VIF & digitMask) + bias)
    signed char bias;
};

constexpr VifRow kVifRows[] = {
    {0x00, 0x07, VifKind::Unit, "Wh", 7, -3},
    {0x08, 0x0F, VifKind::Unit, "J", 7, 0},
    {0x10, 0x17, VifKind::Unit, "m^3", 7, -6},
    {0x18, 0x1F, VifKind::Unit, "kg", 7, -3},
    {0x20, 0x27, VifKind::Duration, "", 0, 0},
    {0x28, 0x2F, VifKind::Unit, "W", 7, -3},
    {0x30, 0x37, VifKind::Unit, "J/h", 7, 0},
    {0x38, 0x3F, VifKind::Unit, "m^3/h", 7, -6},
    {0x40, 0x47, VifKind::Unit, "m^3/min", 7, -7},
    {0x48, 0x4F, VifKind::Unit, "m^3/s", 7, -9},
    {0x50, 0x57, VifKind::Unit, "kg/h", 7, -3},
    {0x58, 0x5B, VifKind::Unit, "C, flow", 3, -3},
    {0x5C, 0x5F, VifKind::Unit, "C, return", 3, -3},
    {0x60, 0x63, VifKind::Unit, "K, diff", 3, -3},
    {0x64, 0x67, VifKind::Unit, "C, externel", 3, -3},
    {0x68, 0x6B, VifKind::Unit, "bar", 3, -3},
    {0x6C, 0x6C, VifKind::Date, "date", 0, 0},
    {0x6D, 0x6D, VifKind::DateTime, "date & time", 0, 0},
    {0x6E, 0x6E, VifKind::Unit, "Heat Cost Alocator (dimensonless)", 0, 0},
    {0x70, 0x77, VifKind::Duration, "", 0, 0},
    {0x78, 0x78, VifKind::Unit, "fabrication no.", 0, 0},
    {0x79, 0x79, VifKind::Identification, "", 0, 0},
    {0x7A, 0x7A, VifKind::Unit, "Bus Adress", 0, 0},
    {0x7C, 0x7C, VifKind::PlainText, "", 0, 0},
};

constexpr VifRow kUnknownVif = {0, 0, VifKind::Unknown, "unknown", 0, 0};

constexpr unsigned char kNoVifRow = 0xFF;

// The row of kVifRows for each value of VIF & 7Fh, worked out once by the compiler.
constexpr std::array<unsigned char, 0x80> kVifRowIndex = [] {
    std::array<unsigned char, 0x80> index{};
    index.fill(kNoVifRow);
    for (std::size_t row = 0; row < std::size(kVifRows); ++row) {
        for (int vif = kVifRows[row].first; vif <= kVifRows[row].last; ++vif)
            index[static_cast<std::size_t>(vif)] = static_cast<unsigned char>(row);
    }
    return index;
}();

const VifRow& FindVifRow(unsigned char vif) {
    const unsigned char row = kVifRowIndex[vif & 0x7F];
    return row == kNoVifRow ? kUnknownVif : kVifRows[row];
}

constexpr std::string_view kDurations[4] = {"seconds", "minutes", "hours", "days"};

// ---- date and time records: fixed sizes, whatever the coding says ----

enum class DateType { None, Date, DateTime, DateTimeSeconds, TimeOfDay };

struct DateRow {
    DateType type;
    std::string_view unit;
    int bytes;
    double (CMbusUtils::*convert)(const unsigned char*, bool, bool*) const;
    const char* shortText;
    CMonitor::Level shortLevel;
    bool shortFails; // too few bytes refuse the telegram rather than end the records
};

constexpr DateRow kDateRows[] = {
    {DateType::DateTime, "date & time", 4, &CMbusUtils::CompondCP32toDATE,
     "CUDFilter::AnalyseDataRecords - not enough data to get date & time", CMonitor::Error, true},
    {DateType::Date, "date", 2, &CMbusUtils::CompondCP16toDATE,
     "CUDFilter::AnalyseDataRecords - not enough data to get date ", CMonitor::Notice, false},
    {DateType::DateTimeSeconds, "date & time & seconds", 6, &CMbusUtils::CompondCP48toDATE,
     "CUDFilter::AnalyseDataRecords - not enough data to get date & time & seconds", CMonitor::Error, true},
    {DateType::TimeOfDay, "Time of day", 3, &CMbusUtils::CompondCP24toDATE,
     "CUDFilter::AnalyseDataRecords - not enough data to get time of day", CMonitor::Error, true},
};

const DateRow* FindDateRow(DateType type) {
    for (const DateRow& row : kDateRows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// VIF 6Dh names three compound types, told apart by the data coding.
DateType DateTimeByCoding(int coding) {
    constexpr int k24Bit = 3;
    constexpr int k48Bit = 6;
    return coding == k24Bit ? DateType::TimeOfDay : (coding == k48Bit ? DateType::DateTimeSeconds : DateType::DateTime);
}

// ---- CI dispatch ----

enum class CiAction { Selection, ToSlave, NotHere, Variable72, Fixed, Variable78, Variable7A };

struct CiRow {
    unsigned char ci; // with bit 2 cleared
    CiAction action;
};

constexpr CiRow kCiRows[] = {
    {0x52, CiAction::Selection},  {0x53, CiAction::ToSlave}, {0x5B, CiAction::ToSlave},    {0x69, CiAction::NotHere},
    {0x6A, CiAction::NotHere},    {0x6B, CiAction::NotHere}, {0x79, CiAction::NotHere},    {0x7B, CiAction::NotHere},
    {0x72, CiAction::Variable72}, {0x73, CiAction::Fixed},   {0x78, CiAction::Variable78}, {0x7A, CiAction::Variable7A},
};

const CiRow* FindCiRow(unsigned char ci) {
    for (const CiRow& row : kCiRows) {
        if (row.ci == ci)
            return &row;
    }
    return nullptr;
}

constexpr unsigned char kMsbFirstBit = 0x04;
constexpr int kIdentification64Bit = 7;    // coding of VIF 79h: the complete 64-bit identification
constexpr int kIdentification8Digits = 12; // coding of VIF 79h: 8 BCD digits
constexpr const char* kVifeTooShort =
    "CUDFilter::AnalyseDataRecords - invalide extension bits in VIFE (data too short)";
constexpr const char* kValueTooLong = "CUDFilter::AnalyseDataRecords - size of value would exceed size of frame";
constexpr int kLongHeaderLength = 12;
constexpr int kShortHeaderLength = 4;

// The number of a record's data; ok is false when the bytes hold no number.
double ConvertNumber(const CMbusUtils& utils, const Coding& data, const unsigned char* bytes, bool lsbFirst, bool& ok) {
    ok = false;
    switch (data.conversion) {
    case Conversion::Signed:
        return utils.IntegertoDouble(bytes, data.bytes, lsbFirst, &ok);
    case Conversion::Unsigned:
        return utils.UIntegertoDouble(bytes, data.bytes, lsbFirst, &ok);
    case Conversion::Real:
        return utils.FloattoDouble(bytes, data.bytes, lsbFirst, &ok);
    case Conversion::Double:
        if (data.bytes == 8)
            return utils.DoubletoDouble(bytes, data.bytes, lsbFirst, &ok);
        // No real of this length exists: the record keeps no reading, and the next one starts
        // after the declared length.
        LogLine(CMonitor::Warning, "CUDFilter::AnalyseDataRecords - size of 'LVAR' float is different from 4!");
        return 0;
    case Conversion::Bcd:
        return utils.BCDtoDouble(bytes, data.bytes, lsbFirst, &ok);
    case Conversion::NegativeBcd:
        return -utils.BCDtoDouble(bytes, data.bytes, lsbFirst, &ok);
    case Conversion::Ascii:
        return data.bytes > 0 ? utils.ASCIIoDouble(bytes, data.bytes, lsbFirst, &ok) : 0;
    default: // no data
        return 0;
    }
}

// Empties and appends: cheaper than CString's assignment, which must allow for a text that
// aliases its own, for the dozen texts of every telegram (the texts here are constants).
void SetText(CString& target, std::string_view text) {
    target.Empty();
    target.Append(text.data(), static_cast<int>(text.size()));
}

// The unit of a record after VIF FEh: "FE0x" and the code in two upper-case digits, a blank in
// place of a leading zero.
CString ExtensionTableFEText(unsigned char code) {
    char text[] = "FE0x   ";
    constexpr int kDigits = 4;
    if (code < 0x10)
        PutHexByte(text + kDigits + 1, code, 1, true);
    else
        PutHexByte(text + kDigits, code, 2, true);
    return CString(text);
}

} // namespace

CUDFilter::CUDFilter(CMBusFrame& frame) : m_rFrame(frame) {
    m_bValid = FilterGuarded("CUDFilter::CUDFilter - Filter frame throws exception");
}

// The members free their own storage; clearing them first would only cost time.
CUDFilter::~CUDFilter() = default;

bool CUDFilter::SetFrame(CMBusFrame& frame) {
    m_bValid = false;
    m_rFrame = frame;
    m_bValid = FilterGuarded("CUDFilter::SetFrame - Filter frame throws exception");
    return m_bValid;
}

bool CUDFilter::FilterGuarded(const char* exceptionText) {
    return Guarded(exceptionText, false, [&] { return FilterFrame(); });
}

bool CUDFilter::GetAsciiDump(zuk::DString& out) const {
    if (!m_bValid)
        return false;
    CString line;
    line.Format("ID:%lu, Manu:%s, Med:%s, App:%s, Acc:%lu, Time:%g", m_ulIdentNumber, m_strManufacturer, m_strMedium,
                m_strApplicationStatus, m_ulAccessNumber, m_dTime);
    for (const auto& value : m_aValues)
        line.AppendFormat("|| Value:%g %s", value.m_dValue, value.m_strUnit);
    out << static_cast<const char*>(line);
    return true;
}

void CUDFilter::clear() {
    CMBusFrameData::clear(true);
    m_bMoreRecords = false;
    m_bLSBFirst = true;
}

bool CUDFilter::FilterFrame() {
    clear();
    if (m_rFrame.GetFrameType() == CMBusFrame::FRAME_INVALID) {
        LogLine(CMonitor::Notice, "CUDFilter::FilterFrame - invalid frame supplied");
        return false;
    }
    const unsigned char ci = m_rFrame.m_ucCI;
    if (ci == 0)
        return false;
    if ((ci & kMsbFirstBit) != 0) {
        LogLine(CMonitor::Info, "CUDFilter::FilterFrame - recieved LSB last: should be obsolete");
        m_bLSBFirst = false;
    }
    m_ulPrimaryAddress = m_rFrame.m_ucA;

    const unsigned char kind = ci & static_cast<unsigned char>(~kMsbFirstBit);
    const CiRow* row = FindCiRow(kind);
    if (row == nullptr) {
        LogLine(CMonitor::Notice,
                "CUDFilter::FilterFrame - invalid control information (don't know how to interprete data)");
        return false;
    }
    if (row->action == CiAction::ToSlave) {
        LogLine(CMonitor::Info, "CUDFilter::FilterFrame - master -> can not analyse frames sending to slaves");
        return false;
    }
    if (row->action == CiAction::NotHere) {
        LogLine(CMonitor::Info, "CUDFilter::FilterFrame - kompact or format telegram - not valid here.");
        return false;
    }
    m_usFrameSize = static_cast<unsigned short>(m_rFrame.GetFrameSize());
    switch (row->action) {
    case CiAction::Selection:
        return ReadSelectionHeader();
    case CiAction::Variable72:
        return AnalyseVariableStructure72();
    case CiAction::Fixed:
        return AnalyseFixedStructure();
    case CiAction::Variable78:
        return AnalyseVariableStructure78();
    default:
        return AnalyseVariableStructure7A();
    }
}

// Eight decimal digits, four BCD bytes. A sign nibble or any other non-digit makes no
// identification: it reads as 0, like every invalid BCD value.
DWORD CUDFilter::IdentificationNumber(const unsigned char* ud) const {
    DWORD number = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned char byte = ud[m_bLSBFirst ? 3 - i : i];
        if ((byte >> 4) > 9 || (byte & 0x0F) > 9) {
            LogLine(CMonitor::Notice, "CUDFilter::IdentificationNumber - identification is not eight decimal digits");
            return 0;
        }
        number = number * 100 + (byte >> 4) * 10 + (byte & 0x0F);
    }
    return number;
}

// The first eight bytes of the selection and the long header: identification number,
// manufacturer, version and medium.
void CUDFilter::ReadIdentification(const unsigned char* ud) {
    m_ulIdentNumber = IdentificationNumber(ud);
    char manufacturer[4] = {};
    IEC870toASCII(manufacturer, ud + 4, 2, m_bLSBFirst);
    SetText(m_strManufacturer, manufacturer);
    char version[3];
    PutHexByte(version, ud[6], 1, false);
    SetText(m_strVersion, version);
    m_ucMediumCode = ud[7];
    SetText(m_strMedium, GetVariableMedium(ud[7]));
}

bool CUDFilter::ReadSelectionHeader() {
    const unsigned char* ud = m_rFrame.m_pUserData.get();
    constexpr int kSelectionLength = 8;
    if (ud == nullptr || m_rFrame.m_iUserDataLength != kSelectionLength) {
        LogLine(CMonitor::Notice, "CUDFilter::ReadSelectionHeader - user data too short for selection header");
        return false;
    }
    ReadIdentification(ud);
    return true;
}

bool CUDFilter::AnalyseVariableStructure72() {
    const unsigned char* ud = m_rFrame.m_pUserData.get();
    if (ud == nullptr || m_rFrame.m_iUserDataLength < kLongHeaderLength) {
        LogLine(CMonitor::Notice, "CUDFilter::AnalyseVariableStructure72 - user data too short for variable structure");
        return false;
    }
    ReadIdentification(ud);
    if (m_rFrame.m_iUserDataLength == kLongHeaderLength) {
        m_ulAccessNumber = ud[8];
        SetText(m_strApplicationStatus, GetApplicationStatus(ud[9]));
        LogLine(CMonitor::Notice, "CUDFilter::AnalyseVariableStructure72 - there are no data records!");
        return true;
    }
    return AnalyseRecordsAfterHeader(ud + 8, kLongHeaderLength,
                                     "CUDFilter::AnalyseVariableStructure72 - error in data record header");
}

bool CUDFilter::AnalyseVariableStructure7A() {
    const unsigned char* ud = m_rFrame.m_pUserData.get();
    if (ud == nullptr || m_rFrame.m_iUserDataLength < kShortHeaderLength + 1) {
        LogLine(CMonitor::Notice, "CUDFilter::AnalyseVariableStructure7A - user data too short for variable structure");
        return false;
    }
    return AnalyseRecordsAfterHeader(ud, kShortHeaderLength,
                                     "CUDFilter::AnalyseVariableStructure7A - error in data record header");
}

// The last four bytes of both variable headers: access number, status and configuration field.
// `header` points at the access number; the records follow at headerLength into the user data.
bool CUDFilter::AnalyseRecordsAfterHeader(const unsigned char* header, int headerLength, const char* failureText) {
    m_ulAccessNumber = header[0];
    SetText(m_strApplicationStatus, GetApplicationStatus(header[1]));
    if (IsEnciphered(header + 2)) {
        m_bEnciphered = true;
        LogLine(CMonitor::Notice,
                "CUDFilter::AnalyseRecordsAfterHeader - user data are enciphered: records not decoded");
        return false;
    }
    const unsigned char* ud = m_rFrame.m_pUserData.get();
    if (!AnalyseDataRecords(ud + headerLength, m_rFrame.m_iUserDataLength - headerLength)) {
        LogLine(CMonitor::Notice, failureText);
        return false;
    }
    return true;
}

// The configuration field's mode (bits 8 to 12) names the cipher. Modes 1 to 15 are the ones the
// standard assigns to encryption; 16 to 31 are reserved, and some wired meters fill the old
// signature word with such values over plain data.
bool CUDFilter::IsEnciphered(const unsigned char* configuration) const {
    const unsigned high = m_bLSBFirst ? configuration[1] : configuration[0];
    const unsigned mode = high & 0x1F;
    return mode >= 1 && mode <= 15;
}

bool CUDFilter::AnalyseVariableStructure78() {
    const unsigned char* ud = m_rFrame.m_pUserData.get();
    constexpr int kMinimumLength = 2;
    if (ud == nullptr || m_rFrame.m_iUserDataLength < kMinimumLength) {
        LogLine(CMonitor::Notice, "CUDFilter::AnalyseVariableStructure78 - user data too short for variable structure");
        return false;
    }
    if (!AnalyseDataRecords(ud, m_rFrame.m_iUserDataLength)) {
        LogLine(CMonitor::Notice, "CUDFilter::AnalyseVariableStructure78 - error in data record header");
        return false;
    }
    return true;
}

bool CUDFilter::AnalyseFixedStructure() {
    const unsigned char* ud = m_rFrame.m_pUserData.get();
    constexpr int kFixedLength = 16;
    if (ud == nullptr || m_rFrame.m_iUserDataLength < kFixedLength) {
        LogLine(CMonitor::Notice, "CUDFilter::AnalyseFixedStructure - user data too short for fixed structure");
        return false;
    }
    m_ulIdentNumber = IdentificationNumber(ud);
    m_ulAccessNumber = ud[4];
    const unsigned char status = ud[5];
    const bool binaryCounters = (status & 0x01) != 0;
    m_strApplicationStatus = (status & 0x04)   ? "power low"
                             : (status & 0x08) ? "permanent error"
                             : (status & 0x10) ? "temporary error"
                                               : "OK";
    m_ucMediumCode = static_cast<unsigned char>((ud[6] >> 6) | ((ud[7] & 0xC0) >> 4));
    SetText(m_strMedium, GetFixedMedium(m_ucMediumCode));
    for (int counter = 0; counter < 2; ++counter) {
        CMBusValue* value =
            AddValue(CMBusValue::VALUE_UNKNOWN, "CUDFilter::AnalyseFixedStructure - memory alloc failed");
        if (value == nullptr)
            return false;
        double factor = 1.0;
        SetText(value->m_strUnit, GetFixedUnit(ud[6 + counter] & 0x3F, factor));
        const unsigned char* data = ud + 8 + 4 * counter;
        bool ok = false;
        const double number =
            binaryCounters ? UIntegertoDouble(data, 4, m_bLSBFirst, &ok) : BCDtoDouble(data, 4, m_bLSBFirst, &ok);
        value->m_dValue = ok ? number * factor : 0.0;
        value->m_bValid = ok;
    }
    if ((status & 0x02) != 0)
        LogLine(CMonitor::Info, "CUDFilter::AnalyseFixedStructure - don't know fixed date - using actual date & time");
    m_dTime = m_rFrame.m_dReceptionTime;
    return true;
}

bool CUDFilter::AnalyseDataRecords(const unsigned char* records, int length) {
    if (length < 1) {
        LogLine(CMonitor::Error, "CUDFilter::AnalyseDataRecords - data record header too small");
        return false;
    }
    if (m_dTime < 0.1)
        m_dTime = m_rFrame.m_dReceptionTime;
    // Every record takes at least a DIF and a VIF, so one block holds all values of most
    // telegrams. It stays small enough for the allocator's per-thread cache; a telegram with more
    // records grows it once or twice.
    constexpr std::size_t kReservedValues = 20;
    m_aValues.reserve(m_aValues.size() + std::min(static_cast<std::size_t>(length) / 2, kReservedValues));
    int position = 0;
    // A single last byte is never read as a record; the check after the loop looks at it.
    while (position < length - 1) {
        const Step step = ReadRecord(records, length, position);
        if (step == Step::Fail)
            return false;
        if (step == Step::Stop)
            return true;
    }
    if (position == length - 1) {
        // A lone last special function still counts ("more records follow"); any other lone DIF
        // began a record that the data do not hold.
        if (kCodings[records[position] & 0x0F].conversion == Conversion::Special)
            return ReadSpecialFunction(records, length, position) != Step::Fail;
        LogLine(CMonitor::Error, "CUDFilter::AnalyseDataRecords - data end after the DIF of a record");
        m_bIncomplete = true;
    }
    return true;
}

// The DIF codings 15: filler, manufacturer-specific data, "more records follow".
CUDFilter::Step CUDFilter::ReadSpecialFunction(const unsigned char* p, int n, int& position) {
    const unsigned char dif = p[position];
    if ((dif & 0x10) != 0)
        m_bMoreRecords = true;
    if ((dif & 0x20) != 0) {
        ++position;
        return Step::Next;
    }
    const int count = n - position - 1;
    if (count < 1)
        return Step::Stop;
    if (!SetManufacturerData(p + position + 1, count)) {
        LogLine(CMonitor::Error, "CUDFilter::AnalyseDataRecords - memory alocation failed");
        return Step::Fail;
    }
    return Step::Stop;
}

// The record being read cannot be completed: it leaves the list, and a record that merely ran past
// the end marks the telegram incomplete.
CUDFilter::Step CUDFilter::DropRecord(const char* text, zuk::CMonitor::Level level, Step step) {
    LogLine(level, text);
    m_aValues.pop_back();
    if (step == Step::Stop)
        m_bIncomplete = true;
    return step;
}

// What the VIF part of a record says about its data.
struct CUDFilter::RecordUnit {
    double factor = 1.0;
    const DateRow* date = nullptr; // a date or time record, of a fixed size
};

CUDFilter::Step CUDFilter::ReadRecord(const unsigned char* p, int n, int& position) {
    const unsigned char dif = p[position];
    const int coding = dif & 0x0F;
    if (kCodings[coding].conversion == Conversion::Special)
        return ReadSpecialFunction(p, n, position);

    // DIFEs (storage, tariff, subunit) are not decoded.
    while ((p[position] & 0x80) != 0) {
        if (++position >= n) {
            LogLine(CMonitor::Error,
                    "CUDFilter::AnalyseDataRecords - invalide extension bits in DIFE (data too short)");
            return Step::Fail;
        }
    }
    CMBusValue* value =
        AddValue(kFunctionKinds[(dif >> 4) & 3], "CUDFilter::AnalyseDataRecords - memory alloc failed for value");
    if (value == nullptr)
        return Step::Fail;
    if (++position >= n)
        return DropRecord("CUDFilter::AnalyseDataRecords - record ends before its VIF", CMonitor::Error, Step::Stop);

    const unsigned char vif = p[position];
    value->m_ucVIF = vif;
    if ((vif & 0x7F) == 0x1F)
        m_bMoreRecords = true;
    if ((vif & 0x7F) == 0x7F)
        return SkipVendorRecord(p, n, position, coding, *value);

    RecordUnit unit;
    const Step step = ReadUnit(p, n, position, coding, *value, unit);
    if (step != Step::Next)
        return step;
    ++position; // first data byte
    return ReadData(p, n, position, coding, *value, unit);
}

// Manufacturer-specific VIF: the unit is "manu specific" and the data are skipped by the size
// their coding gives; they are no reading.
CUDFilter::Step CUDFilter::SkipVendorRecord(const unsigned char* p, int n, int& position, int coding,
                                            CMBusValue& value) {
    SetText(value.m_strUnit, "manu specific");
    value.m_bValid = false;
    while ((p[position] & 0x80) != 0) {
        if (++position >= n)
            return DropRecord(kVifeTooShort, CMonitor::Error, Step::Fail);
    }
    ++position;
    if (coding == kSelectionForReadout || kCodings[coding].conversion == Conversion::Variable) {
        LogLine(CMonitor::Notice,
                "CUDFilter::AnalyseDataRecords - can't handle manu specific data without known lengt");
        return Step::Stop;
    }
    if (position + kCodings[coding].bytes > n)
        return DropRecord(kValueTooLong, CMonitor::Error, Step::Stop);
    position += kCodings[coding].bytes;
    return Step::Next;
}

// The VIF, its extension table or plain text, and every combinable VIFE; the position ends on
// the last byte of them.
CUDFilter::Step CUDFilter::ReadUnit(const unsigned char* p, int n, int& position, int coding, CMBusValue& value,
                                    RecordUnit& unit) {
    const unsigned char vif = p[position];
    bool extends = (vif & 0x80) != 0;
    if (vif == 0xFD || vif == 0xFB || vif == 0xFE) {
        // Extension tables: the next byte is the table code, the first VIFE of the record.
        if (++position >= n)
            return DropRecord(kVifeTooShort, CMonitor::Error, Step::Fail);
        const unsigned char code = p[position];
        if (vif == 0xFD)
            SetText(value.m_strUnit, GetTable844a(code, unit.factor));
        else if (vif == 0xFB)
            SetText(value.m_strUnit, GetTable844b(code, unit.factor));
        else
            value.m_strUnit = ExtensionTableFEText(code);
        extends = (code & 0x80) != 0;
    } else {
        const VifRow& row = FindVifRow(vif & 0x7F);
        switch (row.kind) {
        case VifKind::Unit:
            SetText(value.m_strUnit, row.text);
            unit.factor = myPower((vif & row.digitMask) + row.bias);
            break;
        case VifKind::Duration:
            SetText(value.m_strUnit, kDurations[vif & 3]);
            break;
        case VifKind::Date:
            unit.date = FindDateRow(DateType::Date);
            break;
        case VifKind::DateTime:
            unit.date = FindDateRow(DateTimeByCoding(coding));
            break;
        case VifKind::Identification:
            if (coding == kIdentification64Bit || coding == kIdentification8Digits) {
                SetText(value.m_strUnit, coding == kIdentification64Bit ? "complete 64bit ID" : "8 digit ID");
                break;
            }
            [[fallthrough]];
        case VifKind::Unknown:
            LogLine(CMonitor::Notice, "CUDFilter::AnalyseDataRecords - unknown unit");
            SetText(value.m_strUnit, "unknown");
            break;
        case VifKind::PlainText:
            if (!ReadPlainTextUnit(p, n, position, value))
                return DropRecord(
                    "CUDFilter::AnalyseDataRecords - length for units declaration too long or data too short",
                    CMonitor::Error, Step::Fail);
            break;
        }
        if (unit.date != nullptr)
            SetText(value.m_strUnit, unit.date->unit);
    }

    // Combinable VIFEs: each one of the chain is applied.
    while (extends) {
        if (++position >= n)
            return DropRecord(kVifeTooShort, CMonitor::Error, Step::Fail);
        AddUnitExtention(value.m_strUnit, unit.factor, p[position]);
        extends = (p[position] & 0x80) != 0;
    }
    return Step::Next;
}

// VIF 7Ch/FCh: a length byte, then the unit's characters, last character first. The position
// ends on the last character.
bool CUDFilter::ReadPlainTextUnit(const unsigned char* p, int n, int& position, CMBusValue& value) {
    ++position;
    while (position < n && (p[position] & 0x80) != 0)
        ++position;
    if (position >= n)
        return false;
    const int textLength = p[position];
    if (textLength > n - position - 1)
        return false;
    UCtoPlainText(value.m_strUnit, p + position + 1, static_cast<unsigned char>(textLength), m_bLSBFirst);
    position += textLength;
    return true;
}

CUDFilter::Step CUDFilter::ReadData(const unsigned char* p, int n, int& position, int coding, CMBusValue& value,
                                    const RecordUnit& unit) {
    Coding data = kCodings[coding];
    if (data.conversion == Conversion::Variable) {
        if (position >= n)
            return DropRecord(kValueTooLong, CMonitor::Error, Step::Stop);
        const unsigned char lvar = p[position];
        const LvarRow& row = FindLvarRow(lvar);
        if (row.conversion == Conversion::None) {
            return DropRecord(row.negative ? "CUDFilter::AnalyseDataRecords - negative LVAR - ignoring frame"
                                           : "CUDFilter::AnalyseDataRecords - invalide LVAR - ignoring frame",
                              CMonitor::Error, Step::Fail);
        }
        data = {(lvar - row.base) * row.bytesPerStep, row.conversion, "LVAR"};
        if (data.bytes == 0)
            LogLine(CMonitor::Notice, "CUDFilter::AnalyseDataRecords - zero LVAR");
        if (++position + data.bytes > n)
            return DropRecord(kValueTooLong, CMonitor::Error, Step::Stop);
    }

    if (const DateRow* date = unit.date) {
        if (position + date->bytes > n)
            return DropRecord(date->shortText, date->shortLevel, date->shortFails ? Step::Fail : Step::Stop);
        bool ok = false;
        const double when = (this->*date->convert)(p + position, m_bLSBFirst, &ok);
        value.m_dValue = ok ? when : 0.0;
        value.m_bValid = ok;
        position += date->bytes;
        return Step::Next;
    }

    if (position + data.bytes > n) {
        const std::string text =
            std::string("CUDFilter::AnalyseDataRecords - size of ") + data.name + " would exceed size of frame";
        return DropRecord(text.c_str(), CMonitor::Error, Step::Stop);
    }
    bool ok = false;
    const double number = ConvertNumber(*this, data, p + position, m_bLSBFirst, ok);
    value.m_dValue = ok ? number * unit.factor : 0.0;
    value.m_bValid = ok;
    position += data.bytes;
    return Step::Next;
}
