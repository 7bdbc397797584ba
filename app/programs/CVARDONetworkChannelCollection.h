// The channels of an OPC network that are the device's network variables. It behaves as every
// channel collection does; the class tells the kind.
#pragma once

#include "app/records/CVARDOChannelCollection.h"

class CVARDONetworkChannelCollection : public CVARDOChannelCollection {};
