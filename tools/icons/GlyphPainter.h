// Paints a glyph of the picture table: "<name>" is the icon of that name in the theme's scalable
// folders, "<set>#<id>" the element of that id in the program's own picture set <set>.svg (each
// element holds a frame of its full cell, so that its bounds are the cell), "<glyph>+<glyph>" the
// first with the second as an emblem in its lower right corner, and "-" an empty cell.
#pragma once

#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <string>

class QPainter;

namespace icons {

class GlyphPainter {
public:
    GlyphPainter(std::string themeFolder, std::string ownFolder);

    // Throws std::runtime_error for a glyph that names no picture.
    void Paint(QPainter& painter, const std::string& glyph, const QRectF& bounds);

private:
    void PaintOne(QPainter& painter, const std::string& glyph, const QRectF& bounds);
    QSvgRenderer& Renderer(const std::string& path);
    std::string ThemeFile(const std::string& name) const;

    std::string m_themeFolder;
    std::string m_ownFolder;
    std::map<std::string, std::unique_ptr<QSvgRenderer>> m_renderers;
};

} // namespace icons
