/*
 * Fetches flash records from the connected unit over COM and turns them into the plain numbers and
 * texts the read-outs store. The functions keep no state, so a caller passes the connection, entry
 * or record each time. COM calls go through com::ThrowIfFailed, so a failing interface call leaves
 * as an exception instead of yielding a half-read record. A missing data collection, by contrast,
 * counts as an empty result.
 */
#include "app/ui/dialogs/device/CVARDOFlashRecordValues.h"
#include "app/core/CVARDOVariant.h"

#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/_com_error.h"
#include "zukcommon/CDateTime.h"

namespace {

// Locale 1031 is German (Germany), so dates read the same whatever language Windows runs in.
constexpr LCID kFlashValueLocale = 1031;

struct HumidityValue {
    HRESULT (IHxDataCollection::*get)(VARIANT*);
    const char* unit;
};

// The order here is the order of the values HumidityValues returns. "\xB0" is the degree sign in
// Windows-1252; the literal is split before "C" because C is a hex digit and would otherwise be
// read as part of the escape.
constexpr HumidityValue kHumidityValues[] = {
    {&IHxDataCollection::get_DryBulb1, "\xB0"
                                       "C"},
    {&IHxDataCollection::get_DryBulb2, "\xB0"
                                       "C"},
    {&IHxDataCollection::get_RelHumidity1, "%"},
    {&IHxDataCollection::get_RelHumidity2, "%"},
    {&IHxDataCollection::get_HumRatio1, "kg/kg"},
    {&IHxDataCollection::get_HumRatio2, "kg/kg"},
    {&IHxDataCollection::get_Enthalpy1, "kj/kg"},
    {&IHxDataCollection::get_Enthalpy2, "kj/kg"},
    {&IHxDataCollection::get_DewPointTemp1, "\xB0"
                                            "C"},
    {&IHxDataCollection::get_DewPointTemp2, "\xB0"
                                            "C"},
    {&IHxDataCollection::get_CriticalHumidityTemp, "\xB0"
                                                   "C"}};

} // namespace

void CVARDOFlashRecordValues::RequestFlash(IVardoConnection& connection, double startTime, BYTE type, IDataSet* data,
                                           CComVariant& next, CComVariant& code) {
    // Both variants hold plain values, a date and a byte, and own no memory, so they need no
    // VariantClear.
    VARIANT start;
    VariantInit(&start);
    start.vt = VT_DATE;
    start.date = startTime;
    VARIANT selection;
    VariantInit(&selection);
    selection.vt = VT_UI1;
    selection.bVal = type;
    com::ThrowIfFailed(connection.ReadFlash(start, selection, &next, &data, &code));
}

CVARDOFlashRecordValues::EntryFields CVARDOFlashRecordValues::ReadEntryFields(IWorkingTableEntry& entry) {
    EntryFields fields;
    CComVariant id;
    com::ThrowIfFailed(entry.get_ID(&id));
    // The ID is brought to VT_I4 first, because lVal is valid just for that type.
    com::ThrowIfFailed(id.ChangeType(VT_I4));
    fields.id = id.lVal;
    CComBSTR name, unit;
    com::ThrowIfFailed(entry.get_Name(&name));
    com::ThrowIfFailed(entry.get_Unit(&unit));
    fields.name = CString(name.m_str);
    fields.unit = CString(unit.m_str);
    com::ThrowIfFailed(entry.get_Type(&fields.type));
    // GetGraphicsPos delivers four values at once; page and lcd are taken and dropped.
    CComVariant page, lcd;
    com::ThrowIfFailed(entry.GetGraphicsPos(&fields.x, &fields.y, &page, &lcd));
    return fields;
}

CString CVARDOFlashRecordValues::UnitText(IVardoConnection& connection, const VARIANT& code) {
    CComBSTR unit;
    com::ThrowIfFailed(connection.GetUnit(CVARDOVariant().FromUnitCode(code), &unit));
    return CString(unit.m_str);
}

// Converts its own copy, so the caller's variant keeps its type. The search for "date" is
// case-sensitive and matches inside a longer unit. A date that does not convert gives an empty
// text, with no second try as a number; 12.5 with another unit gives "12.500000".
CString CVARDOFlashRecordValues::MBusValueText(CComVariant value, const CString& unit) {
    CString text;
    if (unit.Find("date") >= 0) {
        if (SUCCEEDED(value.ChangeType(VT_DATE)))
            text = zuk::CDateTime(value.date).Format(kFlashValueLocale, 0);
    } else if (SUCCEEDED(value.ChangeType(VT_R8))) {
        text.Format("%.6f", value.dblVal);
    }
    return text;
}

// Reads lVal and iVal without converting, so raw must hold a 32-bit integer and the other two
// 16-bit ones. Raw 200, offset 500 and factor 100 give (200 + 0.5) * 0.1 = 20.05. Offset and
// factor are signed: the word 65036 counts as -500.
double CVARDOFlashRecordValues::SBusScaledValue(const CComVariant& raw, const CComVariant& offset,
                                                const CComVariant& factor) {
    return (raw.lVal + static_cast<SHORT>(offset.iVal) / 1000.0) * (static_cast<SHORT>(factor.iVal) / 1000.0);
}

std::vector<std::pair<int, CString>> CVARDOFlashRecordValues::VE24States(IData& record) {
    constexpr long kInputs = 24;
    std::vector<std::pair<int, CString>> states;
    CComPtr<IIO24StateDataCollection> data;
    com::ThrowIfFailed(record.GetVE24StateDataCollection(&data));
    // Without state data the loop does not start and the list stays empty; otherwise it gets 24
    // entries in input order.
    for (long input = 0; data && input < kInputs; ++input) {
        CComVariant state;
        com::ThrowIfFailed(data->get_Value(CComVariant(static_cast<int>(input)), &state));
        com::ThrowIfFailed(state.ChangeType(VT_I4));
        states.emplace_back(static_cast<int>(state.lVal), CString("I/O"));
    }
    return states;
}

std::vector<std::pair<double, CString>> CVARDOFlashRecordValues::HumidityValues(IData& record) {
    std::vector<std::pair<double, CString>> values;
    CComPtr<IHxDataCollection> data;
    com::ThrowIfFailed(record.GetHxData(&data));
    for (const auto& hx : kHumidityValues) {
        if (!data)
            break;
        CComVariant value;
        com::ThrowIfFailed(((*data).*hx.get)(&value));
        // Values pass through single precision before they widen to double, so 20.1 arrives as
        // about 20.1000004.
        com::ThrowIfFailed(value.ChangeType(VT_R4));
        values.emplace_back(static_cast<double>(value.fltVal), CString(hx.unit));
    }
    return values;
}
