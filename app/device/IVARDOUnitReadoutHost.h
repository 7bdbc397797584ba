// What a read-out of the connected unit asks of its surroundings: the unit and its link, the
// workspace document, the programs it names and reads into and the devices the windows list, and
// the two things only a window gives, the wait indication and a message to the user. The program
// view implements it, so that the read-outs need no window.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

class CVARDOConnectedUnit;
class CVARDOWorkTableCollection;
class IVARDOUnitDocument;

class IVARDOUnitReadoutHost {
public:
    // ---- The connected unit and its link.
    virtual CVARDOConnectedUnit& ConnectedUnit() = 0;
    // An empty holder means none.
    virtual NYXAutoRelease<CVARDOTroviBox> GetConnectedTroviBox() = 0;
    virtual BOOL IsDeviceConnected() = 0;
    // The unit's firmware text holds `letters`.
    virtual bool HasDeviceFeature(const CString& letters) = 0;
    // A new reference to the document's connection; null (logged) without a connected unit or a
    // document.
    virtual CComPtr<IVardoConnection> checkConnection() = 0;

    // ---- The workspace document: the host's own, else the running application's; null without
    // one. The firmware read-out stores it for the read-outs after it, which use the stored one.
    virtual IVARDOUnitDocument* UnitDocument() = 0;
    virtual IVARDOUnitDocument* StoreUnitDocument() = 0;
    virtual IVARDOUnitDocument* StoredUnitDocument() = 0;

    // ---- The programs shown: the read-outs name ids from them, and a reset of the unit's program
    // list removes them.
    virtual CVARDOWorkTableCollection* GetWorkTableCollection() = 0;
    virtual BOOL RemoveAllProgramsFromView() = 0;
    // `device`, renamed or given new network settings, shown anew where the windows list the
    // devices.
    virtual void ShowDeviceAnew(NYXAutoRelease<CVARDOTroviBox> device) = 0;

    // ---- What only a window gives.
    // The wait indication while a step talks to the unit; the two nest.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // String `textId` in a message box with the one button OK.
    virtual void ShowMessage(UINT textId) = 0;

protected:
    ~IVARDOUnitReadoutHost() = default;
};
