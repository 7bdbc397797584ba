// The application object of the progress control module. Its profile is ZukProgressCtrl.INI in
// the company folder, where the window keeps its position.
#pragma once

#include "afxwin/ole/COleControlModule.h"

class CZukProgressCtrlApp : public COleControlModule {
public:
    CZukProgressCtrlApp();
};

// The module's object, made under the module's state on the first call.
CZukProgressCtrlApp& ZukProgressCtrlApp();
