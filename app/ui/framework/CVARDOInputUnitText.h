// The unit of a counter or A/D input as every page shows it: the text the unit gave the input's
// unit code, as the record keeps it. The assistant's list and the calibration tab's lists both
// show it so, whatever type the input has, so that neither shows a unit the device does not hold
// nor writes one back that the user did not choose.
#pragma once

#include "afx/CString.h"

class CComboBox;
class CVARDOADConverter;
class CVARDOCounter;

class CVARDOInputUnitText {
public:
    static CString Of(const CVARDOCounter& counter, int input);
    static CString Of(const CVARDOADConverter& converter, int input);
    // Selects `unit` in a unit list, ignoring case; a unit the server's list lacks (a code the
    // unit holds from elsewhere) is added to this list first, so that it shows and goes back as
    // it is. An empty unit selects nothing and gives false.
    static bool Show(CComboBox& list, const CString& unit);
};
