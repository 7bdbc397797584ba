#include "app/document/CVARDODrawTableCell.h"

IMPLEMENT_DYNCREATE(CVARDODrawTableCell, CVARDODrawRect)
