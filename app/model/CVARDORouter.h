// A device's Modbus slave settings ("router settings"): whether it answers as a slave over the
// network and on its RS-485 bus, the network port, the RS-485 speed and parity (display text),
// and per interface the byte order (index into "2143", "4321", "1234", "3412") and the
// register value types (index into "WORD", "FLOAT", "DWORD").
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "win/WinTypes.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"

class CVARDORouter : public CVARDOXmlRecord<CVARDORouter> {
public:
    CVARDORouter();

    // "502", "19200", "None[N]", both slaves off, every index 0.
    bool Initialize();

    CString GetPort() const { return CVARDOXml::Text(m_port); }
    void SetPort(CString port) { CVARDOXml::Store(m_port, port); }
    CString GetSpeed() const { return CVARDOXml::Text(m_speed); }
    void SetSpeed(CString speed) { CVARDOXml::Store(m_speed, speed); }
    CString GetParity() const { return CVARDOXml::Text(m_parity); }
    void SetParity(CString parity) { CVARDOXml::Store(m_parity, parity); }
    bool IsUdpSlave() const { return m_udpSlave; }
    void SetUdpSlave(BOOL on) { m_udpSlave = CVARDOXml::Flag(on); }
    bool IsRS485Slave() const { return m_rs485Slave; }
    void SetRS485Slave(BOOL on) { m_rs485Slave = CVARDOXml::Flag(on); }
    int GetRS485ByteOrder() const { return m_rs485ByteOrder; }
    void SetRS485ByteOrder(int index) { m_rs485ByteOrder = index; }
    int GetUDPByteOrder() const { return m_udpByteOrder; }
    void SetUDPByteOrder(int index) { m_udpByteOrder = index; }
    int GetTCPWriteRegValType() const { return m_tcpWriteRegValType; }
    void SetTCPWriteRegValType(int index) { m_tcpWriteRegValType = index; }
    int GetTCPReadRegValType() const { return m_tcpReadRegValType; }
    void SetTCPReadRegValType(int index) { m_tcpReadRegValType = index; }
    int GetRS485WriteRegValType() const { return m_rs485WriteRegValType; }
    void SetRS485WriteRegValType(int index) { m_rs485WriteRegValType = index; }
    int GetRS485ReadRegValType() const { return m_rs485ReadRegValType; }
    void SetRS485ReadRegValType(int index) { m_rs485ReadRegValType = index; }

private:
    friend class CVARDOXmlRecord<CVARDORouter>;
    static constexpr const char* kClassName = "CVARDORouter";
    static const CVARDOXmlField<CVARDORouter> kFields[11];

    zuk::CXmlString m_port;
    zuk::CXmlString m_speed;
    zuk::CXmlString m_parity;
    zuk::CXmlBool m_udpSlave;
    zuk::CXmlBool m_rs485Slave;
    zuk::CXmlInteger m_rs485ByteOrder;
    zuk::CXmlInteger m_udpByteOrder;
    zuk::CXmlInteger m_tcpWriteRegValType;
    zuk::CXmlInteger m_tcpReadRegValType;
    zuk::CXmlInteger m_rs485WriteRegValType;
    zuk::CXmlInteger m_rs485ReadRegValType;
};
