// What the tests of the device programs share: the type vocabulary and the loaded device
// server for the whole test program, entries made as the program view makes them, programs
// read from text, written documents with their per-load identities masked, and the fixture
// files.
#pragma once

#include "app/programs/CVARDOWorkTableCollection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace programstest {

// A new entry of `type` with its table ID and cell, owned by the caller.
CVARDOWorkTableEntry* NewEntry(int type, const char* tableId, int x = 0, int y = 0);
// A calculator entry that reads the given reference texts.
CVARDOWorkTableEntry* NewCalculator(const char* tableId, std::initializer_list<const char*> references, int x = 0,
                                    int y = 0);
// The reference texts the entry's instruction reads, in ascending order, joined by blanks.
std::string ReferenceTexts(CVARDOWorkTableEntry& entry);
// The keys of a string-keyed map whose values are `Value`, in ascending order, joined by blanks.
template <class Value, class Map> std::string JoinedKeys(const Map& map) {
    std::set<std::string> keys;
    for (POSITION position = map.GetStartPosition(); position != nullptr;) {
        CString key;
        Value value{};
        map.GetNextAssoc(position, key, value);
        keys.insert(key.GetString());
    }
    std::string joined;
    for (const std::string& key : keys)
        joined += (joined.empty() ? "" : " ") + key;
    return joined;
}

// The collection's PROGRAMS document, and any handler's element at depth 0.
std::string Written(CVARDOWorkTableCollection& collection);
std::string Written(const zuk::CXmlHandler& handler, const char* tag);
// Reads `document` (a whole XML text) through the handler as its root.
bool Read(zuk::CXmlHandler& root, const std::string& document);

// UNICUEID texts and REFERENCE ID attributes, new on every load, as "*"; so are the entries'
// PROGRAMID texts, which name their program by its UNICUEID.
std::string Masked(const std::string& document);

std::string Fixture(const char* name);
std::string FileText(const std::string& path);
// Whether xmllint reads the file as well-formed XML.
bool XmllintAccepts(const std::string& path);

} // namespace programstest
