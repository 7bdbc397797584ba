#include "app/ui/programview/CVARDODrawTableCell.h"

IMPLEMENT_DYNCREATE(CVARDODrawTableCell, CVARDODrawRect)
