/*
 * Reads the token list of a resource script into a Script by recursive descent. Parse takes one
 * resource at a time, finds its id and kind, and calls the method for that kind, which consumes
 * the tokens up to the end of its block. They share the position m_at, moved by Next and Accept,
 * and the defines, which directives extend on the way, so a name must be defined before the
 * resource that uses it. DLGINIT entries are collected aside and joined to their dialogs after the
 * last token. The first fault ends the parse with an exception.
 */
#include "ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace rc {
namespace {

// Describes one short control statement. hasText tells whether a text and a comma come before the
// id, as in LTEXT but not in EDITTEXT.
struct ControlKind {
    const char* keyword;
    const char* windowClass;
    const char* style; // the script compiler's default style, before the script's own bits
    bool hasText;
};

// Styles are given as names and evaluated through the defines, so these names must be known there
// before a dialog with such a control is read.
constexpr ControlKind kControls[] = {
    {"LTEXT", "Static", "SS_LEFT | WS_GROUP", true},
    {"RTEXT", "Static", "SS_RIGHT | WS_GROUP", true},
    {"CTEXT", "Static", "SS_CENTER | WS_GROUP", true},
    {"ICON", "Static", "SS_ICON", true},
    {"PUSHBUTTON", "Button", "BS_PUSHBUTTON | WS_TABSTOP", true},
    {"DEFPUSHBUTTON", "Button", "BS_DEFPUSHBUTTON | WS_TABSTOP", true},
    {"CHECKBOX", "Button", "BS_CHECKBOX | WS_TABSTOP", true},
    {"AUTOCHECKBOX", "Button", "BS_AUTOCHECKBOX | WS_TABSTOP", true},
    {"STATE3", "Button", "BS_3STATE | WS_TABSTOP", true},
    {"AUTO3STATE", "Button", "BS_AUTO3STATE | WS_TABSTOP", true},
    {"RADIOBUTTON", "Button", "BS_RADIOBUTTON", true},
    {"AUTORADIOBUTTON", "Button", "BS_AUTORADIOBUTTON", true},
    {"GROUPBOX", "Button", "BS_GROUPBOX", true},
    {"EDITTEXT", "Edit", "ES_LEFT | WS_BORDER | WS_TABSTOP", false},
    {"COMBOBOX", "ComboBox", "CBS_SIMPLE | WS_TABSTOP", false},
    {"LISTBOX", "ListBox", "LBS_NOTIFY | WS_BORDER", false},
    {"SCROLLBAR", "ScrollBar", "0", false},
};

struct Flag {
    const char* name;
    unsigned long value;
};

constexpr Flag kMenuFlags[] = {{"GRAYED", 0x0001},       {"INACTIVE", 0x0002},  {"CHECKED", 0x0008},
                               {"MENUBARBREAK", 0x0020}, {"MENUBREAK", 0x0040}, {"HELP", 0x4000}};
// ASCII adds no bit: it is the absence of VIRTKEY, listed here for completeness of the keywords.
constexpr Flag kAcceleratorFlags[] = {{"VIRTKEY", 0x01}, {"NOINVERT", 0x02}, {"SHIFT", 0x04},
                                      {"CONTROL", 0x08}, {"ALT", 0x10},      {"ASCII", 0x00}};
constexpr unsigned long kComboKinds = 0x0003;
constexpr unsigned long kPopup = 0x0010;
constexpr unsigned long kSeparator = 0x0800;
// Marks the last item of a menu level. Items are stored in one flat list, so this bit is what
// shows where a popup's items end.
constexpr unsigned long kEnd = 0x0080;

// Resource kinds by keyword, with the Win32 type numbers of the images.
constexpr Flag kImages[] = {{"CURSOR", 1}, {"BITMAP", 2}, {"ICON", 3}};

// The dialog editor's own blocks, without meaning for the program.
constexpr const char* kSkippedBlocks[] = {"TEXTINCLUDE", "DESIGNINFO", "AFX_DIALOG_LAYOUT"};

// Kinds of the system's own (or of the class library's) that the window layer does not load.
// Taken as a kind of the program's own, their file would sit under a name nobody looks up.
constexpr const char* kKindsNotLoaded[] = {"MESSAGETABLE", "HTML",    "TYPELIB",  "AVI", "FONT",       "FONTDIR",
                                           "ANICURSOR",    "ANIICON", "PLUGPLAY", "VXD", "DLGINCLUDE", "MANIFEST"};

// Kinds of the system's own that the program reads as bytes: raw data (from a file or written in
// the script) and the registry scripts of a module's registration (from a file).
constexpr const char* kDataKinds[] = {"RCDATA", "REGISTRY"};

template <std::size_t N> bool Among(const char* const (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for the negative values a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// "res/save.bmp" gives "BMP". Without a dot, rfind returns npos, adding 1 wraps to 0, and the
// whole name is taken.
std::string FormatOf(const std::string& file) {
    return Upper(file.substr(file.rfind('.') + 1));
}

std::runtime_error Fault(const Token& at, const std::string& reason) {
    return std::runtime_error(std::to_string(at.line) + ": " + reason);
}

} // namespace

// The folder is put directly before a file name, so it must end with a separator unless it is
// empty; the further file folders get theirs added in FileBytes. The token list must end with End,
// as the lexer leaves it.
ScriptParser::ScriptParser(std::vector<Token> tokens, Defines& defines, std::string folder,
                           std::vector<std::string> fileFolders)
    : m_tokens(std::move(tokens)), m_defines(defines), m_folder(std::move(folder)),
      m_fileFolders(std::move(fileFolders)) {}

// A look beyond the list yields its last token, End, so callers may look ahead freely.
const Token& ScriptParser::Peek(std::size_t ahead) const {
    return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)];
}

// End is never consumed. A loop that waits for END in a script that breaks off is thus stopped by
// this exception rather than running on.
Token ScriptParser::Next() {
    Token token = Peek();
    if (token.kind == Token::End)
        throw Fault(token, "unexpected end of script");
    ++m_at;
    return token;
}

// Consumes the token only if it matches. A quoted text is no match, so a caption "END" does not
// close a block.
bool ScriptParser::Accept(const std::string& text) {
    if (Peek().kind != Token::Text && Peek().text == text) {
        ++m_at;
        return true;
    }
    return false;
}

void ScriptParser::Expect(const std::string& text) {
    if (!Accept(text))
        throw Fault(Peek(), "expected " + text + " before '" + Peek().text + "'");
}

bool ScriptParser::AtBlockStart() const {
    return Peek().kind != Token::Text && (Peek().text == "BEGIN" || Peek().text == "{");
}

// Moves past one whole block, with those nested in it. The depth is 1 after the opening word,
// rises and falls with inner blocks, and the loop ends when it is back at 0.
void ScriptParser::SkipBlock() {
    while (!AtBlockStart())
        Next();
    int depth = 0;
    do {
        Token token = Next();
        if (token.kind != Token::Text && (token.text == "BEGIN" || token.text == "{"))
            ++depth;
        else if (token.kind != Token::Text && (token.text == "END" || token.text == "}"))
            --depth;
    } while (depth > 0);
}

// Passes the rest of a statement's line, such as options, and halts before a block that opens on
// it. If the current token already opens a block on the next line, nothing is skipped.
void ScriptParser::SkipToBlockOrLine() {
    const int line = Peek().line;
    while (Peek().kind != Token::End && Peek().line == line && !AtBlockStart())
        Next();
}

// An expression of numbers and names: operands joined by | + - &, each with NOT, ~ or - before it.
std::string ScriptParser::TokensFrom(std::size_t start) const {
    std::string text;
    // The blanks between tokens matter: without them "NOT" and the name after it would be read as
    // one word.
    for (std::size_t i = start; i < m_at; ++i)
        text += (i == start ? "" : " ") + m_tokens[i].text;
    return text;
}

// Evaluates the script's style as a continuation of the defaults, since NOT can only remove bits
// that are already there. Over "WS_CHILD | WS_VISIBLE", the script's "NOT WS_VISIBLE | WS_TABSTOP"
// gives 0x40010000; worked out alone and added afterwards, it would leave WS_VISIBLE set.
unsigned long ScriptParser::StyleOver(const std::string& defaults) {
    const std::size_t start = m_at;
    // Called to move over the expression and to refuse a bad one; its result is not used.
    Number();
    const std::string expression = defaults + " | " + TokensFrom(start);
    const auto combined = m_defines.Value(expression);
    if (!combined)
        throw Fault(Peek(), "unknown value " + expression);
    return *combined;
}

// Takes tokens as long as they can continue an expression, then has the defines evaluate them.
// wantOperand alternates between operand and operator, so in "5 BEGIN" the second name ends the
// expression although no comma stands between them.
unsigned long ScriptParser::Number() {
    std::string expression;
    int depth = 0;
    bool wantOperand = true;
    for (;;) {
        const Token& token = Peek();
        const bool prefix = token.text == "NOT" || token.text == "~" || token.text == "-";
        if (wantOperand && (token.kind == Token::Number || token.kind == Token::Name) && !prefix) {
            wantOperand = false;
        } else if (wantOperand && (prefix || token.text == "(")) {
            // Counts open parentheses, so that a ")" not opened within this expression is left to
            // the caller.
            depth += token.text == "(";
        } else if (!wantOperand && token.kind == Token::Punct && token.text == ")" && depth > 0) {
            --depth;
        } else if (!wantOperand && token.kind == Token::Punct &&
                   std::string("|+-&").find(token.text) != std::string::npos) {
            wantOperand = true;
        } else {
            break;
        }
        expression += Next().text + " ";
    }
    // An expression that breaks off, such as "1 |", was collected without complaint and is refused
    // here, as is an unknown name.
    auto value = m_defines.Value(expression);
    if (expression.empty() || !value)
        throw Fault(Peek(), expression.empty() ? "expected a number" : "unknown value " + expression);
    return *value;
}

std::string ScriptParser::Text() {
    Token token = Next();
    if (token.kind != Token::Text)
        throw Fault(token, "expected a quoted text");
    return token.text;
}

// Handles define and include. Other directives have no effect, #if and #endif among them, so the
// lines of all branches are read.
void ScriptParser::Directive(const Token& at) {
    // Dropping the "#" and reading by words lets "# define" pass as well.
    std::istringstream words(at.text.substr(1));
    std::string keyword;
    words >> keyword;
    if (keyword == "define") {
        std::string name;
        std::string value;
        words >> name;
        std::getline(words, value);
        // A name without a value, such as a header guard, is not recorded.
        if (!value.empty() && !m_defines.Add(name, value.substr(value.find_first_not_of(" \t"))))
            throw Fault(at, name + " is defined again with another value");
    } else if (keyword == "include") {
        std::string file;
        words >> file;
        // The result is not looked at: a header that cannot be read passes here, and its names are
        // reported as unknown once they are used.
        if (file.size() > 2 && file.front() == '"') // <…> headers are the platform's; the build passes ours
            m_defines.ReadHeader(m_folder + file.substr(1, file.size() - 2));
    }
}

Script ScriptParser::Parse() {
    Script script;
    // The line of each resource by its kind and id: a module finds only one of two resources
    // with one id, so the second would never be shown.
    Placed placed;
    while (Peek().kind != Token::End) {
        if (Peek().kind == Token::Directive) {
            Directive(Next());
            continue;
        }
        if (Accept("STRINGTABLE")) {
            StringTable(script, placed);
            continue;
        }
        if (Accept("LANGUAGE")) { // the language is the module's; its names need no values
            SkipToBlockOrLine();
            continue;
        }
        Token name = Next();
        // The kind is only looked at, not consumed, because the branches below differ in where
        // they need the position.
        const std::string kind = Peek().text;
        if (kind == "DLGINIT") {
            --m_at; // DialogInit reads the id itself
            DialogInit(script);
            continue;
        }
        // Tested before the id is evaluated, because the name before such a block need not be
        // defined.
        if (Among(kSkippedBlocks, kind)) {
            SkipBlock();
            continue;
        }
        auto id = m_defines.Value(name.text);
        if (!id)
            throw Fault(name, "unknown id " + name.text);
        // Both spellings of a dialog or menu share one set of ids: "5 DIALOG" and "5 DIALOGEX"
        // collide, while "5 ICON" and "5 MENU" do not.
        const std::string sameKind = kind == "DIALOGEX" ? "DIALOG" : kind == "MENUEX" ? "MENU" : kind;
        if (auto [first, added] = placed.try_emplace({sameKind, *id}, name.line); !added)
            throw Fault(name, sameKind + " " + std::to_string(*id) + " is already defined on line " +
                                  std::to_string(first->second));
        // Steps over the kind, so that each method starts behind it. The test for a kind of the
        // script's own looks back at this token to make sure it was an unquoted name.
        ++m_at;
        if (kind == "DIALOGEX" || kind == "DIALOG")
            DialogResource(script, *id);
        else if (kind == "MENU" || kind == "MENUEX")
            MenuResource(script, *id);
        else if (kind == "ACCELERATORS")
            Accelerators(script, *id);
        else if (kind == "TOOLBAR")
            ToolbarResource(script, *id);
        else if (kind == "VERSIONINFO")
            VersionInfo(script, *id);
        else if (auto image = std::find_if(std::begin(kImages), std::end(kImages),
                                           [&](const Flag& f) { return kind == f.name; });
                 image != std::end(kImages))
            ImageResource(script, *id, image->value);
        else if (Among(kDataKinds, kind))
            DataResource(script, *id, kind);
        else if (m_tokens[m_at - 1].kind == Token::Name && !Among(kKindsNotLoaded, kind) && NamesAFile())
            NamedTypeResource(script, *id, kind);
        else
            throw Fault(name, "unknown resource kind " + kind);
    }
    // Done after all resources are read, so a DLGINIT may stand before or after its dialog. The
    // texts keep their order, and an entry that matches no dialog or control is dropped.
    for (const auto& [dialogId, entries] : m_dialogInit)
        for (Dialog& dialog : script.dialogs)
            if (dialog.id == dialogId)
                for (const auto& [control, text] : entries)
                    for (DialogItem& item : dialog.items)
                        if (item.id == control)
                            item.initStrings.push_back(text);
    return script;
}

// A string's id in a second table would give one of the two texts wherever either is shown.
void ScriptParser::StringTable(Script& script, Placed& placed) {
    // Options after STRINGTABLE are passed over here. The ids go into the record shared by all
    // tables, so a repeat is found across tables as well.
    SkipToBlockOrLine();
    Next(); // BEGIN
    while (!Accept("END") && !Accept("}")) {
        const Token at = Peek();
        unsigned long id = Number();
        if (auto [first, added] = placed.try_emplace({"STRING", id}, at.line); !added)
            throw Fault(at, "STRING " + std::to_string(id) + " is already defined on line " +
                                std::to_string(first->second));
        // The comma between id and text is optional.
        Accept(",");
        script.strings.push_back({id, Text()});
    }
}

// Reads the position and size, then statements in any order up to the block, then one control for
// each pass of the last loop.
void ScriptParser::DialogResource(Script& script, unsigned long id) {
    Dialog dialog;
    dialog.id = id;
    dialog.x = Signed();
    Expect(",");
    dialog.y = Signed();
    Expect(",");
    dialog.cx = Signed();
    Expect(",");
    dialog.cy = Signed();
    if (Accept(","))
        Number(); // help id
    // Holds the default style for a dialog without a STYLE statement; once it is empty, the script
    // has set its own. The default comes to 0x80880000, and with a caption to 0x80C80000.
    std::string style = "WS_POPUP | WS_BORDER | WS_SYSMENU";
    while (!AtBlockStart()) {
        Token statement = Next();
        if (statement.text == "STYLE") {
            dialog.style = Number();
            style.clear();
        } else if (statement.text == "EXSTYLE") {
            dialog.exStyle = Number();
        } else if (statement.text == "CAPTION") {
            dialog.caption = Text();
            // Only the default gains WS_CAPTION. A style the script states is kept as written,
            // whichever of the two statements comes first.
            if (!style.empty())
                style += " | WS_CAPTION";
        } else if (statement.text == "FONT") {
            dialog.pointSize = Number();
            Expect(",");
            dialog.fontFace = Text();
            // Weight and italic come as a pair, with the character set optional after them. A
            // short FONT statement leaves both at 0.
            if (Accept(",")) {
                dialog.weight = Number();
                Expect(",");
                dialog.italic = Number();
                if (Accept(","))
                    Number(); // character set
            }
        } else if (statement.text == "MENU") {
            dialog.menu = Number();
        } else if (statement.text == "CLASS") {
            // The window class is consumed and not kept.
            Next();
        } else if (statement.text == "LANGUAGE") {
            SkipToBlockOrLine();
        } else {
            throw Fault(statement, "unknown dialog statement " + statement.text);
        }
    }
    if (!style.empty())
        dialog.style = *m_defines.Value(style);
    Next(); // BEGIN
    while (!Accept("END") && !Accept("}"))
        dialog.items.push_back(Control(Next().text));
    script.dialogs.push_back(std::move(dialog));
}

// Reads one control whose keyword is already consumed. CONTROL names its class and has its style
// before the position; the short statements take the class from kControls and may have a style
// after the position. Both may close with an extended style.
DialogItem ScriptParser::Control(const std::string& keyword) {
    DialogItem item;
    auto place = [&] {
        item.x = Signed();
        Expect(",");
        item.y = Signed();
        Expect(",");
        item.cx = Signed();
        Expect(",");
        item.cy = Signed();
    };
    if (keyword == "CONTROL") {
        // A control that shows a picture may give a number or a defined name instead of a text;
        // its value is kept as decimal digits, 128 as "128".
        item.text = Peek().kind == Token::Text ? Text() : std::to_string(Number());
        Expect(",");
        item.id = Number();
        Expect(",");
        // The class may be quoted or a bare word, and is stored as it is spelled.
        item.windowClass = Peek().kind == Token::Text ? Text() : Next().text;
        Expect(",");
        item.style = StyleOver("WS_CHILD | WS_VISIBLE");
        Expect(",");
        place();
        if (Accept(","))
            item.exStyle = Number();
        return item;
    }
    const ControlKind* kind = nullptr;
    for (const ControlKind& candidate : kControls)
        if (keyword == candidate.keyword)
            kind = &candidate;
    // The keyword is already consumed, so the line in this fault is that of the token after it.
    if (kind == nullptr)
        throw Fault(Peek(), "unknown control " + keyword);
    item.windowClass = kind->windowClass;
    if (kind->hasText) {
        // Without quotes, the next token is taken by its spelling and not evaluated.
        item.text = Peek().kind == Token::Text ? Text() : Next().text;
        Expect(",");
    }
    item.id = Number();
    Expect(",");
    place();
    // The class's defaults hold WS_CHILD | WS_VISIBLE, so that NOT WS_VISIBLE hides a control.
    const std::string defaults = std::string("WS_CHILD | WS_VISIBLE | ") + kind->style;
    // Stands if the statement ends after the position; otherwise the branch below replaces it.
    unsigned long style = *m_defines.Value(defaults);
    if (Accept(",")) {
        const std::size_t start = m_at;
        style = StyleOver(defaults);
        // A combo box is one of simple, drop-down and drop-down list (the two low bits): the
        // script's choice replaces the default's, where adding them would give another kind.
        if (std::string(kind->keyword) == "COMBOBOX") {
            // The script's part is evaluated again without the defaults to see which kind it asks
            // for. CBS_DROPDOWN is 2 and the default CBS_SIMPLE is 1: joined they would be 3, a
            // drop-down list, so the low bits are replaced and 2 remains. With neither bit in the
            // script's part, the default stays.
            const auto chosen = m_defines.Value("0 | " + TokensFrom(start));
            if (chosen && (*chosen & kComboKinds) != 0)
                style = (style & ~kComboKinds) | (*chosen & kComboKinds);
        }
        if (Accept(","))
            item.exStyle = Number();
    }
    item.style = style;
    return item;
}

// Reads the initial texts of a dialog's combo boxes: entries of control, message, byte length, a
// further number and the data. The result goes to m_dialogInit and not to the Script, because the
// dialog may not have been read yet.
void ScriptParser::DialogInit(Script&) {
    const unsigned long dialog = Number();
    Next(); // DLGINIT
    SkipToBlockOrLine();
    Next(); // BEGIN
    std::vector<std::pair<unsigned long, std::string>> entries;
    while (!Accept("END") && !Accept("}")) {
        unsigned long control = Number();
        // A lone 0 in front of the block's end closes the list and is no entry.
        if (control == 0 && (Peek().text == "END" || Peek().text == "}"))
            continue;
        Expect(",");
        Number(); // the message: CB_ADDSTRING
        Expect(",");
        // Counts bytes, not words, and tells the loop below when an entry's data is complete.
        unsigned long length = Number();
        Expect(",");
        Number();
        Accept(",");
        std::string text;
        if (Peek().kind == Token::Text) {
            text = Text();
        } else {
            // With a length of 5, the words 0x6F4E and 0x656E give "No" and "ne", and a closing
            // "\000" supplies the fifth byte.
            while (text.size() < length) { // packed little-endian words, a text for the odd end
                if (Peek().kind == Token::Text) {
                    text += Text();
                } else {
                    unsigned long word = Number();
                    text += static_cast<char>(word & 0xFF);
                    text += static_cast<char>((word >> 8) & 0xFF);
                }
                Accept(",");
            }
        }
        Accept(",");
        // Cuts the text at its first zero byte, which drops the terminator counted in the length.
        // Without a zero byte, find returns npos and the text stays whole.
        entries.emplace_back(control, text.substr(0, text.find('\0')));
    }
    m_dialogInit.emplace_back(dialog, std::move(entries));
}

// Appends one menu level to the flat list, calling itself for the block of a popup. A popup is
// thus followed directly by its own items, and the end mark on the last of them leads back to the
// level above.
void ScriptParser::MenuItems(std::vector<MenuItem>& items) {
    SkipToBlockOrLine();
    Next(); // BEGIN
    // The index of this level's latest item is kept because the list's last element may belong to
    // a nested popup. For a single popup with two items, the inner call marks index 2 and the
    // outer one index 0, whose flags become 0x10 | 0x80 = 0x90.
    std::size_t last = items.size();
    bool any = false;
    while (!Accept("END") && !Accept("}")) {
        Token keyword = Next();
        last = items.size();
        any = true;
        if (keyword.text == "POPUP") {
            // A popup has no command of its own, so its id is 0.
            items.push_back({kPopup, 0, Text()});
            // Options of a popup are passed over and leave no flags.
            while (Accept(","))
                Next();
            MenuItems(items);
            continue;
        }
        if (keyword.text != "MENUITEM")
            throw Fault(keyword, "unknown menu statement " + keyword.text);
        if (Accept("SEPARATOR")) {
            items.push_back({kSeparator, 0, ""});
            continue;
        }
        MenuItem item{0, 0, Text()};
        Expect(",");
        item.id = Number();
        // Flags may follow with or without commas. Without one, the name must be on the line of
        // the MENUITEM, or the next statement's keyword would be taken for a flag. Words not in
        // the table add nothing.
        while (Accept(",") || (Peek().kind == Token::Name && Peek().line == keyword.line)) {
            std::string flag = Next().text;
            for (const Flag& known : kMenuFlags)
                if (flag == known.name)
                    item.flags |= known.value;
        }
        items.push_back(item);
    }
    // An empty block has no item to mark, and the index would then point at none of this level.
    if (any)
        items[last].flags |= kEnd;
}

void ScriptParser::MenuResource(Script& script, unsigned long id) {
    Menu menu{id, {}};
    MenuItems(menu.items);
    script.menus.push_back(std::move(menu));
}

// Reads entries of key, command and flags. The key may be a quoted character or a number, such as
// a virtual key's name from the defines.
void ScriptParser::Accelerators(Script& script, unsigned long id) {
    AcceleratorTable table{id, {}};
    SkipToBlockOrLine();
    Next(); // BEGIN
    while (!Accept("END") && !Accept("}")) {
        Accelerator entry{0, 0, 0};
        const int line = Peek().line;
        std::string key;
        if (Peek().kind == Token::Text)
            key = Text();
        else
            entry.key = Number();
        Expect(",");
        entry.command = Number();
        // END is excluded by name, since it may stand on the same line as the last entry.
        while (Accept(",") || (Peek().kind == Token::Name && Peek().line == line && Peek().text != "END")) {
            std::string flag = Next().text;
            for (const Flag& known : kAcceleratorFlags)
                if (flag == known.name)
                    entry.flags |= known.value;
        }
        // A quoted key can be resolved only after the flags are read, as VIRTKEY decides its case.
        // "^C" becomes 'C' - 'A' + 1 = 3, "c" with VIRTKEY becomes 67, and "c" without it stays
        // 99.
        if (!key.empty()) {
            const bool control = key.size() == 2 && key[0] == '^';
            unsigned char c = static_cast<unsigned char>(key.back());
            entry.key = control                ? static_cast<unsigned long>(std::toupper(c) - 'A' + 1)
                        : (entry.flags & 0x01) ? static_cast<unsigned long>(std::toupper(c))
                                               : c;
        }
        table.entries.push_back(entry);
    }
    script.accelerators.push_back(std::move(table));
}

void ScriptParser::ToolbarResource(Script& script, unsigned long id) {
    // The values in braces are evaluated from left to right, so Number reads the width here,
    // before the comma and the height.
    Toolbar toolbar{id, Number(), 0, {}};
    Expect(",");
    toolbar.height = Number();
    SkipToBlockOrLine();
    Next(); // BEGIN
    // A separator is stored as button 0, so that the list keeps the order of the bar.
    while (!Accept("END") && !Accept("}"))
        toolbar.buttons.push_back(Accept("SEPARATOR") ? 0 : (Expect("BUTTON"), Number()));
    script.toolbars.push_back(std::move(toolbar));
}

// Counts the bare names ahead, such as DISCARDABLE, without moving. A quoted file name, a "{" or
// BEGIN ends the count.
std::size_t ScriptParser::MemoryOptions() const {
    std::size_t count = 0;
    while (Peek(count).kind == Token::Name && Peek(count).text != "BEGIN")
        ++count;
    return count;
}

// Passes the memory options, reads the quoted name and loads the file unchanged. The returned name
// has its backslashes turned into slashes: res\save.bmp becomes res/save.bmp.
ScriptParser::NamedFile ScriptParser::FileBytes() {
    for (std::size_t option = MemoryOptions(); option > 0; --option)
        Next();
    NamedFile file{Text(), {}};
    std::replace(file.name.begin(), file.name.end(), '\\', '/');
    std::ifstream input(m_folder + file.name, std::ios::binary);
    // The script's own folder was tried first; the others follow in their given order, and the
    // first that has the file wins.
    for (std::size_t folder = 0; !input && folder < m_fileFolders.size(); ++folder)
        input = std::ifstream(m_fileFolders[folder] + "/" + file.name, std::ios::binary);
    if (!input)
        throw Fault(Peek(), "cannot read " + m_folder + file.name);
    std::ostringstream bytes;
    bytes << input.rdbuf();
    file.bytes = bytes.str();
    return file;
}

// Looks past the memory options without consuming them, so FileBytes or DataResource can still
// read the statement from its start.
bool ScriptParser::NamesAFile() const {
    return Peek(MemoryOptions()).kind == Token::Text;
}

// Keeps the file's bytes as they are and takes the format from the name's suffix, not from the
// content.
void ScriptParser::ImageResource(Script& script, unsigned long id, unsigned long type) {
    NamedFile file = FileBytes();
    script.images.push_back({id, type, std::move(file.bytes), FormatOf(file.name)});
}

// The kind is stored in upper case, so "gif" and "GIF" end under the same name.
void ScriptParser::NamedTypeResource(Script& script, unsigned long id, std::string type) {
    script.namedTypes.push_back({id, Upper(std::move(type)), FileBytes().bytes});
}

// A file's bytes, or for RCDATA a block of numbers (16-bit words, little-endian) and texts (their
// bytes without a terminator, as the resource compiler of the platform writes them).
void ScriptParser::DataResource(Script& script, unsigned long id, const std::string& type) {
    // The file form is tested first, because a quoted text directly after the options is a file
    // name, while inside a block it is data.
    if (NamesAFile()) {
        script.namedTypes.push_back({id, type, FileBytes().bytes});
        return;
    }
    if (type != "RCDATA")
        throw Fault(Peek(), type + " needs a file");
    // FileBytes does this for the file form; here the options must be passed before the block can
    // be seen.
    for (std::size_t option = MemoryOptions(); option > 0; --option)
        Next();
    if (!AtBlockStart())
        throw Fault(Peek(), "expected a file or a block of data");
    Next();
    std::string bytes;
    while (!Accept("END") && !Accept("}")) {
        if (Peek().kind == Token::Text) {
            bytes += Text();
        } else {
            const unsigned long word = Number();
            // The low byte goes first: 0x1234 is stored as 34 12.
            bytes += static_cast<char>(word & 0xFF);
            bytes += static_cast<char>((word >> 8) & 0xFF);
        }
        Accept(",");
    }
    script.namedTypes.push_back({id, type, std::move(bytes)});
}

// Reads the fixed numbers before the block, then walks the nested blocks in a single loop, keeping
// only the name and text pairs of StringFileInfo.
void ScriptParser::VersionInfo(Script& script, unsigned long id) {
    Version version;
    version.id = id;
    while (!AtBlockStart()) {
        Token statement = Next();
        unsigned long* target = statement.text == "FILEVERSION"      ? version.fileVersion
                                : statement.text == "PRODUCTVERSION" ? version.productVersion
                                                                     : nullptr;
        if (target != nullptr) {
            // Parts the script leaves out become 0: "1,2" gives 1, 2, 0, 0.
            for (int part = 0; part < 4; ++part)
                target[part] = (part == 0 || Accept(",")) ? Number() : 0;
        } else {
            Number(); // FILEFLAGSMASK, FILEFLAGS, FILEOS, FILETYPE, FILESUBTYPE
        }
    }
    Next(); // BEGIN
    // The outer BEGIN has just been consumed, so the count starts at 1 and the loop ends with its
    // END.
    int depth = 1;
    bool strings = false;
    while (depth > 0) {
        Token token = Next();
        if (token.text == "BLOCK") {
            std::string name = Text();
            // The mark stays set through the language block nested in StringFileInfo, whose name
            // is not looked at, and VarFileInfo clears it.
            strings = strings || name == "StringFileInfo";
            if (name == "VarFileInfo")
                strings = false;
        } else if (token.text == "BEGIN" || token.text == "{") {
            ++depth;
        } else if (token.text == "END" || token.text == "}") {
            --depth;
        } else if (token.text == "VALUE") {
            std::string name = Text();
            Expect(",");
            // A value counts as a string only inside StringFileInfo and if quoted. For others, the
            // numbers and commas are consumed and dropped, so the loop goes on at the next
            // statement.
            if (strings && Peek().kind == Token::Text)
                version.strings.emplace_back(name, Text());
            else
                while (Peek().kind == Token::Number || Accept(",")) // binary values: translations
                    if (Peek().kind == Token::Number)
                        Number();
        }
    }
    script.versions.push_back(std::move(version));
}

} // namespace rc
