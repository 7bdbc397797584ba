#include "afxwin/gdi/DialogUnits.h"

#include "afxwin/gdi/GdiTable.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>
#include <cstdlib>

namespace afxwin {

namespace {

const QString& Letters() {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return letters;
}

QFont FontOf(HFONT font) {
    GdiRecord* record = GdiTable::Find(font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    return record != nullptr ? record->font : QFont();
}

} // namespace

double AverageLetterWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(Letters()) / Letters().size();
}

SIZE DialogBaseUnits(HFONT font) {
    const QFont qtFont = FontOf(font);
    const int width = QFontMetrics(qtFont).horizontalAdvance(Letters());
    // The cell must hold every pixel row a glyph may touch, so its exact height is rounded up:
    // Qt's rounded ascent plus rounded descent falls a pixel short of the 13 pixels that the
    // original's 8-point dialog face gives, and every template would come out too low.
    const int height = static_cast<int>(std::ceil(QFontMetricsF(qtFont).height() - 1e-6));
    return SIZE{(width / 26 + 1) / 2, height};
}

LONG TemplateTextWidth(HFONT natural) {
    // The stand-in faces are wider than the originals they replace; text sized in dialog units
    // for the original fits only when its letters average no more than the base unit.
    const LONG base = DialogBaseUnits(natural).cx;
    return AverageLetterWidth(FontOf(natural)) > base ? base : 0;
}

void MapDialogRectForFont(HFONT font, LPRECT rect) {
    if (rect == nullptr)
        return;
    SIZE units = DialogBaseUnits(font);
    rect->left = MulDiv(rect->left, units.cx, 4);
    rect->right = MulDiv(rect->right, units.cx, 4);
    rect->top = MulDiv(rect->top, units.cy, 8);
    rect->bottom = MulDiv(rect->bottom, units.cy, 8);
}

} // namespace afxwin
