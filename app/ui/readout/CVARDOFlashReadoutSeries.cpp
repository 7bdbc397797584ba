// What the flash read-out does kind by kind: the sub-channels of the multi-value bus kinds, one
// per value so that the data views can label the values, and how each record of a kind becomes
// one time stamp of the entry's series.
#include "app/ui/readout/CVARDOFlashReadout.h"

#include "app/core/NumberText.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOVariant.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataMultipleValues.h"
#include "app/model/CVARDODataMultipleValuesUnits.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/CVARDOIO24StateData.h"
#include "app/model/CVARDOMBusData.h"
#include "app/ui/dialogs/device/CVARDOFlashRecordValues.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/Log.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kSeriesVE24Counters = 24;

void SeriesLog(const CString& text) {
    zuk::LogLine(zuk::CMonitor::Error, CString("CVARDOManagerView::ReadFlashDataFromConnectedDevice - ") + text);
}

BOOL SeriesFailure(const char* text) {
    SeriesLog(text);
    return FALSE;
}

CComVariant SeriesAt(long index) {
    return CComVariant(static_cast<int>(index));
}

// The variant is taken by value, so the conversion works on a copy and the caller's stays as
// delivered. A count that cannot be turned into VT_I4 throws, which ends the read in the catch of
// ReadFlashDataFromConnectedDevice.
long SeriesCount(CComVariant count) {
    com::ThrowIfFailed(count.ChangeType(VT_I4));
    return count.lVal;
}

double SeriesDouble(CComVariant value) {
    com::ThrowIfFailed(value.ChangeType(VT_R8));
    return value.dblVal;
}

// The number of values a record's collection holds.
template <class Collection> long SeriesDataCount(Collection& data) {
    CComVariant count;
    com::ThrowIfFailed(data.get_DataCount(&count));
    return SeriesCount(count);
}

// A value the device marked as read, else 0 after the kind's line with the position.
double SeriesValueOrZero(const CComVariant& value, bool valid, const char* failure, long index) {
    if (valid)
        return SeriesDouble(value);
    // The 0 holds the place of the unreadable value. Leaving out the third of five values would
    // move the fourth to position 2, which belongs to the third value's sub-channel.
    SeriesLog(failure + vardo::DecimalText(index));
    return 0;
}

// The series of the entry, created as `Series` for its first kept record.
template <class Series> Series& SeriesOf(std::unique_ptr<CVARDOData>& series) {
    if (!series)
        series = std::make_unique<Series>();
    // WalkFlashRecords starts each entry with an empty pointer and passes on only records of that
    // entry's type, so the cast finds the type made for the first record. A kind that asked for
    // two different series types would get std::bad_cast here.
    return dynamic_cast<Series&>(*series);
}

// The instruction interface of the entry that a kind needs, for every record and sub-channel.
template <class Device>
CComPtr<Device> SeriesInstruction(IWorkingTableEntry& entry, const char* noObject, const char* noInterface) {
    // A null result is logged here and makes the callers return FALSE, which ends the whole read
    // and not just this entry. The caller supplies both texts, so the log can show whether the
    // entry had no instruction at all or one without the wanted interface.
    CComPtr<IUnknown> object;
    com::ThrowIfFailed(entry.get_Instruction(&object));
    if (!object) {
        SeriesLog(noObject);
        return CComPtr<Device>();
    }
    CComPtr<Device> device;
    object.QueryInterface(&device);
    if (!device)
        SeriesLog(noInterface);
    return device;
}

// The caller owns the returned channel and gives it to AddSubChannel. The Id extends the parent's:
// device "7", entry 12 and number 3 give "7::12::3". Whether the number starts at 0 or 1 depends
// on the kind, while x counts from 0.
CVARDOChannel* NewSubChannel(const CString& deviceId, long entryId, long number, const CString& name,
                             const CString& unit, long x) {
    auto* channel = new CVARDOChannel;
    CString id;
    id.Format("%s::%s::%s", static_cast<LPCSTR>(deviceId), static_cast<LPCSTR>(vardo::DecimalText(entryId)),
              static_cast<LPCSTR>(vardo::DecimalText(number)));
    channel->SetId(id);
    channel->SetName(name);
    channel->SetUnit(unit);
    channel->SetXPosition(x);
    channel->SetYPosition(0);
    channel->SetZPosition(0);
    return channel;
}

// Modbus, Modbus TCP and field bus: one sub-channel per value definition, numbered from 1.
template <class Device>
BOOL ValueSubChannels(Device& device, IVardoConnection& connection, CVARDOChannel& channel, const CString& deviceId,
                      long entryId, const std::function<bool()>& pump) {
    CComVariant count;
    com::ThrowIfFailed(device.get_ValueCount(&count));
    const long values = SeriesCount(count);
    for (long index = 0; index < values; ++index) {
        CComBSTR name;
        com::ThrowIfFailed(device.get_ValueNameAt(SeriesAt(index), &name));
        CComVariant unitCode;
        com::ThrowIfFailed(device.get_ValueUnitAt(SeriesAt(index), &unitCode));
        // The first value gets number 1 but x 0, so the Id ends in "::1" while the position stays
        // the index that the record's value list uses.
        channel.AddSubChannel(NewSubChannel(deviceId, entryId, index + 1, CString(name.m_str),
                                            CVARDOFlashRecordValues::UnitText(connection, unitCode), index));
        // pump is PumpFlashRead: false means the view no longer shows the read's device over its
        // connection. The parent channel is then destroyed half filled by AddFlashChannel, since
        // it was not yet added to a program.
        if (!pump())
            return FALSE;
    }
    return TRUE;
}

// The two Modbus kinds differ only in the instruction interface, so one template serves both. The
// return value tells only failure from success: a record that is skipped for its date gives true
// as well, because false would end the read.
template <class Device>
bool ModbusValues(IWorkingTableEntry& entry, IData& record, IVardoConnection& connection, const char* noInterface,
                  std::unique_ptr<CVARDOData>& series, const std::function<bool()>& pump, double date, double start) {
    CComPtr<Device> device = SeriesInstruction<Device>(entry, "Failed to get unknown modbus instruction", noInterface);
    if (!device)
        return false;
    if (date < start)
        return true;
    std::vector<std::pair<double, CString>> values;
    CComPtr<IModBusDataCollection> data;
    com::ThrowIfFailed(record.GetModBusData(&data));
    if (data) {
        CComVariant definitions;
        com::ThrowIfFailed(device->get_ValueCount(&definitions));
        // The record can hold more values than the instruction defines. With 3 definitions and 5
        // values, the values at 3 and 4 are kept with an empty unit, and no unit is asked for
        // beyond the last definition.
        const long known = SeriesCount(definitions);
        const long total = SeriesDataCount(*data);
        for (long index = 0; index < total; ++index) {
            CComVariant value, valid;
            com::ThrowIfFailed(data->GetModBusDataAt(SeriesAt(index), &value, &valid));
            const double number =
                SeriesValueOrZero(value, valid.boolVal != 0, "Failed to get ModBus data from position: ", index);
            CString unit;
            if (index < known) {
                CComVariant unitCode;
                com::ThrowIfFailed(device->get_ValueUnitAt(SeriesAt(index), &unitCode));
                unit = CVARDOFlashRecordValues::UnitText(connection, unitCode);
            }
            values.emplace_back(number, unit);
            if (!pump())
                return false;
        }
    }
    // A record without a data collection still adds its time stamp, with an empty list of values.
    SeriesOf<CVARDODataMultipleValuesUnits>(series).AddData(date, values);
    return true;
}

} // namespace

BOOL CVARDOFlashReadout::BuildFlashSubChannels(FlashRead& read, IWorkingTableEntry& entry, CVARDOChannel& channel,
                                               const CString& typeName, long entryId) {
    // The templates above are no members and cannot call the private PumpFlashRead, so they get it
    // wrapped in a function. It refers to read and must not outlive this call.
    const std::function<bool()> pump = [&] { return PumpFlashRead(read); };
    IVardoConnection& connection = *read.connection;
    // The kind is chosen by type name here, without regard to case, whereas AppendFlashRecord
    // chooses by type number. A new kind with several values needs a branch in both, or it has no
    // sub-channels or is read as one value.
    if (typeName.CompareNoCase("DEF_READ_MODBUS") == 0) {
        CComPtr<IModBusInstruction> device = SeriesInstruction<IModBusInstruction>(
            entry, "Failed to get unknown mod-bus instruction", "Failed to get mod-bus instruction");
        return device ? ValueSubChannels(*device, connection, channel, read.deviceId, entryId, pump) : FALSE;
    }
    if (typeName.CompareNoCase("DEF_MODBUSTCP") == 0) {
        CComPtr<IModbusTCPInstruction> device = SeriesInstruction<IModbusTCPInstruction>(
            entry, "Failed to get unknown mod-bus instruction", "Failed to get mod-bus instruction");
        return device ? ValueSubChannels(*device, connection, channel, read.deviceId, entryId, pump) : FALSE;
    }
    if (typeName.CompareNoCase("DEF_READ_FIELD") == 0) {
        CComPtr<IFieldInstruction> device = SeriesInstruction<IFieldInstruction>(
            entry, "Failed to get unknown field instruction", "Failed to get Field instruction");
        return device ? ValueSubChannels(*device, connection, channel, read.deviceId, entryId, pump) : FALSE;
    }
    if (typeName.CompareNoCase("DEF_LONBUS") == 0) {
        CComPtr<ILONInstruction> device = SeriesInstruction<ILONInstruction>(
            entry, "Failed to get unknown LON-Bus instruction", "Failed to get LON-Bus instruction");
        if (!device)
            return FALSE;
        CComVariant count;
        com::ThrowIfFailed(device->get_ValueCount(&count));
        const long values = SeriesCount(count);
        for (long index = 0; index < values; ++index) {
            CComVariant position, kind, unitCode, result;
            CComBSTR name;
            com::ThrowIfFailed(device->GetValue(SeriesAt(index), &position, &kind, &unitCode, &name, &result));
            // GetValue reports success twice, by its HRESULT and in result. A failed HRESULT
            // throws, while a false result is logged with its position; either one ends the read.
            if (!CVARDOVariant().ToBool(result)) {
                SeriesLog("Failed to get LON-Bus value from position: " + vardo::DecimalText(index));
                return FALSE;
            }
            // LON-Bus values are numbered from 0, unlike those of ValueSubChannels: the first
            // value of entry 12 on device "7" is "7::12::0", not "7::12::1".
            channel.AddSubChannel(NewSubChannel(read.deviceId, entryId, index, CString(name.m_str),
                                                CVARDOFlashRecordValues::UnitText(connection, unitCode), index));
            if (!pump())
                return FALSE;
        }
        return TRUE;
    }
    if (typeName.CompareNoCase("DEF_VE24COUNTER") == 0)
        return VE24CounterSubChannels(read, entry, channel, entryId);
    return TRUE;
}

BOOL CVARDOFlashReadout::VE24CounterSubChannels(FlashRead& read, IWorkingTableEntry& entry, CVARDOChannel& channel,
                                                long entryId) {
    CComPtr<IIO24CounterInstruction> device = SeriesInstruction<IIO24CounterInstruction>(
        entry, "Failed to get unknown ve24 counter instruction", "Failed to get from unknown ve24 counter instruction");
    if (!device)
        return FALSE;
    CComVariant activeVariant, unitsVariant;
    CComBSTR namesText;
    if (FAILED(device->GetActiveCounters(&activeVariant, &unitsVariant, &namesText)))
        return SeriesFailure("Failed to get active counters");
    zuk::DString units;
    // parray shares its storage with other members of the variant, so VT_ARRAY is tested before it
    // is touched; the same holds for the active flags below.
    if ((unitsVariant.vt & VT_ARRAY) == 0 || !zuk::CVariantUtilities::DStringFromSafeArray(units, unitsVariant.parray))
        return SeriesFailure("get units failed");
    zuk::CIntArray active;
    if ((activeVariant.vt & VT_ARRAY) == 0 ||
        !zuk::CVariantUtilities::CIntArrayFromSafeArray(active, activeVariant.parray))
        return SeriesFailure("get ActiveArray failed");
    CStringArray names;
    CVARDOConversions().SplitString(CString(namesText.m_str), ";", names);
    // The loop indexes all three lists with the same counter up to 23, so a shorter list would be
    // read past its end. The names come as one text split at ";", and the split must give 24
    // pieces as well.
    if (active.GetSize() != kSeriesVE24Counters || units.laenge() != kSeriesVE24Counters ||
        names.GetSize() != kSeriesVE24Counters)
        return SeriesFailure("Failed to get ve24 counters properties");
    for (int counter = 0; counter < kSeriesVE24Counters; ++counter) {
        if (active[counter] != 1)
            continue;
        // Number and x are the counter's own index, not its rank among the active ones: with
        // counters 2 and 5 active, the Ids end in "::2" and "::5" and x is 2 and 5. The cast to
        // BYTE keeps a unit code above 127 from turning negative, should the element be a signed
        // char.
        channel.AddSubChannel(NewSubChannel(read.deviceId, entryId, counter, names[counter],
                                            UnitText(*read.connection, static_cast<BYTE>(units[counter])), counter));
        if (!PumpFlashRead(read))
            return FALSE;
    }
    return TRUE;
}

BOOL CVARDOFlashReadout::AppendFlashRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                                           std::unique_ptr<CVARDOData>& series) {
    WorkingTableType type{};
    com::ThrowIfFailed(entry.get_Type(&type));
    const std::function<bool()> pump = [&] { return PumpFlashRead(read); };
    IVardoConnection& connection = *read.connection;
    CComVariant dateVariant;
    com::ThrowIfFailed(record.get_Date(&dateVariant));
    const double date = SeriesDouble(dateVariant);
    const double start = read.start;
    // These kinds need the entry's instruction and look it up before they compare the date, so an
    // entry without it fails the read even when the record is too old to be kept. The kinds of the
    // second switch do without the instruction, so for them the date is tested first.
    switch (static_cast<int>(type)) {
    case 11:
        return ModbusValues<IModBusInstruction>(entry, record, connection, "Failed to get ModBus instruction", series,
                                                pump, date, start);
    case 12:
        return ModbusValues<IModbusTCPInstruction>(entry, record, connection, "Failed to get ModBus TCP instruction",
                                                   series, pump, date, start);
    case 13:
        return AppendSBusRecord(read, entry, record, series, date);
    case 14:
        return AppendCLBusRecord(entry, record, series, date, start);
    case 20:
        return AppendFieldRecord(read, entry, record, series, date);
    case 59:
        return AppendPidRecord(entry, record, series, date, start);
    case 199:
        return AppendVE24CounterRecord(read, entry, record, series, date);
    default:
        break;
    }
    // Both are DATE values in days: with a start of 45000.5, a record at 45000.25 is left out and
    // one at exactly 45000.5 is kept. TRUE lets the walk go on to the next record.
    if (date < start)
        return TRUE;
    switch (static_cast<int>(type)) {
    case 10:
        return AppendMBusRecord(read, record, series, date);
    case 28: {
        std::vector<std::pair<double, CString>> values;
        CComPtr<ILONDataCollection> data;
        com::ThrowIfFailed(record.GetLONData(&data));
        if (data) {
            const long total = SeriesDataCount(*data);
            IVardo* root = read.root.p;
            for (long index = 0; index < total; ++index) {
                CComVariant value, unitCode, valid;
                com::ThrowIfFailed(data->ValueAt(SeriesAt(index), &value, &unitCode, &valid));
                CComBSTR unit;
                // The unit text comes from the root object by the code stored with the value, not
                // from the entry's instruction; without a root object the unit stays empty and the
                // value is still kept.
                if (root != nullptr)
                    com::ThrowIfFailed(root->GetSNVTUnit(unitCode, &unit));
                values.emplace_back(SeriesDouble(value), CString(unit.m_str));
                if (!pump())
                    return FALSE;
            }
        }
        SeriesOf<CVARDODataMultipleValuesUnits>(series).AddData(date, values);
        return TRUE;
    }
    case 196:
        SeriesOf<CVARDOIO24StateData>(series).AddData(date, CVARDOFlashRecordValues::VE24States(record));
        return TRUE;
    case 57:
        SeriesOf<CVARDODataMultipleValuesUnits>(series).AddData(date, CVARDOFlashRecordValues::HumidityValues(record));
        return TRUE;
    default: {
        // A type number without a case of its own lands here and is stored as a single value per
        // time stamp.
        CComVariant value;
        com::ThrowIfFailed(record.get_Value(&value));
        SeriesOf<CVARDODataSimple>(series).AddData(date, SeriesDouble(value));
        return pump() ? TRUE : FALSE;
    }
    }
}

BOOL CVARDOFlashReadout::AppendMBusRecord(FlashRead& read, IData& record, std::unique_ptr<CVARDOData>& series,
                                          double date) {
    std::vector<std::pair<CString, CString>> values;
    CComPtr<IMBusDataCollection> data;
    com::ThrowIfFailed(record.GetMBusData(&data));
    if (data) {
        const long total = SeriesDataCount(*data);
        for (long index = 0; index < total; ++index) {
            CComVariant value, result;
            CComBSTR unit, kind;
            com::ThrowIfFailed(data->GetMBusDataAt(SeriesAt(index), &value, &unit, &kind, &result));
            // A value that could not be read is logged but still appended, so the values after it
            // keep their positions.
            if (!CVARDOVariant().ToBool(result))
                SeriesLog("Failed to get MBus data at position: " + vardo::DecimalText(index));
            const CString unitText(unit.m_str);
            values.emplace_back(CVARDOFlashRecordValues::MBusValueText(value, unitText), unitText);
            if (!PumpFlashRead(read))
                return FALSE;
        }
    }
    SeriesOf<CVARDOMBusData>(series).AddData(date, values);
    return TRUE;
}

BOOL CVARDOFlashReadout::AppendSBusRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                                          std::unique_ptr<CVARDOData>& series, double date) {
    CComPtr<ISBusInstruction> device = SeriesInstruction<ISBusInstruction>(
        entry, "Failed to get unknown SBus instruction", "Failed to get SBus instruction");
    if (!device)
        return FALSE;
    if (date < read.start)
        return TRUE;
    std::vector<std::pair<double, CString>> values;
    CComPtr<ISBusDataCollection> data;
    com::ThrowIfFailed(record.GetSBusData(&data));
    if (data) {
        const long total = SeriesDataCount(*data);
        for (long index = 0; index < total; ++index) {
            // Only the raw value is in the record; offset, factor and unit at the same index come
            // from the entry's instruction. Old records are therefore scaled with the settings the
            // entry has at the time of the read.
            CComVariant raw, offset, factor, unitCode;
            com::ThrowIfFailed(data->get_GetSBusDataAt(SeriesAt(index), &raw));
            com::ThrowIfFailed(device->get_m_OffsetAt(SeriesAt(index), &offset));
            com::ThrowIfFailed(device->get_m_FactorAt(SeriesAt(index), &factor));
            com::ThrowIfFailed(device->get_m_UnitAt(SeriesAt(index), &unitCode));
            values.emplace_back(CVARDOFlashRecordValues::SBusScaledValue(raw, offset, factor),
                                CVARDOFlashRecordValues::UnitText(*read.connection, unitCode));
        }
    }
    SeriesOf<CVARDODataMultipleValuesUnits>(series).AddData(date, values);
    return TRUE;
}

BOOL CVARDOFlashReadout::AppendCLBusRecord(IWorkingTableEntry& entry, IData& record,
                                           std::unique_ptr<CVARDOData>& series, double date, double start) {
    CComPtr<ICLBusInstruction> device = SeriesInstruction<ICLBusInstruction>(
        entry, "Failed to get unknown CLBus instruction", "Failed to get CLBus instruction");
    if (!device)
        return FALSE;
    if (date < start)
        return TRUE;
    // The record delivers its logged data through the same interface type as the entry's
    // instruction. device only proves that the entry is of this kind; the values are taken from
    // data.
    CComPtr<ICLBusInstruction> data;
    com::ThrowIfFailed(record.GetCLBusData(&data));
    // Without data no time stamp is added, unlike in ModbusValues, where the record keeps an empty
    // one.
    if (!data)
        return TRUE;
    CComVariant count;
    com::ThrowIfFailed(data->get_LogDataCnt(&count));
    const long total = SeriesCount(count);
    std::vector<std::pair<double, CString>> values;
    for (long index = 0; index < total; ++index) {
        CComVariant reg, value, unit, time;
        com::ThrowIfFailed(data->GetLogData(SeriesAt(index), &reg, &value, &unit, &time));
        CString unitText;
        if (unit.vt == VT_BSTR)
            unitText = CString(unit.bstrVal);
        // No conversion takes place: a value that does not arrive as VT_R8 is stored as 0, and a
        // unit that is not a BSTR as empty text, so that the list still has one pair per logged
        // value.
        values.emplace_back(value.vt == VT_R8 ? value.dblVal : 0.0, unitText);
    }
    SeriesOf<CVARDODataMultipleValuesUnits>(series).AddData(date, values);
    return TRUE;
}

BOOL CVARDOFlashReadout::AppendFieldRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                                           std::unique_ptr<CVARDOData>& series, double date) {
    CComPtr<IFieldInstruction> device = SeriesInstruction<IFieldInstruction>(
        entry, "Failed to get unknown field instruction", "Failed to get Field instruction");
    if (!device)
        return FALSE;
    if (date < read.start)
        return TRUE;
    // This series holds bare numbers; the units were put on the sub-channels by ValueSubChannels,
    // which read them from the same instruction interface.
    std::vector<double> values;
    CComPtr<IFieldDataCollection> data;
    com::ThrowIfFailed(record.GetFieldData(&data));
    if (data) {
        const long total = SeriesDataCount(*data);
        for (long index = 0; index < total; ++index) {
            CComVariant value, result;
            com::ThrowIfFailed(data->get_ValueAt(SeriesAt(index), &value, &result));
            values.push_back(SeriesValueOrZero(value, CVARDOVariant().ToBool(result),
                                               "Failed to get field data from position: ", index));
            if (!PumpFlashRead(read))
                return FALSE;
        }
    }
    SeriesOf<CVARDODataMultipleValues>(series).AddData(date, values);
    return TRUE;
}

BOOL CVARDOFlashReadout::AppendPidRecord(IWorkingTableEntry& entry, IData& record, std::unique_ptr<CVARDOData>& series,
                                         double date, double start) {
    CComPtr<INYX_PIDControllerInstruction> device = SeriesInstruction<INYX_PIDControllerInstruction>(
        entry, "Failed to get PID instruction", "Failed to get PID instruction");
    if (!device)
        return FALSE;
    if (date < start)
        return TRUE;
    CComPtr<INYX_PIDDataCollection> data;
    com::ThrowIfFailed(record.GetPidData(&data));
    if (!data)
        return TRUE;
    // Only the value at position 0 is taken from the collection, so a PID entry has a single-value
    // series like the default kind.
    CComVariant first(0, VT_INT);
    CComVariant value;
    com::ThrowIfFailed(data->get_ValueAt(first, &value));
    SeriesOf<CVARDODataSimple>(series).AddData(date, SeriesDouble(value));
    return TRUE;
}

BOOL CVARDOFlashReadout::AppendVE24CounterRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                                                 std::unique_ptr<CVARDOData>& series, double date) {
    CComPtr<IIO24CounterInstruction> device = SeriesInstruction<IIO24CounterInstruction>(
        entry, "Failed to get unknown ve24 instruction", "Failed to get ve24 counter instruction");
    if (!device)
        return FALSE;
    if (date < read.start)
        return TRUE;
    CComPtr<IIO24CounterDataCollection> data;
    com::ThrowIfFailed(record.GetVE24CounterDataCollection(&data));
    std::vector<std::pair<double, CString>> values;
    if (data) {
        CComVariant activeVariant, result;
        com::ThrowIfFailed(data->GetChannelList(&activeVariant, &result));
        zuk::CIntArray active;
        // The active flags come from the record itself, so they say which counters this record
        // holds, whatever the entry has switched on now. An unusable list ends the read, because
        // the values could not be assigned to counters.
        if (!CVARDOVariant().ToBool(result) || (activeVariant.vt & VT_ARRAY) == 0 ||
            !zuk::CVariantUtilities::CIntArrayFromSafeArray(active, activeVariant.parray))
            return SeriesFailure("Failed to get ve24 counter channel list");
        // Units are looked up in the device's calibration data. Each step may give null: without
        // calibration, counters or a counter with this index, the value is stored with an empty
        // unit.
        const CVARDOCalibrationCollection* calibration = read.device->GetCalibrationCollection();
        const CVARDOIO24CounterCollection* counters =
            calibration != nullptr ? calibration->GetVE24CounterCollection() : nullptr;
        for (int index = 0; index < active.GetSize(); ++index) {
            // Inactive counters leave no gap: with 2 and 5 active, the values are fetched at 2 and
            // 5 and stored at positions 0 and 1, in the same ascending order as the sub-channels.
            if (active[index] != 1)
                continue;
            CComVariant value;
            com::ThrowIfFailed(data->get_Value(SeriesAt(index), &value));
            const CVARDOIO24Counter* counter =
                counters != nullptr ? counters->GetVE24CounterWitIndex(vardo::DecimalText(index)) : nullptr;
            values.emplace_back(SeriesDouble(value), counter != nullptr ? counter->GetUnit() : CString());
            if (!PumpFlashRead(read))
                return FALSE;
        }
    }
    SeriesOf<CVARDODataMultipleValuesUnits>(series).AddData(date, values);
    return TRUE;
}
