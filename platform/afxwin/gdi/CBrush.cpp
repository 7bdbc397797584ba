#include "afxwin/gdi/CBrush.h"

#include "afxwin/gdi/GdiTable.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    afxwin::GdiRecord record{afxwin::GdiKind::Brush};
    record.brush = QBrush(afxwin::ToQColor(crColor));
    return Attach(afxwin::GdiTable::Add(record));
}

BOOL CBrush::CreateSysColorBrush(int nIndex) {
    return CreateSolidBrush(GetSysColor(nIndex));
}
