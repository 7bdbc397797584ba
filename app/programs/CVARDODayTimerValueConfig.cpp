#include "app/programs/CVARDODayTimerValueConfig.h"

#include "app/core/Guard.h"
#include "zukcommon/CUniqueId.h"

#include <utility>

namespace {

zuk::CUniqueId gDayLineIds(0.4);

} // namespace

// In read and write order.
const CVARDOXmlField<CVARDODayTimerValueConfig> CVARDODayTimerValueConfig::kFields[6] = {
    {"INDEX", kXmlMember<&CVARDODayTimerValueConfig::m_index>},
    {"DATE", kXmlMember<&CVARDODayTimerValueConfig::m_date>},
    {"TYPEID", kXmlMember<&CVARDODayTimerValueConfig::m_typeId>},
    {"EndOfRegion", kXmlMember<&CVARDODayTimerValueConfig::m_endOfRegion>},
    {"StartOfRegion", kXmlMember<&CVARDODayTimerValueConfig::m_startOfRegion>},
    {"YearlyRepeat", kXmlMember<&CVARDODayTimerValueConfig::m_yearlyRepeat>},
};

CVARDODayTimerValueConfig::CVARDODayTimerValueConfig() {
    Initialize();
}

CVARDODayTimerValueConfig::CVARDODayTimerValueConfig(CString id) {
    SetId(std::move(id));
}

bool CVARDODayTimerValueConfig::Initialize() {
    return vardo::Guarded("CVARDODayTimerValueConfig::Initialize", false, [&] {
        m_id = gDayLineIds.CreateId().c_str();
        m_typeId = 0;
        return true;
    });
}
