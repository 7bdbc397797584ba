// The resource module of the class library: where CString::LoadString and the program's other
// resources are looked up. Switching it to a loaded language library changes the language.
#pragma once

#include "win/WinTypes.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
// The program's own module.
HINSTANCE AfxGetInstanceHandle();
