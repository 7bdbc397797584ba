// What a resource script holds, as the parser reads it and the writer writes it out.
#pragma once

#include <string>
#include <vector>

namespace rc {

struct StringEntry {
    unsigned long id;
    std::string text;
};

struct DialogItem {
    std::string windowClass;
    std::string text;
    unsigned long id = 0;
    unsigned long style = 0;
    unsigned long exStyle = 0;
    long x = 0, y = 0, cx = 0, cy = 0;
    std::vector<std::string> initStrings;
};

struct Dialog {
    unsigned long id = 0;
    unsigned long style = 0;
    unsigned long exStyle = 0;
    long x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string fontFace;
    unsigned long pointSize = 0;
    unsigned long weight = 0;
    unsigned long italic = 0;
    unsigned long menu = 0; // the MENU statement's resource id
    std::vector<DialogItem> items;
};

struct MenuItem {
    unsigned long flags;
    unsigned long id;
    std::string text;
};

struct Menu {
    unsigned long id;
    std::vector<MenuItem> items;
};

struct Accelerator {
    unsigned long flags;
    unsigned long key;
    unsigned long command;
};

struct AcceleratorTable {
    unsigned long id;
    std::vector<Accelerator> entries;
};

struct Toolbar {
    unsigned long id;
    unsigned long width;
    unsigned long height;
    std::vector<unsigned long> buttons;
};

struct Image {
    unsigned long id;
    unsigned long type; // 1 cursor, 2 bitmap, 3 icon
    std::string bytes;
    std::string format;
};

// A resource of a kind the script names itself (`IDR_SEARCH GIF "search.gif"`): the file's
// bytes as they are, under the kind's name in upper case.
struct NamedTypeData {
    unsigned long id;
    std::string type;
    std::string bytes;
};

struct Version {
    unsigned long id = 1;
    unsigned long fileVersion[4] = {0, 0, 0, 0};
    unsigned long productVersion[4] = {0, 0, 0, 0};
    std::vector<std::pair<std::string, std::string>> strings;
};

struct Script {
    std::vector<StringEntry> strings;
    std::vector<Dialog> dialogs;
    std::vector<Menu> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<Toolbar> toolbars;
    std::vector<Image> images;
    std::vector<NamedTypeData> namedTypes;
    std::vector<Version> versions;
};

} // namespace rc
