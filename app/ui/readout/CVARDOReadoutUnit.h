// The connected device as the program view keeps it, lent to a read-out that writes what it
// learns of the device: the device itself, its firmware, board and VE24 firmware numbers, and
// the document the firmware read-out stored for the read-outs after it.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"

class CVARDOManagerDoc;

struct CVARDOReadoutUnit {
    NYXAutoRelease<CVARDOTroviBox>& device;
    int& firmware;
    int& board;
    int& ve24Firmware;
    CVARDOManagerDoc*& storedDocument;
};
