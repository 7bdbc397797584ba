#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"

void CVARDOGlobalVariableFormView::ReadData() {}

void CVARDOGlobalVariableFormView::Remove() {}
