// Draws a file of the picture table, its glyphs cell by cell, and writes it in the format its
// suffix names.
#pragma once

#include "GlyphPainter.h"
#include "PictureTable.h"

#include <QImage>

namespace icons {

class PictureWriter {
public:
    explicit PictureWriter(GlyphPainter& glyphs) : m_glyphs(glyphs) {}

    QImage Draw(const PictureFile& file);
    // Throws std::runtime_error when the file cannot be written.
    void Write(const PictureFile& file, const std::string& folder);

private:
    static void KeepMask(QImage& image, unsigned mask, bool opaque);

    GlyphPainter& m_glyphs;
};

} // namespace icons
