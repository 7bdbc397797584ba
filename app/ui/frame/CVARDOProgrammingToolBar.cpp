/*
 * Only defines the tool bar's default constructor and destructor.
 */
#include "app/ui/frame/CVARDOProgrammingToolBar.h"

CVARDOProgrammingToolBar::CVARDOProgrammingToolBar() = default;

CVARDOProgrammingToolBar::~CVARDOProgrammingToolBar() = default;
