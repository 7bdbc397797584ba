#include "app/ui/programview/CVARDODrawInputTableItem.h"

IMPLEMENT_DYNCREATE(CVARDODrawInputTableItem, CVARDODrawTableItem)
