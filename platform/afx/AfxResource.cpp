#include "afx/AfxResource.h"

#include "win/Module.h"
#include "win/Resource.h"

HINSTANCE AfxGetResourceHandle() {
    return win::GetResourceModule();
}

void AfxSetResourceHandle(HINSTANCE resource) {
    win::SetResourceModule(resource);
}

HINSTANCE AfxGetInstanceHandle() {
    return win::CurrentModuleState()->instance;
}
