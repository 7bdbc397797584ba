// The descriptions of what one entry refers to, owned, in the order they were added (the same
// description may be added twice). Written as REFERENCES with a COUNT attribute; an empty
// collection writes nothing.
#pragma once

#include "app/programs/CVARDOReference.h"

#include <memory>
#include <vector>

class CVARDOReferenceCollection : public zuk::CXmlHandler {
public:
    CVARDOReferenceCollection() = default;
    ~CVARDOReferenceCollection() override;
    CVARDOReferenceCollection(const CVARDOReferenceCollection&) = delete;
    CVARDOReferenceCollection& operator=(const CVARDOReferenceCollection&) = delete;

    // REFERENCE gives a new description, added at once; anything else is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    int GetCount() const;
    int GetCountExternal() const { return GetExternalReferenceCount(); }
    int GetExternalReferenceCount() const;
    // Takes ownership; false for null.
    bool AddReference(CVARDOReference* reference);
    bool RemoveReferences();
    // Null for a position outside the list, with a log line.
    CVARDOReference* GetReferenceAt(int position) const;
    // The n-th external description in list order, counting only external ones.
    CVARDOReference* GetExternalReferenceAt(int index) const;
    // The first whose ID, or whose TABLEID, equals the text ignoring case.
    CVARDOReference* GetReferenceWithId(CString id) const;
    CVARDOReference* GetReferenceWithTableId(CString tableId) const;
    // Mode 1: every external description has NAME, DESCRIPTION, UNIT and TYPE; mode 0: every
    // one has a TOID; other modes check nothing.
    bool IsAllExternalReferenceDescribed(int mode) const;

private:
    std::vector<std::unique_ptr<CVARDOReference>> m_references;
};
