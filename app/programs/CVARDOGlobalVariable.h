// One of the device's global variables (date and time parts, error states, time programs):
// its ID (the key in its collection, from 65001 upwards), its 1-based position in the device's
// list (INDEX), name, and the value last read from the device with whether it is current.
// Written in the workspace file as `<GLOBAL_VARIABLE ID ="…">` with one child element a field.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDouble.h"

class CVARDOGlobalVariable : public CVARDOXmlRecord<CVARDOGlobalVariable> {
public:
    CVARDOGlobalVariable();

    bool Initialize();

    // The element with the ID as attribute; INDEX, NAME, STATE, VALUE one level deeper.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    CString GetIndex() const { return CVARDOXml::Text(m_index); }
    void SetIndex(CString index) { CVARDOXml::Store(m_index, index); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    bool GetState() const { return m_state; }
    // Only 1 makes the value current.
    void SetState(int state) { m_state = state == 1; }
    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }

private:
    friend class CVARDOXmlRecord<CVARDOGlobalVariable>;
    static constexpr const char* kClassName = "CVARDOGlobalVariable";
    static const CVARDOXmlField<CVARDOGlobalVariable> kFields[4];

    zuk::CXmlString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlBool m_state;
    zuk::CXmlDouble m_value;
};
