// The dotted IPv4 rule of the device's network settings: exactly three dots, four pieces (empty
// pieces between dots are skipped), each of one to three digits with a value of 0 to 255.
#pragma once

#include "afx/CString.h"

#include <vector>

// The four numbers of `text` into `numbers`; false, with `numbers` empty, when the text breaks
// the rule.
bool SplitIPAddress(const CString& text, std::vector<int>& numbers);
