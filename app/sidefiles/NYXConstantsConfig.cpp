#include "app/sidefiles/NYXConstantsConfig.h"

// In write order.
const std::array<CVARDOXmlField<NYXConstantsConfig>, 2> NYXConstantsConfig::kFields{{
    {"NAME", kXmlMember<&NYXConstantsConfig::m_name>},
    {"VALUE", kXmlMember<&NYXConstantsConfig::m_value>},
}};
