// The client session that the TCP-based links hold; it is a session and adds nothing.
#pragma once

#include "devicecom/link/CSession.h"

namespace QXL_VARDO {

class CClient : public CSession {};

} // namespace QXL_VARDO
