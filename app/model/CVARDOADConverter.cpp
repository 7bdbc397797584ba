#include "app/model/CVARDOADConverter.h"

const CVARDOXmlField<CVARDOADConverter> CVARDOADConverter::kFields[40] = {
    {"INPUT1_TYPE", kXmlElement<&CVARDOADConverter::m_type, 0>},
    {"INPUT2_TYPE", kXmlElement<&CVARDOADConverter::m_type, 1>},
    {"INPUT3_TYPE", kXmlElement<&CVARDOADConverter::m_type, 2>},
    {"INPUT4_TYPE", kXmlElement<&CVARDOADConverter::m_type, 3>},
    {"INPUT5_TYPE", kXmlElement<&CVARDOADConverter::m_type, 4>},
    {"INPUT6_TYPE", kXmlElement<&CVARDOADConverter::m_type, 5>},
    {"INPUT7_TYPE", kXmlElement<&CVARDOADConverter::m_type, 6>},
    {"INPUT8_TYPE", kXmlElement<&CVARDOADConverter::m_type, 7>},
    {"INPUT1_RANGE", kXmlElement<&CVARDOADConverter::m_range, 0>},
    {"INPUT2_RANGE", kXmlElement<&CVARDOADConverter::m_range, 1>},
    {"INPUT3_RANGE", kXmlElement<&CVARDOADConverter::m_range, 2>},
    {"INPUT4_RANGE", kXmlElement<&CVARDOADConverter::m_range, 3>},
    {"INPUT5_RANGE", kXmlElement<&CVARDOADConverter::m_range, 4>},
    {"INPUT6_RANGE", kXmlElement<&CVARDOADConverter::m_range, 5>},
    {"INPUT7_RANGE", kXmlElement<&CVARDOADConverter::m_range, 6>},
    {"INPUT8_RANGE", kXmlElement<&CVARDOADConverter::m_range, 7>},
    {"INPUT1_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 0>},
    {"INPUT2_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 1>},
    {"INPUT3_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 2>},
    {"INPUT4_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 3>},
    {"INPUT5_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 4>},
    {"INPUT6_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 5>},
    {"INPUT7_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 6>},
    {"INPUT8_UNIT", kXmlElement<&CVARDOADConverter::m_unit, 7>},
    {"INPUT1_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 0>},
    {"INPUT2_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 1>},
    {"INPUT3_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 2>},
    {"INPUT4_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 3>},
    {"INPUT5_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 4>},
    {"INPUT6_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 5>},
    {"INPUT7_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 6>},
    {"INPUT8_OFFSET", kXmlElement<&CVARDOADConverter::m_offset, 7>},
    {"INPUT1_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 0>},
    {"INPUT2_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 1>},
    {"INPUT3_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 2>},
    {"INPUT4_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 3>},
    {"INPUT5_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 4>},
    {"INPUT6_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 5>},
    {"INPUT7_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 6>},
    {"INPUT8_FACTOR", kXmlElement<&CVARDOADConverter::m_factor, 7>},
};

CVARDOADConverter::CVARDOADConverter() {
    Initialize();
}

bool CVARDOADConverter::Initialize() {
    return vardo::Guarded("CVARDOADConverter::Initialize", false, [&] {
        for (int input = 0; input < 8; ++input) {
            m_type[input] = "VOLTAGE";
            m_range[input] = "0...10V";
            m_unit[input] = "";
            m_offset[input] = 0.0;
            m_factor[input] = 1.0;
            m_measuredValue[input] = 0.0;
        }
        return true;
    });
}
