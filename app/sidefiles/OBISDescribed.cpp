#include "app/sidefiles/OBISDescribed.h"

#include "app/sidefiles/SideFileText.h"

#include <stdexcept>

std::string OBISDescribed::GetText(const std::string& language) const {
    const auto found = m_texts.find(language);
    if (found == m_texts.end())
        throw std::runtime_error("invalid language specification string");
    return found->second->string();
}

std::int32_t OBISDescribed::GetLineNumber() const {
    if (m_lineNumber == -1)
        throw std::runtime_error("line number is invalid");
    return m_lineNumber;
}

zuk::CXmlHandler* OBISDescribed::DescriptionChild(const StartElementEvent& event) {
    const std::string name = getString(event);
    if (name == "TEXT") {
        std::unique_ptr<zuk::CXmlString>& text = m_texts[getAttribute("LANGUAGE", event)];
        if (text)
            throw std::runtime_error(m_duplicateText);
        text = std::make_unique<zuk::CXmlString>();
        return text.get();
    }
    if (name == "INFO") {
        m_lineNumber = sidefiles::DecimalInt(getAttribute("LINE", event));
        return &m_info;
    }
    return nullptr;
}
