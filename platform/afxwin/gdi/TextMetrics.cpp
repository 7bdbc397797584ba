#include "afxwin/gdi/TextMetrics.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/DeviceContext.h"

#include <QFontMetrics>

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    afxwin::DeviceContext* device = Device();
    if (device == nullptr || lpMetrics == nullptr)
        return FALSE;
    const QFont font = device->DeviceFont();
    const QFontMetrics metrics(font);
    *lpMetrics = TEXTMETRIC{};
    // The cell height is ascent plus descent, as in Win32; Qt's leading is the gap Win32 calls
    // external leading.
    lpMetrics->tmAscent = device->HeightToLogical(metrics.ascent());
    lpMetrics->tmDescent = device->HeightToLogical(metrics.descent());
    lpMetrics->tmHeight = device->HeightToLogical(metrics.ascent() + metrics.descent());
    lpMetrics->tmExternalLeading = device->HeightToLogical(std::max(metrics.leading(), 0));
    lpMetrics->tmAveCharWidth = device->WidthToLogical(metrics.averageCharWidth());
    lpMetrics->tmMaxCharWidth = device->WidthToLogical(metrics.maxWidth());
    lpMetrics->tmWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    lpMetrics->tmItalic = font.italic() ? 1 : 0;
    lpMetrics->tmUnderlined = font.underline() ? 1 : 0;
    lpMetrics->tmFirstChar = 0x20;
    lpMetrics->tmLastChar = 0xFF;
    lpMetrics->tmDefaultChar = '?';
    lpMetrics->tmBreakChar = ' ';
    return TRUE;
}
