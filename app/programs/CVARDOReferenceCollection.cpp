/*
 * Owns descriptions in a vector of unique pointers, in the order of adding. Loading and callers
 * both add through AddReference, which refuses null, so the searches can use each element without
 * a test. The lookups for external descriptions, IDs and table IDs share FirstMatching, and the
 * completeness check uses it in reverse by looking for the first description that falls short.
 * Pointers handed out stay owned by the list and are valid until RemoveReferences or its
 * destruction.
 */
#include "app/programs/CVARDOReferenceCollection.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

#include <algorithm>

namespace {

// The earliest match in list order, or null. Where two descriptions share an ID or table ID, the
// one added first therefore wins.
template <class Match>
CVARDOReference* FirstMatching(const std::vector<std::unique_ptr<CVARDOReference>>& references, Match&& match) {
    const auto found = std::find_if(references.begin(), references.end(),
                                    [&](const std::unique_ptr<CVARDOReference>& each) { return match(*each); });
    return found != references.end() ? found->get() : nullptr;
}

} // namespace

CVARDOReferenceCollection::~CVARDOReferenceCollection() {
    RemoveReferences();
}

zuk::CXmlHandler* CVARDOReferenceCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOReferenceCollection::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != "REFERENCE")
            return zuk::gSwallowTagSet;
        auto* reference = new CVARDOReference;
        // Added before its child elements are read, so the list holds it while it is still being
        // filled. Later additions may make the vector grow, but that moves only the unique
        // pointers, and the pointer returned to the parser stays good.
        AddReference(reference);
        return reference;
    });
}

bool CVARDOReferenceCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOReferenceCollection::streamElement", false, [&] {
        // Writing nothing counts as success; false here would make an entry without references
        // look like a failed write.
        if (m_references.empty())
            return true;
        CVARDOXml::StartLine(stream, tag, indent, {{"COUNT", std::to_string(m_references.size())}});
        for (const auto& reference : m_references) {
            if (!reference->streamElement(stream, "REFERENCE", indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

int CVARDOReferenceCollection::GetCount() const {
    return static_cast<int>(m_references.size());
}

int CVARDOReferenceCollection::GetExternalReferenceCount() const {
    return vardo::Guarded("CVARDOReferenceCollection::RemoveReferences", 0, [&] {
        return static_cast<int>(std::count_if(m_references.begin(), m_references.end(),
                                              [](const auto& each) { return each->IsExternal(); }));
    });
}

bool CVARDOReferenceCollection::AddReference(CVARDOReference* reference) {
    return vardo::Guarded("CVARDOReferenceCollection::AddReference", false, [&] {
        if (reference == nullptr) {
            vardo::LogFailure("CVARDOReferenceCollection::AddReference - Invalid reference");
            return false;
        }
        m_references.emplace_back(reference);
        return true;
    });
}

// Deletes the descriptions, so pointers obtained from the lookups must not be used after this.
bool CVARDOReferenceCollection::RemoveReferences() {
    m_references.clear();
    return true;
}

// Relies on at() throwing for a bad position. A negative one is caught too: the cast turns -1 into
// the largest std::size_t, which is beyond the end of the list.
CVARDOReference* CVARDOReferenceCollection::GetReferenceAt(int position) const {
    // A position outside the list takes the failure path of the lookups, log line included.
    return vardo::Guarded("CVARDOReferenceCollection::GetReferenceWithId", static_cast<CVARDOReference*>(nullptr),
                          [&] { return m_references.at(static_cast<std::size_t>(position)).get(); });
}

// The countdown runs only for external descriptions, because && skips it for the others. In a list
// of external A, internal B and external C, index 1 drops to 0 at A, passes B and matches at C. An
// index past the last external one gives null.
CVARDOReference* CVARDOReferenceCollection::GetExternalReferenceAt(int index) const {
    int remaining = index;
    return FirstMatching(m_references,
                         [&](const CVARDOReference& each) { return each.IsExternal() && remaining-- == 0; });
}

CVARDOReference* CVARDOReferenceCollection::GetReferenceWithId(CString id) const {
    return FirstMatching(m_references,
                         [&](const CVARDOReference& each) { return each.GetId().CompareNoCase(id) == 0; });
}

CVARDOReference* CVARDOReferenceCollection::GetReferenceWithTableId(CString tableId) const {
    return FirstMatching(m_references,
                         [&](const CVARDOReference& each) { return each.GetTableId().CompareNoCase(tableId) == 0; });
}

bool CVARDOReferenceCollection::IsAllExternalReferenceDescribed(int mode) const {
    return vardo::Guarded("CVARDOReferenceCollection::IsAllExternalReferenceDescribed", false, [&] {
        // Tells whether a description falls short. Internal ones never do, so a collection without
        // external descriptions passes in either mode. An external one with everything but a unit
        // fails mode 1, yet passes mode 0 as soon as it has a TOID.
        const auto undescribed = [mode](const CVARDOReference& each) {
            if (!each.IsExternal())
                return false;
            if (mode == 1)
                return each.GetName().IsEmpty() || each.GetDescription().IsEmpty() || each.GetUnit().IsEmpty() ||
                       each.GetType().IsEmpty();
            return mode == 0 && each.GetToId().IsEmpty();
        };
        return FirstMatching(m_references, undescribed) == nullptr;
    });
}
