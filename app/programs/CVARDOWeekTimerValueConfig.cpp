#include "app/programs/CVARDOWeekTimerValueConfig.h"

#include "app/core/Guard.h"
#include "zukcommon/CUniqueId.h"

#include <utility>

namespace {

zuk::CUniqueId gWeekLineIds(0.4);

} // namespace

// In read and write order; "SATARDAY" is the files' own spelling.
const CVARDOXmlField<CVARDOWeekTimerValueConfig> CVARDOWeekTimerValueConfig::kFields[18] = {
    {"INDEX", kXmlMember<&CVARDOWeekTimerValueConfig::m_index>},
    {"TIMERID", kXmlMember<&CVARDOWeekTimerValueConfig::m_timerId>},
    {"NAME", kXmlMember<&CVARDOWeekTimerValueConfig::m_name>},
    {"VALUE", kXmlMember<&CVARDOWeekTimerValueConfig::m_value>},
    {"TIME", kXmlMember<&CVARDOWeekTimerValueConfig::m_time>},
    {"MONDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 0>},
    {"TUESDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 1>},
    {"WEDNESDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 2>},
    {"THURSDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 3>},
    {"FRIDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 4>},
    {"SATARDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 5>},
    {"SUNDAY", kXmlElement<&CVARDOWeekTimerValueConfig::m_days, 6>},
    {"TIMER1", kXmlElement<&CVARDOWeekTimerValueConfig::m_timers, 0>},
    {"TIMER2", kXmlElement<&CVARDOWeekTimerValueConfig::m_timers, 1>},
    {"TIMER3", kXmlElement<&CVARDOWeekTimerValueConfig::m_timers, 2>},
    {"TIMER4", kXmlElement<&CVARDOWeekTimerValueConfig::m_timers, 3>},
    {"TIMER5", kXmlElement<&CVARDOWeekTimerValueConfig::m_timers, 4>},
    {"TIMER6", kXmlElement<&CVARDOWeekTimerValueConfig::m_timers, 5>},
};

CVARDOWeekTimerValueConfig::CVARDOWeekTimerValueConfig() {
    Initialize();
}

CVARDOWeekTimerValueConfig::CVARDOWeekTimerValueConfig(CString id) {
    SetId(std::move(id));
}

bool CVARDOWeekTimerValueConfig::Initialize() {
    return vardo::Guarded("CVARDOWeekTimerValueConfig::Initialize", false, [&] {
        m_id = gWeekLineIds.CreateId().c_str();
        m_timerId = kFirstTimerId;
        m_value = kNoValue;
        return true;
    });
}
