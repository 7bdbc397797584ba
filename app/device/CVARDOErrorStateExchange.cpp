#include "app/device/CVARDOErrorStateExchange.h"

#include "app/model/CVARDOErrorState.h"
#include "com/_com_error.h"

#include <stdexcept>

namespace {

using State = CVARDOErrorState;
using Fault = CVARDOErrorStateExchange::Fault;
constexpr int kSignal = CVARDOErrorStateExchange::kSignalBit;

constexpr Fault kErrorFaults[] = {
    {0, 0, &State::IsHardwareErrorRelay1, &State::SetHardwareErrorRelay1},
    {1, 0, &State::IsHardwareErrorRelay2, &State::SetHardwareErrorRelay2},
    {0, 1, &State::IsCommonErrorRelay1, &State::SetCommonErrorRelay1},
    {1, 1, &State::IsCommonErrorRelay2, &State::SetCommonErrorRelay2},
    {0, 2, &State::IsDeviceErrorRelay1, &State::SetDeviceErrorRelay1},
    {1, 2, &State::IsDeviceErrorRelay2, &State::SetDeviceErrorRelay2},
    {0, 3, &State::IsWarningsRelay1, &State::SetWarningsRelay1},
    {1, 3, &State::IsWarningsRelay2, &State::SetWarningsRelay2},
    {0, kSignal, &State::IsSignalAtRelay1, &State::SetSignalAtRelay1},
    {1, kSignal, &State::IsSignalAtRelay2, &State::SetSignalAtRelay2},
};

// A group of the behaviour object: an array of at least `count` integers, else nothing.
bool BehaviourGroup(INYXErrorMessageBehaviour& behaviour, HRESULT (INYXErrorMessageBehaviour::*getter)(VARIANT*),
                    int count, zuk::CIntArray& values) {
    CComVariant group;
    com::ThrowIfFailed((behaviour.*getter)(&group));
    return CVARDORecordExchange::IntsOf(group, values) && values.GetSize() >= count;
}

template <class Setter>
void StoreBehaviourGroup(CVARDOErrorState& state, const zuk::CIntArray& values, const Setter* setters, int count) {
    for (int index = 0; index < count; ++index)
        (state.*setters[index])(values[index]);
}

void StoreTargetBits(CVARDOErrorState& state, int bits, void (CVARDOErrorState::*const* setters)(bool)) {
    for (int bit = 0; bit < 3; ++bit)
        (state.*setters[bit])(((bits >> bit) & 1) != 0);
}

} // namespace

std::span<const Fault> CVARDOErrorStateExchange::Faults() {
    return kErrorFaults;
}

const Fault& CVARDOErrorStateExchange::FaultOf(bool (CVARDOErrorState::*is)() const) {
    for (const Fault& fault : kErrorFaults)
        if (fault.is == is)
            return fault;
    throw std::invalid_argument("no fault of that flag");
}

std::uint16_t CVARDOErrorStateExchange::MaskOf(const CVARDOErrorState& state, int output) {
    std::uint16_t mask = 0;
    for (const Fault& fault : kErrorFaults)
        if (fault.output == output && (state.*fault.is)())
            mask = static_cast<std::uint16_t>(mask | 1U << fault.bit);
    return mask;
}

void CVARDOErrorStateExchange::StoreMask(CVARDOErrorState& state, int output, std::uint16_t mask) {
    for (const Fault& fault : kErrorFaults)
        if (fault.output == output)
            (state.*fault.set)(((mask >> fault.bit) & 1) != 0 ? TRUE : FALSE);
}

bool CVARDOErrorStateExchange::ReadOutputs(Outputs& outputs) {
    CComVariant mask1, duration1, mask2, duration2, result;
    com::ThrowIfFailed(m_connection.GetStatusOut(&mask1, &duration1, &mask2, &duration2, &result));
    if (!Accepted(result))
        return false;
    outputs = {mask1, duration1, mask2, duration2};
    return true;
}

bool CVARDOErrorStateExchange::WriteOutputs(std::uint16_t mask1, unsigned long duration1, std::uint16_t mask2,
                                            unsigned long duration2) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetStatusOut(m_variant.FromUShort(mask1), m_variant.FromULong(duration1),
                                                 m_variant.FromUShort(mask2), m_variant.FromULong(duration2),
                                                 &result));
    return Accepted(result);
}

CComPtr<INYXErrorMessageBehaviour> CVARDOErrorStateExchange::ReadBehaviour() {
    CComPtr<INYXErrorMessageBehaviour> behaviour;
    com::ThrowIfFailed(m_connection.GetErrorMessageBehaviour(&behaviour));
    return behaviour;
}

bool CVARDOErrorStateExchange::WriteBehaviour(INYXErrorMessageBehaviour* behaviour) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetErrorMessageBehaviour(behaviour, &result));
    return Accepted(result);
}

void CVARDOErrorStateExchange::StoreBehaviourGroups(INYXErrorMessageBehaviour& behaviour, CVARDOErrorState& state) {
    using IntSetter = void (CVARDOErrorState::*)(int);
    constexpr IntSetter kRetries[] = {&CVARDOErrorState::SetMBusRetries,     &CVARDOErrorState::SetModBusRetries,
                                      &CVARDOErrorState::SetFieldbusRetries, &CVARDOErrorState::SetLONRetries,
                                      &CVARDOErrorState::SetWirelessRetries, &CVARDOErrorState::SetElseRetries};
    constexpr IntSetter kCycles[] = {
        &CVARDOErrorState::SetMBusCycleErrors,     &CVARDOErrorState::SetModbusCycleErrors,
        &CVARDOErrorState::SetFieldbusCycleErrors, &CVARDOErrorState::SetLONCycleErrors,
        &CVARDOErrorState::SetWirelessCycleErrors, &CVARDOErrorState::SetElsebusCycleErrors};
    constexpr IntSetter kPerDay[] = {&CVARDOErrorState::SetHardwareMsgsPDay, &CVARDOErrorState::SetCommonMsgsPDay,
                                     &CVARDOErrorState::SetAllBusMsgsPDay, &CVARDOErrorState::SetWarningMsgsPDay,
                                     &CVARDOErrorState::SetAliveMsgsPDay};
    using BoolSetter = void (CVARDOErrorState::*)(bool);
    constexpr BoolSetter kEmail[] = {&CVARDOErrorState::SetCheckEmail1, &CVARDOErrorState::SetCheckEmail2,
                                     &CVARDOErrorState::SetCheckEmail3};
    constexpr BoolSetter kTcpIp[] = {&CVARDOErrorState::SetCheckTcpIp1, &CVARDOErrorState::SetCheckTcpIp2,
                                     &CVARDOErrorState::SetCheckTcpIp3};
    constexpr BoolSetter kModem[] = {&CVARDOErrorState::SetCheckModem1, &CVARDOErrorState::SetCheckModem2,
                                     &CVARDOErrorState::SetCheckModem3};
    zuk::CIntArray values;
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_BusRetries, 6, values))
        StoreBehaviourGroup(state, values, kRetries, 6);
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_BusCyclesUnitilError, 6, values))
        StoreBehaviourGroup(state, values, kCycles, 6);
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_MessagesPerDay, 5, values))
        StoreBehaviourGroup(state, values, kPerDay, 5);
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_MessageTargets, 3, values)) {
        StoreTargetBits(state, values[0], kEmail);
        StoreTargetBits(state, values[1], kTcpIp);
        StoreTargetBits(state, values[2], kModem);
    }
}
