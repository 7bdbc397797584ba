// What the tests of the model records share: a file tree that holds records under the tags a
// device gives them (at any depth, any number of times), an independent reading of a written
// file through python3's xml.etree, and xmllint.
#pragma once

#include "zukcommon/CXmlHandler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace modeltest {

// A container element of the tests: writes its entries in order one level deeper, and hands
// each child element to the next entry of that tag, as a device hands its elements to its
// records. `onStart` sees the child's start event first (the device reads CONNECTION's TYPE
// so). Children of other tags are skipped.
class Tree : public zuk::CXmlHandler {
public:
    struct Entry {
        std::string tag;
        zuk::CXmlHandler* handler;
        std::function<void(const StartElementEvent&)> onStart;
    };

    void Add(std::string tag, zuk::CXmlHandler* handler, std::function<void(const StartElementEvent&)> onStart = {});
    // A container child of its own, kept by this tree.
    Tree& AddTree(std::string tag);

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

private:
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<Tree>> m_trees;
    std::map<std::string, std::size_t> m_read; // entries of a tag handed out so far
};

// The file as python3's xml.etree reads it. Paths name each element from below the root as
// "/TAG[i]" steps, i counting the siblings of the same tag.
struct ParsedFile {
    bool ok = false;
    // Parent path -> its children in order: tag and text ("-" for an element with children).
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> children;
    // Element path -> attribute name -> value.
    std::map<std::string, std::map<std::string, std::string>> attributes;
};
ParsedFile ParseIndependently(const std::string& path);

// xmllint --noout accepts the file.
bool XmllintAccepts(const std::string& path);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

} // namespace modeltest
