// The channels of an OPC network that are the device's own inputs (temperature, analog, counter
// and state inputs). It behaves as every channel collection does; the class tells the kind.
#pragma once

#include "app/records/CVARDOChannelCollection.h"

class CVARDOStandardChannelCollection : public CVARDOChannelCollection {};
