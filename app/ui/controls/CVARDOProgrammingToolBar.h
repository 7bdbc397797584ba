// The tool bar of the setup assistant's programming page (resource 552): a plain tool bar whose
// commands go to the page, which drives its buttons' states itself.
#pragma once

#include "afxwin/docview/CToolBar.h"

class CVARDOProgrammingToolBar : public CToolBar {
public:
    CVARDOProgrammingToolBar();
};
