#include "app/model/CVARDOErrorState.h"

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
