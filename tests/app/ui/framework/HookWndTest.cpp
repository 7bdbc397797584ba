// Hook chains on a window: the last hook sees every message first and Default passes it down to
// the window's own procedure; hooks leave in any order, and all of them before the window's own
// procedure sees WM_NCDESTROY.
#include "app/ui/framework/CVARDOHookWnd.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kProbe = WM_USER + 7;

std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
}

// A window of its own class that notes the probe and what it finds at its end.
class Watched : public CWnd {
public:
    bool hooksGoneAtEnd = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kProbe)
            Seen().push_back("window");
        if (message == WM_NCDESTROY)
            hooksGoneAtEnd = ::GetProp(m_hWnd, CVARDOHookWnd::kProperty) == nullptr;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class NamedHook : public CVARDOHookWnd {
public:
    explicit NamedHook(std::string hookName) : name(std::move(hookName)) {}
    std::string name;
    bool sawNcDestroy = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM, LPARAM) override {
        if (message == kProbe)
            Seen().push_back(name);
        if (message == WM_NCDESTROY)
            sawNcDestroy = true;
        return Default();
    }
};

class HookWnd : public ::testing::Test {
protected:
    void SetUp() override {
        Seen().clear();
        ASSERT_TRUE(window.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
        ownProc = ::GetWindowLongPtr(window.m_hWnd, GWLP_WNDPROC);
    }
    void TearDown() override {
        if (window.m_hWnd != nullptr)
            window.DestroyWindow();
    }
    std::vector<std::string> Probe() {
        Seen().clear();
        window.SendMessage(kProbe, 0, 0);
        return Seen();
    }
    Watched window;
    LONG_PTR ownProc = 0;
};

TEST_F(HookWnd, TheLastHookSeesEveryMessageFirstAndDefaultReachesTheWindow) {
    NamedHook inner("inner"), outer("outer");
    inner.HookWindow(&window);
    outer.HookWindow(&window);
    EXPECT_EQ(Probe(), (std::vector<std::string>{"outer", "inner", "window"}));
    EXPECT_EQ(CVARDOHookWnd::FindHook(window.m_hWnd), &outer);
    EXPECT_TRUE(outer.IsChainHead());
    EXPECT_TRUE(inner.IsChainTail());
    EXPECT_EQ(outer.ChainLength(), 2);
    EXPECT_FALSE(inner.IsInChainMiddle());

    // The inner hook leaves first: the outer stays at the head and keeps the hook procedure.
    inner.UnhookWindow();
    EXPECT_FALSE(inner.IsHooked());
    EXPECT_EQ(Probe(), (std::vector<std::string>{"outer", "window"}));
    EXPECT_NE(::GetWindowLongPtr(window.m_hWnd, GWLP_WNDPROC), ownProc);
    outer.UnhookWindow();
    EXPECT_EQ(Probe(), (std::vector<std::string>{"window"}));
    EXPECT_EQ(::GetWindowLongPtr(window.m_hWnd, GWLP_WNDPROC), ownProc) << "the window's procedure is back";
    EXPECT_EQ(::GetProp(window.m_hWnd, CVARDOHookWnd::kProperty), nullptr);
}

TEST_F(HookWnd, EveryHookLeavesBeforeTheWindowsOwnProcedureSeesItsEnd) {
    NamedHook inner("inner"), middle("middle"), outer("outer");
    for (NamedHook* hook : {&inner, &middle, &outer})
        hook->HookWindow(&window);
    EXPECT_TRUE(middle.IsInChainMiddle());
    window.DestroyWindow();
    EXPECT_TRUE(window.hooksGoneAtEnd) << "\"HookWnd_P\" removed before the window's WM_NCDESTROY";
    for (NamedHook* hook : {&inner, &middle, &outer}) {
        EXPECT_FALSE(hook->IsHooked()) << hook->name;
        EXPECT_FALSE(hook->sawNcDestroy) << hook->name << ": detached, not handed the message";
    }
}

// A hook deleted while attached leaves its chain: no message reaches it, and the window's
// property never names it.
TEST_F(HookWnd, AHookDeletedWhileAttachedLeavesItsChain) {
    NamedHook inner("inner");
    inner.HookWindow(&window);
    for (const bool head : {true, false}) {
        SCOPED_TRACE(head ? "deleted at the head" : "deleted in the middle");
        auto doomed = std::make_unique<NamedHook>("doomed");
        doomed->HookWindow(&window);
        NamedHook outer("outer");
        if (!head)
            outer.HookWindow(&window);
        doomed.reset();
        EXPECT_EQ(Probe(), head ? (std::vector<std::string>{"inner", "window"})
                                : (std::vector<std::string>{"outer", "inner", "window"}));
        EXPECT_EQ(CVARDOHookWnd::FindHook(window.m_hWnd), head ? static_cast<CVARDOHookWnd*>(&inner) : &outer);
    }
    EXPECT_EQ(CVARDOHookWnd::FindHook(nullptr), nullptr);
}

} // namespace
