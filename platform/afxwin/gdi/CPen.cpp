/*
 * Turns a Win32 style, width and colour into a QPen inside a GDI table record, whose handle the
 * CPen then attaches.
 */
#include "afxwin/gdi/CPen.h"

#include "afxwin/gdi/GdiTable.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    struct Style {
        int win;
        Qt::PenStyle qt;
    };
    constexpr Style kStyles[] = {{PS_SOLID, Qt::SolidLine},
                                 {PS_DASH, Qt::DashLine},
                                 {PS_DOT, Qt::DotLine},
                                 {PS_NULL, Qt::NoPen},
                                 {PS_INSIDEFRAME, Qt::SolidLine}};
    afxwin::GdiRecord record{afxwin::GdiKind::Pen};
    record.pen = QPen(afxwin::ToQColor(crColor), std::max(nWidth, 1));
    record.pen.setCosmetic(nWidth <= 1);
    // Kept apart from the QPen because DeviceContext::Pen scales it by the mapping mode; -3 is
    // kept as 0, which draws one pixel wide.
    record.penWidth = std::max(nWidth, 0);
    // A style not in the table keeps the solid line that QPen starts with.
    for (const Style& style : kStyles)
        if (style.win == nPenStyle)
            record.pen.setStyle(style.qt);
    record.pen.setCapStyle(Qt::SquareCap);
    record.pen.setJoinStyle(Qt::MiterJoin);
    return Attach(afxwin::GdiTable::Add(record));
}
