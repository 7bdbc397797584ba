// What both flash read-outs take alike from the unit: an entry's channel fields and the values
// of the M-Bus, S-Bus, VE24 state and humidity records, so that a saved read and the program
// view's read agree. The M-Bus read-out test shows a meter's values as they do.
#pragma once

#include "afx/CString.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <utility>
#include <vector>

class CVARDOFlashRecordValues {
public:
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
    static void RequestFlash(IVardoConnection& connection, double startTime, BYTE type, IDataSet* data,
                             CComVariant& next, CComVariant& code);
    static EntryFields ReadEntryFields(IWorkingTableEntry& entry);
    // The text of the unit the device numbers `code`.
    static CString UnitText(IVardoConnection& connection, const VARIANT& code);
    // An M-Bus value as shown: a date where its unit names one, else the number to six places;
    // empty when the value does not convert.
    static CString MBusValueText(CComVariant value, const CString& unit);
    // An S-Bus reading with the instruction's offset added and its factor applied, both in
    // thousandths.
    static double SBusScaledValue(const CComVariant& raw, const CComVariant& offset, const CComVariant& factor);
    // The states of a VE24 state record's 24 inputs, each with the unit "I/O"; none when the
    // record holds no state data.
    static std::vector<std::pair<int, CString>> VE24States(IData& record);
    // The eleven values of a humidity (h-x) record, in the order the read-outs store them, each
    // with the unit it is shown with; none when the record holds no h-x data.
    static std::vector<std::pair<double, CString>> HumidityValues(IData& record);
};
