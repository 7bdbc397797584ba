// The line forms of the OPC server configuration file that channels, channel groups, programs
// and networks share. The file's reader is an outside program that expects exactly these
// forms: attributes without blanks around "=", two blanks before ElementType, and only
// & < > " written as entity references.
#pragma once

#include "afx/CString.h"

#include <ostream>
#include <string>

class CVARDOOpcXml {
public:
    // The namespaces the file declares: the OPC one on its root and on SelfRegInfo, the two of
    // XML Schema on its root.
    static constexpr const char* kOpcNamespace = "http://opcfoundation.org/OPC";
    static constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
    static constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

    // The text with & < > " as entity references; characters XML cannot carry become '?'.
    static std::string Escape(const CString& text);
    // Escape for an attribute's value: a tab, line feed or carriage return as a character
    // reference, which a reader would otherwise turn into a blank.
    static std::string EscapeAttribute(const CString& text);

    // `<BrowseElement ElementName="name"  ElementType="type" ElementID="id">` at `depth`.
    static void BrowseElementStart(std::ostream& stream, int depth, const CString& name, const CString& type,
                                   const CString& id);
    // `<Property PropertyID="id" PropertyName="name" xsi:type="xsdType">value</Property>`.
    static void Property(std::ostream& stream, int depth, const char* id, const char* name, const char* xsdType,
                         const CString& value);
    // `<Value xsi:type="xsdType" Period="period" SamplingRate="samplingRate">text</Value>`.
    static void Value(std::ostream& stream, int depth, const char* xsdType, long period, long samplingRate,
                      const CString& text);
    // `<tag>text</tag>`.
    static void TextElement(std::ostream& stream, int depth, const char* tag, const CString& text);
    // One line of markup as given (a start or end tag without attributes).
    static void Line(std::ostream& stream, int depth, const char* markup);

    // A BrowseElement whose content is one Children element: the start lines, the children
    // that `writeChildren(depth + 2)` writes, the end lines. A child that fails ends the
    // writing with false and leaves the elements open; false too when the stream failed.
    template <class WriteChildren>
    static bool BrowseGroup(std::ostream& stream, int depth, const CString& name, const CString& type,
                            const CString& id, WriteChildren&& writeChildren) {
        BrowseElementStart(stream, depth, name, type, id);
        Line(stream, depth + 1, "<Children>");
        if (!writeChildren(depth + 2))
            return false;
        Line(stream, depth + 1, "</Children>");
        Line(stream, depth, "</BrowseElement>");
        return static_cast<bool>(stream);
    }
};
