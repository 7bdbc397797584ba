// One constant of the device: its ID (the key in the constants), its name and its value.
#pragma once

#include "app/sidefiles/NYXIdRecord.h"

#include "afx/CString.h"
#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlString.h"

#include <array>

class NYXConstantsConfig : public NYXIdRecord<NYXConstantsConfig> {
public:
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }

private:
    friend class NYXIdRecord<NYXConstantsConfig>;
    static const std::array<CVARDOXmlField<NYXConstantsConfig>, 2> kFields;

    zuk::CXmlDouble m_value;
    zuk::CXmlString m_name;
};
