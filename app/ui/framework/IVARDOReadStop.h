// A window running a read-out that Escape on its read animation stops. The table view derives
// from it.
#pragma once

class IVARDOReadStop {
public:
    virtual int ReadStop() = 0;

protected:
    virtual ~IVARDOReadStop() = default;
};
