// What the user chose for the device's automatic documentation: the separator as the options
// dialog names it, and which sections are written (a section is written when its switch is not 0).
#pragma once

#include "afx/CString.h"

struct CVARDOAutoDocOptions {
    CString m_strSeparator = "Tab";
    int m_nPrograms = 1;
    int m_nConfiguration = 1;
    int m_nCalibration = 1;
    int m_nNetworkVariables = 1;
    int m_nGlobalVariables = 1;
};
