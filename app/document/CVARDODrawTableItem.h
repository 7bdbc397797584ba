// A sheet element that is no header cell, such as the device title line.
#pragma once

#include "app/document/CVARDODrawRect.h"

class CVARDODrawTableItem : public CVARDODrawRect {
    DECLARE_DYNCREATE(CVARDODrawTableItem)
public:
    CVARDODrawTableItem() = default;
    CVARDODrawTableItem(const CRect& position, const CString& commandType) : CVARDODrawRect(position, commandType) {}
};
