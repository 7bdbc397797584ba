#include "controls/grid/CTroviListStandInDoc.h"

IMPLEMENT_DYNCREATE(CTroviListStandInDoc, CDocument)
