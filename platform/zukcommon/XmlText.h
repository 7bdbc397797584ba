// The text forms of the typed XML values, the same in every file the system writes:
// integers decimal; doubles with '.' and the shortest text that reads back to the same value;
// bool "TRUE"/"FALSE" (read without regard to case, also "1"/"0"); dates
// "YYYY-MM-DDTHH:MM:SS", a date that is not valid as the empty text. Numbers, flags and dates
// are read with blanks around them ignored; a text that does not read leaves the value alone.
#pragma once

#include "zukcommon/CDateTime.h"
#include "zukcommon/XmlForm.h"

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace zuk::XmlText {

// Character data or attribute text with & < > " ' as entities and a carriage return as a
// character reference, so that it reads back unchanged. Control characters that XML 1.0 cannot
// carry become '?'.
std::string Escape(std::string_view text);
// The same with only & < > " as entities: the form of files whose readers expect exactly those
// four (the OPC server configuration). Control characters XML 1.0 cannot carry become '?'.
std::string EscapeMarkup(std::string_view text);
// EscapeMarkup for an attribute's value: a tab, a line feed and a carriage return become
// character references too, since a reader turns them into blanks inside an attribute.
std::string EscapeMarkupAttribute(std::string_view text);
// `text` as one write to the stream's buffer, without an insert's checks of the stream: a
// document is written a line at a time, and holds a line for every value. False, and the
// stream bad, when the buffer does not take it whole; nothing is written to a stream that is
// not good.
bool Put(std::ostream& stream, std::string_view text);
// "<tag>", `text` escaped, "</tag>" and the line end, indented `depth` tabs (none for a
// negative depth), written as Put writes: into a document's room itself when the stream
// writes to an XmlDocumentBuffer.
bool PutValueLine(std::ostream& stream, int depth, std::string_view tag, std::string_view text);
// PutValueLine for a text that Format gave for a number, a flag or a date: those forms hold no
// character to escape, and the line is written without looking.
bool PutFormLine(std::ostream& stream, int depth, std::string_view tag, std::string_view form);

struct Attribute {
    std::string_view name;
    std::string_view value;
};
// "<tag", each attribute as a blank, its name, `separator` and its value escaped in double
// quotes (a tab and a line feed as references too, so that they read back), then ">" and the
// line end, indented `depth` tabs; written as PutValueLine writes.
bool PutStartLine(std::ostream& stream, int depth, std::string_view tag,
                  std::initializer_list<Attribute> attributes = {}, std::string_view separator = " = ");
// "</tag>" and the line end, indented `depth` tabs; written as PutValueLine writes.
bool PutEndLine(std::ostream& stream, int depth, std::string_view tag);

// Format's text, without a string for it.
XmlForm FormOf(std::int32_t value);
XmlForm FormOf(double value);
// A flag's form is one of two texts that live as long as the program: it needs no room of its
// own.
constexpr std::string_view FlagForm(bool value) {
    return value ? "TRUE" : "FALSE";
}
inline XmlForm FormOf(bool value) {
    return XmlForm(FlagForm(value));
}
XmlForm FormOf(const CDateTime& value);

std::string Format(const std::string& value);
std::string Format(std::int32_t value);
std::string Format(double value);
std::string Format(bool value);
std::string Format(const CDateTime& value);

bool Parse(std::string_view text, std::string& value);
bool Parse(std::string_view text, std::int32_t& value);
bool Parse(std::string_view text, double& value);
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, CDateTime& value);

} // namespace zuk::XmlText
