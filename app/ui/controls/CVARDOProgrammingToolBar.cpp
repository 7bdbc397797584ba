/*
 * Adds nothing to the plain tool bar beyond a defaulted constructor.
 */
#include "app/ui/controls/CVARDOProgrammingToolBar.h"

CVARDOProgrammingToolBar::CVARDOProgrammingToolBar() = default;

