// The sheet's table as a whole; a rectangle of no behaviour of its own.
#pragma once

#include "app/document/CVARDODrawRect.h"

class CVARDODrawTable : public CVARDODrawRect {
    DECLARE_DYNCREATE(CVARDODrawTable)
public:
    CVARDODrawTable() = default;
    CVARDODrawTable(const CRect& position, const CString& commandType) : CVARDODrawRect(position, commandType) {}
};
