/*
 * Keeps the image lists in one map from handle to record and draws single images out of it. Add
 * gives out a handle, Find lends the record behind it and Remove ends it. The drawing functions
 * look the handle up on each call, so an unknown handle or index draws nothing.
 */
#include "afxwin/controls/ImageListTable.h"

#include "afxwin/gdi/GdiTypes.h"

#include <QPainter>
#include <map>

namespace afxwin {
namespace {

std::map<UINT_PTR, ImageListRecord>& ImageListRecords() {
    static auto& records = *new std::map<UINT_PTR, ImageListRecord>; // lives as long as the process
    return records;
}

QColor Colour(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

HIMAGELIST ImageListTable::Add(ImageListRecord record) {
    // Handles count up by four, the first being 0x70004, and Remove doesn't free a number for use
    // again, so a stale handle finds no list instead of another one.
    static UINT_PTR next = 0x70000;
    next += 4;
    ImageListRecords().emplace(next, std::move(record));
    return reinterpret_cast<HIMAGELIST>(next);
}

// The pointer survives adding and removing other lists, since map nodes stay in place; it ends
// with this handle's Remove.
ImageListRecord* ImageListTable::Find(HIMAGELIST handle) {
    auto found = ImageListRecords().find(reinterpret_cast<UINT_PTR>(handle));
    return found != ImageListRecords().end() ? &found->second : nullptr;
}

bool ImageListTable::Remove(HIMAGELIST handle) {
    return ImageListRecords().erase(reinterpret_cast<UINT_PTR>(handle)) != 0;
}

QPixmap ImageListPixmap(HIMAGELIST list, int index) {
    ImageListRecord* record = ImageListTable::Find(list);
    if (record == nullptr || index < 0 || index >= static_cast<int>(record->images.size()))
        return {};
    return QPixmap::fromImage(record->images[static_cast<size_t>(index)]);
}

bool DrawListImage(QPainter& painter, HIMAGELIST list, int index, QPoint at, QSize size, COLORREF background,
                   UINT style) {
    ImageListRecord* record = ImageListTable::Find(list);
    if (record == nullptr || index < 0 || index >= static_cast<int>(record->images.size()))
        return false;
    const QImage& image = record->images[static_cast<size_t>(index)];
    // The image is cut and not scaled: a 16 by 16 image asked for at 20 by 10 is drawn 16 by 10.
    const QRect area(at, size.isEmpty() ? image.size() : size.boundedTo(image.size()));
    if (background == CLR_DEFAULT)
        background = record->background;
    // ILD_NORMAL shows the list's background colour behind the image unless that is CLR_NONE.
    if (!(style & ILD_TRANSPARENT) && background != CLR_NONE)
        painter.fillRect(area, Colour(background));
    painter.drawImage(area.topLeft(), image, QRect(QPoint(0, 0), area.size()));
    if (style & (ILD_BLEND25 | ILD_BLEND50)) {
        // The highlight goes onto a copy, and SourceAtop keeps that copy's alpha, so transparent
        // pixels stay untinted.
        QImage tint = image.copy(QRect(QPoint(0, 0), area.size()));
        QPainter blend(&tint);
        blend.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor highlight = Colour(GetSysColor(COLOR_HIGHLIGHT));
        highlight.setAlphaF(style & ILD_BLEND50 ? 0.5 : 0.25);
        blend.fillRect(tint.rect(), highlight);
        blend.end();
        painter.drawImage(area.topLeft(), tint);
    }
    return true;
}

} // namespace afxwin
