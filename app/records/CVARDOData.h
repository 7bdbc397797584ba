// The time series read from a device's data memory for one channel: one entry per time stamp
// (an OLE automation date), with the value or values logged then. The channel owns its holder;
// the views use only these operations, the read-out finds the derived class by dynamic cast.
#pragma once

#include "afx/CString.h"

class CVARDOData {
public:
    virtual ~CVARDOData() = default;

    virtual int GetCount() const = 0;
    // An index at or beyond the count throws a constant text.
    virtual double GetDateAt(unsigned index) const = 0;
    virtual CString GetValueAt(unsigned index) const = 0;
    // Empties the holder and makes room for 100 entries.
    virtual bool InitAllData() = 0;
    virtual bool RemoveAllData() = 0;

protected:
    // The number as "%.6f" (followed by `suffix`) with a decimal comma.
    static CString Decimal(double value, const char* suffix = "");
};
