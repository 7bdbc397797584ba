// A combo box's list from an array of texts, or of the string ids of texts: what it held goes,
// the texts follow in the array's order.
#pragma once

#include "win/WinTypes.h"

#include <span>

class CComboBox;
class CString;
class CStringArray;

class CVARDOComboTexts {
public:
    static void Fill(CComboBox& box, const CStringArray& texts);
    static void Fill(CComboBox& box, std::span<const CString> texts);
    static void Fill(CComboBox& box, std::span<const char* const> texts);
    static void Fill(CComboBox& box, std::span<const UINT> textIds);
};
