#include "app/records/CVARDOXml.h"

#include "zukcommon/XmlText.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

CVARDOXml::TableMemo* CVARDOXml::Memo(const void* table, std::size_t size, bool& fresh) {
    // A place a table: the first table to take a place keeps it, so that no two tables that
    // share one take it from each other in turn; the other is looked through from the start.
    constexpr std::size_t kPlaces = 512;
    thread_local std::array<TableMemo, kPlaces> memos;
    const auto address = reinterpret_cast<std::uintptr_t>(table);
    TableMemo& memo = memos[(address >> 3 ^ address >> 12) % kPlaces];
    if (memo.table == nullptr) {
        memo.table = table;
        memo.size = size;
        fresh = true;
    }
    return memo.table == table && memo.size == size ? &memo : nullptr;
}
