#include "afxwin/gdi/DialogUnits.h"

#include "afxwin/gdi/GdiTable.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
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

TextCell CellOf(const QFont& font) {
    const QFontMetricsF exact(font);
    // The cell must hold every pixel row a glyph may touch, so its exact height is rounded up:
    // Qt's rounded ascent plus rounded descent falls a pixel short of the 13 pixels that the
    // original's 8-point dialog face gives, and every layout sized from it came out too low.
    const int height = std::max(1, static_cast<int>(std::ceil(exact.height() - 1e-6)));
    TextCell cell;
    cell.ascent = std::min(height, QFontMetrics(font).ascent()); // where Qt sets the baseline
    cell.descent = height - cell.ascent;
    cell.internalLeading = std::max(0, height - QFontInfo(font).pixelSize());
    cell.externalLeading = std::max(0, static_cast<int>(std::lround(exact.leading())));
    return cell;
}

int CharacterHeightForCell(QFont font, int cellHeight) {
    constexpr int kProbe = 100;
    font.setPixelSize(kProbe);
    const double perPixel = QFontMetricsF(font).height() / kProbe;
    // The character height never exceeds the cell.
    int height = std::clamp(static_cast<int>(cellHeight / std::max(perPixel, 1e-3)), 1, cellHeight);
    auto cellAt = [&](int pixels) {
        font.setPixelSize(pixels);
        return CellOf(font).Height();
    };
    // The estimate is within a pixel or two: the rounded cell decides. The climb is bounded, as a
    // face whose cell stops growing (a bitmap face has only its own sizes, a missing face
    // measures nothing) would climb without end, a new font engine at every step.
    constexpr int kMostSteps = 8;
    while (height > 1 && cellAt(height) > cellHeight)
        --height;
    for (int step = 0; step < kMostSteps && height < cellHeight && cellAt(height + 1) <= cellHeight; ++step)
        ++height;
    return height;
}

double AverageLetterWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(Letters()) / Letters().size();
}

SIZE DialogBaseUnits(HFONT font) {
    // A dialog maps the rectangle of each of its controls in the one font of the dialog: the
    // units of the font measured last are kept.
    thread_local QString measured;
    thread_local SIZE units{};
    const QFont qtFont = FontOf(font);
    if (const QString key = qtFont.key(); key != measured) {
        const int width = QFontMetrics(qtFont).horizontalAdvance(Letters());
        units = SIZE{(width / 26 + 1) / 2, CellOf(qtFont).Height()};
        measured = key;
    }
    return units;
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
