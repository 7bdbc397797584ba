// The description of one thing an entry's instruction reads: the referenced command or network
// variable by its reference text (TABLEID), with the name, unit and type it had when the
// description was made, and, for external references of a template, the target the user
// refers it to (TOID). Written as REFERENCE inside the entry's REFERENCES.
#pragma once

#include "afx/CString.h"
#include "app/records/CVARDOXmlField.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOReference : public zuk::CXmlHandler {
public:
    CVARDOReference();
    CVARDOReference(const CVARDOReference&) = delete;
    CVARDOReference& operator=(const CVARDOReference&) = delete;

    // A new unique ID, not external.
    bool Initialize();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetName() const;
    void SetName(CString name);
    CString GetUnit() const;
    void SetUnit(CString unit);
    CString GetToId() const;
    void SetToId(CString id);
    CString GetTableId() const;
    void SetTableId(CString id);
    CString GetId() const;
    void SetId(CString id);
    CString GetType() const;
    void SetType(CString type);
    CString GetDescription() const;
    void SetDescription(CString description);
    bool IsExternal() const { return m_external; }
    void SetExternal(bool external) { m_external = external; }

private:
    static const CVARDOXmlField<CVARDOReference> kFields[7];

    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlString m_toId;
    zuk::CXmlString m_tableId;
    zuk::CXmlString m_id;
    zuk::CXmlString m_type;
    zuk::CXmlString m_description;
    zuk::CXmlBool m_external;
};
