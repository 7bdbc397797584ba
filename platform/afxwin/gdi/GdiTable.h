// The GDI objects behind the handles: pens, brushes, fonts and bitmaps as Qt values. Private
// to the layer. Handles are numbers never reused, so a deleted object's handle finds nothing.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>

namespace afxwin {

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct GdiRecord {
    explicit GdiRecord(GdiKind recordKind) : kind(recordKind) {}

    GdiKind kind;
    QPen pen;
    QBrush brush;
    QFont font;
    LOGFONT logFont{};
    QImage image;
    bool stock = false;
};

class GdiTable {
public:
    static HGDIOBJ Add(GdiRecord record);
    static GdiRecord* Find(HGDIOBJ handle);
    static bool Remove(HGDIOBJ handle);
};

QColor ToQColor(COLORREF color);
// The Qt font a LOGFONT names: faces mapped to the installed fonts, heights in pixels at 96 DPI.
QFont FontFromLogFont(const LOGFONT& logFont);
QColor ColorOfBrush(HBRUSH brush, const QColor& fallback);

} // namespace afxwin
