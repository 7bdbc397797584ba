// The channels of an OPC network that are the device's relays. It behaves as every channel
// collection does; the class tells the kind.
#pragma once

#include "app/records/CVARDOChannelCollection.h"

class CVARDORelayChannelCollection : public CVARDOChannelCollection {};
