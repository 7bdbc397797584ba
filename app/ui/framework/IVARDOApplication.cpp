#include "app/ui/framework/IVARDOApplication.h"

namespace {

// Apart from the application object's input tracker, which a new installation of its hooks empties.
unsigned long& Activity() {
    static unsigned long activity = 0;
    return activity;
}

} // namespace

unsigned long IVARDOApplication::GetActivityCount() {
    return Activity();
}

void IVARDOApplication::CountActivity() {
    ++Activity();
}

IVARDOApplication* IVARDOApplication::Running() {
    return dynamic_cast<IVARDOApplication*>(AfxGetApp());
}
