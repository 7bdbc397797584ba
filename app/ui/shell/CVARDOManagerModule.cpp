/*
 * Passes module locks to the OLE application lock; the results are fixed, not counts.
 */
#include "app/ui/shell/CVARDOManagerModule.h"

#include "afxwin/ole/COleServerDoc.h"

CVARDOManagerModule _Module;

LONG CVARDOManagerModule::Lock() {
    AfxOleLockApp();
    return 1;
}

LONG CVARDOManagerModule::Unlock() {
    AfxOleUnlockApp();
    return 0;
}
