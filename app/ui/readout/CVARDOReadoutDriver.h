// The read-out driver: the order in which the connected device's areas are read into the model,
// the firmware gates, what ends a read-out and what the user is asked and told. A whole read-out
// or page refresh that fails shows the device model's programs again, so that a program transfer
// never starts from an emptied view, and names the area that could not be read.
#pragma once

#include "afx/CObject.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "win/WinTypes.h"

class CVARDOWorkTableCollection;
class IVARDOReadoutDriverHost;

class CVARDOReadoutDriver {
public:
    // What the view keeps of a read-out, read and written at each use: its programs, its
    // connected device, the device's firmware number and the count of commands the program read
    // left out.
    struct ViewState {
        CVARDOWorkTableCollection* const& programs;
        const NYXAutoRelease<CVARDOTroviBox>& connectedDevice;
        int& firmware;
        int& commandsLeftOut;
    };
    // One settings step of a sequence, and where a sequence stands.
    struct SettingsStep;
    struct ReadoutProgress;

    CVARDOReadoutDriver(IVARDOReadoutDriverHost& host, const ViewState& state) : m_host(host), m_state(state) {}

    BOOL ReadAllFromConnectedDevice();
    BOOL ReadConfigurationFromConnectedDevice();
    // `tabWindow` is the main frame's right-hand CVARDOTabWnd.
    BOOL UpdateFromConnectedDeviceCurrentPage(CObject* tabWindow);
    BOOL InitialiseConnectedDevice();
    // The device model's programs shown again, as the unit holds them.
    void ShowDeviceProgramsAgain();

private:
    // The steps in order, those below their firmware number passed over; FALSE at the first
    // that fails, after its line under `prefix`.
    BOOL RunSettingsSteps(const char* prefix, const SettingsStep* steps, int count, ReadoutProgress& progress);
    BOOL ReadAllSteps(ReadoutProgress& progress);
    BOOL RefreshProgramPage(ReadoutProgress& progress);
    // The unit's program names read (the firmware number with them); how many it named.
    INT_PTR ProgramNameCount(const CComPtr<IVardoConnection>& connection);
    // The programs of the document's working table set, or the empty-device question.
    BOOL SetUpProgramSheets(const char* prefix, INT_PTR nameCount, const char* standardFailed, const char* emptyFailed);
    // The same, and the table form over the sheets when there are programs.
    BOOL SetUpSheetsWithTable(const char* prefix, INT_PTR nameCount, const char* standardFailed,
                              const char* emptyFailed);
    // The device model's programs shown again, and the area that could not be read named to
    // the user while the device is still connected.
    void AfterFailedReadout(UINT area);

    IVARDOReadoutDriverHost& m_host;
    ViewState m_state;
};
