#include "devicecom/link/CVardoCommon.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/NYXProtocolFrame.h"

#include "com/SafeArray.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace QXL_VARDO {

namespace {

// 1980-01-01 00:00:00 as an OLE DATE.
constexpr DATE kRabbitEpoch = 29221.0;
constexpr double kSecondsPerDay = 86400.0;

struct UnitRange {
    BYTE first;
    BYTE last;
    const char* text;
};

constexpr UnitRange kUnits[] = {
    {0, 0, "h,m,s"},
    {1, 1, "D,M,Y"},
    {2, 4, "Wh"},
    {5, 7, "kWh"},
    {8, 10, "MWh"},
    {11, 13, "kJ"},
    {14, 16, "MJ"},
    {17, 19, "GJ"},
    {20, 20, "W"},
    {21, 21, "kJ/h"},
    {22, 22, "W"},
    {23, 25, "kW"},
    {26, 28, "MW"},
    {29, 31, "kJ/h"},
    {32, 34, "MJ/h"},
    {35, 37, "GJ/h"},
    {38, 40, "ml"},
    {41, 43, "l"},
    {44, 46, "m^3"},
    {47, 49, "ml/h"},
    {50, 52, "l/h"},
    {53, 53, "m^3/h"},
    {54, 54, "m^3/min"},
    {55, 55, "m^3/s"},
    {56, 56, "mK"},
    {57, 57, "kg"},
    {128, 128, "%"},
    {129, 129, "1"},
    {130, 130, "I/O"},
    {131, 131, "A"},
    {132, 132, "mA"},
    {133, 133, "V"},
    {134, 134, "mV"},
    {135, 135,
     "\xB0"
     "C"},
    {136, 136, "Grad"},
    {137, 137, "Kelvin"},
    {138, 138, "Lux"},
    {139, 139, "Pa"},
    {140, 140, "Bar"},
    {141, 141, "ppm"},
    {142, 142, "H"},
    {143, 143, "M"},
    {144, 144, "S"},
    {145, 145, "-"},
    {146, 146, "No."},
    {147, 147, "m/s"},
    {148, 148, "km/h"},
    {149, 149, "m^3/s"},
    {150, 150, "kg/h"},
    {151, 151, "l/h"},
    {152, 152, "1/h"},
    {153, 153, "EUR/h"},
    {154, 154, "kWh/m^2"},
    {155, 155, "W/m^2"},
    {156, 156, "EUR"},
    {157, 157, "NN"},
    {158, 158, "l/s"},
    {159, 159, "var"},
    {160, 160, "kvar"},
    {161, 161, "VA"},
    {162, 162, "kVA"},
    {163, 163, "VArh"},
    {164, 164, "kVArh"},
    {165, 165, "Hz"},
    {166, 166, "cos phi"},
    {167, 167, "ID"},
    {168, 168, "kV"},
    {169, 169, "kA"},
    {170, 170, "mBar"},
    {171, 171, "MVA"},
    {172, 172, "MVAr"},
    {173, 173, "MVArh"},
    {174, 174, "kJ/kg"},
    {175, 175, "kg/kg"},
};

constexpr const char* kSNVTUnits[] = {
    "NONE",    "W",       "kW",   "MW",    "GW",    "VAR",   "KVAR",    "MVAR", "GVAR", "Wh",   "kWh",
    "MWh",     "GWh",     "VARH", "KVARH", "MVARH", "GVARH", "V",       "A",    "COSF", "m^3",  "L",
    "ML",      "USGAL",   "GJ",   "MJ",    "MCal",  "kCal",  "MBtu",    "kBtu", "MJh",  "MLS",  "LS",
    "m^3/s",   "Celsius", "l/h",  "VA",    "kVA",   "MVA",   "GVA",     "VAh",  "kVAh", "MVAh", "GVAh",
    "Ein/Aus", "A",       "mA",   "BTU",   "kBTU",  "MBTU",  "Text",    "1",    "kWh",  "Wh",   "l/s",
    "ml/s",    "m^3/h",   "kg",   "W",     "kW",    "NONE",  "Celsius", "h",    "s",    "min",  "l",
    "kl",      "ml",      "V",    "VAC",   "dBmV",  "kV",    "mV",
};
static_assert(std::size(kSNVTUnits) == 73);

constexpr CVardoCommon::SNVTRecord kSNVTs[] = {
    {"SNVT_alarm", 88, 1, 1, 0, 44, 1},         {"SNVT_amp", 1, 3, 2, 1, 45, 10},
    {"SNVT_amp_ac", 139, 4, 2, 1, 45, 1},       {"SNVT_amp_f", 48, 5, 4, 1, 45, 1},
    {"SNVT_amp_mil", 2, 3, 2, 1, 46, 10},       {"SNVT_btu_f", 67, 5, 4, 1, 47, 1},
    {"SNVT_btu_kilo", 5, 4, 2, 1, 48, 1},       {"SNVT_btu_mega", 6, 4, 2, 1, 49, 1},
    {"SNVT_char_ascii", 7, 2, 1, 1, 50, 1},     {"SNVT_count", 8, 4, 2, 1, 51, 1},
    {"SNVT_count_f", 9, 5, 4, 1, 51, 1},        {"SNVT_elec_kwh", 13, 4, 2, 1, 52, 1},
    {"SNVT_elec_kwh_l", 146, 6, 4, 1, 52, 10},  {"SNVT_elec_whr", 14, 4, 2, 1, 52, 10},
    {"SNVT_elec_whr_f", 68, 5, 4, 1, 53, 1},    {"SNVT_flow", 15, 4, 2, 1, 54, 1},
    {"SNVT_flow_f", 53, 5, 4, 1, 54, 1},        {"SNVT_flow_mil", 16, 4, 2, 1, 55, 1},
    {"SNVT_flow_p", 161, 4, 2, 1, 56, 100},     {"SNVT_mass_f", 56, 5, 4, 1, 57, 1},
    {"SNVT_mass_kilo", 24, 4, 2, 1, 57, 10},    {"SNVT_obj_status", 93, 44, 6, 26, 51, 1},
    {"SNVT_power", 27, 4, 2, 1, 58, 10},        {"SNVT_power_f", 57, 5, 4, 1, 58, 1},
    {"SNVT_power_kilo", 28, 4, 2, 1, 59, 10},   {"SNVT_pwr_fact", 98, 3, 2, 1, 60, 20000},
    {"SNVT_pwr_fact_f", 99, 5, 4, 1, 60, 1},    {"SNVT_reg_val", 136, 42, 6, 1, 60, 1},
    {"SNVT_reg_val_ts", 137, 43, 13, 1, 60, 1}, {"SNVT_state", 83, 40, 2, 16, 60, 1},
    {"SNVT_state_64", 165, 40, 8, 64, 60, 1},   {"SNVT_switch", 95, 41, 2, 2, 60, 1},
    {"SNVT_temp_f", 63, 5, 4, 1, 61, 1},        {"SNVT_temp_p", 105, 3, 2, 1, 61, 100},
    {"SNVT_time_f", 64, 5, 4, 1, 61, 1},        {"SNVT_time_hour", 124, 3, 2, 1, 62, 1},
    {"SNVT_time_min", 123, 3, 2, 1, 64, 1},     {"SNVT_time_stamp", 84, 45, 7, 6, 60, 1},
    {"SNVT_vol", 41, 4, 2, 1, 65, 10},          {"SNVT_vol_f", 65, 5, 4, 1, 65, 1},
    {"SNVT_vol_kilo", 42, 4, 2, 1, 66, 10},     {"SNVT_vol_mil", 43, 4, 2, 1, 67, 10},
    {"SNVT_volt", 44, 3, 2, 1, 68, 10},         {"SNVT_volt_ac", 138, 4, 2, 1, 69, 1},
    {"SNVT_volt_dbmv", 45, 3, 2, 1, 70, 10},    {"SNVT_volt_f", 66, 5, 4, 1, 68, 1},
    {"SNVT_volt_kilo", 46, 3, 2, 1, 71, 10},    {"SNVT_volt_mil", 47, 3, 2, 1, 72, 10},
};
static_assert(std::size(kSNVTs) == 48);

constexpr BYTE kAllVardoUnits[] = {
    128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149,
    150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171,
    172, 173, 174, 175, 20,  23,  26,  2,   5,   8,   11,  14,  17,  38,  41,  44,  57,  129, 156, 163, 164,
};
constexpr BYTE kCounterUnits[] = {0, 2, 5, 8, 11, 14, 17, 38, 41, 44, 57, 129, 156, 163, 164, 142};
constexpr BYTE kOnOffUnits[] = {130};
constexpr BYTE kTemperatureUnits[] = {135};
constexpr BYTE kPercentageUnits[] = {128};
constexpr BYTE kNoneUnits[] = {145};
constexpr BYTE kDaUnits[] = {132, 133};
constexpr BYTE kAnalogUnits[] = {56,  128, 130, 169, 131, 132, 168, 133, 134, 135, 136, 137,
                                 138, 139, 140, 170, 141, 145, 147, 148, 149, 152, 153, 155,
                                 157, 150, 154, 155, 158, 159, 160, 161, 162, 165, 166};
constexpr BYTE kFlowUnits[] = {20, 21, 23, 26, 32, 35, 47, 50, 53, 54, 55, 150, 154, 155, 158, 159, 160, 161, 162, 165};
constexpr BYTE kLastMbusUnit = 57;
constexpr INT_PTR kSNVTGrowBy = 20;

void AppendUnits(CStringArray& texts, CByteArray& codes, std::span<const BYTE> list) {
    for (BYTE code : list) {
        texts.Add(CVardoCommon::getUnit(code));
        codes.Add(code);
    }
}

bool ToType(VARIANT* variant, VARTYPE type) {
    return variant && SUCCEEDED(VariantChangeType(variant, variant, 0, type));
}

// One array conversion with the log lines of its member (named by where): a missing source array,
// a failed conversion and an exception are each logged and give false.
template <typename Convert>
bool LoggedConversion(const char* where, const char* failureText, bool sourceMissing, Convert convert) {
    const CString exceptionText = CString(where) + "unknown exception caught";
    return Guarded(exceptionText, false, [&] {
        if (sourceMissing) {
            LogLine(CMonitor::Error, CString(where) + "Invalid source safe array");
            return false;
        }
        if (!convert()) {
            LogLine(CMonitor::Error, CString(where) + failureText);
            return false;
        }
        return true;
    });
}

} // namespace

DATE CVardoCommon::RabbitToDATE(DWORD seconds) {
    return kRabbitEpoch + seconds / kSecondsPerDay;
}

DWORD CVardoCommon::DATEToRabbit(DATE date) {
    const double days = date - kRabbitEpoch;
    if (!(days > 0))
        return 0;
    const double seconds = std::floor(days * kSecondsPerDay + 0.5);
    // Dates past the last second the device counts (in 2116) stay at that second.
    return seconds >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<DWORD>(seconds);
}

void CVardoCommon::SwitchWord(WORD* word) {
    if (word)
        *word = static_cast<WORD>((*word << 8) | (*word >> 8));
}

WORD CVardoCommon::CalcCRC16Bytes(DWORD count, const BYTE* bytes, WORD initial) const {
    return NYXProtocolFrame::CalcCRC16(count, bytes, initial);
}

WORD CVardoCommon::CalcCRC16Words(DWORD count, const SHORT* words) const {
    WORD crc = 0;
    for (DWORD i = 0; i < count; ++i) {
        const auto word = static_cast<WORD>(words[i]);
        const BYTE lowFirst[2] = {static_cast<BYTE>(word & 0xFF), static_cast<BYTE>(word >> 8)};
        crc = NYXProtocolFrame::CalcCRC16(2, lowFirst, crc);
    }
    return crc;
}

const char* CVardoCommon::getUnit(BYTE code) {
    const auto* found = std::find_if(std::begin(kUnits), std::end(kUnits),
                                     [code](const UnitRange& unit) { return code >= unit.first && code <= unit.last; });
    if (found == std::end(kUnits)) {
        LogLine(CMonitor::Error, "CVardoCommon::getUnit - invalid Index");
        return nullptr;
    }
    return found->text;
}

const char* CVardoCommon::getSNVTUnit(BYTE index) {
    if (index >= std::size(kSNVTUnits)) {
        LogLine(CMonitor::Error, "CVardoCommon::getSNVTUnit - invalid Index");
        return nullptr;
    }
    return kSNVTUnits[index];
}

const CVardoCommon::SNVTRecord* CVardoCommon::FindSNVT(BYTE index) {
    const auto* found = std::find_if(std::begin(kSNVTs), std::end(kSNVTs),
                                     [index](const SNVTRecord& record) { return record.index == index; });
    return found != std::end(kSNVTs) ? found : nullptr;
}

void CVardoCommon::GetAllMbusUnits(CStringArray& texts, CByteArray& codes) {
    for (BYTE code = 0; code <= kLastMbusUnit; ++code) {
        texts.Add(getUnit(code));
        codes.Add(code);
    }
}

void CVardoCommon::GetAllVardoUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kAllVardoUnits);
}

void CVardoCommon::GetCounterUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kCounterUnits);
}

void CVardoCommon::GetOnOffUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kOnOffUnits);
}

void CVardoCommon::GetTemperatureUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kTemperatureUnits);
}

void CVardoCommon::GetPercentageUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kPercentageUnits);
}

void CVardoCommon::GetNoneUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kNoneUnits);
}

void CVardoCommon::GetDaUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kDaUnits);
}

void CVardoCommon::GetAnalogUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kAnalogUnits);
}

void CVardoCommon::GetFlowUnits(CStringArray& texts, CByteArray& codes) {
    AppendUnits(texts, codes, kFlowUnits);
}

void CVardoCommon::GetAllSNVTs(CByteArray& codes, CStringArray& names) {
    codes.SetSize(0, kSNVTGrowBy);
    names.SetSize(0, kSNVTGrowBy);
    for (const SNVTRecord& record : kSNVTs) {
        codes.Add(record.index);
        names.Add(record.name);
    }
}

bool CVardoCommon::GetSNVTValues(VARIANT* index, VARIANT* size, VARIANT* fields, VARIANT* type, VARIANT* unit,
                                 VARIANT* divisor) {
    for (VARIANT* byteValue : {index, size, fields, type, unit}) {
        if (!ToType(byteValue, VT_UI1))
            return false;
    }
    if (!ToType(divisor, VT_UI2))
        return false;
    const SNVTRecord* record = FindSNVT(index->bVal);
    if (!record) {
        LogFormat(CMonitor::Error, "CVardoCommon::GetSNVTValues - SNVT Code '%02X'h not found!", index->bVal);
        return false;
    }
    size->bVal = record->size;
    fields->bVal = record->fields;
    type->bVal = record->type;
    unit->bVal = record->unit;
    divisor->uiVal = record->divisor;
    return true;
}

bool CVardoCommon::CIntegerArrayFromSafeArray(zuk::CIntArray& values, SAFEARRAY* array) {
    return LoggedConversion("CVardoCommon::CIntegerArrayFromSafeArray - ",
                            "Failed to get integer array from safe array", array == nullptr,
                            [&] { return zuk::CVariantUtilities::CIntArrayFromSafeArray(values, array); });
}

bool CVardoCommon::CDoubleArrayFromSafeArrray(zuk::CDoubleArray& values, SAFEARRAY* array) {
    return LoggedConversion("CVardoCommon::CDoubleArrayFromSafeArrray - ", "Failed to get double array fro safe array",
                            array == nullptr,
                            [&] { return zuk::CVariantUtilities::CDoubleArrayFromSafeArray(values, array); });
}

bool CVardoCommon::SafeArrayFromCIntegerArray(SAFEARRAY** array, const zuk::CIntArray& values) {
    return LoggedConversion("CVardoCommon::SafeArrayFromCIntegerArray - ",
                            "Failed to get safe array from integer array", false,
                            [&] { return zuk::CVariantUtilities::SafeArrayFromCIntArray(array, values); });
}

bool CVardoCommon::SafeArrayFromCDoubleArray(SAFEARRAY** array, const zuk::CDoubleArray& values) {
    return LoggedConversion("CVardoCommon::SafeArrayFromCDoubleArray - ", "Failed to get safe array from double array",
                            false, [&] { return zuk::CVariantUtilities::SafeArrayFromCDoubleArray(array, values); });
}

bool CVardoCommon::VariantArrayFromIntArray(VARIANT* variant, const zuk::CIntArray& values) {
    if (!variant)
        return false;
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.GetSize()));
    if (!array)
        return false;
    for (LONG i = 0; i < static_cast<LONG>(values.GetSize()); ++i) {
        VARIANT element;
        VariantInit(&element);
        element.vt = VT_I4;
        element.lVal = values[i];
        SafeArrayPutElement(array, &i, &element);
    }
    VariantClear(variant);
    variant->vt = static_cast<VARTYPE>(VT_ARRAY | VT_VARIANT);
    variant->parray = array;
    return true;
}

bool CVardoCommon::IntArrayFromVariant(zuk::CIntArray& values, const VARIANT* variant) {
    if (!variant || !(variant->vt & VT_ARRAY) || !variant->parray)
        return false;
    SAFEARRAY* array = variant->parray;
    if ((variant->vt & VT_TYPEMASK) != VT_VARIANT)
        return zuk::CVariantUtilities::CIntArrayFromSafeArray(values, array);
    LONG lower = 0;
    LONG upper = -1;
    if (FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper)))
        return false;
    values.SetSize(upper >= lower ? upper - lower + 1 : 0);
    for (LONG i = lower; i <= upper; ++i) {
        VARIANT element;
        VariantInit(&element);
        const bool read = SUCCEEDED(SafeArrayGetElement(array, &i, &element)) &&
                          SUCCEEDED(VariantChangeType(&element, &element, 0, VT_I4));
        values[i - lower] = read ? element.lVal : 0;
        VariantClear(&element);
        if (!read)
            return false;
    }
    return true;
}

double CVardoCommon::myPower(int exponent) {
    const double magnitude = std::pow(10.0, std::abs(static_cast<double>(exponent)));
    return exponent >= 1 ? magnitude : 1.0 / magnitude;
}

} // namespace QXL_VARDO
