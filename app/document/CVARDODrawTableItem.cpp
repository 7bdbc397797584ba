#include "app/document/CVARDODrawTableItem.h"

IMPLEMENT_DYNCREATE(CVARDODrawTableItem, CVARDODrawRect)
