// A window running a device search that Escape on its search animation stops. The device search
// dialog derives from it.
#pragma once

class IVARDOSearchStop {
public:
    virtual void StopSearch() = 0;

protected:
    virtual ~IVARDOSearchStop() = default;
};
