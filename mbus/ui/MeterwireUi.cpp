// The module state of the M-Bus library's window part: its resources are its own.
#include "afx/AfxResource.h"

AFX_DEFINE_MODULE_STATE()
