#include "afxwin/gdi/TextMetrics.h"

#include "afxwin/gdi/DeviceContext.h"

#include <QFontMetrics>
#include <algorithm>

BOOL GetTextMetrics(HDC hDC, LPTEXTMETRIC lpMetrics) {
    afxwin::DeviceContext* device = afxwin::DeviceContext::Find(hDC);
    if (device == nullptr || lpMetrics == nullptr)
        return FALSE;
    const QFont font = device->DeviceFont();
    const QFontMetrics metrics(font);
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
    auto height = [&](int value) { return static_cast<LONG>(device->HeightToLogical(value)); };
    auto width = [&](int value) { return static_cast<LONG>(device->WidthToLogical(value)); };
    *lpMetrics = TEXTMETRIC{height(metrics.height()),
                            height(metrics.ascent()),
                            height(metrics.descent()),
                            height(std::max(0, metrics.height() - pixelSize)),
                            height(std::max(0, metrics.leading())),
                            width(metrics.averageCharWidth()),
                            width(metrics.maxWidth()),
                            static_cast<LONG>(font.bold() ? 700 : 400)};
    return TRUE;
}
