// One network variable that a LON instruction reads: its place in the instruction (POSITION,
// from 0), its index on the node, its standard network variable type by name and a name.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOLONBusValueConfig : public zuk::CXmlHandler {
public:
    CVARDOLONBusValueConfig();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // VALUECONFIG with its ID attribute, then POSITION, INDEX, SNVTTYPE, NAME.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // A new id.
    bool Initialize();

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetPosition() const { return m_position.string(); }
    void SetPosition(CString position) { m_position = position.GetString(); }
    CString GetIndex() const { return m_index.string(); }
    void SetIndex(CString index) { m_index = index.GetString(); }
    CString GetSnvtType() const { return m_snvtType.string(); }
    void SetSnvtType(CString type) { m_snvtType = type.GetString(); }
    CString GetName() const { return m_name.string(); }
    void SetName(CString name) { m_name = name.GetString(); }

private:
    static const CVARDOXmlField<CVARDOLONBusValueConfig> kFields[4];

    CString m_id;
    zuk::CXmlString m_position;
    zuk::CXmlString m_index;
    zuk::CXmlString m_snvtType;
    zuk::CXmlString m_name;
};
