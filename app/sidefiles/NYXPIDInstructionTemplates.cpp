#include "app/sidefiles/NYXPIDInstructionTemplates.h"

#include "app/records/CVARDOXml.h"

#include "app/records/CVARDOXmlFile.h"

namespace {

constexpr const char* kTemplatesRootTag = "PID_Templates";
constexpr const char* kTemplateTag = "PIDTEMPLATE";

} // namespace

NYXPIDInstruction* NYXPIDInstructionTemplates::AddTemplate() {
    auto pid = std::make_unique<NYXPIDInstruction>();
    // The file names the kind in each template's TYPE.
    pid->SetTypeCode(RUD_PIDCONTROLER);
    m_templates.push_back(std::move(pid));
    return m_templates.back().get();
}

NYXPIDInstruction* NYXPIDInstructionTemplates::GetAt(int index) const {
    return index >= 0 && index < GetCount() ? m_templates[static_cast<std::size_t>(index)].get() : nullptr;
}

bool NYXPIDInstructionTemplates::LoadFromFile(CString path) {
    Clear();
    return CVARDOXmlFile::ReadAsIs(*this, path);
}

bool NYXPIDInstructionTemplates::SaveToFile(CString path) const {
    return CVARDOXmlFile::WriteAsIs(*this, path, kTemplatesRootTag);
}

// Every template is a PID instruction, whatever its TYPE says.
zuk::CXmlHandler* NYXPIDInstructionTemplates::startElement(const StartElementEvent& event) {
    if (getString(event) != kTemplateTag)
        return zuk::gSwallowTagSet;
    return AddTemplate();
}

// The templates' own results do not end the list.
bool NYXPIDInstructionTemplates::streamElement(std::ostream& stream, std::string tag, int depth) const {
    CVARDOXml::StartLine(stream, tag, depth);
    for (const auto& pid : m_templates)
        pid->streamElement(stream, kTemplateTag, depth + 1);
    CVARDOXml::EndLine(stream, tag, depth);
    return true;
}
