// The VE24 input/output module of the connected device, reached through the connection's second
// interface, which is asked for anew by every operation.
#include "app/document/CVARDOManagerDoc.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/instructions/CVARDOIO24Counter.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

#include <optional>

using Check = CVARDOManagerDoc::DeviceCheck;
using After = CVARDOManagerDoc::AfterException;
using Operation = CVARDOManagerDoc::DeviceOperation;

namespace {

// The name list, the active flags and the unit codes of a read are all built to this length, so
// the three arguments of SetActiveCounter describe the same counters.
constexpr int kVE24Counters = 24;

// The writes log a refusal themselves, so that a module that is missing is told once.
constexpr Operation kSetFactors{
    "SetForConnectedDeviceVE24CounterSettings", {{{Check::Live, "Invalid connection"}}}, nullptr, false, After::Keep};
constexpr Operation kSetCounterValue{
    "SetVE24CounterValue", {{{Check::Live, "Invalid connection"}}}, nullptr, false, After::Drop};
constexpr Operation kCountersToZero{
    "AllVE24CountersToZero", {{{Check::Live, "Invalid connection"}}}, nullptr, false, After::Drop};
constexpr Operation kSetOutput{
    "SetVE24VoltageOrCurrentForChannelWithId", {{{Check::Live, "Invalid connection"}}}, nullptr, false, After::Keep};
constexpr Operation kSetRelay{
    "SetVE24RelayValueForChannelWithId", {{{Check::Live, "Invalid connection"}}}, nullptr, false, After::Keep};

// The names of the counters to read: Z_0 to Z_23 joined by semicolons.
CString CounterNames() {
    CString names;
    for (int counter = 0; counter < kVE24Counters; ++counter) {
        CString name;
        name.Format("Z_%i", counter);
        // The first name goes in bare and later ones bring their own semicolon, so the text starts
        // "Z_0;Z_1;Z_2" and has no semicolon at either end.
        names += counter == 0 ? name : ";" + name;
    }
    return names;
}

} // namespace

// Asks the live connection for its IIO24Connection interface; the reference that QueryInterface
// adds belongs to the returned smart pointer. A failed call and a call that succeeds with a null
// pointer are treated alike: logged under `operation` and answered with an empty pointer. Callers
// therefore test the pointer and leave without logging the same failure again.
CComPtr<IIO24Connection> CVARDOManagerDoc::VE24Connection(const char* operation) {
    CComPtr<IIO24Connection> module;
    if (FAILED(LiveConnection().QueryInterface(IID_IIO24Connection, reinterpret_cast<void**>(&module))) || !module)
        LogDeviceFailure(operation, "Failed to get ve24 connection");
    return module;
}

// Reads the counters in two stages: a counter instruction object is filled with the active flags,
// units and names, then handed to the module, which answers with the collection. An empty pointer
// means that the read failed, and the reason is in the log. Unlike the writes below, it does its
// own connection test and does not go through RunDeviceOperation.
CComPtr<IIO24CounterDataCollection> CVARDOManagerDoc::ReadAllVE24Counters() {
    // Declared outside the guarded body, so that an early return inside it still leaves the caller
    // an empty pointer.
    CComPtr<IIO24CounterDataCollection> counters;
    // The order matters: the view is tested for null before its firmware number is asked for. A
    // number of zero or less counts as no usable module.
    if (!IsDeviceConnected() || KeptView() == nullptr || KeptView()->GetVE24FirmwareNumber() <= 0) {
        vardo::LogFailure("CVARDOManagerDoc::ReadAllVE24Counters - Invalid connection or ve24 firmware version");
        return counters;
    }
    vardo::Guarded("CVARDOManagerDoc::ReadAllVE24Counters", [&] {
        CComPtr<IIO24Connection> module = VE24Connection("ReadAllVE24Counters");
        if (!module)
            return;
        CComPtr<IIO24CounterInstruction> instruction;
        if (FAILED(instruction.CoCreateInstance(CLSID_VE24CounterInstruction, nullptr, CLSCTX_SERVER)) ||
            !instruction) {
            vardo::LogFailure(
                "CVARDOManagerDoc::ReadAllVE24Counters - Failed to create ve24 counter instruction interface");
            return;
        }
        zuk::CIntArray active;
        zuk::DString units;
        CString kWh = "kWh";
        for (int counter = 0; counter < kVE24Counters; ++counter) {
            active.Add(1);
            // One code byte is appended per counter even when "kWh" is not in the unit map,
            // because GetUnitCodeFromString then gives '0'. The length thus stays in step with the
            // active flags.
            units << GetUnitCodeFromString(kWh);
        }
        SAFEARRAY* activeArray = nullptr;
        SAFEARRAY* unitArray = nullptr;
        // Both arrays are bare pointers until ArrayVariant wraps them, so a return placed between
        // here and there has to destroy what already exists.
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&activeArray, active);
        if (!zuk::CVariantUtilities::SafeArrayFromDString(&unitArray, units) || unitArray == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::ReadAllVE24Counters - Failed to get safe array for units");
            // The flags were converted first and no variant carries them yet, hence the
            // destruction by hand.
            if (activeArray != nullptr)
                SafeArrayDestroy(activeArray);
            return;
        }
        // The type tags must match the element types: 32-bit integers for the flags, single bytes
        // for the unit codes. From here on no exit destroys the arrays itself.
        const CComVariant activeVariant = ArrayVariant(activeArray, VT_I4);
        const CComVariant unitVariant = ArrayVariant(unitArray, VT_UI1);
        // The bound is read through the raw pointer after the wrapping, so the array must still
        // exist once ArrayVariant has returned. With one code per counter the expected length is
        // 24.
        if (unitArray->rgsabound[0].cElements != kVE24Counters) {
            vardo::LogFailure("CVARDOManagerDoc::ReadAllVE24Counters - Invalid units array size (must be 24)");
            return;
        }
        const bool set = Answer([&](VARIANT* result) {
            return instruction->SetActiveCounter(activeVariant, unitVariant, CComBSTR(CounterNames()), result);
        });
        if (!set) {
            vardo::LogFailure("CVARDOManagerDoc::ReadAllVE24Counters - Failed to set ve24 counter instruction");
            return;
        }
        // A failed HRESULT becomes an exception and leaves the guarded body; a call that succeeds
        // without giving a collection is logged below instead.
        com::ThrowIfFailed(module->ReadVE24Counters(instruction, &counters));
        if (!counters)
            vardo::LogFailure("CVARDOManagerDoc::ReadAllVE24Counters - Failed to read all ve24 counter collection "
                              "from connected device");
    });
    return counters;
}

// Gathers the factor and the unit code of the counters in the collection and sends them to the
// module in one call, as two arrays. The module is fetched before the collection is tested, so
// with both missing it is the connection failure that gets logged.
BOOL CVARDOManagerDoc::SetForConnectedDeviceVE24CounterSettings(CVARDOIO24CounterCollection* counters) {
    return RunDeviceOperation(kSetFactors, counters, [&] {
        CComPtr<IIO24Connection> module = VE24Connection(kSetFactors.name);
        if (!module)
            return false;
        if (counters == nullptr) {
            LogDeviceFailure(kSetFactors.name, "Invalid counter collection");
            return false;
        }
        const int count = counters->GetCount();
        zuk::CDoubleArray factors;
        // Sized up front because the loop assigns factors by index instead of appending them.
        factors.SetSize(count);
        zuk::DString units;
        for (int i = 0; i < count; ++i) {
            CString index;
            index.Format("%i", i);
            // The collection is keyed by the decimal text of the index: a count of 24 asks for "0"
            // to "23", without leading zeros.
            const CVARDOIO24Counter* counter = counters->GetVE24CounterWitIndex(index);
            if (counter == nullptr)
                continue;
            factors[i] = counter->GetFactor();
            CString unit = counter->GetUnit();
            // The device takes one-byte codes, not texts. A unit text that the map does not hold
            // goes out as '0'.
            units << GetUnitCodeFromString(unit);
        }
        SAFEARRAY* factorArray = nullptr;
        SAFEARRAY* unitArray = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&factorArray, factors);
        zuk::CVariantUtilities::SafeArrayFromDString(&unitArray, units);
        // Not const, unlike the variants in ReadAllVE24Counters, since SetVE24CounterFactors is
        // given the address of both.
        CComVariant factorVariant = ArrayVariant(factorArray, VT_R8);
        CComVariant unitVariant = ArrayVariant(unitArray, VT_UI1);
        if (Answer(
                [&](VARIANT* result) { return module->SetVE24CounterFactors(&factorVariant, &unitVariant, result); }))
            return true;
        LogDeviceFailure(kSetFactors.name, "Failed to set factors and units for all ve24 counters");
        return false;
    });
}

// Sets one counter of the module to `reading`. The counter number travels as a short, so it has to
// lie between -32768 and 32767 to arrive unchanged.
BOOL CVARDOManagerDoc::SetVE24CounterValue(int& counter, double& reading) {
    // The wait cursor lasts as long as this object, so it covers the whole device call and goes
    // away on any return.
    CWaitCursor wait;
    return RunDeviceOperation(kSetCounterValue, &counter, [&] {
        CComPtr<IIO24Connection> module = VE24Connection(kSetCounterValue.name);
        if (!module)
            return false;
        if (Answer([&](VARIANT* result) {
                return module->SetVE24Counter(m_variant.FromShort(static_cast<short>(counter)),
                                              m_variant.FromDouble(reading), result);
            }))
            return true;
        LogDeviceFailure(kSetCounterValue.name, "Failed to set ve24 counter value");
        return false;
    });
}

BOOL CVARDOManagerDoc::AllVE24CountersToZero() {
    CWaitCursor wait;
    // There is no argument whose address could be handed over, so the document itself fills the
    // place where the other operations pass a pointer to theirs.
    return RunDeviceOperation(kCountersToZero, this, [&] {
        CComPtr<IIO24Connection> module = VE24Connection(kCountersToZero.name);
        if (!module)
            return false;
        if (Answer([&](VARIANT* result) { return module->SetVE24CountersToZero(result); }))
            return true;
        LogDeviceFailure(kCountersToZero.name, "Failed to zero all ve24 counters");
        return false;
    });
}

// Passes kind, channel, value and the calibration flag to the module in that order. Kind and
// channel are both cut to shorts, so swapping them would still compile.
BOOL CVARDOManagerDoc::SetVE24VoltageOrCurrentForChannelWithId(int& kind, int channel, float value, int& uncalibrated) {
    return RunDeviceOperation(kSetOutput, &kind, [&] {
        CComPtr<IIO24Connection> module = VE24Connection(kSetOutput.name);
        // Without a module the right-hand side is not evaluated, so nothing is sent;
        // VE24Connection has logged the reason by then.
        return module && Answer([&](VARIANT* result) {
                   return module->SetVE24Voltage(m_variant.FromShort(static_cast<short>(kind)),
                                                 m_variant.FromShort(static_cast<short>(channel)),
                                                 m_variant.FromFloat(value), m_variant.FromBool(uncalibrated), result);
               });
    });
}

BOOL CVARDOManagerDoc::SetVE24RelayValueForChannelWithId(int channel, int value) {
    // `channel` is a by-value parameter here, so its address is non-null and stays valid for the
    // length of the call.
    return RunDeviceOperation(kSetRelay, &channel, [&] {
        CComPtr<IIO24Connection> module = VE24Connection(kSetRelay.name);
        return module && Answer([&](VARIANT* result) {
                   return module->SetVE24Relay(m_variant.FromShort(static_cast<short>(channel)),
                                               m_variant.FromShort(static_cast<short>(value)), result);
               });
    });
}
