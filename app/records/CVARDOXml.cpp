#include "app/records/CVARDOXml.h"

#include "zukcommon/XmlText.h"

void CVARDOXml::StartLine(std::ostream& stream, const std::string& tag, int depth,
                          std::initializer_list<Attribute> attributes) {
    zuk::CXmlHandler::tabs(stream, depth) << '<' << tag;
    // Values may come from a file and hold quotes, '&' or '<': escaped, they read back as given.
    for (const Attribute& attribute : attributes)
        stream << ' ' << attribute.name << " = \"" << zuk::XmlText::Escape(attribute.value) << '"';
    stream << '>' << std::endl;
}

bool CVARDOXml::EndLine(std::ostream& stream, const std::string& tag, int depth) {
    zuk::CXmlHandler::tabs(stream, depth) << "</" << tag << '>' << std::endl;
    return static_cast<bool>(stream);
}
