#include "app/document/CVARDODrawInputTableItem.h"

IMPLEMENT_DYNCREATE(CVARDODrawInputTableItem, CVARDODrawTableItem)
