#include "app/model/CVARDORouter.h"

#include "app/model/CVARDORouterFields.h"

const CVARDOXmlField<CVARDORouter> CVARDORouter::kFields[11] = {
    {"PORT", kXmlMember<&CVARDORouter::m_port>},
    {"SPEED", kXmlMember<&CVARDORouter::m_speed>},
    {"PARITY", kXmlMember<&CVARDORouter::m_parity>},
    {"UDP_SLAVE", kXmlMember<&CVARDORouter::m_udpSlave>},
    {"RS485_SLAVE", kXmlMember<&CVARDORouter::m_rs485Slave>},
    {"RS485ByteOrder", kXmlMember<&CVARDORouter::m_rs485ByteOrder>},
    {"UDPByteOrder", kXmlMember<&CVARDORouter::m_udpByteOrder>},
    {"TCPWriteRegValType", kXmlMember<&CVARDORouter::m_tcpWriteRegValType>},
    {"TCPReadRegValType", kXmlMember<&CVARDORouter::m_tcpReadRegValType>},
    {"RS485WriteRegValType", kXmlMember<&CVARDORouter::m_rs485WriteRegValType>},
    {"RS485ReadRegValType", kXmlMember<&CVARDORouter::m_rs485ReadRegValType>},
};

CVARDORouter::CVARDORouter() {
    Initialize();
}

bool CVARDORouter::Initialize() {
    return vardo::Guarded("CVARDORouter::Initialize", false, [&] {
        SetPort(CVARDORouterFields::kDefaultPort);
        SetSpeed(CVARDORouterFields::DefaultSpeed());
        SetParity(CVARDORouterFields::DefaultParity());
        SetUdpSlave(FALSE);
        SetRS485Slave(FALSE);
        SetRS485ByteOrder(0);
        SetUDPByteOrder(0);
        SetTCPWriteRegValType(0);
        SetTCPReadRegValType(0);
        SetRS485WriteRegValType(0);
        SetRS485ReadRegValType(0);
        return true;
    });
}
