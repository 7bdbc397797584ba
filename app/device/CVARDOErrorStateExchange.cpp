#include "app/device/CVARDOErrorStateExchange.h"

#include "app/core/NumberText.h"
#include "app/model/CVARDOErrorState.h"
#include "com/_com_error.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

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

using IntGetter = int (CVARDOErrorState::*)() const;
constexpr std::array<IntGetter, 6> kBusRetries{
    &CVARDOErrorState::GetMBusRetries, &CVARDOErrorState::GetModBusRetries,   &CVARDOErrorState::GetFieldbusRetries,
    &CVARDOErrorState::GetLONRetries,  &CVARDOErrorState::GetWirelessRetries, &CVARDOErrorState::GetElseRetries};
constexpr std::array<IntGetter, 6> kBusCycles{
    &CVARDOErrorState::GetMBusCycleErrors,     &CVARDOErrorState::GetModbusCycleErrors,
    &CVARDOErrorState::GetFieldbusCycleErrors, &CVARDOErrorState::GetLONCycleErrors,
    &CVARDOErrorState::GetWirelessCycleErrors, &CVARDOErrorState::GetElsebusCycleErrors};
constexpr std::array<IntGetter, 5> kMessagesPerDay{
    &CVARDOErrorState::GetHardwareMsgsPDay, &CVARDOErrorState::GetCommonMsgsPDay, &CVARDOErrorState::GetAllBusMsgsPDay,
    &CVARDOErrorState::GetWarningMsgsPDay, &CVARDOErrorState::GetAliveMsgsPDay};
// The behaviour's groups are arrays of 8 integers, the record's values first, the rest 0.
constexpr std::size_t kBehaviourArray = 8;

using TargetGetter = bool (CVARDOErrorState::*)() const;
constexpr TargetGetter kMessageTargets[3][3] = {
    {&CVARDOErrorState::IsCheckEmail1, &CVARDOErrorState::IsCheckEmail2, &CVARDOErrorState::IsCheckEmail3},
    {&CVARDOErrorState::IsCheckTcpIp1, &CVARDOErrorState::IsCheckTcpIp2, &CVARDOErrorState::IsCheckTcpIp3},
    {&CVARDOErrorState::IsCheckModem1, &CVARDOErrorState::IsCheckModem2, &CVARDOErrorState::IsCheckModem3},
};

template <std::size_t N> CComVariant GroupOf(const CVARDOErrorState& state, const std::array<IntGetter, N>& getters) {
    std::vector<int> values(kBehaviourArray, 0);
    for (std::size_t i = 0; i < N; ++i)
        values[i] = (state.*getters[i])();
    return CVARDORecordExchange::IntsVariant(values);
}

// One integer per kind of target, a bit per receiver.
CComVariant TargetsOf(const CVARDOErrorState& state) {
    std::vector<int> targets;
    for (const auto& kind : kMessageTargets) {
        int bits = 0;
        for (int receiver = 0; receiver < 3; ++receiver)
            bits |= (state.*kind[receiver])() ? 1 << receiver : 0;
        targets.push_back(bits);
    }
    return CVARDORecordExchange::IntsVariant(targets);
}

// The durations as the record keeps them, as text.
unsigned long DurationOf(const CString& text) {
    return static_cast<unsigned long>(std::atol(text));
}

// A mask as the unit sent it: the low 16 bits of its value; bit 15 is the signal.
std::uint16_t MaskWord(const VARIANT& value) {
    return static_cast<std::uint16_t>(value.lVal & 0xFFFF);
}

CString DecimalOf(const VARIANT& value) {
    return vardo::DecimalText(static_cast<int>(value.lVal));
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
                                                 m_variant.FromUShort(mask2), m_variant.FromULong(duration2), &result));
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

CVARDOErrorStateExchange::Outputs CVARDOErrorStateExchange::OutputsOf(INYXErrorMessageBehaviour& behaviour) {
    Outputs outputs;
    com::ThrowIfFailed(behaviour.get_R1(&outputs.mask1));
    com::ThrowIfFailed(behaviour.get_R2(&outputs.mask2));
    com::ThrowIfFailed(behaviour.get_Duration1(&outputs.duration1));
    com::ThrowIfFailed(behaviour.get_Duration2(&outputs.duration2));
    return outputs;
}

void CVARDOErrorStateExchange::StoreOutputs(const Outputs& outputs, CVARDOErrorState& state) {
    state.SetDurationRelay1(DecimalOf(outputs.duration1));
    state.SetDurationRelay2(DecimalOf(outputs.duration2));
    StoreMask(state, 0, MaskWord(outputs.mask1));
    StoreMask(state, 1, MaskWord(outputs.mask2));
}

bool CVARDOErrorStateExchange::WriteOutputs(const CVARDOErrorState& state) {
    return WriteOutputs(MaskOf(state, 0), DurationOf(state.GetDurationRelay1()), MaskOf(state, 1),
                        DurationOf(state.GetDurationRelay2()));
}

bool CVARDOErrorStateExchange::WriteBehaviour(const CVARDOErrorState& state) {
    CComPtr<INYXErrorMessageBehaviour> behaviour;
    behaviour.CoCreateInstance(CLSID_NYXErrorMessageBehaviour, nullptr, CLSCTX_SERVER);
    if (!behaviour)
        _com_issue_error(E_NOINTERFACE);
    const auto word = [&](unsigned value) { return m_variant.FromUShort(static_cast<USHORT>(value)); };
    com::ThrowIfFailed(behaviour->put_R1(word(MaskOf(state, 0))));
    com::ThrowIfFailed(behaviour->put_R2(word(MaskOf(state, 1))));
    com::ThrowIfFailed(behaviour->put_Duration1(word(DurationOf(state.GetDurationRelay1()))));
    com::ThrowIfFailed(behaviour->put_Duration2(word(DurationOf(state.GetDurationRelay2()))));
    const CComVariant retries = GroupOf(state, kBusRetries);
    const CComVariant cycles = GroupOf(state, kBusCycles);
    const CComVariant perDay = GroupOf(state, kMessagesPerDay);
    com::ThrowIfFailed(behaviour->put_BusRetries(retries));
    com::ThrowIfFailed(behaviour->put_BusCyclesUnitilError(cycles));
    com::ThrowIfFailed(behaviour->put_MessagesPerDay(perDay));
    const CComVariant targets = TargetsOf(state);
    com::ThrowIfFailed(behaviour->put_MessageTargets(targets));
    return WriteBehaviour(behaviour);
}
