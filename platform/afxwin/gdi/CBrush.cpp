/*
 * Makes brushes by filling a table record with a Qt brush, adding it to the GDI table and
 * attaching the handle that comes back, so a successful call answers what Attach answers. Hatch
 * and pattern brushes check their argument first and return FALSE before anything reaches the
 * table.
 */
#include "afxwin/gdi/CBrush.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/GdiTable.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    afxwin::GdiRecord record{afxwin::GdiKind::Brush};
    record.brush = QBrush(afxwin::ToQColor(crColor));
    return Attach(afxwin::GdiTable::Add(record));
}

// The colour is looked up now: a later change of the system colours does not reach this brush.
BOOL CBrush::CreateSysColorBrush(int nIndex) {
    return CreateSolidBrush(GetSysColor(nIndex));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
    struct Hatch {
        int index;
        Qt::BrushStyle style;
    };
    constexpr Hatch kHatches[] = {{HS_HORIZONTAL, Qt::HorPattern},  {HS_VERTICAL, Qt::VerPattern},
                                  {HS_FDIAGONAL, Qt::FDiagPattern}, {HS_BDIAGONAL, Qt::BDiagPattern},
                                  {HS_CROSS, Qt::CrossPattern},     {HS_DIAGCROSS, Qt::DiagCrossPattern}};
    for (const Hatch& hatch : kHatches)
        if (hatch.index == nIndex) {
            afxwin::GdiRecord record{afxwin::GdiKind::Brush};
            record.brush = QBrush(afxwin::ToQColor(crColor), hatch.style);
            return Attach(afxwin::GdiTable::Add(record));
        }
    return FALSE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    afxwin::GdiRecord* bitmap = pBitmap != nullptr ? afxwin::GdiTable::Find(pBitmap->m_hObject) : nullptr;
    if (bitmap == nullptr || bitmap->kind != afxwin::GdiKind::Bitmap)
        return FALSE;
    // The brush keeps its own copy: the bitmap may be deleted once the brush is made.
    afxwin::GdiRecord record{afxwin::GdiKind::Brush};
    // The image and its monochrome flag stay beside the QBrush, so drawing code can still recolour
    // a two-colour pattern.
    record.image = bitmap->image;
    record.monochrome = bitmap->monochrome;
    record.brush = QBrush(bitmap->image);
    return Attach(afxwin::GdiTable::Add(record));
}
