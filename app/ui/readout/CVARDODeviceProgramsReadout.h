// The program view's read-out: a working table set, as the device gives it or as a program file
// holds it, read into the view's programs (CVARDOProgramReadout does the read), then laid out and
// handed to the device model. The user is told how many commands are missing.
#pragma once

#include "afx/CString.h"
#include "app/device/CVARDOReadoutStep.h"
#include "app/ui/readout/IVARDOReadoutHost.h"

class IVARDOViewsFrame;

class CVARDODeviceProgramsReadout : public CVARDOReadoutStep {
public:
    // `programs` holds the view's programs, which a message let through on the way may replace;
    // `commandsLeftOut` counts the commands the read leaves out; `frame` holds the data tree
    // shown anew after a read, null without one.
    CVARDODeviceProgramsReadout(IVARDOReadoutHost& host, IVARDOViewsFrame* frame, CVARDOWorkTableCollection*& programs,
                                int& commandsLeftOut)
        : CVARDOReadoutStep(host), m_sheets(host), m_frame(frame), m_programs(programs),
          m_commandsLeftOut(commandsLeftOut) {}

    BOOL ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode);

private:
    BOOL CheckProgramReadout(const CComPtr<IVardoConnection>& connection, CString& mac);
    BOOL FinishProgramReadout();

    IVARDOReadoutHost& m_sheets;
    IVARDOViewsFrame* m_frame;
    CVARDOWorkTableCollection*& m_programs;
    int& m_commandsLeftOut;
};
