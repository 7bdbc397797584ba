// The global timer's tables as the device server takes and gives them: the week table as the
// server's GlobalTimerTable object, the day table as parallel arrays of dates and day codes.
#include "app/programs/CVARDOGlobalTimer.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOServerValue.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/XmlText.h"

#include <cmath>
#include <limits>

namespace {

// TIMERID = device timer number + this.
constexpr long kTimerIdOffset = CVARDOGlobalTimer::kFirstTimerId - 1;

// The day code: TYPEID in the low five bits, then the flags.
constexpr int kTypeIdMask = 31;
constexpr int kEndOfRegionBit = 32;
constexpr int kStartOfRegionBit = 64;
constexpr int kYearlyRepeatBit = 128;

// Monday to Sunday, then S1 to S6, as the server table's properties.
using FlagGet = decltype(&IGlobalTimerTable::get_Monday);
using FlagPut = decltype(&IGlobalTimerTable::put_Monday);
constexpr FlagGet kDayGets[CVARDOWeekTimerValueConfig::kDays] = {
    &IGlobalTimerTable::get_Monday,   &IGlobalTimerTable::get_Tuesday, &IGlobalTimerTable::get_Wednesday,
    &IGlobalTimerTable::get_Thursday, &IGlobalTimerTable::get_Friday,  &IGlobalTimerTable::get_Saturday,
    &IGlobalTimerTable::get_Sunday};
constexpr FlagPut kDayPuts[CVARDOWeekTimerValueConfig::kDays] = {
    &IGlobalTimerTable::put_Monday,   &IGlobalTimerTable::put_Tuesday, &IGlobalTimerTable::put_Wednesday,
    &IGlobalTimerTable::put_Thursday, &IGlobalTimerTable::put_Friday,  &IGlobalTimerTable::put_Saturday,
    &IGlobalTimerTable::put_Sunday};
constexpr FlagGet kSpecialDayGets[CVARDOWeekTimerValueConfig::kTimers] = {
    &IGlobalTimerTable::get_S1, &IGlobalTimerTable::get_S2, &IGlobalTimerTable::get_S3,
    &IGlobalTimerTable::get_S4, &IGlobalTimerTable::get_S5, &IGlobalTimerTable::get_S6};
constexpr FlagPut kSpecialDayPuts[CVARDOWeekTimerValueConfig::kTimers] = {
    &IGlobalTimerTable::put_S1, &IGlobalTimerTable::put_S2, &IGlobalTimerTable::put_S3,
    &IGlobalTimerTable::put_S4, &IGlobalTimerTable::put_S5, &IGlobalTimerTable::put_S6};

void Fail(const char* method, const CString& text) {
    vardo::LogFailure(CString("CVARDOGlobalTimer::") + method + " - " + text);
}

CString LineText(const CString& index, const CString& id) {
    return " (line " + index + ", ID " + id + ")";
}

// The server's position argument.
CComVariant Position(int position) {
    return CComVariant(static_cast<INT>(position));
}

// A day or special-day property counts as set when the first byte of its value is not 0.
bool FlagAt(IGlobalTimerTable& table, FlagGet get, const CComVariant& at) {
    CComVariant value;
    com::ThrowIfFailed((table.*get)(at, &value));
    return value.bVal != 0;
}

// A week VALUE the device can hold: a whole decimal number with '.', within a 4-byte float.
bool WeekValue(const CString& text, float& value) {
    double number = 0.0;
    if (!zuk::XmlText::Parse(text.GetString(), number) || !std::isfinite(number) ||
        std::fabs(number) > std::numeric_limits<float>::max())
        return false;
    value = static_cast<float>(number);
    return true;
}

// Whether `index` is one of the texts "1" to "count" as the positions are written.
bool IsPosition(const CString& index, int count) {
    std::int32_t number = 0;
    return zuk::XmlText::Parse(index.GetString(), number) && number >= 1 && number <= count &&
           vardo::DecimalText(number) == index;
}

// Whether every position "1" to the line count holds a line, so that every line is sent; logs
// a line that holds none, or one that another line holds as well.
template <class Lines> bool HoldsEveryPosition(const Lines& lines, const char* method) {
    const int count = lines.GetCount();
    bool every = true;
    for (int position = 1; every && position <= count; ++position)
        every = lines.GetTimerWithIndex(vardo::DecimalText(position)) != nullptr;
    if (every)
        return true;
    const auto* stray = lines.FindTimer([&](const auto& line) {
        return !IsPosition(line.GetIndex(), count) || lines.GetTimerWithIndex(line.GetIndex()) != &line;
    });
    Fail(method, "Invalid line index: " +
                     (stray != nullptr ? stray->GetIndex() + LineText(stray->GetIndex(), stray->GetId()) : CString()));
    return false;
}

} // namespace

bool CVARDOGlobalTimer::SetWeekGlobalTimerTable(CComPtr<IGlobalTimerTable> table) {
    return vardo::Guarded("CVARDOGlobalTimer::SetWeekGlobalTimerTable", false, [&] {
        if (!table) {
            Fail("SetWeekGlobalTimerTable", "Invalid global week timer table");
            return false;
        }
        if (!m_weekTimers) {
            Fail("SetWeekGlobalTimerTable", "Invalid global week timer config collection");
            return false;
        }
        if (!RemoveAllWeekTimers()) {
            Fail("SetWeekGlobalTimerTable", "Failed to remove all week timer config collection");
            return false;
        }
        m_serverTable = table;
        const int count = CVARDOServerValue::Fetch([&](VARIANT* value) { return table->get_Count(value); }, VT_I4).lVal;
        for (int position = 0; position < count; ++position) {
            if (!ReadWeekPosition(*table, position))
                return false;
        }
        return true;
    });
}

bool CVARDOGlobalTimer::ReadWeekPosition(IGlobalTimerTable& table, int position) {
    const CComVariant at = Position(position);
    auto line = std::make_unique<CVARDOWeekTimerValueConfig>();
    line->SetIndex(vardo::DecimalText(position + 1));
    const long number = CVARDOServerValue::Fetch([&](VARIANT* value) { return table.get_ID(at, value); }, VT_I4).lVal;
    CComBSTR name;
    com::ThrowIfFailed(table.get_Name(at, &name));
    const float value =
        CVARDOServerValue::Fetch([&](VARIANT* each) { return table.get_Value(at, each); }, VT_R4).fltVal;
    const DATE time = CVARDOServerValue::Fetch([&](VARIANT* each) { return table.get_Time(at, each); }, VT_DATE).date;
    for (int day = 0; day < CVARDOWeekTimerValueConfig::kDays; ++day)
        line->SetDay(day, FlagAt(table, kDayGets[day], at));
    for (int timer = 0; timer < CVARDOWeekTimerValueConfig::kTimers; ++timer)
        line->SetTimer(timer, FlagAt(table, kSpecialDayGets[timer], at));
    if (number < 1) {
        Fail("SetWeekGlobalTimerTable", "Invalid device timer ID: " + vardo::DecimalText(number));
        return false;
    }
    line->SetTimerId(number + kTimerIdOffset);
    line->SetName(zuk::CStringUtility::bstrToCString(name));
    // Two decimals, or as many as the device's float needs to come back unchanged.
    line->SetValue(vardo::FloatText(value, 2));
    line->SetTime(zuk::CDateTime(time));
    if (!AddWeekValueConfig(line.get())) {
        Fail("SetWeekGlobalTimerTable", "Failed to add week value config settings");
        return false;
    }
    line.release();
    return true;
}

bool CVARDOGlobalTimer::CanSendWeekLines() const {
    const CVARDOWeekTimerValueConfigCollection& lines = CVARDOXml::Present(m_weekTimers.get());
    if (lines.GetCount() > kMaxWeekLines) {
        Fail("GetWeekGlobalTimerTable", "Too many week timer lines: " + vardo::DecimalText(lines.GetCount()));
        return false;
    }
    if (!HoldsEveryPosition(lines, "GetWeekGlobalTimerTable"))
        return false;
    const CVARDOWeekTimerValueConfig* invalid = lines.FindTimer([](const CVARDOWeekTimerValueConfig& line) {
        float value = 0.0F;
        return line.GetTimerId() < kFirstTimerId || line.GetTimerId() > kLastTimerId ||
               !WeekValue(line.GetValue(), value);
    });
    if (invalid == nullptr)
        return true;
    const CString where = LineText(invalid->GetIndex(), invalid->GetId());
    const long timerId = invalid->GetTimerId();
    if (timerId < kFirstTimerId || timerId > kLastTimerId)
        Fail("GetWeekGlobalTimerTable", "Invalid timer ID: " + vardo::DecimalText(static_cast<int>(timerId)) + where);
    else
        Fail("GetWeekGlobalTimerTable", "Invalid timer value: " + invalid->GetValue() + where);
    return false;
}

bool CVARDOGlobalTimer::CreateServerTable() {
    if (m_serverTable)
        return true;
    if (FAILED(m_serverTable.CoCreateInstance(CLSID_GlobalTimerTable, nullptr, CLSCTX_ALL)) || !m_serverTable) {
        m_serverTable.Release();
        Fail("GetWeekGlobalTimerTable", "Failed to create week global timer table");
        return false;
    }
    return true;
}

CComPtr<IGlobalTimerTable> CVARDOGlobalTimer::GetWeekGlobalTimerTable() {
    return vardo::Guarded("CVARDOGlobalTimer::GetWeekGlobalTimerTable", CComPtr<IGlobalTimerTable>(), [&] {
        // Everything is checked before the server table is touched: a refused table leaves the
        // one sent last as it was.
        if (!CanSendWeekLines() || !CreateServerTable())
            return CComPtr<IGlobalTimerTable>();
        const int count = GetWeekTimerCount();
        if (FAILED(m_serverTable->put_Count(Position(count)))) {
            Fail("GetWeekGlobalTimerTable", "Failed to set the count " + vardo::DecimalText(count));
            return CComPtr<IGlobalTimerTable>();
        }
        for (int position = 0; position < count; ++position) {
            const CVARDOWeekTimerValueConfig& line =
                CVARDOXml::Present(GetWeekValueConfigWithIndex(vardo::DecimalText(position + 1)));
            if (!FillWeekPosition(*m_serverTable, position, line)) {
                Fail("GetWeekGlobalTimerTable", "Failed to fill position " + vardo::DecimalText(position) +
                                                    LineText(line.GetIndex(), line.GetId()));
                return CComPtr<IGlobalTimerTable>();
            }
        }
        return m_serverTable;
    });
}

bool CVARDOGlobalTimer::FillWeekPosition(IGlobalTimerTable& table, int position,
                                         const CVARDOWeekTimerValueConfig& line) const {
    const CComVariant at = Position(position);
    float value = 0.0F;
    WeekValue(line.GetValue(), value);
    bool filled = SUCCEEDED(table.put_ID(at, CComVariant(static_cast<SHORT>(line.GetTimerId() - kTimerIdOffset)))) &&
                  SUCCEEDED(table.put_Name(at, CComBSTR(line.GetName().GetString()))) &&
                  SUCCEEDED(table.put_Value(at, CComVariant(value))) &&
                  SUCCEEDED(table.put_Time(at, CComVariant(line.GetTime().GetDATE(), VT_DATE)));
    for (int day = 0; filled && day < CVARDOWeekTimerValueConfig::kDays; ++day)
        filled = SUCCEEDED((table.*kDayPuts[day])(at, CComVariant(static_cast<BYTE>(line.IsDay(day)))));
    for (int timer = 0; filled && timer < CVARDOWeekTimerValueConfig::kTimers; ++timer)
        filled = SUCCEEDED((table.*kSpecialDayPuts[timer])(at, CComVariant(static_cast<BYTE>(line.IsTimer(timer)))));
    return filled;
}

bool CVARDOGlobalTimer::SetDayTimerTableAsSafeArray(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable) {
    return vardo::Guarded("CVARDOGlobalTimer::SetDayTimerTableAsSafeArray", false, [&] {
        const char* failure = nullptr;
        zuk::CIntArray codes;
        zuk::CDoubleArray days;
        if (saTimerDays == nullptr || *saTimerDays == nullptr)
            failure = "Invalid global days timer table";
        else if (saTimerTable == nullptr || *saTimerTable == nullptr)
            failure = "Invalid global IDs timer table";
        else if (!zuk::CVariantUtilities::CIntArrayFromSafeArray(codes, *saTimerTable))
            failure = "Failed to get integer IDs array from safe array";
        else if (!zuk::CVariantUtilities::CDoubleArrayFromSafeArray(days, *saTimerDays))
            failure = "Failed to get double days array from safe array";
        else if (codes.GetSize() != days.GetSize())
            failure = "Invalid count IDs or days";
        else if (!m_dayTimers)
            failure = "Invalid global day timer config collection";
        else if (!RemoveAllDayTimers())
            failure = "Failed to remove all day timer config collection";
        if (failure != nullptr) {
            Fail("SetDayTimerTableAsSafeArray", failure);
            return false;
        }
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            auto line = std::make_unique<CVARDODayTimerValueConfig>();
            const int code = codes[i];
            line->SetIndex(vardo::DecimalText(static_cast<int>(i) + 1));
            line->SetDate(zuk::CDateTime(days[i]));
            line->SetTypeId(code & kTypeIdMask);
            line->SetYearlyRepeat((code & kYearlyRepeatBit) != 0 ? TRUE : FALSE);
            line->SetStartOfRegion((code & kStartOfRegionBit) != 0 ? TRUE : FALSE);
            line->SetEndOfRegion((code & kEndOfRegionBit) != 0 ? TRUE : FALSE);
            if (!AddDayValueConfig(line.get())) {
                Fail("SetDayTimerTableAsSafeArray", "Failed to add day value config settings");
                return false;
            }
            line.release();
        }
        return true;
    });
}

bool CVARDOGlobalTimer::CanSendDayLines() const {
    const CVARDODayTimerValueConfigCollection& lines = CVARDOXml::Present(m_dayTimers.get());
    if (!HoldsEveryPosition(lines, "GetDayTimerTableAsSafeArrays"))
        return false;
    // A type outside five bits would run into the flags of the code.
    const CVARDODayTimerValueConfig* invalid = lines.FindTimer(
        [](const CVARDODayTimerValueConfig& line) { return line.GetTypeId() < 0 || line.GetTypeId() > kTypeIdMask; });
    if (invalid == nullptr)
        return true;
    Fail("GetDayTimerTableAsSafeArrays", "Invalid day type: " + vardo::DecimalText(invalid->GetTypeId()) +
                                             LineText(invalid->GetIndex(), invalid->GetId()));
    return false;
}

bool CVARDOGlobalTimer::GetDayTimerTableAsSafeArrays(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable) const {
    return vardo::Guarded("CVARDOGlobalTimer::GetDayTimerTableAsSafeArrays", false, [&] {
        if (saTimerDays == nullptr || saTimerTable == nullptr)
            return false;
        *saTimerDays = nullptr;
        *saTimerTable = nullptr;
        if (!CanSendDayLines())
            return false;
        zuk::CIntArray codes;
        zuk::CDoubleArray days;
        for (int position = 1; position <= GetDayTimerCount(); ++position) {
            const CVARDODayTimerValueConfig& line =
                CVARDOXml::Present(GetDayValueConfigWithIndex(vardo::DecimalText(position)));
            codes.Add(line.GetTypeId() + (line.IsYearlyRepeat() ? kYearlyRepeatBit : 0) +
                      (line.IsStartOfRegion() ? kStartOfRegionBit : 0) + (line.IsEndOfRegion() ? kEndOfRegionBit : 0));
            days.Add(line.GetDate().GetDATE());
        }
        if (!zuk::CVariantUtilities::SafeArrayFromCDoubleArray(saTimerDays, days)) {
            Fail("GetDayTimerTableAsSafeArrays", "Failed to get safe array from double array");
            return false;
        }
        if (!zuk::CVariantUtilities::SafeArrayFromCIntArray(saTimerTable, codes)) {
            Fail("GetDayTimerTableAsSafeArrays", "Failed to get safe array from integer array");
            SafeArrayDestroy(*saTimerDays);
            *saTimerDays = nullptr;
            return false;
        }
        return true;
    });
}
