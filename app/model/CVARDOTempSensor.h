// The settings of a device's eight temperature inputs: length and conductor size of each
// sensor cable and the offset (kelvin) the device adds to its measurement; with the last
// temperature read for each input, not persisted, where -999.0 (anything below -998) marks a
// missing reading.
#pragma once

#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlLong.h"

// The accessors of input n.
// clang-format off
#define VARDO_TEMP_INPUT_ACCESSORS(n) \
    VARDO_INPUT_NUMBER(n, CableLong, long, m_cableLong) VARDO_INPUT_NUMBER(n, CableWidth, double, m_cableWidth) \
    VARDO_INPUT_NUMBER(n, CableOffset, double, m_cableOffset) \
    VARDO_INPUT_NUMBER(n, MeasuredValue, double, m_measuredValue) \
    VARDO_INPUT_ALIAS(n, CableLength, CableLong, long) VARDO_INPUT_ALIAS(n, CableCrossSection, CableWidth, double) \
    VARDO_INPUT_ALIAS(n, Temperature, MeasuredValue, double)
// clang-format on

class CVARDOTempSensor : public CVARDOXmlRecord<CVARDOTempSensor> {
public:
    // The measured value of an input that has not been read; anything below -998 counts as missing.
    static constexpr double kNoReading = -999.0;

    CVARDOTempSensor();

    // Lengths 0, sizes and offsets 0.0, measured values -999.0.
    bool Initialize();

    VARDO_EACH_INPUT(VARDO_TEMP_INPUT_ACCESSORS)

    // Input 0 to 7; 0.0 for any other index.
    double GetInputCableOffset(const int& index) const { return CVARDOXml::At(m_cableOffset, index, 0.0); }
    double GetInputOffset(const int& index) const { return GetInputCableOffset(index); }
    // Input 0 to 7 by index, for the pages that go through the inputs in a loop; another index
    // reads the default and stores nothing.
    long GetCableLongAt(int index) const { return CVARDOXml::At(m_cableLong, index, 0L); }
    void SetCableLongAt(int index, long value) { Store(m_cableLong, index, value); }
    double GetCableWidthAt(int index) const { return CVARDOXml::At(m_cableWidth, index, 0.0); }
    void SetCableWidthAt(int index, double value) { Store(m_cableWidth, index, value); }
    void SetCableOffsetAt(int index, double value) { Store(m_cableOffset, index, value); }
    double GetMeasuredValueAt(int index) const { return CVARDOXml::At(m_measuredValue, index, kNoReading); }
    void SetMeasuredValueAt(int index, double value) { Store(m_measuredValue, index, value); }

private:
    template <class Value, class Number> static void Store(Value (&values)[8], int index, Number value) {
        if (index >= 0 && index < 8)
            values[index] = value;
    }

    friend class CVARDOXmlRecord<CVARDOTempSensor>;
    static constexpr const char* kClassName = "CVARDOTempSensor";
    static const CVARDOXmlField<CVARDOTempSensor> kFields[24];

    zuk::CXmlLong m_cableLong[8];
    zuk::CXmlDouble m_cableWidth[8];
    zuk::CXmlDouble m_cableOffset[8];
    double m_measuredValue[8] = {};
};

#undef VARDO_TEMP_INPUT_ACCESSORS
