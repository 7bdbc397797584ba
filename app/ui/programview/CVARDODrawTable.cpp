#include "app/ui/programview/CVARDODrawTable.h"

IMPLEMENT_DYNCREATE(CVARDODrawTable, CVARDODrawRect)
