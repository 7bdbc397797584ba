#include "app/sidefiles/NYXObisCodesConfig.h"

const std::array<CVARDOXmlField<NYXObisCodesConfig>, 1> NYXObisCodesConfig::kFields{{
    {"CODE", kXmlMember<&NYXObisCodesConfig::m_code>},
}};
