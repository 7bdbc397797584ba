// The element page as the instruction editors it hosts see it: an editor that picked a data point
// hands its address and unit to the page, asks the page to renew the address information after a
// change of protocol, and reads the address the user typed. The element page implements it, so
// that the editors need nothing of the pages above them.
#pragma once

#include "afx/CString.h"

class IVARDOInstructionHost {
public:
    virtual void SetAddress(const CString& address) = 0;
    virtual void SetUnit(const CString& unit) = 0;
    // The information text beside the address, worked out again from the page's address.
    virtual void UpdateAddressInfoText() = 0;
    virtual void SetAddressInfoText() = 0;
    // The address field's text as the user typed it.
    virtual CString EnteredAddress() const = 0;

protected:
    IVARDOInstructionHost() = default;
    IVARDOInstructionHost(const IVARDOInstructionHost&) = default;
    IVARDOInstructionHost& operator=(const IVARDOInstructionHost&) = default;
    ~IVARDOInstructionHost() = default;
};
