// Reads the OBIS data file: checks it record by record and turns each record's body into the
// dictionary of its medium.
#pragma once

#include "app/sidefiles/OBISDefsMap.h"

#include "afx/CString.h"

class OBISReader {
public:
    // True when every record was accepted; false, with one line logged and the result empty,
    // otherwise. A body whose XML breaks off keeps what was read before the break.
    static bool ReadFromXMLFile(const CString& path, OBISDefsMap& result);
};
