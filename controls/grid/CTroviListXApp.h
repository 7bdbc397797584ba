// The application object of the grid control module. Its profile is TroviListX.INI in the
// company folder, where the grid keeps its column layouts; its help file is TroviListX.chm
// beside the module.
#pragma once

#include "afxwin/ole/COleControlModule.h"

class CTroviListXApp : public COleControlModule {
public:
    CTroviListXApp();

    BOOL InitInstance() override;

private:
    CString m_strHelpFile;
};

// The module's object, made under the module's state on the first call.
CTroviListXApp& TroviListXApp();
