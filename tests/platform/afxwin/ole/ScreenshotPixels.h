// What the control tests read from their screenshots.
#pragma once

#include <QImage>
#include <QRect>

namespace ole_test {

// The pixels of `area` darker than middle grey: text drawn there.
inline int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace ole_test
