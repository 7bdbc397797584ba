// The programs of the sheets sent to the connected device ("Programme testen"), made permanent
// there ("Programme speichern"), and the device's programs read back into sheets.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

class IVARDOMainFrame;
class IVARDOViewsFrame;
class CVARDOWorkTableCollection;
class IVARDOProgramTransferHost;

class CVARDOProgramTransfer {
public:
    // What the view keeps of the transfer, read and written at each use: its programs, its
    // connected device, the device's firmware number, the tested flag and its main frame.
    struct ViewState {
        CVARDOWorkTableCollection* const& programs;
        NYXAutoRelease<CVARDOTroviBox>& connectedDevice;
        int& firmware;
        int& upload;
        IVARDOViewsFrame* const& mainFrame;
    };

    CVARDOProgramTransfer(IVARDOProgramTransferHost& host, const ViewState& state) : m_host(host), m_state(state) {}

    // The set sent as the device's working table; FALSE after the device's refusal was shown.
    BOOL SetProgramCollectionInConnectedDevice(IVardoConnection* connection, IWorkingTableSet* set);
    BOOL TestAllProgramsInDevice();
    // 0 when saved, 1 after a shown failure.
    int SaveAllProgramsInDevice();
    BOOL ViewAllProgramsFromConnectedDevice();
    BOOL ReadAllProgramsFromConnectedDevice();
    BOOL ReadSelectedDevicePrograms(CString strDeviceId);
    BOOL ReadSelectedSubDevicePrograms(CString strDeviceId);

private:
    // The view's main frame, else the running application's; null without one.
    IVARDOMainFrame* MainFrame() const;
    // The table did not reach the unit because the link was lost: where it went to and why.
    void TellLinkLost();

    IVARDOProgramTransferHost& m_host;
    ViewState m_state;
};
