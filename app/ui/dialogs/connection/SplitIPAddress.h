// An IPv4 address as the user types it: exactly three dots, and between them (empty pieces
// skipped) exactly four pieces of one to three digits, each 0 to 255. True with the four
// numbers; false with `numbers` empty.
#pragma once

#include "afx/CString.h"

#include <vector>

bool SplitIPAddress(const CString& text, std::vector<int>& numbers);
