// A read-out as an operation of the device session: the area under way is the progress text, a
// cancel ends it between two exchanges, and what the read-out replaced on its way comes back, so
// that a cancelled read-out leaves the view and the document as they were. Programs edited and
// not yet sent are replaced only when the user says so.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <memory>
#include <string>

class CVARDOWorkTableCollection;
class IVARDOProgramView;
class IVARDOReadoutHost;

class CVARDOReadoutSession {
public:
    // What a read-out found before it began, given back after a cancel.
    struct Before {
        CComPtr<IWorkingTableSet> set;
        bool settingsRead = false;
        std::shared_ptr<CVARDOWorkTableCollection> programs;
        std::string programsAsOnUnit;
        // Whether the workspace had changes: a cancelled read-out changed nothing.
        bool modified = false;
    };

    // `programs` holds the view's programs and `programsAsOnUnit` their file form as the unit
    // last held them; `device` is the connected one.
    CVARDOReadoutSession(IVARDOReadoutHost& host, IVARDOProgramView& view, NYXAutoRelease<CVARDOTroviBox>& device,
                         CVARDOWorkTableCollection*& programs, std::string& programsAsOnUnit)
        : m_host(host), m_view(view), m_device(device), m_programs(programs), m_programsAsOnUnit(programsAsOnUnit) {}

    Before KeepBeforeReadout();
    void RestoreAfterCancelledReadout(const Before& before);
    void ShowReadoutArea(UINT area);
    // "Vom Gerät wird gelesen: <area>", the step that names the read of `area`.
    static CString ReadingAreaText(UINT area);
    bool ReadoutCancelled();
    void NoteProgramsAsOnUnit();
    BOOL AskBeforeReplacingPrograms();
    BOOL TakeAwayProgramsOfOtherUnit(const NYXAutoRelease<CVARDOTroviBox>& device);

private:
    IVARDOReadoutHost& m_host;
    IVARDOProgramView& m_view;
    NYXAutoRelease<CVARDOTroviBox>& m_device;
    CVARDOWorkTableCollection*& m_programs;
    std::string& m_programsAsOnUnit;
};
