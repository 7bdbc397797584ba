// What both flash read-outs take alike from the unit: an entry's channel fields and the values
// of the M-Bus and S-Bus records, so that a saved read and the program view's read agree. The
// M-Bus read-out test shows a meter's values as they do.
#pragma once

#include "afx/CString.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CDateTime.h"

#include <utility>
#include <vector>

namespace flashreadout {

inline constexpr LCID kGermanLocale = 1031;

// The fields of a flash entry that become its channel; the positions as the unit gives them.
struct EntryFields {
    long id = 0;
    CString name;
    CString unit;
    WorkingTableType type{};
    CComVariant x;
    CComVariant y;
};

// One flash request from `startTime` for the records `type` selects, going on where `next`
// says; the device leaves where to go on in `next` and its acknowledge in `code`.
inline void RequestFlash(IVardoConnection& connection, double startTime, BYTE type, IDataSet* data, CComVariant& next,
                         CComVariant& code) {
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

inline EntryFields ReadEntryFields(IWorkingTableEntry& entry) {
    EntryFields fields;
    CComVariant id;
    com::ThrowIfFailed(entry.get_ID(&id));
    com::ThrowIfFailed(id.ChangeType(VT_I4));
    fields.id = id.lVal;
    CComBSTR name, unit;
    com::ThrowIfFailed(entry.get_Name(&name));
    com::ThrowIfFailed(entry.get_Unit(&unit));
    fields.name = CString(name.m_str);
    fields.unit = CString(unit.m_str);
    com::ThrowIfFailed(entry.get_Type(&fields.type));
    CComVariant page, lcd;
    com::ThrowIfFailed(entry.GetGraphicsPos(&fields.x, &fields.y, &page, &lcd));
    return fields;
}

// An M-Bus value as shown: a date where its unit names one, else the number to six places;
// empty when the value does not convert.
inline CString MBusValueText(CComVariant value, const CString& unit) {
    CString text;
    if (unit.Find("date") >= 0) {
        if (SUCCEEDED(value.ChangeType(VT_DATE)))
            text = zuk::CDateTime(value.date).Format(kGermanLocale, 0);
    } else if (SUCCEEDED(value.ChangeType(VT_R8))) {
        text.Format("%.6f", value.dblVal);
    }
    return text;
}

// An S-Bus reading with the instruction's offset added and its factor applied, both in thousandths.
inline double SBusScaledValue(const CComVariant& raw, const CComVariant& offset, const CComVariant& factor) {
    return (raw.lVal + static_cast<SHORT>(offset.iVal) / 1000.0) * (static_cast<SHORT>(factor.iVal) / 1000.0);
}

// The states of a VE24 state record's 24 inputs, each with the unit "I/O"; none when the record
// holds no state data.
inline std::vector<std::pair<int, CString>> VE24States(IData& record) {
    constexpr long kInputs = 24;
    std::vector<std::pair<int, CString>> states;
    CComPtr<IIO24StateDataCollection> data;
    com::ThrowIfFailed(record.GetVE24StateDataCollection(&data));
    for (long input = 0; data && input < kInputs; ++input) {
        CComVariant state;
        com::ThrowIfFailed(data->get_Value(CComVariant(static_cast<int>(input)), &state));
        com::ThrowIfFailed(state.ChangeType(VT_I4));
        states.emplace_back(static_cast<int>(state.lVal), CString("I/O"));
    }
    return states;
}

} // namespace flashreadout
