// The table of the pictures a resource script names: for each file, the size of its cells, how its
// background is kept (transparent, or the mask colour a tool bar or image list leaves out), a
// cursor's hot spot, and the glyph of each cell, left to right.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace icons {

struct PictureFile {
    std::string name; // relative to the output folder; its suffix gives the format
    int cellWidth = 16;
    int cellHeight = 16;
    int padding = 0;              // pixels left free around each glyph
    std::optional<unsigned> mask; // RGB; none: a transparent background
    std::optional<std::pair<int, int>> hotSpot;
    std::vector<std::string> glyphs;
    int line = 0;
};

class PictureTable {
public:
    // Lines "<file> <width>x<height> [mask=RRGGBB] [pad=N] [hotspot=X,Y] : <glyph>...", where a
    // line that starts with a blank goes on with the glyphs of the line before; "#" starts a
    // comment (at the start of a line or after a blank). Throws std::runtime_error naming the line of a fault.
    static std::vector<PictureFile> Read(const std::string& text);

private:
    static PictureFile Heading(const std::string& heading, int line);
    static void Option(PictureFile& file, const std::string& option);
};

} // namespace icons
