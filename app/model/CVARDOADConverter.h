// The settings of a device's eight analog inputs: kind of signal ("VOLTAGE" or "CURRENT"),
// measuring range, unit, and the offset and factor of the conversion (signal + offset) x
// factor; with the last value read for each input, which is not persisted. Inputs are
// numbered 1 to 8 in the accessors, 0 to 7 in the indexed getters.
#pragma once

#include "app/model/CVARDOXmlRecord.h"

#include "zukcommon/CXmlDouble.h"

// The accessors of input n.
#define VARDO_AD_INPUT_ACCESSORS(n)                                                                                    \
    CString GetInput##n##Type() const { return CVARDOXml::Text(m_type[n - 1]); }                                      \
    void SetInput##n##Type(CString text) { CVARDOXml::Store(m_type[n - 1], text); }                                    \
    CString GetInput##n##Range() const { return CVARDOXml::Text(m_range[n - 1]); }                                    \
    void SetInput##n##Range(CString text) { CVARDOXml::Store(m_range[n - 1], text); }                                  \
    CString GetInput##n##Unit() const { return CVARDOXml::Text(m_unit[n - 1]); }                                      \
    void SetInput##n##Unit(CString text) { CVARDOXml::Store(m_unit[n - 1], text); }                                    \
    double GetInput##n##Offset() const { return m_offset[n - 1]; }                                                     \
    void SetInput##n##Offset(double value) { m_offset[n - 1] = value; }                                                \
    double GetInput##n##Factor() const { return m_factor[n - 1]; }                                                     \
    void SetInput##n##Factor(double value) { m_factor[n - 1] = value; }                                                \
    double GetInput##n##MeasuredValue() const { return m_measuredValue[n - 1]; }                                       \
    void SetInput##n##MeasuredValue(double value) { m_measuredValue[n - 1] = value; }                                  \
    double GetInput##n##Value() const { return GetInput##n##MeasuredValue(); }                                         \
    void SetInput##n##Value(double value) { SetInput##n##MeasuredValue(value); }

class CVARDOADConverter : public CVARDOXmlRecord<CVARDOADConverter> {
public:
    CVARDOADConverter();

    // "VOLTAGE", "0...10V", no unit, offset 0, factor 1 and measured value 0 for every input.
    bool Initialize();

    VARDO_AD_INPUT_ACCESSORS(1)
    VARDO_AD_INPUT_ACCESSORS(2)
    VARDO_AD_INPUT_ACCESSORS(3)
    VARDO_AD_INPUT_ACCESSORS(4)
    VARDO_AD_INPUT_ACCESSORS(5)
    VARDO_AD_INPUT_ACCESSORS(6)
    VARDO_AD_INPUT_ACCESSORS(7)
    VARDO_AD_INPUT_ACCESSORS(8)

    // Input 0 to 7; empty or 0.0 for any other index.
    CString GetInputType(const int& index) const { return CVARDOXml::At(m_type, index, CString()); }
    CString GetInputRange(const int& index) const { return CVARDOXml::At(m_range, index, CString()); }
    CString GetInputUnit(const int& index) const { return CVARDOXml::At(m_unit, index, CString()); }
    double GetInputOffset(const int& index) const { return CVARDOXml::At(m_offset, index, 0.0); }
    double GetInputFactor(const int& index) const { return CVARDOXml::At(m_factor, index, 0.0); }

private:
    friend class CVARDOXmlRecord<CVARDOADConverter>;
    static constexpr const char* kClassName = "CVARDOADConverter";
    static const CVARDOXmlField<CVARDOADConverter> kFields[40];

    zuk::CXmlString m_type[8];
    zuk::CXmlString m_range[8];
    zuk::CXmlString m_unit[8];
    zuk::CXmlDouble m_offset[8];
    zuk::CXmlDouble m_factor[8];
    double m_measuredValue[8] = {};
};

#undef VARDO_AD_INPUT_ACCESSORS
