// The device server logs through the libraries' one helper (zukcommon/Log.h) at the monitor's
// levels; these declarations bring it into the server's namespace.
#pragma once

#include "zukcommon/Log.h"

namespace QXL_VARDO {

using zuk::CMonitor;
using zuk::Guarded;
using zuk::LogFormat;
using zuk::LogLine;

} // namespace QXL_VARDO
