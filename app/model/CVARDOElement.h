// A named object of the workspace tree: adds the ID and element name of its holder (PARENTID,
// PARENTTYPE), set when the object is created into its holder and written and read like any
// other value; nothing keeps them in step afterwards.
#pragma once

#include "app/records/CVARDORoot.h"

class CVARDOElement : public CVARDORoot {
public:
    // PARENTID, PARENTTYPE, then what CVARDORoot reads.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // CVARDORoot's children, then PARENTID and PARENTTYPE, one level deeper than `indent`.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetParentId() const;
    void SetParentId(CString id);
    void SetParentType(CString type);

private:
    static const CVARDOXmlField<CVARDOElement> kFields[2];

    zuk::CXmlString m_parentId;
    zuk::CXmlString m_parentType;
};
