#include "app/records/CVARDOXml.h"

#include "zukcommon/XmlText.h"

#include <algorithm>

void CVARDOXml::StartLine(std::ostream& stream, const std::string& tag, int depth,
                          std::initializer_list<Attribute> attributes) {
    // One write from a buffer that keeps its room: a document holds a start and an end line for
    // every record.
    thread_local std::string line;
    Indent(line, depth).append(1, '<').append(tag);
    // Values may come from a file and hold quotes, '&' or '<': escaped, they read back as given.
    for (const Attribute& attribute : attributes) {
        line.append(1, ' ').append(attribute.name).append(" = \"");
        zuk::XmlText::AppendEscaped(line, attribute.value);
        line.append(1, '"');
    }
    line.append(">\n");
    zuk::XmlText::Put(stream, line);
}

bool CVARDOXml::EndLine(std::ostream& stream, const std::string& tag, int depth) {
    thread_local std::string line;
    Indent(line, depth).append("</").append(tag).append(">\n");
    return zuk::XmlText::Put(stream, line);
}

std::string& CVARDOXml::Indent(std::string& line, int depth) {
    return line.assign(static_cast<std::size_t>(std::max(depth, 0)), '\t');
}
