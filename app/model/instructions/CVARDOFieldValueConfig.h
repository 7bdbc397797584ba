// One value of a field-bus module's answer: its position (INDEX, "1" to n), offset, name, unit
// and factor.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOFieldValueConfig : public zuk::CXmlHandler {
public:
    CVARDOFieldValueConfig();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // VALUECONFIG with its ID attribute, then INDEX, OFFSET, NAME, UNIT, FACTOR.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // A new id, offset "0.0", factor "1.0", the name "NN".
    bool Initialize();

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetIndex() const;
    void SetIndex(CString index);
    CString GetOffset() const;
    void SetOffset(CString offset);
    CString GetName() const;
    void SetName(CString name);
    CString GetUnit() const;
    void SetUnit(CString unit);
    CString GetFactor() const;
    void SetFactor(CString factor);

private:
    static const CVARDOXmlField<CVARDOFieldValueConfig> kFields[5];

    CString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_offset;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlString m_factor;
};
