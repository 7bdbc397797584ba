// The about box (dialog 100): the program icon, its name and version, OK.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
