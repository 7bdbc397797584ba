// The whole type library VARDOINTERFACELib as callers of the server bind it: every interface
// group. The server's own objects include only the group they implement.
#pragma once

#include "devicecom/typelib/BusInterfaces.h"
#include "devicecom/typelib/ConfigInterfaces.h"
#include "devicecom/typelib/DataInterfaces.h"
#include "devicecom/typelib/ProgramInterfaces.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
