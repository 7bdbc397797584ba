// The document the grid hosts until the list's own document comes: empty, never saved.
#pragma once

#include "afxwin/docview/CDocument.h"

class CTroviListStandInDoc : public CDocument {
    DECLARE_DYNCREATE(CTroviListStandInDoc)
};
