// The record of one state input of a VE24 module: its position, name, flash flag and unit, and
// its last reading.
#pragma once

#include "app/model/instructions/CVARDOIO24Input.h"

#include "zukcommon/CXmlInteger.h"

class CVARDOIO24State : public CVARDOIO24Input {
public:
    CVARDOIO24State();

    // NAME, FLASH, UNIT and VALUE.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    // Only the settings that an instruction keeps in files: NAME, FLASH and UNIT.
    zuk::CXmlHandler* ReadSetting(const StartElementEvent& event);

    // A new id, no position or name, unit "I/O", reading 0.
    bool Initialize();

    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    static const CVARDOXmlField<CVARDOIO24State> kFields[4];

    zuk::CXmlInteger m_value;
};
