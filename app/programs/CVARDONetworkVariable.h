// One network variable as last read from the device: the device's number of the variable (ID,
// the key in its collection), its 1-based position in the device's list (INDEX), name, unit,
// state, value and time stamp, and the program entry that publishes it. Written in the
// workspace file as `<NETWORK_VARIABLE ID ="…">` with one child element a field.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDateTime.h"
#include "zukcommon/CXmlDouble.h"

class CVARDONetworkVariable : public CVARDOXmlRecord<CVARDONetworkVariable> {
public:
    CVARDONetworkVariable();

    bool Initialize();

    // The element with the ID as attribute; the children in the table's order.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    CString GetIndex() const { return CVARDOXml::Text(m_index); }
    void SetIndex(CString index) { CVARDOXml::Store(m_index, index); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    CString GetUnit() const { return CVARDOXml::Text(m_unit); }
    void SetUnit(CString unit) { CVARDOXml::Store(m_unit, unit); }
    bool GetState() const { return m_state; }
    void SetState(bool state) { m_state = state; }
    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }
    void SetParentId(CString id) { CVARDOXml::Store(m_parentId, id); }
    CString GetParentName() const { return CVARDOXml::Text(m_parentName); }
    void SetParentName(CString name) { CVARDOXml::Store(m_parentName, name); }
    zuk::CDateTime GetStartDateTime() const { return m_startDateTime; }
    void SetStartDateTime(const zuk::CDateTime& time) { m_startDateTime = zuk::CDateTime(time.GetDATE()); }

private:
    friend class CVARDOXmlRecord<CVARDONetworkVariable>;
    static constexpr const char* kClassName = "CVARDONetworkVariable";
    static const CVARDOXmlField<CVARDONetworkVariable> kFields[8];

    zuk::CXmlString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlBool m_state;
    zuk::CXmlDouble m_value;
    zuk::CXmlString m_parentId;
    zuk::CXmlString m_parentName;
    zuk::CXmlDateTime m_startDateTime;
};
