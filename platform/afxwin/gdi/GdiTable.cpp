#include "afxwin/gdi/GdiTable.h"

#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/window/GuiApplication.h"
#include "afxwin/window/GuiThread.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <strings.h>

namespace afxwin {
namespace {

std::map<UINT_PTR, GdiRecord>& Records() {
    static auto& records = *new std::map<UINT_PTR, GdiRecord>; // lives as long as the process
    return records;
}

struct FaceMapping {
    const char* face;
    const char* installed;
};

// The faces the system's templates and drawing name, on the fonts the build installs.
constexpr FaceMapping kFaces[] = {
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"System", "Liberation Sans"},
};

// Pixels: heights beyond it are refused by the toolkit's rasteriser anyway.
constexpr LONG kLargestHeight = 32767;

} // namespace

HGDIOBJ GdiTable::Add(GdiRecord record) {
    static UINT_PTR next = 0x40000;
    next += 4;
    Records().emplace(next, std::move(record));
    return reinterpret_cast<HGDIOBJ>(next);
}

GdiRecord* GdiTable::Find(HGDIOBJ handle) {
    auto found = Records().find(reinterpret_cast<UINT_PTR>(handle));
    return found != Records().end() ? &found->second : nullptr;
}

bool GdiTable::Remove(HGDIOBJ handle) {
    auto found = Records().find(reinterpret_cast<UINT_PTR>(handle));
    if (found == Records().end() || found->second.stock)
        return false;
    Records().erase(found);
    return true;
}

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

namespace {

// What of a LOGFONT makes its Qt font: the face up to its end, not what follows it in the array.
using FontKey = std::tuple<std::string, LONG, LONG, LONG, BYTE, BYTE, BYTE>;

FontKey KeyOf(const LOGFONT& logFont) {
    const char* face = logFont.lfFaceName;
    return FontKey(std::string(face, strnlen(face, LF_FACESIZE)), logFont.lfHeight, logFont.lfWidth,
                   logFont.lfWeight, logFont.lfItalic, logFont.lfUnderline, logFont.lfStrikeOut);
}

// Fonts made on the GUI thread, kept: see FontFromLogFont.
std::map<FontKey, QFont>& MadeFonts() {
    static auto& fonts = *new std::map<FontKey, QFont>; // lives as long as the process
    return fonts;
}

constexpr size_t kMostMadeFonts = 256;

QFont MadeFont(const LOGFONT& logFont) {
    const char* face = logFont.lfFaceName[0] != '\0' ? logFont.lfFaceName : "MS Shell Dlg";
    QString family = QString::fromLatin1(face);
    for (const FaceMapping& mapping : kFaces)
        if (strcasecmp(mapping.face, face) == 0)
            family = QString::fromLatin1(mapping.installed);
    QFont font(family);
    // Qt's weights are the same 100 … 900 scale; 0 means the normal weight.
    font.setWeight(logFont.lfWeight == 0 ? QFont::Normal
                                         : static_cast<QFont::Weight>(std::clamp<LONG>(logFont.lfWeight, 100, 900)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Negative heights are the character height, positive ones the cell height (the character
    // height and the internal leading); both in pixels. 0 is the dialog face's character height.
    const int height = static_cast<int>(std::clamp<LONG>(logFont.lfHeight, -kLargestHeight, kLargestHeight));
    if (height > 0)
        font.setPixelSize(CharacterHeightForCell(font, height));
    else
        font.setPixelSize(height != 0 ? -height : 11);
    // A width asks for that average character width: the face is scaled across to it.
    if (logFont.lfWidth != 0) {
        const double natural = AverageLetterWidth(font);
        const long stretch = natural > 0 ? std::lround(100.0 * std::abs(logFont.lfWidth) / natural) : 100;
        font.setStretch(static_cast<int>(std::clamp(stretch, 1L, 4000L)));
    }
    return font;
}

} // namespace

// A paint makes the same few fonts for every object it draws, and each new Qt font asks the font
// database again (a cell height measures several sizes): the GUI thread's fonts are kept, the
// same Qt font object each time, so that it keeps the engine it found. Qt's fonts are not shared
// between threads: another thread makes its own.
QFont FontFromLogFont(const LOGFONT& logFont) {
    GuiApplication::Ensure(); // fonts, as windows, need the application
    if (!OnGuiThread())
        return MadeFont(logFont);
    std::map<FontKey, QFont>& fonts = MadeFonts();
    FontKey key = KeyOf(logFont);
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    if (fonts.size() >= kMostMadeFonts)
        fonts.clear();
    return fonts.emplace(std::move(key), MadeFont(logFont)).first->second;
}

QColor ColorOfBrush(HBRUSH brush, const QColor& fallback) {
    // A class background may be a system colour index + 1, as Win32 allows.
    auto value = reinterpret_cast<UINT_PTR>(brush);
    if (value > 0 && value <= 31)
        return ToQColor(GetSysColor(static_cast<int>(value - 1)));
    GdiRecord* record = GdiTable::Find(brush);
    return record != nullptr && record->kind == GdiKind::Brush ? record->brush.color() : fallback;
}

int RegionKind(const QRegion& region) {
    return region.isEmpty() ? NULLREGION : region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool CombineRegions(const QRegion& first, const QRegion& second, int mode, QRegion* result) {
    struct Combination {
        int mode;
        QRegion (QRegion::*combine)(const QRegion&) const;
    };
    constexpr Combination kCombinations[] = {{RGN_AND, &QRegion::intersected},
                                             {RGN_OR, &QRegion::united},
                                             {RGN_XOR, &QRegion::xored},
                                             {RGN_DIFF, &QRegion::subtracted}};
    if (mode == RGN_COPY) {
        *result = first;
        return true;
    }
    for (const Combination& combination : kCombinations)
        if (combination.mode == mode) {
            *result = (first.*combination.combine)(second);
            return true;
        }
    return false;
}

} // namespace afxwin
