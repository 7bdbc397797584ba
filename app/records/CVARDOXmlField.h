// One child element of a model record: the element's name and the value that reads and writes
// it. Every record lists its elements as one constant table of these, in the order it writes
// them; its reader and its writer both go through that table (see CVARDOXml).
#pragma once

#include "zukcommon/CXmlHandler.h"

#include <string_view>

// The name is measured once, where the table is made: a document writes and reads it for
// every element.
template <class Record> struct CVARDOXmlField {
    std::string_view name;
    const zuk::CXmlHandler& (*value)(const Record& record);
};

// The value of a table entry: a member of the record, or one element of a member array.
template <auto Member>
inline constexpr auto kXmlMember = [](const auto& record) -> const zuk::CXmlHandler& { return record.*Member; };
template <auto Member, int Index>
inline constexpr auto kXmlElement =
    [](const auto& record) -> const zuk::CXmlHandler& { return (record.*Member)[Index]; };
