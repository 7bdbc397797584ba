// The README's recipe for watching the log: scripts/set-monitor-name.py names one window under
// the monitor's key and under every key the programs' loggers read, so that the monitor started
// afterwards shows the lines of TBQ's logger and of the device server's logger in other programs.
#include "CMainFrame.h"
#include "ChildProgram.h"
#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeView.h"
#include "afxwin/testing/WindowTesting.h"
#include "zukcommon/CRegistryKey.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using afxwin::testing::RunUntil;

// The keys below which the loggers read their window name: TBQ's own (its device server logs
// through it) and the device server's in any other program.
constexpr const char* kMainProgramKey = "SOFTWARE\\ostrel\\Davovizadeva";
constexpr const char* kDeviceServerKey = "Software\\Brelvin\\KSV - Corvane";

std::string RunToEnd(ChildProgram& program, std::string& errors) {
    std::string output;
    RunUntil(
        [&] {
            output += program.TakeOutput();
            errors += program.TakeErrors();
            return !program.Running();
        },
        20000);
    return output + program.TakeOutput();
}

TEST(MonitorNameScript, AfterItTheMonitorShowsTheLinesOfTbqsLoggerAndOfTheDeviceServers) {
    ChildProgram script("/usr/bin/env", {"python3", ZUK_SOURCE_DIR "/scripts/set-monitor-name.py", "Recipe7"});
    ASSERT_TRUE(script.Started());
    std::string errors;
    const std::string said = RunToEnd(script, errors);
    ASSERT_EQ(script.ExitCode(), 0) << errors;
    for (const char* key : {"Software\\BRELVIN\\ZQ", kMainProgramKey, kDeviceServerKey}) {
        EXPECT_NE(said.find(std::string("HKEY_CURRENT_USER\\") + key + "\\Monitoring"), std::string::npos) << said;
        zuk::CRegistryKey::set_BaseKey(key);
        CString name;
        EXPECT_TRUE(zuk::CRegistryKey("Monitoring").get("WindowName", name)) << key;
        EXPECT_EQ(std::string(name), "Recipe7") << key;
    }

    zuk::CRegistryKey::set_BaseKey("Software\\BRELVIN\\ZQ");
    CZukVediduzUdororeApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    auto* view = dynamic_cast<CZukVediduzUdororeView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ChildProgram mainProgram(LOGMONITOR_SENDER, {kMainProgramKey, "tbq", "3"});
    ChildProgram deviceServer(LOGMONITOR_SENDER, {kDeviceServerKey, "server", "3"});
    CString text;
    EXPECT_TRUE(RunUntil(
        [&] {
            view->GetWindowText(text);
            return text.Find("tbq 2") >= 0 && text.Find("server 2") >= 0;
        },
        10000))
        << std::string(text.Left(300));
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "logmonitor-set-monitor-name").empty());
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(afxwin::testing::RunPosted());
    app.ExitInstance();
}

} // namespace
