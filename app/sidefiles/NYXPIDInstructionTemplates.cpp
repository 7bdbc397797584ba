#include "app/sidefiles/NYXPIDInstructionTemplates.h"

#include "app/model/CVARDOXml.h"

#include "zukcommon/CXmlTreeBuilder.h"

namespace {

constexpr const char* kRootTag = "PID_Templates";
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
    return zuk::CXmlTreeBuilder(this, "1.0").ReadDataFile(path.GetString(), false);
}

bool NYXPIDInstructionTemplates::SaveToFile(CString path) const {
    // The builder takes its root as a handler to read into too; writing leaves it as it is.
    zuk::CXmlTreeBuilder builder(const_cast<NYXPIDInstructionTemplates*>(this), "1.0");
    return builder.WriteDataFile(path.GetString(), kRootTag, false, false);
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
