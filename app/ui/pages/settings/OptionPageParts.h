// What the two pages of the options sheet share: their profile section, the help flag from the
// main frame, and the minute lists "1" to "10".
#pragma once

#include "afx/CString.h"

class CComboBox;
class CPropertyPage;
class CWinApp;

namespace optionpage {

inline constexpr const char* kSection = "Settings";
inline constexpr int kMaxMinutes = 10;

// Without help the page's help flag is cleared.
void SetHelpFlag(CPropertyPage& page, bool helpInstalled);
// "1" to "10", with the entry of `minutes` selected when there is one.
void FillMinutes(CComboBox& list, int minutes);
// The entry of `minutes` in such a list; -1 outside 1 to 10.
int MinuteIndex(int minutes);
void WriteIfNotEmpty(CWinApp& app, const char* key, const CString& text);

} // namespace optionpage
