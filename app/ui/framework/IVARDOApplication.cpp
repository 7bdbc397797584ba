#include "app/ui/framework/IVARDOApplication.h"

IVARDOApplication* IVARDOApplication::Running() {
    return dynamic_cast<IVARDOApplication*>(AfxGetApp());
}
