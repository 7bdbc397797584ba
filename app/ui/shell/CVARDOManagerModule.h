// The program's ATL module: an empty object map, and a lock that keeps the application, as the
// class library's OLE lock does. Its registry script (resource 103) registers the program's
// AppID.
#pragma once

#include "com/CComModule.h"

class CVARDOManagerModule : public CComModule {
public:
    LONG Lock() override;
    LONG Unlock() override;
};

extern CVARDOManagerModule _Module;
