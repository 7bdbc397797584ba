// Base of the model's named objects: a unique ID (an attribute that the derived classes with
// an ID write and their holders read), NAME and DESCRIPTION. It writes no element of its own:
// its streamElement writes NAME and DESCRIPTION one level deeper than `indent` and ignores the
// tag, so that a derived class calls it with its own indent between its start and end lines.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDORoot : public zuk::CXmlHandler {
public:
    // A fresh ID, never given to another object in the run (nor in earlier runs).
    CVARDORoot();

    // NAME, DESCRIPTION; anything else is skipped with its subtree.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetName() const;
    void SetName(CString name);
    CString GetDescription() const;
    void SetDescription(CString description);

private:
    static const CVARDOXmlField<CVARDORoot> kFields[2];

    CString m_id;
    zuk::CXmlString m_name;
    zuk::CXmlString m_description;
};
