/*
 * Draws a glyph, named by a short text, into a rectangle. Paint splits the text at each plus sign
 * and lays the later parts over the earlier ones as emblems; PaintOne finds the SVG behind one
 * part, in the theme or in an own set, and draws it through a renderer kept per path. A name that
 * leads to no file or element throws.
 */
#include "GlyphPainter.h"

#include <QPainter>
#include <filesystem>
#include <stdexcept>

namespace icons {

namespace {

// Where the theme keeps its scalable icons, by context.
constexpr const char* kThemeContexts[] = {"actions", "apps",      "categories", "devices", "emblems",
                                          "emotes",  "mimetypes", "places",     "status"};

// An emblem covers the lower right of its glyph, a little more than a quarter, as the theme's own
// emblems sit on file icons.
constexpr double kEmblemShare = 0.6;

} // namespace

GlyphPainter::GlyphPainter(std::string themeFolder, std::string ownFolder)
    : m_themeFolder(std::move(themeFolder)), m_ownFolder(std::move(ownFolder)) {}

void GlyphPainter::Paint(QPainter& painter, const std::string& glyph, const QRectF& bounds) {
    const std::size_t plus = glyph.find('+');
    PaintOne(painter, glyph.substr(0, plus), bounds);
    if (plus == std::string::npos)
        return;
    const QSizeF size = bounds.size() * kEmblemShare;
    // The emblem shares the lower right corner: in a 10 x 10 cell at the origin it covers 4 to 10
    // both ways. A further emblem is placed inside this one, again at 0.6 of its size.
    Paint(painter, glyph.substr(plus + 1), QRectF(bounds.bottomRight() - QPointF(size.width(), size.height()), size));
}

void GlyphPainter::PaintOne(QPainter& painter, const std::string& glyph, const QRectF& bounds) {
    if (glyph == "-")
        return;
    const std::size_t hash = glyph.find('#');
    if (hash == std::string::npos) {
        Renderer(ThemeFile(glyph)).render(&painter, bounds);
        return;
    }
    QSvgRenderer& set = Renderer(m_ownFolder + "/" + glyph.substr(0, hash) + ".svg");
    const QString id = QString::fromStdString(glyph.substr(hash + 1));
    // render returns nothing, so a misspelt id would otherwise just leave the cell empty.
    if (!set.elementExists(id))
        throw std::runtime_error(glyph + ": no such element");
    set.render(&painter, id, bounds);
}

QSvgRenderer& GlyphPainter::Renderer(const std::string& path) {
    // The lookup adds an empty entry for a new path, so a set that serves many glyphs is parsed
    // once.
    std::unique_ptr<QSvgRenderer>& renderer = m_renderers[path];
    if (renderer == nullptr) {
        renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(path));
        if (!renderer->isValid())
            throw std::runtime_error(path + ": not a readable picture");
    }
    return *renderer;
}

std::string GlyphPainter::ThemeFile(const std::string& name) const {
    // The order of the contexts decides when several hold the same name: actions comes first.
    for (const char* context : kThemeContexts) {
        const std::string path = m_themeFolder + "/scalable/" + context + "/" + name + ".svg";
        if (std::filesystem::exists(path))
            return path;
    }
    throw std::runtime_error(name + ": the theme has no such icon");
}

} // namespace icons
