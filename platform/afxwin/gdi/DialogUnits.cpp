#include "afxwin/gdi/DialogUnits.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/GuiThread.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPaintEngine>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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

// A paint measures the same texts in the same few fonts for every object it draws, and Qt
// shapes a text anew at each measure: the GUI thread's measures are kept (Qt's fonts are not
// shared between threads; another thread measures anew).
constexpr qsizetype kMostKeptMeasures = 4096;

template <class Key, class Value, class Measure> Value Kept(QHash<Key, Value>& kept, const Key& key, Measure measure) {
    if (!OnGuiThread())
        return measure();
    if (auto found = kept.constFind(key); found != kept.cend())
        return *found;
    if (kept.size() >= kMostKeptMeasures)
        kept.clear();
    return *kept.insert(key, measure());
}

TextCell MeasuredCell(const QFont& font) {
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

} // namespace

TextCell CellOf(const QFont& font) {
    static auto& cells = *new QHash<QFont, TextCell>; // lives as long as the process
    return Kept(cells, font, [&] { return MeasuredCell(font); });
}

int TextWidth(const QFont& font, const QString& text) {
    static auto& widths = *new QHash<std::pair<QFont, QString>, int>; // lives as long as the process
    return Kept(widths, std::pair(font, text), [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

namespace {

// The glyphs of a line of `text` in `font`, placed as QPainter::drawText places them from a
// baseline that starts at (0, 0).
QList<QGlyphRun> ShapedLine(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    const QPointF baseline(0, line.ascent());
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position -= baseline;
        run.setPositions(positions);
    }
    return runs;
}

// A text laid out as one line from left to right: drawText leaves out controls (a tab, a break)
// that a layout acts on, a right-to-left text may be placed otherwise in a line, and drawText
// draws its own underline and strike-out lines.
bool LaysOutAlike(const QPainter& painter, const QString& text) {
    const QFont& font = painter.font();
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    constexpr QChar::Direction kLeftToRight[] = {QChar::DirL,  QChar::DirEN, QChar::DirES, QChar::DirET,
                                                 QChar::DirCS, QChar::DirWS, QChar::DirON};
    return painter.layoutDirection() != Qt::RightToLeft &&
           std::all_of(text.cbegin(), text.cend(), [&](QChar c) {
               return c.unicode() >= 0x20 && std::find(std::begin(kLeftToRight), std::end(kLeftToRight),
                                                       c.direction()) != std::end(kLeftToRight);
           });
}

} // namespace

void DrawTextLine(QPainter& painter, QPointF baseline, const QString& text) {
    // A printer's engine is handed the text's characters with its glyphs; only the screen's
    // raster engine takes the glyphs alone.
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || !LaysOutAlike(painter, text)) {
        painter.drawText(baseline, text);
        return;
    }
    static auto& lines = *new QHash<std::pair<QFont, QString>, QList<QGlyphRun>>; // lives as long as the process
    const QFont& font = painter.font();
    for (const QGlyphRun& run : Kept(lines, std::pair(font, text), [&] { return ShapedLine(font, text); }))
        painter.drawGlyphRun(baseline, run);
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
