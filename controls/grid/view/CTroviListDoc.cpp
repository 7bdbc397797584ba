#include "controls/grid/view/CTroviListDoc.h"

IMPLEMENT_DYNCREATE(CTroviListDoc, CDocument)
