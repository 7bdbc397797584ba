// The small reads of one channel of the connected device with the one write of
// a counter reading.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "app/device/CVARDOADConverterExchange.h"
#include "app/device/CVARDOCounterExchange.h"
#include "app/device/CVARDOStateExchange.h"
#include "app/device/CVARDOTempSensorExchange.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

using Check = CVARDOManagerDoc::DeviceCheck;
using After = CVARDOManagerDoc::AfterException;
using Operation = CVARDOManagerDoc::DeviceOperation;

namespace {

constexpr Operation kReadTemperature{
    "GetSelectedTroviBoxTempSensorValue",
    {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
    nullptr,
    false,
    After::Keep};
constexpr Operation kReadAD{"GetFromConnectedDeviceADConverterValue",
                            {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                            nullptr,
                            false,
                            After::Keep};
// Unlike the temperature and A/D reads, the counter reads list no checks with messages of their
// own, but they do carry a text for a failed read.
constexpr Operation kReadCounter{
    "GetFromConnectedDeviceCounterValue", {}, "Failed to read counter value", false, After::Keep};
constexpr Operation kReadCounterAndUnit{
    "GetFromConnectedDeviceCounterValueAndUnit", {}, "Failed to read counter value und unit", false, After::Keep};
constexpr Operation kReadState{"GetStateValueForConnectedDevice", {}, nullptr, false, After::Keep};
constexpr Operation kSetCounter{"SetSelectedTroviBoxCounterValue",
                                {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                                "Failed to set counter value",
                                false,
                                After::Keep};

} // namespace

// ReadValue returns the temperature itself, so the body has no refusal to report and ends in true;
// a failure inside it has to arrive as an exception. `value` is assigned after the read has
// returned, so until then it keeps what the caller put in.
BOOL CVARDOManagerDoc::GetSelectedTroviBoxTempSensorValue(int& channel, double& value) {
    return RunDeviceOperation(kReadTemperature, &channel, [&] {
        value = CVARDOTempSensorExchange(LiveConnection()).ReadValue(channel);
        return true;
    });
}

BOOL CVARDOManagerDoc::GetFromConnectedDeviceADConverterValue(int& channel, double& value) {
    // Set before the checks run, so that a read refused by them leaves 0 and not an old value. As
    // 0 can also be a real reading, callers have to go by the returned BOOL.
    value = 0;
    return RunDeviceOperation(kReadAD, &channel,
                              [&] { return CVARDOADConverterExchange(LiveConnection()).ReadValue(channel, value); });
}

// The common body of the two counter reads below. A null `unit` means that the caller wants the
// number alone. It has no guard of its own and relies on running inside RunDeviceOperation.
bool CVARDOManagerDoc::ReadCounter(int channel, double& value, CString* unit) {
    return CVARDOCounterExchange(LiveConnection()).ReadValue(channel, value, unit);
}

BOOL CVARDOManagerDoc::GetFromConnectedDeviceCounterValue(int& channel, double& value) {
    return RunDeviceOperation(kReadCounter, &channel, [&] { return ReadCounter(channel, value, nullptr); });
}

BOOL CVARDOManagerDoc::GetFromConnectedDeviceCounterValueAndUnit(int& channel, double& value, CString& unit) {
    return RunDeviceOperation(kReadCounterAndUnit, &channel, [&] { return ReadCounter(channel, value, &unit); });
}

// The returned BOOL tells whether the read worked; the input's state comes back through `state`. A
// state of 0 is therefore no sign of failure.
BOOL CVARDOManagerDoc::GetStateValueForConnectedDevice(int& channel, int& state) {
    return RunDeviceOperation(kReadState, &channel,
                              [&] { return CVARDOStateExchange(LiveConnection()).ReadInput(channel, state); });
}

// The exchange object is a temporary built on the live connection for this one call, as in the
// reads above, so no exchange outlives a change of connection.
BOOL CVARDOManagerDoc::SetSelectedTroviBoxCounterValue(int& channel, double& value) {
    return RunDeviceOperation(kSetCounter, &channel,
                              [&] { return CVARDOCounterExchange(LiveConnection()).WriteValue(channel, value); });
}
