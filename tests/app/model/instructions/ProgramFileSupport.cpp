#include "ProgramFileSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

namespace programtest {

Entry::Entry(int code) : m_code(code), m_instruction(CVARDOInstruction::CreateInstruction(code)) {}

zuk::CXmlHandler* Entry::startElement(const StartElementEvent& event) {
    return getString(event) == "INSTRUCTION" && m_instruction ? m_instruction->startElement(event)
                                                              : zuk::gSwallowTagSet;
}

bool Entry::streamElement(std::ostream& stream, std::string tag, int depth) const {
    const CString name = NYXVardoGlobalData::GetInstance()->GetTypeNameFromId(m_code);
    tabs(stream, depth) << '<' << tag << " TYPE = \"" << name.GetString() << "\">" << std::endl;
    if (!m_instruction->streamElement(stream, "INSTRUCTION", depth + 1))
        return false;
    tabs(stream, depth) << "</" << tag << '>' << std::endl;
    return true;
}

zuk::CXmlHandler* Program::startElement(const StartElementEvent& event) {
    if (getString(event) != "ENTRY")
        return zuk::gSwallowTagSet;
    const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(getAttribute("TYPE", event).c_str());
    m_entries.push_back(std::make_unique<Entry>(code));
    return m_entries.back().get();
}

bool Program::streamElement(std::ostream& stream, std::string tag, int depth) const {
    tabs(stream, depth) << '<' << tag << '>' << std::endl;
    for (const auto& entry : m_entries) {
        if (!entry->streamElement(stream, "ENTRY", depth + 1))
            return false;
    }
    tabs(stream, depth) << "</" << tag << '>' << std::endl;
    return true;
}

void Program::NormalizeValues() {
    for (const auto& entry : m_entries)
        entry->Instruction().NormalizeValues();
}

std::string Written(Program& program) {
    std::string document;
    EXPECT_TRUE(zuk::CXmlTreeBuilder(&program, "1.0").WriteDataString(document, "PROGRAM", true, true));
    return document;
}

} // namespace programtest
