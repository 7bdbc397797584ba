// What the transfer of the programs between the sheets and the connected device asks of the view
// that shows them: the document with the connection, the sheets as a working table set and the
// sheets rebuilt from one, the read-out's progress and cancel, the value timers it stops, and
// the repaint. The program view implements it.
#pragma once

#include "app/ui/readout/CVARDOReadoutSession.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"
#include "zukcommon/CVariantUtilities.h"

class CStringArray;
class CVARDOManagerDoc;

class IVARDOProgramTransferHost {
public:
    // The view's own document, else the running application's.
    virtual CVARDOManagerDoc* GetManagerDocument() = 0;
    virtual BOOL IsDeviceConnected() = 0;
    // Programs edited in the view and not sent to a unit would be replaced: FALSE when the user
    // keeps them.
    virtual BOOL AskBeforeReplacingPrograms() = 0;
    virtual void StopCurrentValueTimer() = 0;
    virtual void StopCurrentNetworkValueTimer() = 0;
    virtual void StopCurrentGlobalVariableValueTimer() = 0;

    // ---- The sheets sent.
    virtual BOOL CalculateEstimatedFlashMemoryInDays(float* memory, double* days, CComPtr<IWorkingTableSet>& set) = 0;
    // The working table set of the sheets, with the connected device's MAC address, left in the
    // document.
    virtual BOOL CreateChannelsFromFolderTabs() = 0;
    // The programs now shown are what the unit holds.
    virtual void NoteProgramsAsOnUnit() = 0;

    // ---- The device's programs read into sheets.
    virtual CVARDOReadoutSession::Before KeepBeforeReadout() = 0;
    virtual void RestoreAfterCancelledReadout(const CVARDOReadoutSession::Before& before) = 0;
    virtual void ShowReadoutArea(UINT area) = 0;
    virtual bool ReadoutCancelled() = 0;
    virtual BOOL GetFromConnectedDeviceProgramNamesWithPriorities(int* firmware, CComPtr<IVardoConnection> connection,
                                                                  CStringArray& names, zuk::CIntArray& priorities) = 0;
    virtual BOOL ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) = 0;
    virtual BOOL CreateStandardProgram() = 0;
    virtual BOOL CreateEmptyProgram() = 0;
    // The 22 head cells added to the document.
    virtual BOOL CreateTableForm() = 0;
    virtual void SelectFirstProgramItem() = 0;
    virtual void UpdateSelectedProgramValuesFromWorkingTable() = 0;

    // ---- The view's window.
    virtual HWND GetSafeHwnd() const = 0;
    virtual void Invalidate(BOOL bErase = TRUE) = 0;

protected:
    ~IVARDOProgramTransferHost() = default;
};
