/*
 * Keeps each region as a QRegion in a GDI table record and works on it through the object's
 * handle. The creating methods build a new record and attach it, while SetRectRgn, CombineRgn and
 * OffsetRgn change the record already there, so the handle stays the same. Queries on an object
 * without a region answer FALSE or RGN_ERROR.
 */
#include "afxwin/gdi/CRgn.h"

#include "afxwin/gdi/GdiTable.h"

#include <QPolygon>

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Null for an unknown handle or one of another kind, so callers test this one pointer. It points
// into the table's record: writing through it changes the region for every holder of the handle.
QRegion* RegionOf(HGDIOBJ handle) {
    afxwin::GdiRecord* record = afxwin::GdiTable::Find(handle);
    return record != nullptr && record->kind == afxwin::GdiKind::Region ? &record->region : nullptr;
}

// Right and bottom are outside, as for every Win32 rectangle; corners in any order.
QRect Normalised(int x1, int y1, int x2, int y2) {
    // QRect's two-point constructor counts the second corner as inside, hence the -1: (10, 10, 0,
    // 0) becomes pixels 0 to 9, 10 wide. Equal coordinates give width 0, an empty region.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

BOOL CRgn::Create(const QRegion& region) {
    afxwin::GdiRecord record{afxwin::GdiKind::Region};
    record.region = region;
    return Attach(afxwin::GdiTable::Add(record));
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    return Create(QRegion(Normalised(x1, y1, x2, y2)));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) {
    return lpRect != nullptr && CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return Create(QRegion(Normalised(x1, y1, x2, y2), QRegion::Ellipse));
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode) {
    // Fewer than three points enclose no area.
    if (lpPoints == nullptr || nCount < 3)
        return FALSE;
    QPolygon polygon;
    for (int i = 0; i < nCount; ++i)
        polygon << QPoint(lpPoints[i].x, lpPoints[i].y);
    // A fill mode other than WINDING counts as alternate filling.
    return Create(QRegion(polygon, nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
    if (QRegion* region = RegionOf(m_hObject))
        *region = QRegion(Normalised(x1, y1, x2, y2));
}

int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode) {
    QRegion* target = RegionOf(m_hObject);
    const QRegion* first = pRgn1 != nullptr ? RegionOf(pRgn1->m_hObject) : nullptr;
    const QRegion* second = pRgn2 != nullptr ? RegionOf(pRgn2->m_hObject) : nullptr;
    if (target == nullptr || first == nullptr || (nCombineMode != RGN_COPY && second == nullptr))
        return RGN_ERROR;
    // Built apart from the target, since the target may also be one of the two sources, and left
    // unassigned on an error so that the old region survives.
    QRegion combined;
    if (!afxwin::CombineRegions(*first, second != nullptr ? *second : QRegion(), nCombineMode, &combined))
        return RGN_ERROR;
    *target = combined;
    return afxwin::RegionKind(*target);
}

int CRgn::OffsetRgn(int x, int y) {
    QRegion* region = RegionOf(m_hObject);
    if (region == nullptr)
        return RGN_ERROR;
    region->translate(x, y);
    return afxwin::RegionKind(*region);
}

BOOL CRgn::PtInRegion(int x, int y) const {
    const QRegion* region = RegionOf(m_hObject);
    return region != nullptr && region->contains(QPoint(x, y));
}

BOOL CRgn::EqualRgn(CRgn* pRgn) const {
    const QRegion* region = RegionOf(m_hObject);
    const QRegion* other = pRgn != nullptr ? RegionOf(pRgn->m_hObject) : nullptr;
    return region != nullptr && other != nullptr && *region == *other;
}

int CRgn::GetRgnBox(LPRECT lpRect) const {
    const QRegion* region = RegionOf(m_hObject);
    if (region == nullptr || lpRect == nullptr)
        return RGN_ERROR;
    // Left plus width gives Win32's outside edge, where QRect::right() would be one less: pixels 0
    // to 9 answer right = 10. An empty region gives all zeros.
    const QRect box = region->boundingRect();
    *lpRect = RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    return afxwin::RegionKind(*region);
}
