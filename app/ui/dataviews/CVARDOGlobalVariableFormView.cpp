#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"

void CVARDOGlobalVariableFormView::ReadData() {}

void CVARDOGlobalVariableFormView::Remove() {}

bool CVARDOGlobalVariableFormView::StopValueTimer() {
    return true;
}

bool CVARDOGlobalVariableFormView::RemoveValueTimer() {
    return true;
}
