// One value of an S-Bus instruction: its 1-based position in the list (INDEX, also the
// VALUECONFIG's ID), its name, the offset and factor applied to the reading and its unit.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOSBusInstructionValue : public zuk::CXmlHandler {
public:
    CVARDOSBusInstructionValue();
    CVARDOSBusInstructionValue(const CVARDOSBusInstructionValue&) = default;
    CVARDOSBusInstructionValue& operator=(const CVARDOSBusInstructionValue&) = default;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // VALUECONFIG with the index as its ID attribute, then INDEX, NAME, OFFSET, FACTOR, UNIT.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // No position, the name "NN", offset "0.000", factor "1.000", unit "0".
    bool Initialize();

    CString GetIndex() const { return m_index.string(); }
    void SetIndex(CString index) { m_index = index.GetString(); }
    CString GetName() const { return m_name.string(); }
    void SetName(CString name) { m_name = name.GetString(); }
    CString GetOffset() const { return m_offset.string(); }
    void SetOffset(CString offset) { m_offset = offset.GetString(); }
    CString GetFactor() const { return m_factor.string(); }
    void SetFactor(CString factor) { m_factor = factor.GetString(); }
    CString GetUnit() const { return m_unit.string(); }
    void SetUnit(CString unit) { m_unit = unit.GetString(); }

private:
    static const CVARDOXmlField<CVARDOSBusInstructionValue> kFields[5];

    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_offset;
    zuk::CXmlString m_factor;
    zuk::CXmlString m_unit;
};
