// The GDI objects behind the handles: pens, brushes, fonts, bitmaps and regions as Qt values. Private
// to the layer. Handles are numbers never reused, so a deleted object's handle finds nothing.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRegion>

namespace afxwin {

enum class GdiKind { Pen, Brush, Font, Bitmap, Region };

struct GdiRecord {
    explicit GdiRecord(GdiKind recordKind) : kind(recordKind) {}

    GdiKind kind;
    QPen pen;
    int penWidth = 0; // logical units; 0 is one pixel in every mapping mode
    QBrush brush;
    QFont font;
    LOGFONT logFont{};
    QImage image;            // a bitmap's pixels, or a pattern brush's pattern
    bool monochrome = false; // one bit a pixel: drawn in the DC's text (0) and background (1) colours
    QRegion region;          // device units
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
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const QRegion& region);
// `first` combined with `second` by RGN_AND, RGN_OR, RGN_XOR or RGN_DIFF; RGN_COPY gives `first`.
// False for any other mode.
bool CombineRegions(const QRegion& first, const QRegion& second, int mode, QRegion* result);

} // namespace afxwin
