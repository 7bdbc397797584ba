// The box of one program entry in its grid cell.
#pragma once

#include "app/document/CVARDODrawTableItem.h"

class CVARDODrawInputTableItem : public CVARDODrawTableItem {
    DECLARE_DYNCREATE(CVARDODrawInputTableItem)
public:
    CVARDODrawInputTableItem() = default;
    CVARDODrawInputTableItem(const CRect& position, const CString& commandType)
        : CVARDODrawTableItem(position, commandType) {}
};
