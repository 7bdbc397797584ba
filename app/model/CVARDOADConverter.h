// The settings of a device's eight analog inputs: kind of signal ("VOLTAGE" or "CURRENT"),
// measuring range, unit, and the offset and factor of the conversion (signal + offset) x
// factor; with the last value read for each input, which is not persisted. Inputs are
// numbered 1 to 8 in the accessors, 0 to 7 in the indexed getters.
#pragma once

#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlDouble.h"

// The accessors of input n.
// clang-format off
#define VARDO_AD_INPUT_ACCESSORS(n) \
    VARDO_INPUT_TEXT(n, Type, m_type) VARDO_INPUT_TEXT(n, Range, m_range) VARDO_INPUT_TEXT(n, Unit, m_unit) \
    VARDO_INPUT_NUMBER(n, Offset, double, m_offset) VARDO_INPUT_NUMBER(n, Factor, double, m_factor) \
    VARDO_INPUT_NUMBER(n, MeasuredValue, double, m_measuredValue) VARDO_INPUT_ALIAS(n, Value, MeasuredValue, double)
// clang-format on

class CVARDOADConverter : public CVARDOXmlRecord<CVARDOADConverter> {
public:
    CVARDOADConverter();

    // "VOLTAGE", "0...10V", no unit, offset 0, factor 1 and measured value 0 for every input.
    bool Initialize();

    VARDO_EACH_INPUT(VARDO_AD_INPUT_ACCESSORS)

    // Input 0 to 7; empty or 0.0 for any other index.
    CString GetInputType(const int& index) const { return CVARDOXml::At(m_type, index, CString()); }
    CString GetInputRange(const int& index) const { return CVARDOXml::At(m_range, index, CString()); }
    CString GetInputUnit(const int& index) const { return CVARDOXml::At(m_unit, index, CString()); }
    double GetInputOffset(const int& index) const { return CVARDOXml::At(m_offset, index, 0.0); }
    double GetInputFactor(const int& index) const { return CVARDOXml::At(m_factor, index, 0.0); }
    double GetInputMeasuredValue(int index) const { return CVARDOXml::At(m_measuredValue, index, 0.0); }
    // Input 0 to 7 by index, for the pages that go through the inputs in a loop; another index
    // stores nothing.
    void SetInputType(int index, const CString& type) { CVARDOXml::StoreAt(m_type, index, type); }
    void SetInputRange(int index, const CString& range) { CVARDOXml::StoreAt(m_range, index, range); }
    void SetInputUnit(int index, const CString& unit) { CVARDOXml::StoreAt(m_unit, index, unit); }
    void SetInputOffset(int index, double offset) { CVARDOXml::StoreAt(m_offset, index, offset); }
    void SetInputFactor(int index, double factor) { CVARDOXml::StoreAt(m_factor, index, factor); }
    void SetInputMeasuredValue(int index, double value) { CVARDOXml::StoreAt(m_measuredValue, index, value); }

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
