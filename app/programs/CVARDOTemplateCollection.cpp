#include "app/programs/CVARDOTemplateCollection.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/records/CVARDOXmlFile.h"

#include <utility>

CVARDOTemplateCollection::~CVARDOTemplateCollection() {
    RemoveAllPrograms();
}

CVARDOTemplate* CVARDOTemplateCollection::GetTemplateAt(int position) const {
    return vardo::Guarded("CVARDOTemplateCollection::GetTemplateAt", static_cast<CVARDOTemplate*>(nullptr),
                          [&] { return m_templates->At(position); });
}

bool CVARDOTemplateCollection::AddTemplate(CVARDOTemplate* entryTemplate) {
    return vardo::Guarded("CVARDOTemplateCollection::AddTemplate", false, [&] {
        if (entryTemplate == nullptr) {
            vardo::LogFailure("CVARDOTemplateCollection::AddTemplate - Invalid template for add");
            return false;
        }
        if (entryTemplate->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOTemplateCollection::AddTemplate - Empty template ID");
            return false;
        }
        m_templates->Put(entryTemplate->GetId(), entryTemplate);
        return true;
    });
}

bool CVARDOTemplateCollection::RemoveAllPrograms() {
    return vardo::Guarded("CVARDOTemplateCollection::RemoveAllPrograms", false, [&] {
        m_templates->RemoveAll();
        return true;
    });
}

bool CVARDOTemplateCollection::OpenFromFile(CString path) {
    return vardo::Guarded("CVARDOTemplateCollection::OpenFromFile", false, [&] {
        if (!CVARDOXmlFile::CanOpen("CVARDOTemplateCollection::OpenFromFile", path, "Invalid file name"))
            return false;
        // Read into a collection of its own, so that a file that does not read leaves the
        // templates as they were.
        CVARDOTemplateCollection read;
        if (!CVARDOXmlFile::Read("CVARDOTemplateCollection::OpenFromFile", read, path))
            return false;
        for (int position = 0; position < read.GetCount(); ++position)
            read.GetTemplateAt(position)->PlaceEntriesOnFreeCells();
        std::swap(m_templates, read.m_templates);
        return true;
    });
}

zuk::CXmlHandler* CVARDOTemplateCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOTemplateCollection::startElement", zuk::gSwallowTagSet, [&] { return Child(event); });
}

zuk::CXmlHandler* CVARDOTemplateCollection::Child(const StartElementEvent& event) {
    if (getString(event) != "TEMPLATE")
        return zuk::gSwallowTagSet;
    auto read = std::make_unique<CVARDOTemplate>();
    read->SetName(getAttribute("NAME", event).c_str());
    if (!AddTemplate(read.get()))
        return zuk::gSwallowTagSet;
    return read.release();
}

bool CVARDOTemplateCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOTemplateCollection::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent);
        for (int position = 0; position < GetCount(); ++position) {
            if (!GetTemplateAt(position)->StreamTemplate(stream, indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}
