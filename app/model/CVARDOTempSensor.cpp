#include "app/model/CVARDOTempSensor.h"

const CVARDOXmlField<CVARDOTempSensor> CVARDOTempSensor::kFields[24] = {
    {"INPUT1_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 0>},
    {"INPUT2_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 1>},
    {"INPUT3_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 2>},
    {"INPUT4_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 3>},
    {"INPUT5_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 4>},
    {"INPUT6_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 5>},
    {"INPUT7_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 6>},
    {"INPUT8_CABLE_LONG", kXmlElement<&CVARDOTempSensor::m_cableLong, 7>},
    {"INPUT1_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 0>},
    {"INPUT2_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 1>},
    {"INPUT3_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 2>},
    {"INPUT4_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 3>},
    {"INPUT5_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 4>},
    {"INPUT6_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 5>},
    {"INPUT7_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 6>},
    {"INPUT8_CABLE_WIDTH", kXmlElement<&CVARDOTempSensor::m_cableWidth, 7>},
    {"INPUT1_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 0>},
    {"INPUT2_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 1>},
    {"INPUT3_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 2>},
    {"INPUT4_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 3>},
    {"INPUT5_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 4>},
    {"INPUT6_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 5>},
    {"INPUT7_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 6>},
    {"INPUT8_CABLE_OFFSET", kXmlElement<&CVARDOTempSensor::m_cableOffset, 7>},
};

CVARDOTempSensor::CVARDOTempSensor() {
    Initialize();
}

bool CVARDOTempSensor::Initialize() {
    return vardo::Guarded("CVARDOTempSensor::Initialize", false, [&] {
        for (int input = 0; input < 8; ++input) {
            m_cableLong[input] = 0;
            m_cableWidth[input] = 0.0;
            m_cableOffset[input] = 0.0;
            m_measuredValue[input] = kNoReading;
        }
        return true;
    });
}
