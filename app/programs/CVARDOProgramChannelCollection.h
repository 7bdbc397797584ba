// The channels of one OPC program: values of the entries of one device program, each on its
// cell of the program's grid. It behaves as every channel collection does; the class tells the
// kind.
#pragma once

#include "app/model/CVARDOChannelCollection.h"

class CVARDOProgramChannelCollection : public CVARDOChannelCollection {};
