// The view's connection timers on the fast clock against the simulated device: the keep-alive
// echo failing and recovering, the sub-address around the echo, the idle prompt with its
// countdown, the value views' stops and the backup copies.
#include "ProgramDeviceFixture.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"
#include "win/Clock.h"
#include "win/WinBase.h"

#include <QTest>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace programviewtest {
namespace {

constexpr std::uint16_t kEchoCode = 100;

class ConnectionTimers : public ProgramDeviceFixture {
protected:
    void SetUp() override {
        ProgramDeviceFixture::SetUp();
        // Every echo answers as the device does, until a test makes it answer wrong.
        device.SetHandler(kEchoCode, [this](const sim::SimFrame& request, sim::DeviceState&) {
            if (echoAnswer == 0)
                return std::optional<sim::SimReply>(sim::SimReply{1, request.payload});
            if (echoAnswer == 1)
                return std::optional<sim::SimReply>(sim::SimReply{1, sim::Bytes{'0'}});
            return std::optional<sim::SimReply>(sim::SimReply{999, {}});
        });
    }

    // The connection's sub-address as the server holds it.
    long SubAddress() {
        CComVariant address, own;
        EN_ROUTE_LINE line = NO_ROUTE_LINE;
        EXPECT_EQ(doc.m_pConnection->GetSubAddress(&address, &own, &line), S_OK);
        CComVariant number;
        number.ChangeType(VT_I4, &address);
        return number.lVal;
    }
    void RouteTo(long address) {
        CComVariant routed;
        ASSERT_EQ(doc.m_pConnection->SetSubAddress(CComVariant(static_cast<INT>(address)),
                                                   CComVariant(static_cast<INT>(0)), EN_ROUTE_UDP, &routed),
                  S_OK);
    }
    void ExpectConnectionEndedNotice() { responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL); }

    // 0 answers the echo, 1 answers it with another text, 2 with an error code.
    std::atomic<int> echoAnswer{0};
};

TEST_F(ConnectionTimers, FailedEchoesAreCountedThreeSecondsApartAndTheSixthDisconnects) {
    win::Clock::SetScale(20.0);
    Connect();
    apptest::LogCapture log;
    echoAnswer = 1;
    view->ConnectedUnit().StartEchoTimer(60000);
    EXPECT_EQ(view->ConnectedUnit().m_nIdleCheckPeriod, 15000u);
    std::map<int, DWORD> tickOfCount;
    ExpectConnectionEndedNotice();
    ASSERT_TRUE(afxwin::testing::RunUntil(
        [&] {
            if (view->ConnectedUnit().m_nEchoFailures > 0 &&
                tickOfCount.count(view->ConnectedUnit().m_nEchoFailures) == 0)
                tickOfCount[view->ConnectedUnit().m_nEchoFailures] = ::GetTickCount();
            return !doc.IsDeviceConnected();
        },
        30000));
    // 3 s apart: far from the healthy minute even on a loaded machine, and not sooner. A count is
    // seen some time after it happened, so one late look shortens the next gap: each gap is held
    // to half the period, the gaps together to nearly a period each. On a loaded machine a look
    // may come only after the next failure and miss a count (the log below holds every one), so
    // only the counts seen are timed.
    ASSERT_GE(tickOfCount.size(), 2u);
    for (int count = 2; count <= 5; ++count) {
        if (tickOfCount.count(count) == 0 || tickOfCount.count(count - 1) == 0)
            continue;
        const DWORD apart = tickOfCount[count] - tickOfCount[count - 1];
        EXPECT_GE(apart, 1500u) << count;
        EXPECT_LE(apart, 20000u) << count;
    }
    const auto first = tickOfCount.begin();
    const auto last = std::prev(tickOfCount.end());
    EXPECT_GE(last->second - first->second, static_cast<DWORD>(last->first - first->first) * 2500u);
    EXPECT_EQ(view->ConnectedUnit().m_nEchoFailures, 0);
    EXPECT_EQ(view->ConnectedUnit().m_echoTimer, nullptr);
    EXPECT_EQ(view->ConnectedUnit().m_idleTimer, nullptr);
    const std::string lines = log.Lines();
    for (int count = 1; count <= 5; ++count)
        EXPECT_NE(lines.find("CVARDOManagerView::OnTimer - echo failed the " + std::to_string(count) + ". time."),
                  std::string::npos)
            << count;
    EXPECT_EQ(lines.find("echo failed the 6. time."), std::string::npos);
    ASSERT_FALSE(Frame().animations.empty());
    EXPECT_EQ(Frame().animations.front(), "warning");
}

TEST_F(ConnectionTimers, ARecoveredEchoRestoresThePeriodsAndTheSubAddress) {
    win::Clock::SetScale(50.0);
    Connect();
    RouteTo(5);
    apptest::LogCapture log;
    echoAnswer = 1;
    view->ConnectedUnit().StartEchoTimer(60000);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->ConnectedUnit().m_nEchoFailures == 2; }, 10000));
    EXPECT_EQ(view->ConnectedUnit().m_nIdleCheckPeriod, 750u);
    echoAnswer = 0;
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->ConnectedUnit().m_nEchoFailures == 0; }, 10000));
    EXPECT_EQ(view->ConnectedUnit().m_nIdleCheckPeriod, 15000u);
    EXPECT_NE(view->ConnectedUnit().m_echoTimer, nullptr);
    EXPECT_TRUE(doc.IsDeviceConnected());
    EXPECT_NE(log.Lines().find("CVARDOManagerView::OnTimer - echo successfully recovered"), std::string::npos);
    EXPECT_EQ(Frame().animations, (std::vector<std::string>{"warning", "connection"}));
    // Every echo went to the device itself, and the connection is routed as before.
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == kEchoCode)
            EXPECT_EQ(request.address, 0);
    EXPECT_EQ(SubAddress(), 5);
}

TEST_F(ConnectionTimers, EveryEchoRestoresTheSubAddressItChanged) {
    Connect();
    RouteTo(7);
    struct Case {
        int answer;
        BOOL echoed;
    };
    for (const Case& c : {Case{0, TRUE}, Case{1, FALSE}, Case{2, FALSE}}) {
        echoAnswer = c.answer;
        EXPECT_EQ(view->IsEcho(), c.echoed) << c.answer;
        EXPECT_EQ(SubAddress(), 7) << c.answer;
    }
    doc.m_pConnection.Release();
    EXPECT_FALSE(view->IsEcho());
}

class IdlePrompt : public ConnectionTimers {
protected:
    void SetUp() override {
        ConnectionTimers::SetUp();
        // 285 s of idle time take about 1.4 s.
        win::Clock::SetScale(200.0);
        Connect();
    }
    // The tick at which the prompt came up, with its caption.
    void ExpectPrompt(std::function<void(HWND)> drive) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, drive](HWND dialog) {
            promptTick = ::GetTickCount();
            CString caption;
            CWnd::FromHandle(dialog)->GetWindowText(caption);
            promptCaption = caption.GetString();
            drive(dialog);
        });
    }
    DWORD promptTick = 0;
    std::string promptCaption;
};

TEST_F(IdlePrompt, ComesAfterTheIdleTimeAndACountdownThatRunsOutDisconnects) {
    ExpectPrompt([](HWND) {});
    view->ConnectedUnit().StartEchoTimer(60000);
    CVARDOManagerApp* running = CVARDOManagerApp::Running();
    ASSERT_NE(running, nullptr);
    const DWORD start = running->GetLastInputTick();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return !doc.IsDeviceConnected(); }, 10000));
    const DWORD idle = promptTick - start;
    EXPECT_GE(idle, 285000u);
    // Not before the idle time, and within a minute after it even on a loaded machine.
    EXPECT_LE(idle, 285000u + 60000u);
    EXPECT_EQ(promptCaption, std::string(apptest::G("Verbindungstrennung bei Inaktivität")));
    // The countdown disconnected by itself: no connection-lost notice (the responder would fail).
    EXPECT_EQ(view->ConnectedUnit().m_idleTimer, nullptr);
}

TEST_F(IdlePrompt, CancelKeepsTheConnectionAndResumesTheIdleCheck) {
    ExpectPrompt([](HWND dialog) { ::SendMessage(dialog, WM_COMMAND, IDC_VARDO_CONNECTION_STOP, 0); });
    view->ConnectedUnit().StartEchoTimer(60000);
    ASSERT_TRUE(afxwin::testing::RunUntil(
        [&] { return promptTick != 0 && view->ConnectedUnit().m_idleTimer != nullptr; }, 10000));
    EXPECT_TRUE(doc.IsDeviceConnected());
    EXPECT_EQ(view->ConnectedUnit().m_nIdleCheckPeriod, 15000u);
}

TEST_F(IdlePrompt, EndingItDisconnectsWithTheNotice) {
    ExpectPrompt([](HWND dialog) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); });
    ExpectConnectionEndedNotice();
    view->ConnectedUnit().StartEchoTimer(60000);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return !doc.IsDeviceConnected(); }, 10000));
}

TEST_F(IdlePrompt, IsNeverShownWithTheDisconnectionOffOrWithoutConnection) {
    WriteSetting("AutoDisconnection", 0);
    view->ConnectedUnit().StartEchoTimer(60000);
    EXPECT_EQ(view->ConnectedUnit().m_idleTimer, nullptr);
    WriteSetting("AutoDisconnection", 1);
    doc.m_bConnected = false;
    EXPECT_FALSE(view->ConnectedUnit().StartCheckDisconnectionTimer(60000));
    EXPECT_EQ(view->ConnectedUnit().m_idleTimer, nullptr);
    // Half a minute of the fast clock passes without a prompt (the responder would fail).
    const DWORD start = ::GetTickCount();
    afxwin::testing::RunUntil([&] { return ::GetTickCount() - start > 400000u; }, 5000);
}

TEST_F(ConnectionTimers, TheValueViewsStopTheirTimersAndAFailedStopIsLogged) {
    apptest::LogCapture log;
    Frame().globals.stopAnswer = false;
    view->StopCurrentGlobalVariableValueTimer();
    view->StopCurrentNetworkValueTimer();
    EXPECT_EQ(Frame().globals.calls, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(Frame().networks.calls, (std::vector<std::string>{"stop", "remove"}));
    EXPECT_NE(log.Lines().find("CVARDOManagerView::StopCurrentGlobalVariableValueTimer - Failed to stop global "
                               "variable value timer"),
              std::string::npos);
}

class Backup : public ConnectionTimers {
protected:
    void SetUp() override {
        const char* previous = std::getenv("XDG_DATA_HOME");
        savedDataHome = previous != nullptr ? previous : "";
        ::setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
        ::unsetenv("APPDATA");
        ConnectionTimers::SetUp();
        AddProgram("1", "Heizung");
    }
    void TearDown() override {
        ConnectionTimers::TearDown();
        if (savedDataHome.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    }
    static bool OwnerOnly(const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0777) == 0600;
    }
    std::string DefaultFolder() const { return data.Path("Ostrel-I/tbq/backup"); }
    // True once `minutes` of the program's clock have passed since it was asked.
    static std::function<bool()> MinutesLater(int minutes) {
        const DWORD start = ::GetTickCount();
        return [start, minutes] { return ::GetTickCount() - start > static_cast<DWORD>(minutes) * 60000u; };
    }

    apptest::TempFolder data{"backup-data"};
    apptest::TempFolder chosen{"backup-chosen"};
    std::string savedDataHome;
};

TEST_F(Backup, WritesBothCopiesOwnerOnlyToTheDefaultOrTheChosenFolder) {
    view->SaveBackup();
    EXPECT_TRUE(OwnerOnly(DefaultFolder() + "/WorkspaceBackup.TBQ"));
    EXPECT_TRUE(OwnerOnly(DefaultFolder() + "/ProgramsBackup.QVT"));
    app.WriteProfileString("Settings", "SaveBackupDirectory", chosen.Path("copies").c_str());
    app.WriteProfileString("Settings", "SaveBackupProgramsFile", "Programme.qvt");
    view->SaveBackup();
    EXPECT_TRUE(OwnerOnly(chosen.Path("copies/WorkspaceBackup.TBQ")));
    EXPECT_TRUE(OwnerOnly(chosen.Path("copies/Programme.qvt")));
}

TEST_F(Backup, CopySettingsDecideWhatIsWrittenAndWhetherTheTimerRuns) {
    WriteSetting("SaveWorkspaceBackupCopy", 0);
    view->SaveBackup();
    EXPECT_FALSE(std::filesystem::exists(DefaultFolder() + "/WorkspaceBackup.TBQ"));
    EXPECT_TRUE(std::filesystem::exists(DefaultFolder() + "/ProgramsBackup.QVT"));
    WriteSetting("SaveProgramsBackupCopy", 0);
    view->StartSaveBackupTimer();
    EXPECT_EQ(view->m_nBackupTimer, 0u);
    WriteSetting("SaveProgramsBackupCopy", 1);
    view->StartSaveBackupTimer();
    EXPECT_NE(view->m_nBackupTimer, 0u);
}

TEST_F(Backup, APeriodBelowOneMinuteWaitsAMinute) {
    win::Clock::SetScale(500.0);
    WriteSetting("SaveCopyTimer", 0);
    const std::string programs = DefaultFolder() + "/ProgramsBackup.QVT";
    const DWORD start = ::GetTickCount();
    view->StartSaveBackupTimer();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return std::filesystem::exists(programs); }, 5000));
    EXPECT_GE(::GetTickCount() - start, 59000u);
}

TEST_F(Backup, NoTimerActsWhileTheVirtualComDialogIsOpen) {
    win::Clock::SetScale(500.0);
    Frame().m_bVirtualComDialog = TRUE;
    view->StartSaveBackupTimer();
    const DWORD start = ::GetTickCount();
    afxwin::testing::RunUntil([&] { return ::GetTickCount() - start > 200000u; }, 5000);
    EXPECT_FALSE(std::filesystem::exists(DefaultFolder()));
    Frame().m_bVirtualComDialog = FALSE;
    ASSERT_TRUE(afxwin::testing::RunUntil(
        [&] { return std::filesystem::exists(DefaultFolder() + "/ProgramsBackup.QVT"); }, 5000));
}

// The timer writes its copies after a change only: once at first, then not while the program is
// at rest, and again at the tick after the user's next key or after an operation.
TEST_F(Backup, TheTimerWritesTheCopiesAgainOnlyAfterInputOrAnOperation) {
    win::Clock::SetScale(500.0);
    ASSERT_TRUE(app.InitialiseIdleTracker());
    const std::string programs = DefaultFolder() + "/ProgramsBackup.QVT";
    const std::string workspace = DefaultFolder() + "/WorkspaceBackup.TBQ";
    view->StartSaveBackupTimer();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return std::filesystem::exists(programs); }, 5000));
    // The timer's workspace copy goes to the disk on a thread of its own, whole and for its owner.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return std::filesystem::exists(workspace); }, 5000));
    EXPECT_TRUE(OwnerOnly(workspace));
    std::string written;
    ASSERT_TRUE(doc.SaveAllInString(written));
    std::ifstream copy(workspace, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>()), written);
    std::filesystem::remove(programs);
    afxwin::testing::RunUntil(MinutesLater(3), 5000);
    EXPECT_FALSE(std::filesystem::exists(programs)) << "a copy was written at rest";
    QTest::keyClick(afxwin::testing::ClientWidgetOf(view->GetSafeHwnd()), Qt::Key_Shift);
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return std::filesystem::exists(programs); }, 5000))
        << "a key did not make the next tick write the copies";
    std::filesystem::remove(programs);
    afxwin::testing::RunUntil(MinutesLater(2), 5000);
    EXPECT_FALSE(std::filesystem::exists(programs));
    app.SetLastTickToZero(); // as a long operation does while it pumps the windows' messages
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return std::filesystem::exists(programs); }, 5000));
    app.TerminatedIdleTracker();
}

// Disconnected, no input hooks count the user's keys: an edit of the document still makes the
// next tick write the copies, and the program at rest writes none.
TEST_F(Backup, AnEditMakesTheNextTickWriteTheCopiesWithoutTheInputHooks) {
    win::Clock::SetScale(500.0);
    const std::string programs = DefaultFolder() + "/ProgramsBackup.QVT";
    const std::string workspace = DefaultFolder() + "/WorkspaceBackup.TBQ";
    view->StartSaveBackupTimer();
    ASSERT_TRUE(afxwin::testing::RunUntil(
        [&] { return std::filesystem::exists(workspace) && !view->IsBackupUnderWay(); }, 5000));
    std::filesystem::remove(programs);
    afxwin::testing::RunUntil(MinutesLater(2), 5000);
    EXPECT_FALSE(std::filesystem::exists(programs)) << "a copy was written at rest";
    auto* project = new CVARDOProject;
    project->SetId("P900");
    project->SetName("Liegenschaft Nord");
    ASSERT_TRUE(doc.m_pWorkSpace->AddProject(project));
    doc.SetModifiedFlag();
    EXPECT_TRUE(afxwin::testing::RunUntil(
        [&] { return std::filesystem::exists(programs) && !view->IsBackupUnderWay(); }, 5000))
        << "the edit did not make the next tick write the copies";
    const auto copied = [&] {
        std::ifstream copy(workspace, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>());
    };
    EXPECT_NE(copied().find("Liegenschaft Nord"), std::string::npos);
    // An edit of the workspace through the document (the trees' commands go this way).
    std::filesystem::remove(programs);
    ASSERT_TRUE(doc.deleteProjectWithId("P900"));
    EXPECT_TRUE(afxwin::testing::RunUntil(
        [&] { return std::filesystem::exists(programs) && !view->IsBackupUnderWay(); }, 5000))
        << "the workspace's edit did not make the next tick write the copies";
    EXPECT_EQ(copied().find("Liegenschaft Nord"), std::string::npos);
    view->StopSaveBackupTimer();
}

} // namespace
} // namespace programviewtest
