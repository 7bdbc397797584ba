// The connected unit lent to a read-out that writes what it learns of the unit in place, with the
// document the firmware read-out stored for the read-outs after it.
#pragma once

#include "app/device/CVARDOConnectedUnit.h"

class CVARDOManagerDoc;

struct CVARDOReadoutUnit {
    CVARDOConnectedUnit& connected;
    CVARDOManagerDoc*& storedDocument;
};
