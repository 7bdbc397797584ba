#include "app/ui/programview/CVARDODrawTableItem.h"

IMPLEMENT_DYNCREATE(CVARDODrawTableItem, CVARDODrawRect)
