// The connected unit's link checks without windows: a host whose timers the test ticks by hand
// and a link that says what the document would. An echo that cannot be asked counts as failed,
// so the failures' course runs without a unit; the checks skip their turn while the session is
// busy or a dialog holds the link, and a failing check ends the link.
#include "app/device/CVARDOConnectedUnit.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class ManualHost : public IVARDOConnectedUnitHost {
public:
    // A started timer: its period and tick, alive while the unit holds it.
    struct Timer : IVARDOUnitTimer {
        Timer(ManualHost& host, UINT period, std::function<void()> tick) : host(host), period(period), tick(tick) {}
        ~Timer() override { std::erase(host.running, this); }
        ManualHost& host;
        UINT period;
        std::function<void()> tick;
    };

    std::unique_ptr<IVARDOUnitTimer> StartUnitTimer(UINT periodMs, std::function<void()> tick) override {
        auto timer = std::make_unique<Timer>(*this, periodMs, std::move(tick));
        running.push_back(timer.get());
        return timer;
    }
    bool IsLinkHeldByDialog() override { return heldByDialog; }
    void ShowLinkAnswering(bool answering) override { shown.push_back(answering ? "connection" : "warning"); }
    void ShowValueReading(bool reading) override { shown.push_back(reading ? "reading" : "not reading"); }
    bool StartInputTracking() override { return true; }
    bool StopInputTracking() override { return true; }
    DWORD LastInputTick() override { return 0; }
    int UnitSetting(const char*, int fallback) override { return fallback; }
    bool AskEndIdleLink() override { return false; }
    bool ShowsCurrentValues() override { return true; }
    void ReadCurrentValues() override { ++valueReads; }

    // The running timer with `period`; null when none runs with it.
    Timer* Running(UINT period) {
        for (Timer* timer : running)
            if (timer->period == period)
                return timer;
        return nullptr;
    }

    std::vector<Timer*> running;
    std::vector<std::string> shown;
    bool heldByDialog = false;
    int valueReads = 0;
};

class ConnectedUnit : public ::testing::Test {
protected:
    void SetUp() override {
        unit.SetLink({[this] {
                          if (throwing)
                              throw std::runtime_error("link gone");
                          return connected;
                      },
                      [this] {
                          ++connectionAsks;
                          return CComPtr<IVardoConnection>();
                      },
                      [this] { return busy; }, [this] { ++ends; }, [this] { return &host; }});
    }
    // One tick of the running timer with `period`, which must run.
    void Tick(UINT period) {
        ManualHost::Timer* timer = host.Running(period);
        ASSERT_NE(timer, nullptr) << period;
        const std::function<void()> tick = timer->tick; // the tick may end its own timer
        tick();
    }

    ManualHost host;
    CVARDOConnectedUnit unit;
    bool connected = true;
    bool busy = false;
    bool throwing = false;
    int connectionAsks = 0;
    int ends = 0;
};

TEST_F(ConnectedUnit, FailedEchoesGoThreeSecondsApartAndTheSixthEndsTheLink) {
    testsupport::LogCapture log;
    unit.StartEchoTimer(CVARDOConnectedUnit::kHealthyEchoPeriodMs);
    // The idle check runs with a quarter of the echo period.
    EXPECT_EQ(unit.m_nIdleCheckPeriod, 15000u);
    Tick(60000);
    EXPECT_EQ(unit.m_nEchoFailures, 1);
    EXPECT_EQ(host.Running(60000), nullptr);
    EXPECT_EQ(unit.m_nIdleCheckPeriod, 750u);
    for (int failure = 2; failure <= 5; ++failure) {
        Tick(3000);
        EXPECT_EQ(unit.m_nEchoFailures, failure);
    }
    EXPECT_EQ(ends, 0);
    Tick(3000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(unit.m_nEchoFailures, 0);
    EXPECT_EQ(host.shown, (std::vector<std::string>{"warning"}));
    for (int failure = 1; failure <= 5; ++failure)
        EXPECT_TRUE(log.Logged("CVARDOManagerView::OnTimer - echo failed the " + std::to_string(failure) + ". time."));
    EXPECT_FALSE(log.Logged("echo failed the 6. time."));
}

TEST_F(ConnectedUnit, ChecksSkipTheirTurnWhileTheSessionIsBusyOrADialogHoldsTheLink) {
    unit.StartEchoTimer(CVARDOConnectedUnit::kHealthyEchoPeriodMs);
    unit.m_bCyclicValues = TRUE;
    unit.m_nValueInterval = 5;
    unit.StartCurrentValueTimer();
    for (const bool dialog : {false, true}) {
        busy = !dialog;
        host.heldByDialog = dialog;
        Tick(60000);
        Tick(5000);
        EXPECT_EQ(connectionAsks, 0) << dialog;
        EXPECT_EQ(unit.m_nEchoFailures, 0) << dialog;
        EXPECT_EQ(host.valueReads, 0) << dialog;
    }
    busy = false;
    host.heldByDialog = false;
    Tick(5000);
    EXPECT_EQ(host.valueReads, 1);
    // A failed echo stops the value reading until the link answers again.
    Tick(60000);
    Tick(5000);
    EXPECT_EQ(host.valueReads, 1);
}

TEST_F(ConnectedUnit, ACheckThatFailsEndsTheLinkAndIsLogged) {
    testsupport::LogCapture log;
    unit.StartEchoTimer(CVARDOConnectedUnit::kHealthyEchoPeriodMs);
    throwing = true;
    Tick(60000);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.Logged("CVARDOManagerView::OnTimer - unknown exception caught"));
}

TEST_F(ConnectedUnit, WithoutTheLinkUpNoIdleCheckStartsAndStoppingEndsEveryTimer) {
    connected = false;
    EXPECT_FALSE(unit.StartCheckDisconnectionTimer(60000));
    EXPECT_EQ(unit.m_idleTimer, nullptr);
    connected = true;
    unit.StartEchoTimer(CVARDOConnectedUnit::kHealthyEchoPeriodMs);
    unit.m_bCyclicValues = TRUE;
    unit.m_nValueInterval = 5;
    unit.StartCurrentValueTimer();
    EXPECT_EQ(host.running.size(), 3u);
    unit.StopEchoTimer();
    unit.StopCurrentValueTimer();
    EXPECT_TRUE(host.running.empty());
    EXPECT_FALSE(unit.m_bCyclicValues);
    EXPECT_EQ(host.shown, (std::vector<std::string>{"reading", "not reading"}));
}

TEST_F(ConnectedUnit, ResettingTheIdentityKeepsTheVE24ModulesFirmware) {
    unit.m_nFirmwareVersion = 2517;
    unit.m_nHardwareVersion = 500;
    unit.m_nBootVersion = 12;
    unit.m_nVE24FirmwareVersion = 107;
    unit.ResetIdentity();
    EXPECT_EQ(unit.m_nFirmwareVersion, 0);
    EXPECT_EQ(unit.m_nHardwareVersion, 0);
    EXPECT_EQ(unit.m_nBootVersion, 0);
    EXPECT_EQ(unit.m_nVE24FirmwareVersion, 107);
}

} // namespace
