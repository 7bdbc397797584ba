// The answers of the apartment rules: an object of a single-threaded apartment belongs to the
// thread that made it, and a call that reaches it on another thread is refused with
// RPC_E_WRONG_THREAD, touching nothing.
#pragma once

#include "com/ComDefs.h"

#define RPC_E_WRONG_THREAD (static_cast<HRESULT>(0x8001010EL))
