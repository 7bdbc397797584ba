/*
 * Turns a parsed script into C++ source text, one constant struct per resource plus the arrays it
 * points to. Write drives the work: the helpers send definitions straight to `out` and add a
 * matching row to `entries`, a buffer that becomes the kResources table once the definitions are
 * out. Rows hold addresses of the structs, so a struct must be written before the table that names
 * it. Strings take a separate path, with their own table and no rows in `entries`. Generated names
 * are built from resource ids, so two resources of one kind with the same id would clash when the
 * output is compiled.
 */
#include "TableWriter.h"

#include <cstdio>
#include <sstream>

namespace rc {
namespace {

// The kind number that opens a resource's row in kResources. Images bring their own number in
// `image.type`, and named kinds share win::kNamedTypeResource.
constexpr unsigned kDialog = 5, kMenu = 4, kAccelerator = 9, kVersion = 16, kToolbar = 241;

std::string Id(unsigned long id) {
    return std::to_string(id) + "u";
}

// Eight digits with an unsigned suffix, so 0x50000000 is written as 0x50000000u. The mask drops
// the upper half where unsigned long has 64 bits; a sign-extended -1 then gives 0xFFFFFFFFu and
// still fits the buffer.
std::string Hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lXu", value & 0xFFFFFFFFul);
    return text;
}

// Writes in order of dependence: the init string arrays, the item rows that point to them, the
// dialog struct that points to the rows, then the table row.
void WriteDialog(const Dialog& dialog, std::ostream& out, std::ostream& entries) {
    const std::string name = "kDialog" + std::to_string(dialog.id);
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        // C++ has no arrays of length zero, so an item without strings gets none. The item row
        // below makes the same test and writes a null pointer and 0 instead.
        if (item.initStrings.empty())
            continue;
        out << "const char* const " << name << "Init" << i << "[] = {";
        for (const std::string& text : item.initStrings)
            out << TableWriter::Literal(text) << ", ";
        out << "};\n";
    }
    out << "constexpr afxwin::DialogItemResource " << name << "Items[] = {\n";
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const DialogItem& item = dialog.items[i];
        // The array is named by the item's position, so both loops must count alike: in dialog
        // 102, the item at index 3 with two strings gets `kDialog102Init3, 2`.
        const std::string init = item.initStrings.empty() ? "nullptr, 0"
                                                          : name + "Init" + std::to_string(i) + ", " +
                                                                std::to_string(item.initStrings.size());
        out << "    {" << TableWriter::Literal(item.windowClass) << ", " << TableWriter::Literal(item.text) << ", "
            << Id(item.id) << ", " << Hex(item.style) << ", " << Hex(item.exStyle) << ", " << item.x << ", " << item.y
            << ", " << item.cx << ", " << item.cy << ", " << init << "},\n";
    }
    // Keeps the Items array from being empty, which would not compile; the struct below still
    // takes its count from `dialog.items`.
    if (dialog.items.empty())
        out << "    {\"Static\", \"\", 0u, 0u, 0u, 0, 0, 0, 0, nullptr, 0},\n"; // never read: count is 0
    out << "};\n";
    // A missing font face becomes a null pointer, while a missing caption stays an empty literal.
    out << "constexpr afxwin::DialogResource " << name << " = {" << Hex(dialog.style) << ", " << Hex(dialog.exStyle)
        << ", " << dialog.x << ", " << dialog.y << ", " << dialog.cx << ", " << dialog.cy << ", "
        << TableWriter::Literal(dialog.caption) << ", "
        << (dialog.fontFace.empty() ? std::string("nullptr") : TableWriter::Literal(dialog.fontFace)) << ", "
        << dialog.pointSize << ", " << dialog.weight << ", " << dialog.italic << ", " << name << "Items, "
        << dialog.items.size() << ", " << Id(dialog.menu) << "};\n\n";
    entries << "    {" << kDialog << ", " << Id(dialog.id) << ", &" << name << "},\n";
}

void WriteMenu(const Menu& menu, std::ostream& out, std::ostream& entries) {
    const std::string name = "kMenu" + std::to_string(menu.id);
    out << "constexpr afxwin::MenuItemResource " << name << "Items[] = {\n";
    for (const MenuItem& item : menu.items)
        out << "    {" << Hex(item.flags) << ", " << Id(item.id) << ", " << TableWriter::Literal(item.text) << "},\n";
    out << "};\nconstexpr afxwin::MenuResource " << name << " = {" << name << "Items, " << menu.items.size()
        << "};\n\n";
    entries << "    {" << kMenu << ", " << Id(menu.id) << ", &" << name << "},\n";
}

void WriteAccelerators(const AcceleratorTable& table, std::ostream& out, std::ostream& entries) {
    const std::string name = "kAccelerators" + std::to_string(table.id);
    out << "constexpr afxwin::AcceleratorResource " << name << "Entries[] = {\n";
    for (const Accelerator& entry : table.entries)
        out << "    {" << entry.flags << ", " << entry.key << ", " << entry.command << "},\n";
    out << "};\nconstexpr afxwin::AcceleratorTableResource " << name << " = {" << name << "Entries, "
        << table.entries.size() << "};\n\n";
    entries << "    {" << kAccelerator << ", " << Id(table.id) << ", &" << name << "},\n";
}

void WriteToolbar(const Toolbar& toolbar, std::ostream& out, std::ostream& entries) {
    const std::string name = "kToolbar" + std::to_string(toolbar.id);
    out << "constexpr UINT " << name << "Buttons[] = {";
    for (unsigned long button : toolbar.buttons)
        out << Id(button) << ", ";
    out << "};\nconstexpr afxwin::ToolbarResource " << name << " = {" << toolbar.width << ", " << toolbar.height << ", "
        << name << "Buttons, " << toolbar.buttons.size() << "};\n\n";
    entries << "    {" << kToolbar << ", " << Id(toolbar.id) << ", &" << name << "},\n";
}

// The array `name`Bytes of a file's bytes; an empty file has none, and its pointer is null.
std::string WriteBytes(const std::string& name, const std::string& bytes, std::ostream& out) {
    // Callers put the returned text where the struct's pointer goes and write the size themselves,
    // so an empty file ends up as `nullptr, 0`.
    if (bytes.empty())
        return "nullptr";
    out << "constexpr unsigned char " << name << "Bytes[] = {";
    // The inner cast keeps bytes from 0x80 up from turning negative, and the outer one prints a
    // number rather than a character: byte 0xFF comes out as 255. A new line starts before bytes
    // 0, 24, 48 and so on.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : "") << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
    out << "\n};\n";
    return name + "Bytes";
}

void WriteImage(const Image& image, std::ostream& out, std::ostream& entries) {
    // The type is part of the name because images of different types may share an id: type 2 with
    // id 128 gives kImage2_128.
    const std::string name = "kImage" + std::to_string(image.type) + "_" + std::to_string(image.id);
    // Must run before the struct's line is begun, since it writes a whole array definition to
    // `out`.
    const std::string bytes = WriteBytes(name, image.bytes, out);
    out << "constexpr afxwin::ImageResource " << name << " = {" << bytes << ", " << image.bytes.size() << ", "
        << TableWriter::Literal(image.format) << "};\n\n";
    entries << "    {" << image.type << ", " << Id(image.id) << ", &" << name << "},\n";
}

// `index` keeps the names apart: a kind's name need not make a C++ name.
void WriteNamedType(const NamedTypeData& resource, std::size_t index, std::ostream& out, std::ostream& entries) {
    const std::string name = "kNamedType" + std::to_string(index) + "_" + std::to_string(resource.id);
    const std::string bytes = WriteBytes(name, resource.bytes, out);
    // Rows of named kinds all open with the same number, so the struct itself has to carry the
    // kind's name.
    out << "constexpr win::NamedTypeResource " << name << " = {" << TableWriter::Literal(resource.type) << ", " << bytes
        << ", " << resource.bytes.size() << "};\n\n";
    entries << "    {win::kNamedTypeResource, " << Id(resource.id) << ", &" << name << "},\n";
}

void WriteVersion(const Version& version, std::ostream& out, std::ostream& entries) {
    const std::string name = "kVersion" + std::to_string(version.id);
    out << "constexpr afxwin::VersionStringResource " << name << "Strings[] = {\n";
    for (const auto& [key, value] : version.strings)
        out << "    {" << TableWriter::Literal(key) << ", " << TableWriter::Literal(value) << "},\n";
    // A filler row for a version without strings, as the array may not be empty; the count written
    // below stays 0.
    if (version.strings.empty())
        out << "    {\"\", \"\"},\n";
    // The first brace opens the struct, the second its file version numbers. The comma after the
    // last number is allowed in an initializer list.
    out << "};\nconstexpr afxwin::VersionResource " << name << " = {{";
    for (unsigned long part : version.fileVersion)
        out << part << ", ";
    out << "}, {";
    for (unsigned long part : version.productVersion)
        out << part << ", ";
    out << "}, " << name << "Strings, " << version.strings.size() << "};\n\n";
    entries << "    {" << kVersion << ", " << Id(version.id) << ", &" << name << "},\n";
}

} // namespace

std::string TableWriter::Literal(const std::string& text) {
    std::string literal = "\"";
    for (char c : text) {
        // Without the cast, a signed char such as 0xC3 would be widened to a negative int and
        // print as FFFFFFC3.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char hex[8];
            // A \x escape takes in as many hex digits as follow it. The bytes C3 A9 followed by
            // the character 1 become \xC3""\xA9""1, which the compiler joins again; without the
            // break, \xA91 would be read as one escape.
            std::snprintf(hex, sizeof hex, "\\x%02X\"\"", byte); // "" ends the escape before a hex digit
            literal += hex;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

void TableWriter::Write(const Script& script, const std::string& source, std::ostream& out) {
    // Has to name each list whose writer adds to `entries`. A kind left out here would have its
    // rows dropped when a script holds nothing else. Strings are absent because they are
    // registered on their own.
    const bool tables = !script.dialogs.empty() || !script.menus.empty() || !script.accelerators.empty() ||
                        !script.toolbars.empty() || !script.images.empty() || !script.namedTypes.empty() ||
                        !script.versions.empty();
    out << "// Generated from " << source << "; edit the resource script instead.\n"
        << "#include \"win/Resource.h\"\n";
    if (tables)
        out << "#include \"afxwin/resource/ResourceTypes.h\"\n";
    if (!script.namedTypes.empty())
        out << "#include \"win/ResourceBytes.h\"\n";
    out << "\nnamespace {\n\n";
    // Collects the rows while the definitions go to `out`, so that the table can follow them all.
    std::ostringstream entries;
    if (!script.strings.empty()) {
        out << "constexpr win::StringResource kStrings[] = {\n";
        for (const StringEntry& entry : script.strings)
            out << "    {" << Id(entry.id) << ", " << Literal(entry.text) << "},\n";
        out << "};\n\n";
    }
    for (const Dialog& dialog : script.dialogs)
        WriteDialog(dialog, out, entries);
    for (const Menu& menu : script.menus)
        WriteMenu(menu, out, entries);
    for (const AcceleratorTable& table : script.accelerators)
        WriteAccelerators(table, out, entries);
    for (const Toolbar& toolbar : script.toolbars)
        WriteToolbar(toolbar, out, entries);
    for (const Image& image : script.images)
        WriteImage(image, out, entries);
    for (std::size_t i = 0; i < script.namedTypes.size(); ++i)
        WriteNamedType(script.namedTypes[i], i, out, entries);
    for (const Version& version : script.versions)
        WriteVersion(version, out, entries);
    // When `tables` is true at least one row was added, so this array is never empty.
    if (tables)
        out << "constexpr win::ResourceEntry kResources[] = {\n" << entries.str() << "};\n\n";
    out << "} // namespace\n\n";
    // Registration stands outside the unnamed namespace and after both arrays. A script with no
    // resources gets neither line.
    if (!script.strings.empty())
        out << "WIN_STRING_TABLE(kStrings);\n";
    if (tables)
        out << "WIN_RESOURCE_TABLE(kResources);\n";
}

} // namespace rc
