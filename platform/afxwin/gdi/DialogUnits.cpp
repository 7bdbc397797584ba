#include "afxwin/gdi/DialogUnits.h"

#include "afxwin/gdi/GdiTable.h"

#include <QFontMetrics>
#include <cstdlib>

namespace afxwin {

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    long long product = static_cast<long long>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const long long divisor = std::llabs(denominator);
    const long long rounded = (std::llabs(product) + divisor / 2) / divisor; // half away from zero
    return static_cast<int>(negative ? -rounded : rounded);
}

SIZE DialogBaseUnits(HFONT font) {
    GdiRecord* record = GdiTable::Find(font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    QFontMetrics metrics(record != nullptr ? record->font : QFont());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = metrics.horizontalAdvance(letters);
    return SIZE{(width / 26 + 1) / 2, metrics.height()};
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
