#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"

void CVARDONetworkVariableFormView::ReadData() {}

void CVARDONetworkVariableFormView::Remove() {}

bool CVARDONetworkVariableFormView::StopValueTimer() {
    return true;
}

bool CVARDONetworkVariableFormView::RemoveValueTimer() {
    return true;
}
