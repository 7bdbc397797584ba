// One value of a Modbus answer (RTU and TCP alike): its position (INDEX, "1" to n), name, value
// type text ("ONE_BIT" to "EN_VAL_32BIT_FLOAT"), unit text and decimal factor (-15 to 15).
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOModBusValueConfig : public zuk::CXmlHandler {
public:
    CVARDOModBusValueConfig();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // VALUECONFIG with its ID attribute, then INDEX, NAME, TYPE, UNIT, FACTOR.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // A new id, no position, the name "NN".
    bool Initialize();

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetIndex() const;
    void SetIndex(CString index);
    CString GetName() const;
    void SetName(CString name);
    CString GetType() const;
    void SetType(CString type);
    CString GetUnit() const;
    void SetUnit(CString unit);
    CString GetFactor() const;
    void SetFactor(CString factor);

private:
    static const CVARDOXmlField<CVARDOModBusValueConfig> kFields[5];

    CString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_type;
    zuk::CXmlString m_unit;
    zuk::CXmlString m_factor;
};
