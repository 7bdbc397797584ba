#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"

void CVARDONetworkVariableFormView::ReadData() {}

void CVARDONetworkVariableFormView::Remove() {}
