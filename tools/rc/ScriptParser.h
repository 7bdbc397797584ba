// Reads a resource script into its resources: STRINGTABLE, DIALOG(EX) with controls and
// dialog-init data, MENU, ACCELERATORS, TOOLBAR, BITMAP/ICON/CURSOR files, VERSIONINFO and files
// of kinds the script names itself (`IDR_SEARCH GIF "search.gif"`).
// Other blocks (TEXTINCLUDE, DESIGNINFO …) and statements (LANGUAGE …) are skipped.
#pragma once

#include "Defines.h"
#include "Lexer.h"
#include "ResourceScript.h"

#include <map>
#include <string>
#include <utility>

namespace rc {

class ScriptParser {
public:
    // `folder`: where the script lies (#include and image files are found from there); `fileFolders`:
    // where the files the build makes are found, each with the script's layout below it, after the
    // script's own folder.
    ScriptParser(std::vector<Token> tokens, Defines& defines, std::string folder,
                 std::vector<std::string> fileFolders = {});
    // Throws std::runtime_error with "line: reason".
    Script Parse();

private:
    const Token& Peek(std::size_t ahead = 0) const;
    Token Next();
    bool Accept(const std::string& text);
    void Expect(const std::string& text);
    bool AtBlockStart() const;
    void SkipBlock();
    void SkipToBlockOrLine();
    unsigned long Number();
    long Signed() { return static_cast<long>(Number()); }
    // The style expression that follows, over `defaults` (NOT takes bits of them away).
    unsigned long StyleOver(const std::string& defaults);
    // The texts of the tokens from `start` to the current one, blank-separated.
    std::string TokensFrom(std::size_t start) const;
    std::string Text();
    void Directive(const Token& at);

    // The line of each resource by its kind and id.
    using Placed = std::map<std::pair<std::string, unsigned long>, int>;
    void StringTable(Script& script, Placed& placed);
    void DialogResource(Script& script, unsigned long id);
    DialogItem Control(const std::string& keyword);
    void DialogInit(Script& script);
    void MenuResource(Script& script, unsigned long id);
    void MenuItems(std::vector<MenuItem>& items);
    void Accelerators(Script& script, unsigned long id);
    void ToolbarResource(Script& script, unsigned long id);
    void ImageResource(Script& script, unsigned long id, unsigned long type);
    // A file of a kind the script names itself, under the kind's name in upper case.
    void NamedTypeResource(Script& script, unsigned long id, std::string type);
    void DataResource(Script& script, unsigned long id, const std::string& type);
    struct NamedFile {
        std::string name;
        std::string bytes;
    };
    // How many memory options (names before a file name or a block) come next.
    std::size_t MemoryOptions() const;
    // Whether a file name follows, after any memory options.
    bool NamesAFile() const;
    // The file the script names next, after any memory options: its name and its bytes.
    NamedFile FileBytes();
    void VersionInfo(Script& script, unsigned long id);

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    Defines& m_defines;
    std::string m_folder;
    std::vector<std::string> m_fileFolders;
    std::vector<std::pair<unsigned long, std::vector<std::pair<unsigned long, std::string>>>> m_dialogInit;
};

} // namespace rc
