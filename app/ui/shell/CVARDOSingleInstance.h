// Keeps the main program to one running instance per user. The first start claims a small named
// shared-memory mapping at once (creating it holds 0); once its main window stands it records a
// non-zero value there and watches a named event on its UI thread. A later start finds the
// mapping, reads it and, when a window is recorded, signals the event, on which the first
// instance restores its window when minimised, activates its last active pop-up and raises
// the window; the later start then ends. A window handle means nothing in another process, so
// the value only says that there is a window. The mapping goes when its holder ends (also
// after a crash), so the next start is the first again.
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"
#include "win/WinTypes.h"

#include <memory>

class CVARDOSingleInstance : public CObject {
public:
    CVARDOSingleInstance();
    ~CVARDOSingleInstance() override;

    // Claims the mapping: FALSE when this process holds it (it was the first), TRUE when another
    // process does (its handle is then held for ActivatePreviousInstance).
    BOOL PreviousInstanceRunning();
    // Records the thread's main window in the mapping this process holds (0 without one) and,
    // with a window, starts watching for later starts; FALSE (and nothing done) when another
    // process holds the mapping. The mapping is made here when PreviousInstanceRunning has not
    // claimed it; a mapping that cannot be made still gives TRUE.
    BOOL TrackFirstInstanceRunning();
    // Asks the first instance to come forward: TRUE when it recorded a window and was told,
    // FALSE when there is nothing to activate. The held handle is closed either way.
    BOOL ActivatePreviousInstance();
    // Closes the held handle of another process's mapping; TRUE unless an exception is caught.
    BOOL RemoveRunningInstance();
    // "CVARDOSingleInstance_MMF_" and the application's name.
    CString MakeMMFFilename();

private:
    class Watcher;

    CString MakeEventName();

    // Another process's mapping, opened by PreviousInstanceRunning.
    HANDLE m_hMapping = nullptr;
    std::unique_ptr<Watcher> m_watcher;
};
