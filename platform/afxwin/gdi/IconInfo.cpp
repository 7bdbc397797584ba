#include "afxwin/gdi/IconInfo.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/Cursors.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

HBITMAP AddImage(const QImage& image, bool monochrome) {
    afxwin::GdiRecord record{afxwin::GdiKind::Bitmap};
    record.image = image;
    record.monochrome = monochrome;
    return static_cast<HBITMAP>(afxwin::GdiTable::Add(record));
}

} // namespace

BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo) {
    const QIcon icon = afxwin::IconOf(hIcon);
    if (icon.isNull() || piconinfo == nullptr)
        return FALSE;
    const QList<QSize> sizes = icon.availableSizes();
    const QImage colour = icon.pixmap(sizes.isEmpty() ? QSize(32, 32) : sizes.front())
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage mask(colour.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            mask.setPixel(x, y, qAlpha(colour.pixel(x, y)) == 0 ? 0xFFFFFFFFu : 0xFF000000u);
    *piconinfo = ICONINFO{TRUE, static_cast<DWORD>(colour.width() / 2), static_cast<DWORD>(colour.height() / 2),
                          AddImage(mask, true), AddImage(colour, false)};
    return TRUE;
}
