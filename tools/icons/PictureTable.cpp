/*
 * Turns the text of a picture table into a list of PictureFile values, in the order of its
 * headings. Read cuts the comment off a line, gives the glyphs of an indented line to the file
 * before it, and hands the part of a heading before the colon to Heading, which passes each
 * further word to Option. A fault ends the reading with an exception, so a caller gets the whole
 * table or nothing.
 */
#include "PictureTable.h"

#include <sstream>
#include <stdexcept>

namespace icons {

namespace {

std::runtime_error Fault(int line, const std::string& what) {
    return std::runtime_error("line " + std::to_string(line) + ": " + what);
}

void AddGlyphs(PictureFile& file, const std::string& text) {
    std::istringstream words(text);
    for (std::string glyph; words >> glyph;)
        file.glyphs.push_back(glyph);
}

// A comment starts with a "#" at the start of a line or after a blank; "#" within a word names a
// picture set's element.
std::string WithoutComment(const std::string& line) {
    // In "set#3 # note" the first "#" follows a letter and is passed over; the second follows a
    // blank, so the line is cut to "set#3 ".
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t')
            return line.substr(0, at);
    return line;
}

} // namespace

void PictureTable::Option(PictureFile& file, const std::string& option) {
    const std::size_t equals = option.find('=');
    const std::string key = option.substr(0, equals);
    // An option without "=" gets an empty value, which none of the three keys accepts, so it ends
    // as an unknown option.
    const std::string value = equals == std::string::npos ? std::string() : option.substr(equals + 1);
    char comma = 0;
    std::istringstream read(value);
    if (key == "mask" && value.size() == 6)
        file.mask = static_cast<unsigned>(std::stoul(value, nullptr, 16));
    else if (key == "pad" && (read >> file.padding))
        return;
    else if (key == "hotspot" && (read >> file.hotSpot.emplace().first >> comma >> file.hotSpot->second) &&
             comma == ',')
        return;
    else
        throw Fault(file.line, "unknown option " + option);
}

PictureFile PictureTable::Heading(const std::string& heading, int line) {
    PictureFile file;
    file.line = line;
    std::istringstream words(heading);
    std::string size;
    char times = 0;
    if (!(words >> file.name >> size))
        throw Fault(line, "expected a file and a cell size");
    std::istringstream cell(size);
    // The width ends at the first character that is no digit: "16x24" gives 16, 'x' and 24.
    if (!(cell >> file.cellWidth >> times >> file.cellHeight) || times != 'x' || file.cellWidth <= 0 ||
        file.cellHeight <= 0)
        throw Fault(line, "bad cell size " + size);
    for (std::string option; words >> option;)
        Option(file, option);
    return file;
}

std::vector<PictureFile> PictureTable::Read(const std::string& text) {
    std::vector<PictureFile> files;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so that a fault names the line as an editor
        // shows it.
        ++number;
        line = WithoutComment(line);
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (line.front() == ' ' || line.front() == '\t') {
            if (files.empty())
                throw Fault(number, "glyphs before any file");
            AddGlyphs(files.back(), line);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            throw Fault(number, "expected \":\" before the glyphs");
        files.push_back(Heading(line.substr(0, colon), number));
        AddGlyphs(files.back(), line.substr(colon + 1));
    }
    // This has to wait for the end of the text, because a heading may leave its glyphs to the
    // indented lines below it.
    for (const PictureFile& file : files)
        if (file.glyphs.empty())
            throw Fault(file.line, file.name + " has no glyph");
    return files;
}

} // namespace icons
