// The settings of a device's eight temperature inputs: length and conductor size of each
// sensor cable and the offset (kelvin) the device adds to its measurement; with the last
// temperature read for each input, not persisted, where -999.0 (anything below -998) marks a
// missing reading.
#pragma once

#include "app/model/CVARDOXmlRecord.h"

#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlLong.h"

// The accessors of input n.
#define VARDO_TEMP_INPUT_ACCESSORS(n)                                                                                  \
    long GetInput##n##CableLong() const { return m_cableLong[n - 1]; }                                                 \
    void SetInput##n##CableLong(long metres) { m_cableLong[n - 1] = static_cast<std::int32_t>(metres); }              \
    double GetInput##n##CableWidth() const { return m_cableWidth[n - 1]; }                                             \
    void SetInput##n##CableWidth(double size) { m_cableWidth[n - 1] = size; }                                          \
    double GetInput##n##CableOffset() const { return m_cableOffset[n - 1]; }                                           \
    void SetInput##n##CableOffset(double kelvin) { m_cableOffset[n - 1] = kelvin; }                                    \
    double GetInput##n##MeasuredValue() const { return m_measuredValue[n - 1]; }                                       \
    void SetInput##n##MeasuredValue(double value) { m_measuredValue[n - 1] = value; }                                  \
    long GetInput##n##CableLength() const { return GetInput##n##CableLong(); }                                         \
    void SetInput##n##CableLength(long metres) { SetInput##n##CableLong(metres); }                                     \
    double GetInput##n##CableCrossSection() const { return GetInput##n##CableWidth(); }                                \
    void SetInput##n##CableCrossSection(double size) { SetInput##n##CableWidth(size); }                                \
    double GetInput##n##Temperature() const { return GetInput##n##MeasuredValue(); }                                   \
    void SetInput##n##Temperature(double value) { SetInput##n##MeasuredValue(value); }

class CVARDOTempSensor : public CVARDOXmlRecord<CVARDOTempSensor> {
public:
    // The measured value of an input that has not been read; anything below -998 counts as missing.
    static constexpr double kNoReading = -999.0;

    CVARDOTempSensor();

    // Lengths 0, sizes and offsets 0.0, measured values -999.0.
    bool Initialize();

    VARDO_TEMP_INPUT_ACCESSORS(1)
    VARDO_TEMP_INPUT_ACCESSORS(2)
    VARDO_TEMP_INPUT_ACCESSORS(3)
    VARDO_TEMP_INPUT_ACCESSORS(4)
    VARDO_TEMP_INPUT_ACCESSORS(5)
    VARDO_TEMP_INPUT_ACCESSORS(6)
    VARDO_TEMP_INPUT_ACCESSORS(7)
    VARDO_TEMP_INPUT_ACCESSORS(8)

    // Input 0 to 7; 0.0 for any other index.
    double GetInputCableOffset(const int& index) const { return CVARDOXml::At(m_cableOffset, index, 0.0); }
    double GetInputOffset(const int& index) const { return GetInputCableOffset(index); }

private:
    friend class CVARDOXmlRecord<CVARDOTempSensor>;
    static constexpr const char* kClassName = "CVARDOTempSensor";
    static const CVARDOXmlField<CVARDOTempSensor> kFields[24];

    zuk::CXmlLong m_cableLong[8];
    zuk::CXmlDouble m_cableWidth[8];
    zuk::CXmlDouble m_cableOffset[8];
    double m_measuredValue[8] = {};
};

#undef VARDO_TEMP_INPUT_ACCESSORS
