#include "com/RegistryScript.h"

#include "win/Registry.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <strings.h>
#include <vector>

namespace com {
namespace {

struct ScriptValue {
    std::string name; // empty: the key's default value
    DWORD type = REG_SZ;
    std::string data; // the bytes as stored
};

enum class KeyFlag { None, NoRemove, ForceRemove, Delete };

struct ScriptKey {
    std::string name;
    KeyFlag flag = KeyFlag::None;
    std::vector<ScriptValue> values;
    std::vector<ScriptKey> children;
};

struct ScriptRoot {
    HKEY root;
    std::vector<ScriptKey> keys;
};

struct RootName {
    const char* shortName;
    const char* longName;
    HKEY key;
};

const RootName kRoots[] = {
    {"HKCR", "HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {"HKCU", "HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {"HKLM", "HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
};

struct Token {
    enum Kind { Word, Quoted, Symbol } kind;
    std::string text;
};

bool Same(const std::string& text, const char* word) {
    return strcasecmp(text.c_str(), word) == 0;
}

std::string Replace(const std::string& text, const RegistryScript::Replacements& replacements) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('%', at);
        const std::size_t close = open == std::string::npos ? open : text.find('%', open + 1);
        if (close == std::string::npos) {
            result += text.substr(at);
            break;
        }
        result += text.substr(at, open - at);
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto found = replacements.find(name);
        // "%%" stands for one percent sign; an unknown name stays as written.
        result += name.empty() ? "%" : found != replacements.end() ? found->second : "%" + name + "%";
        at = close + 1;
    }
    return result;
}

std::vector<Token> Tokens(const std::string& script, const RegistryScript::Replacements& replacements) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < script.size();) {
        const unsigned char c = static_cast<unsigned char>(script[at]);
        if (std::isspace(c)) {
            ++at;
        } else if (c == '{' || c == '}' || c == '=') {
            tokens.push_back({Token::Symbol, std::string(1, static_cast<char>(c))});
            ++at;
        } else if (c == '\'') {
            std::string text; // '' inside a text is one quote
            for (++at;; ++at) {
                if (at >= script.size())
                    throw std::runtime_error("unterminated text");
                if (script[at] == '\'' && (at + 1 >= script.size() || script[at + 1] != '\''))
                    break;
                if (script[at] == '\'')
                    ++at;
                text += script[at];
            }
            ++at;
            tokens.push_back({Token::Quoted, Replace(text, replacements)});
        } else {
            const std::size_t start = at;
            while (at < script.size() && !std::isspace(static_cast<unsigned char>(script[at])) && script[at] != '{' &&
                   script[at] != '}' && script[at] != '=' && script[at] != '\'')
                ++at;
            tokens.push_back({Token::Word, Replace(script.substr(start, at - start), replacements)});
        }
    }
    return tokens;
}

class ScriptParser {
public:
    explicit ScriptParser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::vector<ScriptRoot> Roots() {
        std::vector<ScriptRoot> roots;
        while (m_at < m_tokens.size()) {
            const Token name = Next();
            const RootName* root = nullptr;
            for (const RootName& candidate : kRoots)
                if (Same(name.text, candidate.shortName) || Same(name.text, candidate.longName))
                    root = &candidate;
            if (root == nullptr || name.kind != Token::Word)
                throw std::runtime_error("unknown root " + name.text);
            roots.push_back({root->key, Block()});
        }
        return roots;
    }

private:
    const Token& Next() {
        if (m_at >= m_tokens.size())
            throw std::runtime_error("unexpected end");
        return m_tokens[m_at++];
    }
    bool Accept(const char* symbol) {
        if (m_at < m_tokens.size() && m_tokens[m_at].kind == Token::Symbol && m_tokens[m_at].text == symbol) {
            ++m_at;
            return true;
        }
        return false;
    }
    void Expect(const char* symbol) {
        if (!Accept(symbol))
            throw std::runtime_error(std::string("expected ") + symbol);
    }

    std::vector<ScriptKey> Block() {
        Expect("{");
        std::vector<ScriptKey> keys;
        while (!Accept("}"))
            keys.push_back(Key());
        return keys;
    }

    ScriptKey Key() {
        ScriptKey key;
        for (;;) {
            Token name = Next();
            if (name.kind == Token::Symbol)
                throw std::runtime_error("expected a key before " + name.text);
            if (name.kind == Token::Word && Same(name.text, "NoRemove"))
                key.flag = KeyFlag::NoRemove;
            else if (name.kind == Token::Word && Same(name.text, "ForceRemove"))
                key.flag = KeyFlag::ForceRemove;
            else if (name.kind == Token::Word && Same(name.text, "Delete"))
                key.flag = KeyFlag::Delete;
            else {
                key.name = name.text;
                break;
            }
        }
        if (Accept("="))
            key.values.push_back(Value(""));
        if (Accept("{")) {
            --m_at;
            ScanBody(key);
        }
        return key;
    }

    // The braces of a key: its named values and its sub-keys.
    void ScanBody(ScriptKey& key) {
        Expect("{");
        while (!Accept("}")) {
            if (m_at < m_tokens.size() && m_tokens[m_at].kind == Token::Word && Same(m_tokens[m_at].text, "val")) {
                ++m_at;
                const std::string name = Next().text;
                Expect("=");
                key.values.push_back(Value(name));
            } else {
                key.children.push_back(Key());
            }
        }
    }

    ScriptValue Value(const std::string& name) {
        const Token type = Next();
        const Token data = Next();
        if (type.kind != Token::Word || data.kind != Token::Quoted)
            throw std::runtime_error("expected a type and a quoted value");
        ScriptValue value{name, REG_SZ, data.text + '\0'};
        if (Same(type.text, "d")) {
            const DWORD number = static_cast<DWORD>(std::strtoul(data.text.c_str(), nullptr, 0));
            value.type = REG_DWORD;
            value.data.assign(reinterpret_cast<const char*>(&number), sizeof number);
        } else if (!Same(type.text, "s")) {
            throw std::runtime_error("unknown value type " + type.text);
        }
        return value;
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
};

HRESULT FromRegistry(LONG error) {
    return error == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(error));
}

HRESULT Register(HKEY root, const std::string& parent, const ScriptKey& key) {
    const std::string path = parent.empty() ? key.name : parent + "\\" + key.name;
    if (key.flag == KeyFlag::Delete || key.flag == KeyFlag::ForceRemove) {
        const LONG deleted = RegDeleteTree(root, path.c_str());
        if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND)
            return FromRegistry(deleted);
        if (key.flag == KeyFlag::Delete)
            return S_OK;
    }
    HKEY created = nullptr;
    HRESULT hr = FromRegistry(
        RegCreateKeyEx(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &created, nullptr));
    if (FAILED(hr))
        return hr;
    RegCloseKey(created);
    for (const ScriptValue& value : key.values) {
        hr = FromRegistry(RegSetKeyValue(root, path.c_str(), value.name.empty() ? nullptr : value.name.c_str(),
                                         value.type, reinterpret_cast<const BYTE*>(value.data.data()),
                                         static_cast<DWORD>(value.data.size())));
        if (FAILED(hr))
            return hr;
    }
    for (const ScriptKey& child : key.children)
        if (FAILED(hr = Register(root, path, child)))
            return hr;
    return S_OK;
}

HRESULT Unregister(HKEY root, const std::string& parent, const ScriptKey& key) {
    const std::string path = parent.empty() ? key.name : parent + "\\" + key.name;
    for (const ScriptKey& child : key.children) {
        const HRESULT hr = Unregister(root, path, child);
        if (FAILED(hr))
            return hr;
    }
    if (key.flag == KeyFlag::NoRemove)
        return S_OK;
    const LONG deleted = RegDeleteTree(root, path.c_str());
    return deleted == ERROR_FILE_NOT_FOUND ? S_OK : FromRegistry(deleted);
}

} // namespace

HRESULT RegistryScript::Run(const std::string& script, bool registering, const Replacements& replacements) {
    std::vector<ScriptRoot> roots;
    try {
        roots = ScriptParser(Tokens(script, replacements)).Roots();
    } catch (const std::runtime_error&) {
        return E_INVALIDARG;
    }
    for (const ScriptRoot& root : roots)
        for (const ScriptKey& key : root.keys) {
            const HRESULT hr = registering ? Register(root.root, "", key) : Unregister(root.root, "", key);
            if (FAILED(hr))
                return hr;
        }
    return S_OK;
}

} // namespace com
