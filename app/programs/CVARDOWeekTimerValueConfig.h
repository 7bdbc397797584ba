// One line of a device's global week timer table: the device timer named by TIMERID (65020 to
// 65039 for timers 1 to 20) takes VALUE (a decimal number written with '.') at the time of day
// of TIME on the ticked weekdays and special-day types T1 to T6. INDEX is the line's 1-based
// position in its table; ID identifies the line in its collection. A copy copies every field,
// ID included.
#pragma once

#include "app/programs/CVARDOTimerValueConfig.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDateTime.h"
#include "zukcommon/CXmlLong.h"

class CVARDOWeekTimerValueConfig : public CVARDOTimerValueConfig<CVARDOWeekTimerValueConfig> {
public:
    CVARDOWeekTimerValueConfig();
    // A line read from a file, which has its ID already: no fresh one is made for it.
    explicit CVARDOWeekTimerValueConfig(CString id);

    // A fresh unique ID, TIMERID 65020 and VALUE "0.0".
    bool Initialize();

    long GetTimerId() const { return m_timerId; }
    void SetTimerId(long timerId) { m_timerId = static_cast<std::int32_t>(timerId); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    CString GetValue() const { return CVARDOXml::Text(m_value); }
    void SetValue(CString value) { CVARDOXml::Store(m_value, value); }
    zuk::CDateTime GetTime() const { return m_time; }
    void SetTime(zuk::CDateTime time) { m_time = time; }

    bool IsMonday() const { return m_days[0]; }
    bool IsTuesday() const { return m_days[1]; }
    bool IsWednesday() const { return m_days[2]; }
    bool IsThursday() const { return m_days[3]; }
    bool IsFriday() const { return m_days[4]; }
    bool IsSaturday() const { return m_days[5]; }
    bool IsSunday() const { return m_days[6]; }
    void SetMonday(BOOL set) { m_days[0] = CVARDOXml::Flag(set); }
    void SetTuesday(BOOL set) { m_days[1] = CVARDOXml::Flag(set); }
    void SetWednesday(BOOL set) { m_days[2] = CVARDOXml::Flag(set); }
    void SetThursday(BOOL set) { m_days[3] = CVARDOXml::Flag(set); }
    void SetFriday(BOOL set) { m_days[4] = CVARDOXml::Flag(set); }
    void SetSaturday(BOOL set) { m_days[5] = CVARDOXml::Flag(set); }
    void SetSunday(BOOL set) { m_days[6] = CVARDOXml::Flag(set); }
    // Monday to Sunday as 0 to 6.
    bool IsDay(int day) const { return CVARDOXml::At(m_days, day, false); }
    void SetDay(int day, bool set) {
        if (static_cast<unsigned>(day) < kDays)
            m_days[day] = set;
    }

    bool IsTimer1() const { return m_timers[0]; }
    bool IsTimer2() const { return m_timers[1]; }
    bool IsTimer3() const { return m_timers[2]; }
    bool IsTimer4() const { return m_timers[3]; }
    bool IsTimer5() const { return m_timers[4]; }
    bool IsTimer6() const { return m_timers[5]; }
    void SetTimer1(BOOL set) { m_timers[0] = CVARDOXml::Flag(set); }
    void SetTimer2(BOOL set) { m_timers[1] = CVARDOXml::Flag(set); }
    void SetTimer3(BOOL set) { m_timers[2] = CVARDOXml::Flag(set); }
    void SetTimer4(BOOL set) { m_timers[3] = CVARDOXml::Flag(set); }
    void SetTimer5(BOOL set) { m_timers[4] = CVARDOXml::Flag(set); }
    void SetTimer6(BOOL set) { m_timers[5] = CVARDOXml::Flag(set); }
    // The special-day types T1 to T6 as 0 to 5.
    bool IsTimer(int timer) const { return CVARDOXml::At(m_timers, timer, false); }
    void SetTimer(int timer, bool set) {
        if (static_cast<unsigned>(timer) < kTimers)
            m_timers[timer] = set;
    }

    static constexpr int kDays = 7;
    static constexpr int kTimers = 6;

private:
    friend class CVARDOXmlRecord<CVARDOWeekTimerValueConfig>;
    friend class CVARDOTimerValueConfig<CVARDOWeekTimerValueConfig>;
    static constexpr const char* kClassName = "CVARDOWeekTimerValueConfig";
    static const CVARDOXmlField<CVARDOWeekTimerValueConfig> kFields[18];
    // A new line's timer and value, as it is made and as Initialize sets it again.
    static constexpr long kFirstTimerId = 65020;
    static constexpr const char* kNoValue = "0.0";

    zuk::CXmlLong m_timerId{kFirstTimerId};
    zuk::CXmlString m_name;
    zuk::CXmlString m_value{kNoValue};
    zuk::CXmlDateTime m_time;
    zuk::CXmlBool m_days[kDays];
    zuk::CXmlBool m_timers[kTimers];
};
