// A combo box's list from an array of texts: what it held goes, the texts follow in the array's
// order.
#pragma once

class CComboBox;
class CStringArray;

class CVARDOComboTexts {
public:
    static void Fill(CComboBox& box, const CStringArray& texts);
};
