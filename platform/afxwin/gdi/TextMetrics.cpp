#include "afxwin/gdi/TextMetrics.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/gdi/DialogUnits.h"

#include <QFontMetrics>

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    afxwin::DeviceContext* device = Device();
    if (device == nullptr || lpMetrics == nullptr)
        return FALSE;
    const QFont font = device->DeviceFont();
    const QFontMetrics metrics(font);
    const afxwin::TextCell cell = afxwin::CellOf(font);
    *lpMetrics = TEXTMETRIC{};
    // The cell height is ascent plus descent, as in Win32, and the internal leading the part of
    // it above the character height; Qt's leading is the gap Win32 calls external leading.
    lpMetrics->tmHeight = device->HeightToLogical(cell.Height());
    lpMetrics->tmAscent = device->HeightToLogical(cell.ascent);
    lpMetrics->tmDescent = lpMetrics->tmHeight - lpMetrics->tmAscent;
    lpMetrics->tmInternalLeading = device->HeightToLogical(cell.internalLeading);
    lpMetrics->tmExternalLeading = device->HeightToLogical(cell.externalLeading);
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
