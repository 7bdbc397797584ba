#include "app/programs/CVARDONetworkAttribute.h"

const CVARDOXmlField<CVARDONetworkAttribute> CVARDONetworkAttribute::kFields[2] = {
    {"ID", kXmlMember<&CVARDONetworkAttribute::m_id>},
    {"TYPE", kXmlMember<&CVARDONetworkAttribute::m_type>},
};
