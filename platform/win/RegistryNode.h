// One key of a registry hive in memory: its values in the order they were first set and its
// sub-keys in name order. Names compare without regard to case, as on Windows; the cp1252
// letters with umlauts and accents fold as their ASCII cousins do. A name keeps the case it was
// created with; beside it the node keeps the name folded once, so that a look-up folds only the
// name asked for and then compares bytes.
#pragma once

#include "win/WinTypes.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The name as it compares: two names are the same key when their folded forms are equal, and
// keys sort by their folded forms' bytes.
std::string FoldedName(std::string_view name);
bool EqualNoCase(std::string_view a, std::string_view b);

struct RegistryValue {
    std::string name;
    DWORD type = 0;
    std::string data; // the bytes as given, terminators included
};

struct RegistryChild;

class RegistryNode {
public:
    // Keyed by the folded name.
    using Children = std::map<std::string, RegistryChild, std::less<>>;

    RegistryNode* Child(std::string_view name);
    // The child with the name it was created with; null when missing.
    const RegistryChild* Entry(std::string_view name) const;
    // The child of that name, made when missing; `created` tells which.
    RegistryNode& ChildOrNew(const std::string& name, bool& created);
    bool RemoveChild(std::string_view name);
    const Children& ChildNodes() const { return m_children; }

    const RegistryValue* Value(std::string_view name) const;
    void SetValue(const std::string& name, DWORD type, std::string data);
    bool RemoveValue(std::string_view name);
    const std::vector<RegistryValue>& Values() const { return m_values; }

    void Clear();

private:
    std::vector<RegistryValue>::iterator FindValue(std::string_view name);

    Children m_children;
    std::vector<RegistryValue> m_values;
    std::vector<std::string> m_foldedValueNames; // beside m_values, index for index
};

struct RegistryChild {
    std::string name; // as created
    RegistryNode node;
};

// A hive's tree and its text form. The form keeps every byte: a line per key ("K" and its path
// from the hive root) followed by a line per value ("V", type, name, data as hex). Names escape
// spaces, '%', '\\' and every byte outside printable ASCII as %XX.
class RegistryHive {
public:
    RegistryNode& Root() { return m_root; }
    const RegistryNode& Root() const { return m_root; }
    // Null when a component is missing.
    RegistryNode* Find(const std::vector<std::string>& path);
    const RegistryNode* Find(const std::vector<std::string>& path) const;

    std::string Serialize() const;
    // False, leaving the hive empty, when the text is not in the form above.
    bool Parse(std::string_view text);

private:
    RegistryNode m_root;
};

} // namespace win
