// The built-in public time servers that the time pages offer by name, each with its IPv4
// address, in a fixed order; and the address check of a typed server.
#pragma once

#include "afx/CString.h"

class CVARDOTimeServerTable {
public:
    static int Count();
    static CString Name(int index);
    static CString Address(int index);
    // The address of the first server of that name, case ignored; empty for none.
    static CString AddressOf(const CString& name);
    // The name of the first server at that address, case ignored; empty for none.
    static CString NameOf(const CString& address);
    // Trims `address` in place; true when only digits and points are left (also when empty).
    static bool ParseAddress(CString& address);
};
