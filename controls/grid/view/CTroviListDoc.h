// The document of the grid's hosted list: the document/view frame needs one; it holds no data,
// as the rows live in the list view and reach the host through the control.
#pragma once

#include "afxwin/docview/CDocument.h"

class CTroviListDoc : public CDocument {
    DECLARE_DYNCREATE(CTroviListDoc)
};
