// A sheet element that is no header cell, such as the device title line.
#pragma once

#include "app/ui/programview/CVARDODrawRect.h"

class CVARDODrawTableItem : public CVARDODrawRect {
    DECLARE_DYNCREATE(CVARDODrawTableItem)
public:
    CVARDODrawTableItem() = default;
    CVARDODrawTableItem(const CRect& position, const CString& commandType) : CVARDODrawRect(position, commandType) {}
};
