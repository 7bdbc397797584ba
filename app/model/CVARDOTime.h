// How a device keeps its clock: its offset from UTC in minutes, the position of the time zone
// shown for it in the program's sorted list of time zones, up to four time servers with the
// protocol number of each ("1" RFC-867, "2" RFC-868, "3" RFC-1305), the switches for
// automatic correction, time servers, summer time and the assistant's adaptive correction,
// the dates of the last setting and correction of the clock and its drift per day; with the
// device time last read, which is not persisted.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "afx/COleDateTime.h"
#include "afx/CStringArray.h"
#include "win/WinTypes.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDateTime.h"
#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlLong.h"

class CVARDOTime : public CVARDOXmlRecord<CVARDOTime> {
public:
    CVARDOTime();

    // Time zone 60, time servers on, the other switches off, no drift.
    bool Initialize();

    // The servers, then the protocols, SNTP1 to SNTP4 without the empty ones; true.
    bool GetSntpServers(CStringArray& servers) const { return List(m_sntp, servers); }
    bool GetSntpProtocols(CStringArray& protocols) const { return List(m_sntpProtocol, protocols); }
    // Empties all four, then stores entries 0 to 3 in SNTP1 to SNTP4; further entries are ignored.
    void SetSntpServers(const CStringArray& servers) { Fill(m_sntp, servers); }
    void SetSntpProtocols(const CStringArray& protocols) { Fill(m_sntpProtocol, protocols); }

    COleDateTime GetDeviceTime() const { return m_deviceTime; }
    void SetDeviceTime(COleDateTime time) { m_deviceTime = time; }
    long GetTimeZone() const { return m_timeZone; }
    void SetTimeZone(long minutes) { m_timeZone = static_cast<std::int32_t>(minutes); }
    long GetDisplayTimeZone() const { return m_displayTimeZone; }
    void SetDisplayTimeZone(long index) { m_displayTimeZone = static_cast<std::int32_t>(index); }
    CString GetSntp1() const { return CVARDOXml::Text(m_sntp[0]); }
    CString GetSntp2() const { return CVARDOXml::Text(m_sntp[1]); }
    CString GetSntp3() const { return CVARDOXml::Text(m_sntp[2]); }
    CString GetSntp4() const { return CVARDOXml::Text(m_sntp[3]); }
    void SetSntp1(CString server) { CVARDOXml::Store(m_sntp[0], server); }
    void SetSntp2(CString server) { CVARDOXml::Store(m_sntp[1], server); }
    void SetSntp3(CString server) { CVARDOXml::Store(m_sntp[2], server); }
    void SetSntp4(CString server) { CVARDOXml::Store(m_sntp[3], server); }
    CString GetSntp1Protocol() const { return CVARDOXml::Text(m_sntpProtocol[0]); }
    CString GetSntp2Protocol() const { return CVARDOXml::Text(m_sntpProtocol[1]); }
    CString GetSntp3Protocol() const { return CVARDOXml::Text(m_sntpProtocol[2]); }
    CString GetSntp4Protocol() const { return CVARDOXml::Text(m_sntpProtocol[3]); }
    void SetSntp1Protocol(CString protocol) { CVARDOXml::Store(m_sntpProtocol[0], protocol); }
    void SetSntp2Protocol(CString protocol) { CVARDOXml::Store(m_sntpProtocol[1], protocol); }
    void SetSntp3Protocol(CString protocol) { CVARDOXml::Store(m_sntpProtocol[2], protocol); }
    void SetSntp4Protocol(CString protocol) { CVARDOXml::Store(m_sntpProtocol[3], protocol); }
    bool IsAutoCorrection() const { return m_autoCorrection; }
    void SetAutoCorrection(BOOL on) { m_autoCorrection = CVARDOXml::Flag(on); }
    bool IsUseSntp() const { return m_useSntp; }
    void SetUseSntp(BOOL on) { m_useSntp = CVARDOXml::Flag(on); }
    bool IsSummerTime() const { return m_summerTime; }
    void SetSummerTime(BOOL on) { m_summerTime = CVARDOXml::Flag(on); }
    bool IsAdaptiveTimeCorrection() const { return m_adaptiveTimeCorrection; }
    void SetAdaptiveTimeCorrection(BOOL on) { m_adaptiveTimeCorrection = CVARDOXml::Flag(on); }
    zuk::CDateTime GetLastTimeSet() const { return m_lastTimeSet; }
    zuk::CDateTime GetLastTimeCorrection() const { return m_lastTimeCorrection; }
    double GetSecondsPerDay() const { return m_secondsPerDay; }
    void SetSecondsPerDay(double seconds) { m_secondsPerDay = seconds; }

private:
    friend class CVARDOXmlRecord<CVARDOTime>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOTime> kFields[17];

    static bool List(const zuk::CXmlString (&values)[4], CStringArray& texts);
    static void Fill(zuk::CXmlString (&values)[4], const CStringArray& texts);

    COleDateTime m_deviceTime;
    zuk::CXmlLong m_timeZone;
    zuk::CXmlLong m_displayTimeZone;
    zuk::CXmlString m_sntp[4];
    zuk::CXmlString m_sntpProtocol[4];
    zuk::CXmlBool m_autoCorrection;
    zuk::CXmlBool m_useSntp;
    zuk::CXmlBool m_summerTime;
    zuk::CXmlBool m_adaptiveTimeCorrection;
    zuk::CXmlDateTime m_lastTimeSet;
    zuk::CXmlDateTime m_lastTimeCorrection;
    zuk::CXmlDouble m_secondsPerDay;
};
