// What a device read-out asks of the view that holds the connected device, beyond what the view
// gives the windows below it: the device's connection and the document, the sheets, and the
// read-outs it runs first. The program view implements it, so that the read-outs need not know
// the view.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComPtr.h"
#include "zukcommon/CVariantUtilities.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CStringArray;
class CVARDOManagerDoc;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class IVARDOReadoutHost : public IVARDOProgramView {
public:
    // A new reference to the document's connection; null (logged) without a connected device
    // or a document.
    virtual CComPtr<IVardoConnection> checkConnection() = 0;
    // The view's own document, else the running application's.
    virtual CVARDOManagerDoc* GetManagerDocument() = 0;
    // Lets waiting window messages through; FALSE when the application is to quit.
    virtual BOOL PeekAndPump() = 0;
    // `programs` (owned from now on) in place of the view's programs, with their sheets.
    virtual void ShowProgramsInstead(CVARDOWorkTableCollection* programs) = 0;
    // The tab strip's window exists and holds a tab; the current tab, -1 when there is none.
    virtual BOOL IsFolderTabCtrlHaveItems() = 0;
    virtual int GetActiveFolderTabItem() = 0;
    // A new working-table set with one filled server entry per entry box, over all sheets.
    virtual BOOL CreateWorkingTableSetFromFolderTabs(CComPtr<IWorkingTableSet>& set) = 0;
    // The title over the grid with the shown device's name.
    virtual BOOL CreateDeviceTitleInProgramView() = 0;
    // The connected device's channel programs rebuilt from its programs.
    virtual BOOL CreateActiveAndFlashProgramChannelsFromConnectedDevice() = 0;
    // The readers of the bus and timer commands, one per kind: the server's instruction object of
    // `deviceEntry` copied into the model instruction of the new program entry.
    virtual BOOL ReadMbusInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                      CVARDOWorkTableEntry** entry) = 0;
    virtual BOOL ReadMbusSpecialInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                             CVARDOWorkTableEntry** entry) = 0;
    virtual BOOL ReadModBusInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                        CVARDOWorkTableEntry** entry) = 0;
    virtual BOOL ReadModBusTCPInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                           CVARDOWorkTableEntry** entry) = 0;
    virtual BOOL ReadFieldInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                       CVARDOWorkTableEntry** entry) = 0;
    virtual BOOL ReadLonBusInstructionFromDeviceCommand(IVardo* reserved, IWorkingTableEntry* deviceEntry,
                                                        CVARDOWorkTableEntry* entry) = 0;
    virtual BOOL ReadMultiTimerInstructionFromDeviceCommand(IVardo* reserved, IWorkingTableSet* deviceTable,
                                                            IWorkingTableEntry* deviceEntry,
                                                            CVARDOWorkTableEntry* entry) = 0;

protected:
    ~IVARDOReadoutHost() = default;
};
