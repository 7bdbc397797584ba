#include "app/records/CVARDOOpcXml.h"

#include "zukcommon/CXmlHandler.h"
#include "zukcommon/XmlText.h"

std::string CVARDOOpcXml::Escape(const CString& text) {
    return zuk::XmlText::EscapeMarkup(text.GetString());
}

std::string CVARDOOpcXml::EscapeAttribute(const CString& text) {
    return zuk::XmlText::EscapeMarkupAttribute(text.GetString());
}

void CVARDOOpcXml::BrowseElementStart(std::ostream& stream, int depth, const CString& name, const CString& type,
                                      const CString& id) {
    zuk::CXmlHandler::tabs(stream, depth)
        << "<BrowseElement ElementName=\"" << EscapeAttribute(name) << "\"  ElementType=\"" << EscapeAttribute(type)
        << "\" ElementID=\"" << EscapeAttribute(id) << "\">" << std::endl;
}

void CVARDOOpcXml::Property(std::ostream& stream, int depth, const char* id, const char* name, const char* xsdType,
                            const CString& value) {
    zuk::CXmlHandler::tabs(stream, depth)
        << "<Property PropertyID=\"" << id << "\" PropertyName=\"" << name << "\" xsi:type=\"" << xsdType << "\">"
        << Escape(value) << "</Property>" << std::endl;
}

void CVARDOOpcXml::Value(std::ostream& stream, int depth, const char* xsdType, long period, long samplingRate,
                         const CString& text) {
    zuk::CXmlHandler::tabs(stream, depth)
        << "<Value xsi:type=\"" << xsdType << "\" Period=\"" << period << "\" SamplingRate=\"" << samplingRate << "\">"
        << Escape(text) << "</Value>" << std::endl;
}

void CVARDOOpcXml::TextElement(std::ostream& stream, int depth, const char* tag, const CString& text) {
    zuk::CXmlHandler::tabs(stream, depth) << '<' << tag << '>' << Escape(text) << "</" << tag << '>' << std::endl;
}

void CVARDOOpcXml::Line(std::ostream& stream, int depth, const char* markup) {
    zuk::CXmlHandler::tabs(stream, depth) << markup << std::endl;
}
