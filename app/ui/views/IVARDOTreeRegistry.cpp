/*
 * Finds the registry by a run-time cast; null gives null.
 */
#include "app/ui/views/IVARDOTreeRegistry.h"

#include "app/ui/framework/IVARDOApplication.h"

IVARDOTreeRegistry* IVARDOTreeRegistry::Of(IVARDOApplication* app) {
    return dynamic_cast<IVARDOTreeRegistry*>(app);
}
