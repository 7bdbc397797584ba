// How a device signals its errors: which error kinds switch its relays R1 and R2 and for how
// long, whether each relay signals at all, which of the nine receivers (e-mail, TCP/IP and
// telephone 1 to 3) get error messages, the retries and failed cycles per field bus before a
// bus error, and the messages per day per kind. Relays are indexed 0 and 1 here.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "win/WinTypes.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"

class CVARDOErrorState : public CVARDOXmlRecord<CVARDOErrorState> {
public:
    CVARDOErrorState();

    // Durations "0" and every relay switch false.
    bool Initialize();

    CString GetDurationRelay1() const { return CVARDOXml::Text(m_durationRelay[0]); }
    CString GetDurationRelay2() const { return CVARDOXml::Text(m_durationRelay[1]); }
    void SetDurationRelay1(CString seconds) { CVARDOXml::Store(m_durationRelay[0], seconds); }
    void SetDurationRelay2(CString seconds) { CVARDOXml::Store(m_durationRelay[1], seconds); }
    bool IsHardwareErrorRelay1() const { return m_hardwareErrorRelay[0]; }
    bool IsHardwareErrorRelay2() const { return m_hardwareErrorRelay[1]; }
    void SetHardwareErrorRelay1(BOOL on) { m_hardwareErrorRelay[0] = CVARDOXml::Flag(on); }
    void SetHardwareErrorRelay2(BOOL on) { m_hardwareErrorRelay[1] = CVARDOXml::Flag(on); }
    bool IsCommonErrorRelay1() const { return m_commonErrorRelay[0]; }
    bool IsCommonErrorRelay2() const { return m_commonErrorRelay[1]; }
    void SetCommonErrorRelay1(BOOL on) { m_commonErrorRelay[0] = CVARDOXml::Flag(on); }
    void SetCommonErrorRelay2(BOOL on) { m_commonErrorRelay[1] = CVARDOXml::Flag(on); }
    bool IsDeviceErrorRelay1() const { return m_deviceErrorRelay[0]; }
    bool IsDeviceErrorRelay2() const { return m_deviceErrorRelay[1]; }
    void SetDeviceErrorRelay1(BOOL on) { m_deviceErrorRelay[0] = CVARDOXml::Flag(on); }
    void SetDeviceErrorRelay2(BOOL on) { m_deviceErrorRelay[1] = CVARDOXml::Flag(on); }
    bool IsWarningsRelay1() const { return m_warningsRelay[0]; }
    bool IsWarningsRelay2() const { return m_warningsRelay[1]; }
    void SetWarningsRelay1(BOOL on) { m_warningsRelay[0] = CVARDOXml::Flag(on); }
    void SetWarningsRelay2(BOOL on) { m_warningsRelay[1] = CVARDOXml::Flag(on); }
    bool IsSignalAtRelay1() const { return m_signalAtRelay[0]; }
    bool IsSignalAtRelay2() const { return m_signalAtRelay[1]; }
    void SetSignalAtRelay1(BOOL on) { m_signalAtRelay[0] = CVARDOXml::Flag(on); }
    void SetSignalAtRelay2(BOOL on) { m_signalAtRelay[1] = CVARDOXml::Flag(on); }

    bool IsCheckEmail1() const { return m_checkEmail[0]; }
    bool IsCheckEmail2() const { return m_checkEmail[1]; }
    bool IsCheckEmail3() const { return m_checkEmail[2]; }
    void SetCheckEmail1(bool on) { m_checkEmail[0] = on; }
    void SetCheckEmail2(bool on) { m_checkEmail[1] = on; }
    void SetCheckEmail3(bool on) { m_checkEmail[2] = on; }
    bool IsCheckTcpIp1() const { return m_checkTcpIp[0]; }
    bool IsCheckTcpIp2() const { return m_checkTcpIp[1]; }
    bool IsCheckTcpIp3() const { return m_checkTcpIp[2]; }
    void SetCheckTcpIp1(bool on) { m_checkTcpIp[0] = on; }
    void SetCheckTcpIp2(bool on) { m_checkTcpIp[1] = on; }
    void SetCheckTcpIp3(bool on) { m_checkTcpIp[2] = on; }
    bool IsCheckModem1() const { return m_checkModem[0]; }
    bool IsCheckModem2() const { return m_checkModem[1]; }
    bool IsCheckModem3() const { return m_checkModem[2]; }
    void SetCheckModem1(bool on) { m_checkModem[0] = on; }
    void SetCheckModem2(bool on) { m_checkModem[1] = on; }
    void SetCheckModem3(bool on) { m_checkModem[2] = on; }

    int GetMBusRetries() const { return m_mBusRetries; }
    void SetMBusRetries(int count) { m_mBusRetries = count; }
    int GetModBusRetries() const { return m_modBusRetries; }
    void SetModBusRetries(int count) { m_modBusRetries = count; }
    int GetFieldbusRetries() const { return m_fieldbusRetries; }
    void SetFieldbusRetries(int count) { m_fieldbusRetries = count; }
    int GetLONRetries() const { return m_lonRetries; }
    void SetLONRetries(int count) { m_lonRetries = count; }
    int GetWirelessRetries() const { return m_wirelessRetries; }
    void SetWirelessRetries(int count) { m_wirelessRetries = count; }
    int GetElseRetries() const { return m_elseRetries; }
    void SetElseRetries(int count) { m_elseRetries = count; }
    int GetMBusCycleErrors() const { return m_mBusCycleErrors; }
    void SetMBusCycleErrors(int count) { m_mBusCycleErrors = count; }
    int GetModbusCycleErrors() const { return m_modbusCycleErrors; }
    void SetModbusCycleErrors(int count) { m_modbusCycleErrors = count; }
    int GetFieldbusCycleErrors() const { return m_fieldbusCycleErrors; }
    void SetFieldbusCycleErrors(int count) { m_fieldbusCycleErrors = count; }
    int GetLONCycleErrors() const { return m_lonCycleErrors; }
    void SetLONCycleErrors(int count) { m_lonCycleErrors = count; }
    int GetWirelessCycleErrors() const { return m_wirelessCycleErrors; }
    void SetWirelessCycleErrors(int count) { m_wirelessCycleErrors = count; }
    int GetElsebusCycleErrors() const { return m_elsebusCycleErrors; }
    void SetElsebusCycleErrors(int count) { m_elsebusCycleErrors = count; }
    int GetHardwareMsgsPDay() const { return m_hardwareMsgsPDay; }
    void SetHardwareMsgsPDay(int count) { m_hardwareMsgsPDay = count; }
    int GetCommonMsgsPDay() const { return m_commonMsgsPDay; }
    void SetCommonMsgsPDay(int count) { m_commonMsgsPDay = count; }
    int GetAllBusMsgsPDay() const { return m_allBusMsgsPDay; }
    void SetAllBusMsgsPDay(int count) { m_allBusMsgsPDay = count; }
    int GetWarningMsgsPDay() const { return m_warningMsgsPDay; }
    void SetWarningMsgsPDay(int count) { m_warningMsgsPDay = count; }
    int GetAliveMsgsPDay() const { return m_aliveMsgsPDay; }
    void SetAliveMsgsPDay(int count) { m_aliveMsgsPDay = count; }

    // Relay 0 or 1; empty or false for any other index.
    CString GetDurationRelay(const int& relay) const { return CVARDOXml::At(m_durationRelay, relay, CString()); }
    bool IsSignalAtRelay(const int& relay) const { return CVARDOXml::At(m_signalAtRelay, relay, false); }
    bool IsHardwareErrorRelay(const int& relay) const { return CVARDOXml::At(m_hardwareErrorRelay, relay, false); }
    bool IsCommonErrorRelay(const int& relay) const { return CVARDOXml::At(m_commonErrorRelay, relay, false); }
    bool IsDeviceErrorRelay(const int& relay) const { return CVARDOXml::At(m_deviceErrorRelay, relay, false); }
    bool IsWarningsRelay(const int& relay) const { return CVARDOXml::At(m_warningsRelay, relay, false); }

private:
    friend class CVARDOXmlRecord<CVARDOErrorState>;
    static constexpr const char* kClassName = "CVARDOErrorState";
    static const CVARDOXmlField<CVARDOErrorState> kFields[38];

    zuk::CXmlString m_durationRelay[2];
    zuk::CXmlBool m_hardwareErrorRelay[2];
    zuk::CXmlBool m_commonErrorRelay[2];
    zuk::CXmlBool m_deviceErrorRelay[2];
    zuk::CXmlBool m_warningsRelay[2];
    zuk::CXmlBool m_signalAtRelay[2];
    zuk::CXmlBool m_checkEmail[3];
    zuk::CXmlBool m_checkTcpIp[3];
    zuk::CXmlBool m_checkModem[3];
    zuk::CXmlInteger m_mBusRetries;
    zuk::CXmlInteger m_modBusRetries;
    zuk::CXmlInteger m_fieldbusRetries;
    zuk::CXmlInteger m_lonRetries;
    zuk::CXmlInteger m_wirelessRetries;
    zuk::CXmlInteger m_elseRetries;
    zuk::CXmlInteger m_mBusCycleErrors;
    zuk::CXmlInteger m_modbusCycleErrors;
    zuk::CXmlInteger m_fieldbusCycleErrors;
    zuk::CXmlInteger m_lonCycleErrors;
    zuk::CXmlInteger m_wirelessCycleErrors;
    zuk::CXmlInteger m_elsebusCycleErrors;
    zuk::CXmlInteger m_hardwareMsgsPDay;
    zuk::CXmlInteger m_commonMsgsPDay;
    zuk::CXmlInteger m_allBusMsgsPDay;
    zuk::CXmlInteger m_warningMsgsPDay;
    zuk::CXmlInteger m_aliveMsgsPDay;
};
