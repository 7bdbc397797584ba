// The monitor as the installers run it beside the system: the device server, created by class
// identifier in a program of its own and talking to a simulated device, logs through the
// process logger to the monitor named under its registry key, and its lines show in the view
// within a second, newest first, in the default columns (time, level, text).
#include "CMainFrame.h"
#include "ChildProgram.h"
#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeView.h"
#include "afxwin/testing/WindowTesting.h"
#include "zukcommon/CRegistryKey.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;

constexpr const char* kServerKey = "Software\\Brelvin\\KSV - Corvane";

TEST(DeviceServerLog, TheServersLinesReachTheRunningMonitorWithinASecond) {
    // The server's logger reads the installers' key; the monitor in this process runs under its
    // default key (the program started with "-i" serves the installers' key, tested with it).
    for (const char* key : {kServerKey, "Software\\BRELVIN\\ZQ"}) {
        zuk::CRegistryKey::set_BaseKey(key);
        zuk::CRegistryKey("Monitoring").set("WindowName", "Monitor1");
    }
    CZukVediduzUdororeApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    auto* view = dynamic_cast<CZukVediduzUdororeView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);

    ChildProgram client(LOGMONITOR_DEVICE_CLIENT, {});
    std::string output;
    ASSERT_TRUE(RunUntil(
        [&] {
            output += client.TakeOutput();
            return output.find('\n') != std::string::npos || !client.Running();
        },
        20000));
    ASSERT_EQ(output, "read\n") << client.TakeErrors();
    // The firmware read is logged before the call returns; the line is on the screen a second later.
    const QRegularExpression firmwareLine(
        R"(^\d\d:\d\d:\d\d INFO:     CVardoConnection::get_FirmwareVersion - V 2517\r$)",
        QRegularExpression::MultilineOption);
    CString text;
    EXPECT_TRUE(RunUntil(
        [&] {
            view->GetWindowText(text);
            return firmwareLine.match(QString::fromLatin1(static_cast<LPCSTR>(text))).hasMatch();
        },
        1000))
        << std::string(text.Left(300));
    EXPECT_TRUE(
        RunUntil([&] { return frame->StatusBar().PaneInfo(CMainFrame::kClockPane)->textOn.GetLength() == 8; }, 3000))
        << "the clock shows HH:MM:SS";
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "logmonitor-device-server").empty());

    client.CloseInput();
    EXPECT_TRUE(RunUntil(
        [&] {
            client.TakeErrors();
            return !client.Running();
        },
        10000));
    EXPECT_EQ(client.ExitCode(), 0);
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(afxwin::testing::RunPosted());
    app.ExitInstance();
}

} // namespace
