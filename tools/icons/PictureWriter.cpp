#include "PictureWriter.h"

#include <QPainter>
#include <filesystem>
#include <stdexcept>

namespace icons {

namespace {

// Below this opacity a pixel of a picture without transparency becomes the mask colour, so that
// the glyph's soft edge does not leave a rim of the background it was drawn on.
constexpr int kOpaqueFrom = 96;

bool Opaque(const std::string& name) {
    const std::string suffix = name.substr(name.rfind('.') + 1);
    return suffix == "bmp" || suffix == "BMP";
}

} // namespace

QImage PictureWriter::Draw(const PictureFile& file) {
    const int count = static_cast<int>(file.glyphs.size());
    QImage image(file.cellWidth * count, file.cellHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = std::min(file.cellWidth, file.cellHeight) - 2 * file.padding;
    for (int cell = 0; cell < count; ++cell) {
        const QRectF bounds(cell * file.cellWidth + (file.cellWidth - side) / 2, (file.cellHeight - side) / 2, side,
                            side);
        m_glyphs.Paint(painter, file.glyphs[static_cast<std::size_t>(cell)], bounds);
    }
    painter.end();
    if (file.mask)
        KeepMask(image, *file.mask, Opaque(file.name));
    if (file.hotSpot)
        image.setText("HotSpot", QString("%1,%2").arg(file.hotSpot->first).arg(file.hotSpot->second));
    return image;
}

// The layer leaves out the pixels of the mask colour: a transparent pixel takes it (and keeps its
// transparency where the format has one), a glyph's own pixel of that colour moves off it by one.
void PictureWriter::KeepMask(QImage& image, unsigned mask, bool opaque) {
    const QRgb key = qRgb(qRed(mask), qGreen(mask), qBlue(mask)) | 0xFF000000u;
    const QRgb nudged = qRgb(qRed(key), qGreen(key), qBlue(key) ^ 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            QRgb kept = pixel;
            if (opaque && alpha >= kOpaqueFrom) // over the mask colour, as the control would show it
                kept = qRgb((qRed(pixel) * alpha + qRed(key) * (255 - alpha)) / 255,
                            (qGreen(pixel) * alpha + qGreen(key) * (255 - alpha)) / 255,
                            (qBlue(pixel) * alpha + qBlue(key) * (255 - alpha)) / 255);
            if ((kept | 0xFF000000u) == key && alpha > 0)
                kept = (nudged & 0xFFFFFFu) | (kept & 0xFF000000u);
            if (alpha == 0 || (opaque && alpha < kOpaqueFrom))
                kept = opaque ? key : (key & 0xFFFFFFu);
            image.setPixel(x, y, kept);
        }
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
}

void PictureWriter::Write(const PictureFile& file, const std::string& folder) {
    const std::string path = folder + "/" + file.name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!Draw(file).save(QString::fromStdString(path)))
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace icons
