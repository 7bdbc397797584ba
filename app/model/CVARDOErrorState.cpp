#include "app/model/CVARDOErrorState.h"

#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

// A group of the behaviour object: an array of at least `count` integers, else nothing.
bool BehaviourGroup(INYXErrorMessageBehaviour& behaviour, HRESULT (INYXErrorMessageBehaviour::*getter)(VARIANT*),
                    int count, zuk::CIntArray& values) {
    CComVariant group;
    com::ThrowIfFailed((behaviour.*getter)(&group));
    SAFEARRAY* array = (group.vt & VT_ARRAY) != 0 ? group.parray : nullptr;
    return array != nullptr && zuk::CVariantUtilities::CIntArrayFromSafeArray(values, array) &&
           values.GetSize() >= count;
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

// Relay 2's signal switch is written (and looked for) before relay 1's.
const CVARDOXmlField<CVARDOErrorState> CVARDOErrorState::kFields[38] = {
    {"DURATION_RELAY1", kXmlElement<&CVARDOErrorState::m_durationRelay, 0>},
    {"DURATION_RELAY2", kXmlElement<&CVARDOErrorState::m_durationRelay, 1>},
    {"HARDWARE_ERROR_RELAY1", kXmlElement<&CVARDOErrorState::m_hardwareErrorRelay, 0>},
    {"HARDWARE_ERROR_RELAY2", kXmlElement<&CVARDOErrorState::m_hardwareErrorRelay, 1>},
    {"COMMON_ERROR_RELAY1", kXmlElement<&CVARDOErrorState::m_commonErrorRelay, 0>},
    {"COMMON_ERROR_RELAY2", kXmlElement<&CVARDOErrorState::m_commonErrorRelay, 1>},
    {"DEVICE_ERROR_RELAY1", kXmlElement<&CVARDOErrorState::m_deviceErrorRelay, 0>},
    {"DEVICE_ERROR_RELAY2", kXmlElement<&CVARDOErrorState::m_deviceErrorRelay, 1>},
    {"WARNINGS_RELAY1", kXmlElement<&CVARDOErrorState::m_warningsRelay, 0>},
    {"WARNINGS_RELAY2", kXmlElement<&CVARDOErrorState::m_warningsRelay, 1>},
    {"SIGNAL_AT_RELAY2", kXmlElement<&CVARDOErrorState::m_signalAtRelay, 1>},
    {"SIGNAL_AT_RELAY1", kXmlElement<&CVARDOErrorState::m_signalAtRelay, 0>},
    {"Check_Email1", kXmlElement<&CVARDOErrorState::m_checkEmail, 0>},
    {"Check_Email2", kXmlElement<&CVARDOErrorState::m_checkEmail, 1>},
    {"Check_Email3", kXmlElement<&CVARDOErrorState::m_checkEmail, 2>},
    {"Check_TCPIP1", kXmlElement<&CVARDOErrorState::m_checkTcpIp, 0>},
    {"Check_TCPIP2", kXmlElement<&CVARDOErrorState::m_checkTcpIp, 1>},
    {"Check_TCPIP3", kXmlElement<&CVARDOErrorState::m_checkTcpIp, 2>},
    {"Check_MODEM1", kXmlElement<&CVARDOErrorState::m_checkModem, 0>},
    {"Check_MODEM2", kXmlElement<&CVARDOErrorState::m_checkModem, 1>},
    {"Check_MODEM3", kXmlElement<&CVARDOErrorState::m_checkModem, 2>},
    {"MBusRetries", kXmlMember<&CVARDOErrorState::m_mBusRetries>},
    {"ModBusRetries", kXmlMember<&CVARDOErrorState::m_modBusRetries>},
    {"FieldbusRetries", kXmlMember<&CVARDOErrorState::m_fieldbusRetries>},
    {"LONRetries", kXmlMember<&CVARDOErrorState::m_lonRetries>},
    {"WirelessRetries", kXmlMember<&CVARDOErrorState::m_wirelessRetries>},
    {"ElseRetries", kXmlMember<&CVARDOErrorState::m_elseRetries>},
    {"MBUS_CycleErrors", kXmlMember<&CVARDOErrorState::m_mBusCycleErrors>},
    {"Modbus_CycleErrors", kXmlMember<&CVARDOErrorState::m_modbusCycleErrors>},
    {"Fieldbus_CycleErrors", kXmlMember<&CVARDOErrorState::m_fieldbusCycleErrors>},
    {"LON_CycleErrors", kXmlMember<&CVARDOErrorState::m_lonCycleErrors>},
    {"Wireless_CycleErrors", kXmlMember<&CVARDOErrorState::m_wirelessCycleErrors>},
    {"Elsebus_CycleErrors", kXmlMember<&CVARDOErrorState::m_elsebusCycleErrors>},
    {"Hardware_MsgsPDay", kXmlMember<&CVARDOErrorState::m_hardwareMsgsPDay>},
    {"Common_MsgsPDay", kXmlMember<&CVARDOErrorState::m_commonMsgsPDay>},
    {"AllBus_MsgsPDay", kXmlMember<&CVARDOErrorState::m_allBusMsgsPDay>},
    {"Warning_MsgsPDay", kXmlMember<&CVARDOErrorState::m_warningMsgsPDay>},
    {"Alive_MsgsPDay", kXmlMember<&CVARDOErrorState::m_aliveMsgsPDay>},
};

CVARDOErrorState::CVARDOErrorState() {
    Initialize();
}

bool CVARDOErrorState::Initialize() {
    return vardo::Guarded("CVARDOErrorState::Initialize", false, [&] {
        SetDurationRelay1("0");
        SetDurationRelay2("0");
        SetHardwareErrorRelay1(FALSE);
        SetHardwareErrorRelay2(FALSE);
        SetCommonErrorRelay1(FALSE);
        SetCommonErrorRelay2(FALSE);
        SetDeviceErrorRelay1(FALSE);
        SetDeviceErrorRelay2(FALSE);
        SetWarningsRelay1(FALSE);
        SetWarningsRelay2(FALSE);
        SetSignalAtRelay1(FALSE);
        SetSignalAtRelay2(FALSE);
        return true;
    });
}

void CVARDOErrorState::TakeBehaviourGroups(INYXErrorMessageBehaviour& behaviour) {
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
        StoreBehaviourGroup(*this, values, kRetries, 6);
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_BusCyclesUnitilError, 6, values))
        StoreBehaviourGroup(*this, values, kCycles, 6);
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_MessagesPerDay, 5, values))
        StoreBehaviourGroup(*this, values, kPerDay, 5);
    if (BehaviourGroup(behaviour, &INYXErrorMessageBehaviour::get_MessageTargets, 3, values)) {
        StoreTargetBits(*this, values[0], kEmail);
        StoreTargetBits(*this, values[1], kTcpIp);
        StoreTargetBits(*this, values[2], kModem);
    }
}
