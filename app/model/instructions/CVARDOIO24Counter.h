// The record of one counter input of a VE24 module: its position, name, flash flag and unit,
// its reading and its counter factor.
#pragma once

#include "app/model/instructions/CVARDOIO24Input.h"

#include "zukcommon/CXmlDouble.h"

class CVARDOIO24Counter : public CVARDOIO24Input {
public:
    CVARDOIO24Counter();

    // NAME, FLASH, UNIT, VALUE and FACTOR; the attributes are read by the record's owner.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    // Only the settings that an instruction keeps in files: NAME, FLASH and UNIT.
    zuk::CXmlHandler* ReadSetting(const StartElementEvent& event);

    // A new id, no position or name, unit "kWh", reading 0, factor 1.
    bool Initialize();

    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }
    double GetFactor() const { return m_factor; }
    void SetFactor(double factor) { m_factor = factor; }

private:
    static const CVARDOXmlField<CVARDOIO24Counter> kFields[5];

    zuk::CXmlDouble m_value;
    zuk::CXmlDouble m_factor;
};
