// A combo box with the conveniences the multi-value control uses: the shown text, selected or
// not, and entries added one by one.
#pragma once

#include "afxwin/controls/CComboBox.h"

class CVARDOBrowseCombo : public CComboBox {
public:
    void SetSelectValueText(LPCSTR text);
    void SetValueText(LPCSTR text);
    int AddString(LPCSTR text);
};
