#include "app/document/CVARDODrawTable.h"

IMPLEMENT_DYNCREATE(CVARDODrawTable, CVARDODrawRect)
