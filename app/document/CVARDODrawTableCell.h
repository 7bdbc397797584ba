// A header cell of the sheet's grid (column head, row head or the corner).
#pragma once

#include "app/document/CVARDODrawRect.h"

class CVARDODrawTableCell : public CVARDODrawRect {
    DECLARE_DYNCREATE(CVARDODrawTableCell)
public:
    CVARDODrawTableCell() = default;
    CVARDODrawTableCell(const CRect& position, const CString& commandType) : CVARDODrawRect(position, commandType) {}
};
