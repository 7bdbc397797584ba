// The program as a user starts it, in this process: the real application object through
// InitInstance, on a registry store of the test's own that holds the build's registrations, with
// the user-name dialog answered with the stored name and the setup assistant off.
#pragma once

#include "afxwin/testing/ModalResponder.h"
#include "app/ui/shell/CVARDOManagerApp.h"

#include "AppTestSupport.h"

#include <functional>
#include <string>

class CMainFrame;
class CVARDOAppAssistantDlg;

namespace e2e {

class E2eProgram {
public:
    // `zones`: the time-zone list the program finds in its registry store.
    explicit E2eProgram(apptest::ScopedConfigHome::TimeZones zones = apptest::ScopedConfigHome::EmptyTimeZoneList);
    ~E2eProgram();
    E2eProgram(const E2eProgram&) = delete;
    E2eProgram& operator=(const E2eProgram&) = delete;

    // InitInstance as the program's main runs it; TRUE when the main window stands. `responder`
    // answers the user-name dialog; the log lines of the start are kept.
    BOOL Start(afxwin::testing::ModalResponder& responder);
    // The same with "AutoStartAppAssistant" 1: the setup assistant that the start opens is
    // handed to `drive`, which has at most `deadlineMs` to finish it.
    BOOL StartWithAssistant(afxwin::testing::ModalResponder& responder,
                            std::function<void(CVARDOAppAssistantDlg&)> drive, int deadlineMs);
    CMainFrame* Frame() const;
    // A click on the project tree's item of a device, the items above it opened: the first device,
    // or the one named `name`. False when the tree holds no such device.
    bool ClickDeviceInProjectTree(const char* name = nullptr);
    const std::string& StartLines() const { return m_startLines; }
    // ExitInstance after the main window went, with the lines it logged.
    int End(std::string& lines);
    // The program's own message loop, idle passes and all, until WM_QUIT; then ExitInstance, as
    // the program's main runs them. Its answer.
    int Run();

    apptest::ScopedConfigHome config;
    CVARDOManagerApp app;

private:
    static void ExpectUserName(afxwin::testing::ModalResponder& responder);
    BOOL Initialise();

    std::string m_startLines;
    bool m_ended = false;
};

} // namespace e2e
