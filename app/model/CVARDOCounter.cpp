#include "app/model/CVARDOCounter.h"

const CVARDOXmlField<CVARDOCounter> CVARDOCounter::kFields[28] = {
    {"INPUT1_TYPE_TARIFF", kXmlElement<&CVARDOCounter::m_pairing, 0>},
    {"INPUT3_TYPE_TARIFF", kXmlElement<&CVARDOCounter::m_pairing, 1>},
    {"INPUT5_TYPE_TARIFF", kXmlElement<&CVARDOCounter::m_pairing, 2>},
    {"INPUT7_TYPE_SYNCHRON", kXmlElement<&CVARDOCounter::m_pairing, 3>},
    {"INPUT1_UNIT", kXmlElement<&CVARDOCounter::m_unit, 0>},
    {"INPUT2_UNIT", kXmlElement<&CVARDOCounter::m_unit, 1>},
    {"INPUT3_UNIT", kXmlElement<&CVARDOCounter::m_unit, 2>},
    {"INPUT4_UNIT", kXmlElement<&CVARDOCounter::m_unit, 3>},
    {"INPUT5_UNIT", kXmlElement<&CVARDOCounter::m_unit, 4>},
    {"INPUT6_UNIT", kXmlElement<&CVARDOCounter::m_unit, 5>},
    {"INPUT7_UNIT", kXmlElement<&CVARDOCounter::m_unit, 6>},
    {"INPUT8_UNIT", kXmlElement<&CVARDOCounter::m_unit, 7>},
    {"INPUT1_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 0>},
    {"INPUT2_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 1>},
    {"INPUT3_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 2>},
    {"INPUT4_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 3>},
    {"INPUT5_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 4>},
    {"INPUT6_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 5>},
    {"INPUT7_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 6>},
    {"INPUT8_FACTOR", kXmlElement<&CVARDOCounter::m_factor, 7>},
    {"INPUT1_VALUE", kXmlElement<&CVARDOCounter::m_value, 0>},
    {"INPUT2_VALUE", kXmlElement<&CVARDOCounter::m_value, 1>},
    {"INPUT3_VALUE", kXmlElement<&CVARDOCounter::m_value, 2>},
    {"INPUT4_VALUE", kXmlElement<&CVARDOCounter::m_value, 3>},
    {"INPUT5_VALUE", kXmlElement<&CVARDOCounter::m_value, 4>},
    {"INPUT6_VALUE", kXmlElement<&CVARDOCounter::m_value, 5>},
    {"INPUT7_VALUE", kXmlElement<&CVARDOCounter::m_value, 6>},
    {"INPUT8_VALUE", kXmlElement<&CVARDOCounter::m_value, 7>},
};

CVARDOCounter::CVARDOCounter() {
    Initialize();
}

bool CVARDOCounter::Initialize() {
    return vardo::Guarded("CVARDOCounter::Initialize", false, [&] {
        for (zuk::CXmlBool& flag : m_pairing)
            flag = false;
        for (int input = 0; input < 8; ++input) {
            m_factor[input] = 1.0;
            m_value[input] = 1.0;
            m_unit[input] = "";
        }
        return true;
    });
}

BOOL CVARDOCounter::IsInputTypeTariffOrSynchron(const int& number) const {
    // The pair flags stand for the odd first inputs 1, 3, 5 and 7.
    return number % 2 == 1 && CVARDOXml::At(m_pairing, number / 2, false) ? TRUE : FALSE;
}
