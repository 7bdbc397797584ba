// The templates read from a template file, owned under their ID and walked in the map's own
// order (not the file's). The program view and the template preview each own one.
#pragma once

#include "app/records/CVARDOOwnedMap.h"
#include "app/programs/CVARDOTemplate.h"

#include <memory>

class CVARDOTemplateCollection : public zuk::CXmlHandler {
public:
    CVARDOTemplateCollection() = default;
    ~CVARDOTemplateCollection() override;
    CVARDOTemplateCollection(const CVARDOTemplateCollection&) = delete;
    CVARDOTemplateCollection& operator=(const CVARDOTemplateCollection&) = delete;

    int GetCount() const { return m_templates->GetCount(); }
    // The position-th template in map order, from 0.
    CVARDOTemplate* GetTemplateAt(int position) const;
    // Takes ownership on success; a template under the same ID is replaced.
    bool AddTemplate(CVARDOTemplate* entryTemplate);
    bool RemoveAllPrograms();
    // Replaces the templates by the file's, their entries placed on free cells; a file that
    // does not read changes nothing.
    bool OpenFromFile(CString path);

    // TEMPLATE children become templates (taking the NAME attribute); APPINFO and anything else
    // is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The element with each template's TEMPLATE element, in map order: what the reader reads.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

private:
    using Templates = CVARDOOwnedMap<CVARDOTemplate>;

    zuk::CXmlHandler* Child(const StartElementEvent& event);

    std::unique_ptr<Templates> m_templates = std::make_unique<Templates>();
};
