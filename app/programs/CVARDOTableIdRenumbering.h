// What the renumbering of table IDs asks of the program view once the model has changed: where
// to save the ID map file (the save dialog, which starts in and remembers the folder of the
// last export of all programs) and what the file says about the connected device. The view
// sets one; without one the renumbering offers no file.
#pragma once

#include "afx/CString.h"

class CVARDOTableIdRenumbering {
public:
    static void SetCurrent(CVARDOTableIdRenumbering* renumbering);
    static CVARDOTableIdRenumbering* GetCurrent();

    // The confirmed path of the ID map file; false when the user cancelled.
    virtual bool ChooseIdMapPath(CString& path) = 0;
    // The firmware number the view read from the connected device.
    virtual int GetFirmwareNumber() const = 0;
    // The connected device's NAME and MAC address; false without a connected device.
    virtual bool GetConnectedDevice(CString& name, CString& mac) const = 0;

protected:
    ~CVARDOTableIdRenumbering() = default;
};
