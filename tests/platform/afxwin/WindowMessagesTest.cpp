// Windows and messages: creation and destruction order, refused creation, stale handles,
// subclassed procedures, temporary objects, sending across threads, posting, registered messages, hooks, timers.
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/Hooks.h"
#include "afxwin/window/GuiThread.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/WindowClass.h"
#include "win/Clock.h"

#include <QTest>
#include <QWidget>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

// Records every message its map names, in order.
class RecordingWnd : public CWnd {
public:
    // Message numbers in order of arrival. Timer messages are stored with their id added, see
    // OnTimer.
    std::vector<UINT> seen;
    // Any value but 0 is returned from OnCreate in place of the base class's answer; -1 refuses
    // the window.
    int createResult = 0;
    // The thread that last ran OnUser; until then an id that stands for no thread.
    std::thread::id sentOn;
    // When set, destruction messages are noted here as "<name> WM_DESTROY" and so on, so that the
    // order across windows shows.
    std::vector<std::string>* order = nullptr;
    std::string name;

    // The id is registered on the first call, so a static initialiser such as kRegistered gets a
    // valid number whenever it runs.
    static UINT Registered() {
        static const UINT message = RegisterWindowMessage("AfxwinTestRegistered");
        return message;
    }

protected:
    // The default has to answer, since a result of 0 for WM_NCCREATE would stop the creation.
    LRESULT OnNcCreate(WPARAM wParam, LPARAM lParam) {
        seen.push_back(WM_NCCREATE);
        return DefWindowProc(WM_NCCREATE, wParam, lParam);
    }
    int OnCreate(LPCREATESTRUCT cs) {
        seen.push_back(WM_CREATE);
        // With createResult left at 0 the base class decides, so an ordinary window is created as
        // usual.
        return createResult != 0 ? createResult : CWnd::OnCreate(cs);
    }
    void OnSize(UINT, int, int) { seen.push_back(WM_SIZE); }
    void OnMove(int, int) { seen.push_back(WM_MOVE); }
    void OnShowWindow(BOOL, UINT) { seen.push_back(WM_SHOWWINDOW); }
    void OnDestroy() {
        seen.push_back(WM_DESTROY);
        if (order != nullptr)
            order->push_back(name + " WM_DESTROY");
    }
    void OnNcDestroy() {
        seen.push_back(WM_NCDESTROY);
        if (order != nullptr)
            order->push_back(name + " WM_NCDESTROY");
        // The base class comes last: it lets go of the handle, and m_hWnd is null afterwards.
        CWnd::OnNcDestroy();
    }
    LRESULT OnUser(WPARAM wParam, LPARAM) {
        seen.push_back(WM_USER);
        sentOn = std::this_thread::get_id();
        // Doubling wParam lets a sender see that the answer is the handler's own: 21 comes back as
        // 42, 5 as 10.
        return static_cast<LRESULT>(wParam * 2);
    }
    LRESULT OnRegistered(WPARAM, LPARAM) {
        seen.push_back(Registered());
        return 7;
    }
    // Folds the timer's id into the number, so that timers can be told apart in seen: timer 3 is
    // noted as WM_TIMER + 0x3000, timer 4 as WM_TIMER + 0x4000.
    void OnTimer(UINT_PTR id) { seen.push_back(static_cast<UINT>(WM_TIMER + 0x1000 * id)); }

    DECLARE_MESSAGE_MAP()
};

// The map entry below names this variable instead of a constant, because a registered id is known
// only at run time.
const UINT kRegistered = RecordingWnd::Registered();

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
ON_MESSAGE(WM_NCCREATE, OnNcCreate)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
ON_WM_TIMER()
ON_MESSAGE(WM_USER, OnUser)
ON_REGISTERED_MESSAGE(kRegistered, OnRegistered)
END_MESSAGE_MAP()

BOOL CreateTop(CWnd& window, DWORD style = WS_OVERLAPPEDWINDOW) {
    // With the default style the window stays hidden and gets no WM_SHOWWINDOW, so its creation
    // leaves four entries in seen: WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE.
    return window.CreateEx(0, nullptr, "Test", style, 10, 20, 200, 100, nullptr, nullptr);
}

TEST(WindowLifetime, MessagesReachTheMapInWin32Order) {
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    window.DestroyWindow();
    // WM_SHOWWINDOW is in the list because this window is created with WS_VISIBLE.
    const std::vector<UINT> expected = {WM_NCCREATE,   WM_CREATE,  WM_SIZE,     WM_MOVE,
                                        WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY};
    EXPECT_EQ(window.seen, expected);
    EXPECT_EQ(window.m_hWnd, nullptr);
}

TEST(WindowLifetime, ChildrenGetDestroyAfterAndNcDestroyBeforeTheirParent) {
    RecordingWnd parent;
    RecordingWnd child;
    ASSERT_TRUE(CreateTop(parent));
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD, CRect(0, 0, 10, 10), &parent, 5));
    std::vector<std::string> order;
    parent.order = child.order = &order;
    parent.name = "parent";
    child.name = "child";
    // Destroying the parent takes the child along. WM_DESTROY runs from the parent down, so a
    // parent's OnDestroy still finds its children; WM_NCDESTROY runs from the child up.
    parent.DestroyWindow();
    EXPECT_EQ(order, (std::vector<std::string>{"parent WM_DESTROY", "child WM_DESTROY", "child WM_NCDESTROY",
                                               "parent WM_NCDESTROY"}));
    EXPECT_EQ(child.m_hWnd, nullptr);
}

TEST(WindowLifetime, OnCreateMinusOneRefusesTheWindow) {
    RecordingWnd window;
    window.createResult = -1;
    EXPECT_FALSE(CreateTop(window));
    EXPECT_EQ(window.m_hWnd, nullptr);
    // The refusal comes after WM_NCCREATE has passed, so the half-made window still gets both
    // destruction messages, but neither WM_SIZE nor WM_MOVE.
    EXPECT_EQ(window.seen, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST(WindowLifetime, AStaleHandleGivesNoWindow) {
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    HWND stale = window.m_hWnd;
    window.DestroyWindow();
    // A second window is created after the first has gone, to show that its handle is not the old
    // value used again. If it were, the calls below would reach the wrong window.
    RecordingWnd next;
    ASSERT_TRUE(CreateTop(next));
    EXPECT_NE(next.m_hWnd, stale);
    EXPECT_EQ(CWnd::FromHandle(stale), nullptr);
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_EQ(SendMessage(stale, WM_USER, 1, 0), 0);
    EXPECT_FALSE(PostMessage(stale, WM_USER, 1, 0));
    EXPECT_FALSE(DestroyWindow(stale));
}

TEST(WindowLifetime, UnknownClassAndMissingParentFail) {
    CWnd parentless;
    // WS_CHILD without a parent is refused even though the class exists; the next line has a valid
    // style but an unknown class.
    EXPECT_FALSE(parentless.Create("Button", "x", WS_CHILD, CRect(0, 0, 5, 5), nullptr, 1));
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(WindowHandles, FromHandleGivesTheOwnOrATemporaryObject) {
    RecordingWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    // Created without a C++ object, so there is no permanent one to find. For a child window the
    // menu argument carries the control id, here IDOK, by which GetDlgItem finds it.
    HWND button = CreateWindowEx(0, "BUTTON", "&OK", WS_CHILD | BS_PUSHBUTTON, 1, 2, 50, 20, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(parent.m_hWnd), &parent);
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
    CWnd* temporary = CWnd::FromHandle(button);
    ASSERT_NE(temporary, nullptr);
    // Both ways lead to the same temporary object: a second lookup does not make a second one.
    EXPECT_EQ(temporary, parent.GetDlgItem(IDOK));
    EXPECT_EQ(temporary->GetClassName(), CString("Button")); // the class's own spelling
    EXPECT_EQ(temporary->GetParent(), &parent);
    CWnd attached;
    // Attaching makes this object the permanent one for the handle. It is detached again before
    // the scope ends, because a CWnd that still holds a window destroys it in its destructor.
    EXPECT_TRUE(attached.Attach(button));
    EXPECT_EQ(CWnd::FromHandlePermanent(button), &attached);
    EXPECT_EQ(attached.Detach(), button);
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
}

// The temporary object of a test window class; counts the ones that went.
class CountedTemporary : public CWnd {
public:
    // Counting in the destructor shows exactly when the temporary objects are released, which a
    // pointer kept by the test could not tell.
    ~CountedTemporary() override { ++gone; }
    static int gone;
};

int CountedTemporary::gone = 0;

TEST(WindowHandles, ATemporaryIsMadeAsItsWindowClassSaysAndLivesUntilTheIdlePass) {
    afxwin::WindowClass counted;
    counted.name = "AfxwinTestCounted";
    counted.proc = &DefWindowProc;
    // The factory settles the dynamic type of the object that FromHandle makes for windows of this
    // class; the typeid check below relies on it.
    counted.temporary = []() -> std::unique_ptr<CWnd> { return std::make_unique<CountedTemporary>(); };
    ASSERT_TRUE(afxwin::WindowClass::Register(counted));
    // There is no message loop here: the test calls OnIdle itself, with 0 for the first idle pass
    // and 1 for the next.
    CWinThread thread;
    RecordingWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    const auto create = [&parent] {
        return CreateWindowEx(0, "AfxwinTestCounted", "", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd, nullptr, nullptr,
                              nullptr);
    };
    HWND lasting = create();
    HWND destroyed = create();
    ASSERT_NE(lasting, nullptr);
    ASSERT_NE(destroyed, nullptr);
    CWnd* temporary = CWnd::FromHandle(destroyed);
    const CWnd& asWindow = *temporary;
    EXPECT_EQ(typeid(asWindow), typeid(CountedTemporary));
    // The result is not needed. The call makes a second temporary object, so that two are waiting
    // for the idle pass.
    CWnd::FromHandle(lasting);
    EXPECT_EQ(CWnd::FromHandle(parent.m_hWnd), &parent) << "the window's own object first";
    thread.OnIdle(0);
    EXPECT_EQ(CountedTemporary::gone, 0) << "the first idle pass keeps them";
    EXPECT_EQ(CWnd::FromHandle(destroyed), temporary);
    // The window goes, but its temporary object only loses the handle. A caller that holds the
    // pointer can still read m_hWnd until the idle pass.
    ASSERT_TRUE(DestroyWindow(destroyed));
    EXPECT_EQ(temporary->m_hWnd, nullptr) << "the caller's temporary outlives its window";
    EXPECT_EQ(CountedTemporary::gone, 0);
    thread.OnIdle(1);
    EXPECT_EQ(CountedTemporary::gone, 2) << "the next idle pass lets both go";
    // The earlier object went although its window lives on: the idle pass, not the window, limits
    // a temporary object's life.
    ASSERT_NE(CWnd::FromHandle(lasting), nullptr) << "a window that lives gets a new one";
    EXPECT_EQ(CountedTemporary::gone, 2);
    // Destroying the window does not raise the count; the third object goes with the idle pass
    // that follows.
    DestroyWindow(lasting);
    thread.OnIdle(1);
    EXPECT_EQ(CountedTemporary::gone, 3);
}

TEST(WindowStyles, ModifyStyleChangesTheBitsAndTellsWhetherAnythingChanged) {
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    // WS_OVERLAPPEDWINDOW includes WS_THICKFRAME, so the first call takes one bit away and adds
    // another. The second finds both done and returns FALSE, which here means no change and not an
    // error.
    EXPECT_TRUE(window.ModifyStyle(WS_THICKFRAME, WS_CLIPCHILDREN));
    EXPECT_FALSE(window.ModifyStyle(WS_THICKFRAME, WS_CLIPCHILDREN));
    EXPECT_EQ(window.GetStyle() & (WS_THICKFRAME | WS_CLIPCHILDREN), WS_CLIPCHILDREN);
    EXPECT_TRUE(window.ModifyStyleEx(0, WS_EX_CLIENTEDGE));
    EXPECT_EQ(window.GetExStyle() & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);
}

// Qt disables a widget's child windows with it; an owned Win32 window keeps its own state, so a
// modal dialog stays usable under the owner it disabled, and one disabled itself stays disabled.
TEST(WindowStyles, DisablingAnOwnerLeavesItsOwnedWindowsAsTheyWere) {
    const HWND owner =
        CreateWindowEx(0, "STATIC", "owner", WS_POPUP, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr);
    // For a WS_POPUP window the parent argument names the owner, so these two are owned windows
    // and not children.
    const HWND owned = CreateWindowEx(0, "STATIC", "owned", WS_POPUP, 0, 0, 50, 30, owner, nullptr, nullptr, nullptr);
    const HWND off =
        CreateWindowEx(0, "STATIC", "off", WS_POPUP | WS_DISABLED, 0, 0, 50, 30, owner, nullptr, nullptr, nullptr);
    ASSERT_NE(off, nullptr);
    EnableWindow(owner, FALSE);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowEnabled(owned));
    // Asked of the widget as well as of the Win32 state, since Qt could have disabled the one
    // without the other knowing.
    EXPECT_TRUE(WidgetOf(owned)->isEnabled());
    EXPECT_FALSE(IsWindowEnabled(off));
    EnableWindow(owner, TRUE);
    EXPECT_TRUE(WidgetOf(owned)->isEnabled());
    // Enabling the owner must not enable a window that was disabled in its own right.
    EXPECT_FALSE(IsWindowEnabled(off));
    // In Win32 an owner takes its owned windows with it, so one call is enough for all three.
    DestroyWindow(owner);
}

// A window procedure installed over a button's: it sees WM_SETTEXT before the class does.
std::vector<std::string> g_subclassSaw;
// Kept at file scope because a window procedure has no parameter through which the test could pass
// it.
WNDPROC g_previous = nullptr;

LRESULT SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The message has not been passed on yet, so GetWindowText still gives the old text while
    // lParam points to the new one. That is how "alt -> neu" comes about.
    if (message == WM_SETTEXT) {
        char before[32] = {};
        GetWindowLongPtr(hWnd, GWLP_WNDPROC);
        CWnd::FromHandle(hWnd)->GetWindowText(before, sizeof before);
        g_subclassSaw.push_back(std::string(before) + " -> " + reinterpret_cast<LPCSTR>(lParam));
    }
    // Everything goes on to the button's own procedure, WM_SETTEXT too; without this the text
    // would never change.
    return CallWindowProc(g_previous, hWnd, message, wParam, lParam);
}

TEST(WindowSubclassing, ASubclassedProcedureSeesMessagesBeforeTheClass) {
    RecordingWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    HWND button = CreateWindowEx(0, "Button", "alt", WS_CHILD, 0, 0, 50, 20, parent.m_hWnd, reinterpret_cast<HMENU>(7),
                                 nullptr, nullptr);
    g_subclassSaw.clear();
    g_previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    ASSERT_NE(g_previous, nullptr);
    CWnd::FromHandle(button)->SetWindowText("neu");
    EXPECT_EQ(g_subclassSaw, (std::vector<std::string>{"alt -> neu"}));
    CString text;
    CWnd::FromHandle(button)->GetWindowText(text);
    EXPECT_EQ(text, CString("neu"));
    // The button's own procedure is put back before the parent goes, so its last messages no
    // longer pass through SubclassProc.
    SetWindowLongPtr(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_previous));
}

TEST(WindowSubclassing, SubclassDlgItemRoutesTheControlsMessagesThroughTheMap) {
    RecordingWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    CreateWindowEx(0, "Edit", "", WS_CHILD, 0, 0, 50, 20, parent.m_hWnd, reinterpret_cast<HMENU>(9), nullptr, nullptr);
    RecordingWnd edit;
    // Looks the edit up by its id 9 under the parent and binds it to this object. From here on its
    // messages go through RecordingWnd's map first.
    ASSERT_TRUE(edit.SubclassDlgItem(9, &parent));
    // No control has the id 99, so there is nothing to bind.
    EXPECT_FALSE(RecordingWnd().SubclassDlgItem(99, &parent));
    EXPECT_EQ(edit.SendMessage(WM_USER, 21), 42);
    edit.SetWindowText("typed"); // not in the map: reaches the edit's own procedure
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("typed"));
}

TEST(WindowMessages, SendFromAnotherThreadWaitsForTheGuiThread) {
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    std::atomic<LRESULT> result{0};
    std::atomic<bool> done{false};
    // SendMessage blocks this thread until the GUI thread has handled the message. The test
    // therefore has to run the message loop before it joins: joining first would leave both
    // threads waiting for each other.
    std::thread sender([&] {
        result = SendMessage(window.m_hWnd, WM_USER, 5, 0);
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done.load(); }, 5000));
    sender.join();
    // The doubled 5 has travelled back to the sending thread, although the handler ran on the GUI
    // thread.
    EXPECT_EQ(result.load(), 10);
    EXPECT_EQ(window.sentOn, std::this_thread::get_id());
}

TEST(WindowMessages, PostedMessagesArriveInOrderFromAnyThread) {
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    std::thread poster([&] {
        PostMessage(window.m_hWnd, WM_USER, 1, 0);
        PostMessage(window.m_hWnd, kRegistered, 0, 0);
    });
    // Joining before the loop runs works here because PostMessage does not wait. Both messages are
    // still queued when the thread that posted them has ended.
    poster.join();
    // The hidden window's creation left entries 0 to 3, so the two posted messages are entries 4
    // and 5.
    ASSERT_TRUE(RunUntil([&] { return window.seen.size() >= 6; }, 5000));
    EXPECT_EQ(window.seen[4], WM_USER);
    EXPECT_EQ(window.seen[5], kRegistered);
}

TEST(WindowMessages, RunOnGuiThreadRunsThereAndWaitsForIt) {
    EXPECT_TRUE(afxwin::HasGuiApplication());
    EXPECT_TRUE(afxwin::OnGuiThread());
    std::thread::id ranOn;
    std::atomic<bool> done{false};
    std::atomic<bool> elsewhere{true};
    std::thread caller([&] {
        elsewhere = !afxwin::OnGuiThread();
        // Waits until the GUI thread has run the function, so the loop below has to run before the
        // join. ranOn needs no atomic, since it is written and read on the same thread.
        afxwin::RunOnGuiThread([&] { ranOn = std::this_thread::get_id(); });
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done.load(); }, 5000));
    caller.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(elsewhere.load());
    bool here = false;
    // The loop is not running at this point, so a call that queued its work and waited for it
    // would never return.
    afxwin::RunOnGuiThread([&] { here = true; });
    EXPECT_TRUE(here) << "on the GUI thread it runs at once";
}

// The close box is the caption's close command: its default sends WM_CLOSE, which destroys the
// window; a window that ignores the command stays.
class CloseCommandWnd : public CWnd {
public:
    bool ignoreClose = false;
    std::vector<UINT> commands;

protected:
    LRESULT OnSysCommand(WPARAM wParam, LPARAM) {
        commands.push_back(static_cast<UINT>(wParam));
        // Default() passes the current message on with its own parameters, and for SC_CLOSE that
        // leads to WM_CLOSE. Returning 0 ends the command here.
        return ignoreClose && wParam == SC_CLOSE ? 0 : Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CloseCommandWnd, CWnd)
ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
END_MESSAGE_MAP()

TEST(WindowMessages, TheCloseBoxSendsTheCloseCommandWhoseDefaultCloses) {
    for (bool ignore : {true, false}) {
        CloseCommandWnd window;
        window.ignoreClose = ignore;
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 200, 100, nullptr, nullptr));
        // Copied because m_hWnd is reset when the window closes, and IsWindow is asked about it
        // afterwards.
        const HWND handle = window.m_hWnd;
        WidgetOf(handle)->close();
        EXPECT_EQ(window.commands, std::vector<UINT>{SC_CLOSE});
        // The window should exist exactly when the command was ignored. In that case the test
        // still has to destroy it.
        EXPECT_EQ(::IsWindow(handle) != FALSE, ignore);
        if (ignore)
            window.DestroyWindow();
    }
}

TEST(WindowMessages, RegisteredMessagesShareOneIdPerName) {
    // RegisterWindowMessage hands out ids from 0xC000 up, which keeps them clear of the system's
    // messages and of WM_USER and WM_APP.
    EXPECT_GE(kRegistered, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("afxwintestregistered"), kRegistered); // names compare without case
    EXPECT_NE(RegisterWindowMessage("AnotherMessage"), kRegistered);
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    EXPECT_EQ(window.SendMessage(kRegistered), 7);
}

TEST(WindowTimers, ATimerFiresOnTheFastClockAndStopsWhenKilled) {
    // The scale is shared by all that use the clock, so it is kept and put back at the end for the
    // tests that follow.
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(1000.0); // 1000 ms of the layer's clock last one real millisecond
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    ASSERT_EQ(window.SetTimer(3, 1000, nullptr), 3u);
    // Counts timer 3 under the number OnTimer stores for it, WM_TIMER + 0x1000 * 3.
    auto fired = [&] { return std::count(window.seen.begin(), window.seen.end(), WM_TIMER + 0x3000u); };
    EXPECT_TRUE(RunUntil([&] { return fired() >= 3; }, 5000));
    EXPECT_TRUE(window.KillTimer(3));
    // The timer is gone already, so a second attempt reports FALSE.
    EXPECT_FALSE(window.KillTimer(3));
    const auto count = fired();
    // 20 real milliseconds are 20000 on the scaled clock, or 20 periods of this timer: one that
    // still ran would raise the count.
    QTest::qWait(20);
    EXPECT_EQ(fired(), count);
    win::Clock::SetScale(scale);
}

int g_callbacks = 0;
void TimerCallback(HWND, UINT message, UINT_PTR, DWORD) {
    // Adds 1 for WM_TIMER and 0 for any other message.
    g_callbacks += message == WM_TIMER;
}

TEST(WindowTimers, ACallbackTimerCallsItsProcedureInsteadOfPosting) {
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(1000.0);
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window));
    g_callbacks = 0;
    window.SetTimer(4, 500, &TimerCallback);
    EXPECT_TRUE(RunUntil([] { return g_callbacks >= 2; }, 5000));
    // Timer 4 would be noted as WM_TIMER + 0x4000; none is there, because the callback took the
    // place of the message.
    EXPECT_EQ(std::count(window.seen.begin(), window.seen.end(), WM_TIMER + 0x4000u), 0);
    window.DestroyWindow(); // the window's timers go with it
    win::Clock::SetScale(scale);
}

TEST(WindowGeometry, DeferredPositionsApplyTogetherAndMapPoints) {
    RecordingWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    // Puts the parent at (100, 50) on the screen, the offset in the screen rectangles checked
    // below.
    parent.SetWindowPos(nullptr, 100, 50, 300, 200, SWP_NOZORDER);
    CWnd a;
    CWnd b;
    ASSERT_TRUE(a.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 2));
    HDWP batch = BeginDeferWindowPos(2);
    // The handle is taken anew from each call, since DeferWindowPos may return a different one.
    // Positions are relative to the parent, as for any child.
    batch = DeferWindowPos(batch, a.m_hWnd, nullptr, 5, 6, 40, 30, SWP_NOZORDER);
    batch = DeferWindowPos(batch, b.m_hWnd, nullptr, 99, 99, 20, 10, SWP_NOZORDER | SWP_NOMOVE);
    CRect before;
    a.GetWindowRect(&before);
    EXPECT_EQ(before.Width(), 10); // nothing moves before the batch ends
    ASSERT_TRUE(EndDeferWindowPos(batch));
    CRect rect;
    a.GetWindowRect(&rect);
    // The parent's corner plus the place in the batch: 100 + 5 and 50 + 6 give the left and top,
    // and the size 40 by 30 leads to 145 and 86.
    EXPECT_EQ(rect, CRect(105, 56, 145, 86));
    parent.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(5, 6, 45, 36));
    b.GetClientRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 20, 10));
    b.GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(100, 50)); // SWP_NOMOVE kept the place
    CPoint point(1, 1);
    a.MapWindowPoints(&b, &point, 1);
    // a lies at (5, 6) and b at (0, 0) in the same parent, so a's point (1, 1) is (6, 7) for b.
    EXPECT_EQ(point, CPoint(6, 7));
}

// Hooks: the keyboard and mouse hooks see input before the windows, in a chain.
std::vector<std::string> g_hooked;
// The hook procedures need their own handle for CallNextHookEx and get none passed in, so both
// handles live at file scope.
HHOOK g_keyboard = nullptr;
HHOOK g_mouse = nullptr;

LRESULT KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    // Bit 31 of lParam is set when a key is released. Leaving those calls out gives one entry for
    // each press.
    if (code == HC_ACTION && !(lParam & 0x80000000))
        g_hooked.push_back("key " + std::to_string(wParam));
    return CallNextHookEx(g_keyboard, code, wParam, lParam);
}

LRESULT MouseHook(int code, WPARAM wParam, LPARAM lParam) {
    // The hook gets the point in screen coordinates, so the test has to map its click at (7, 8) to
    // the screen before it compares.
    if (code == HC_ACTION && wParam == WM_LBUTTONDOWN)
        g_hooked.push_back("click " + std::to_string(reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam)->pt.x));
    return CallNextHookEx(g_mouse, code, wParam, lParam);
}

// A result other than 0 for HCBT_CREATEWND refuses the window. Only the name "refused" gets that;
// a window without a name is let through before any comparison.
LRESULT RefuseCreation(int code, WPARAM, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    return code == HCBT_CREATEWND && cs->lpszName != nullptr && CString(cs->lpszName) == "refused";
}

TEST(WindowHooks, KeyboardAndMouseHooksSeeInputBeforeTheWindow) {
    RecordingWnd window;
    ASSERT_TRUE(CreateTop(window, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    g_hooked.clear();
    g_keyboard = SetWindowsHookEx(WH_KEYBOARD, &KeyboardHook, nullptr, GetCurrentThreadId());
    g_mouse = SetWindowsHookEx(WH_MOUSE, &MouseHook, nullptr, GetCurrentThreadId());
    QTest::keyClick(WidgetOf(window.m_hWnd), Qt::Key_A);
    QTest::mouseClick(WidgetOf(window.m_hWnd), Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_TRUE(UnhookWindowsHookEx(g_keyboard));
    EXPECT_TRUE(UnhookWindowsHookEx(g_mouse));
    // The hook was removed by the call before, so its handle is no longer valid.
    EXPECT_FALSE(UnhookWindowsHookEx(g_mouse));
    QPoint global = WidgetOf(window.m_hWnd)->mapToGlobal(QPoint(7, 8));
    EXPECT_EQ(g_hooked, (std::vector<std::string>{"key 65", "click " + std::to_string(global.x())}));
}

TEST(WindowHooks, ACreationHookCanRefuseAWindow) {
    HHOOK hook = SetWindowsHookEx(WH_CBT, &RefuseCreation, nullptr, GetCurrentThreadId());
    RecordingWnd refused;
    RecordingWnd allowed;
    EXPECT_FALSE(refused.CreateEx(0, nullptr, "refused", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr));
    EXPECT_TRUE(allowed.CreateEx(0, nullptr, "allowed", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr));
    // Removed before the test ends, so that windows created by later tests do not pass through it.
    UnhookWindowsHookEx(hook);
    // The hook is asked before WM_NCCREATE, so a window refused this way sees no message at all,
    // unlike one refused by OnCreate, which sees four.
    EXPECT_TRUE(refused.seen.empty());
}

// PreTranslateMessage sees keys before the window; what it takes never reaches the handler.
class EscapeEater : public CWnd {
public:
    std::vector<UINT> keys;
    // TRUE means the key has been dealt with and goes no further. This holds for the press of
    // Escape only; other keys take the normal way to OnKeyDown.
    BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE; }

protected:
    void OnKeyDown(UINT nChar, UINT, UINT) {
        keys.push_back(nChar);
        // A negative result means the key is down. It is read inside the handler, since the key
        // state belongs to the event being handled.
        shiftHeld = GetKeyState(VK_SHIFT) < 0;
    }

public:
    bool shiftHeld = false;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EscapeEater, CWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST(WindowInput, PreTranslateMessageSeesKeysFirstAndKeyStateFollowsTheEvent) {
    EscapeEater window;
    ASSERT_TRUE(CreateTop(window, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    QTest::keyClick(WidgetOf(window.m_hWnd), Qt::Key_Escape);
    QTest::keyClick(WidgetOf(window.m_hWnd), Qt::Key_F2, Qt::ShiftModifier);
    // Counts single keys instead of comparing the whole list, so a key press for Shift itself
    // would not upset the result. VK_F1 + 1 is F2.
    EXPECT_EQ(std::count(window.keys.begin(), window.keys.end(), static_cast<UINT>(VK_ESCAPE)), 0);
    EXPECT_EQ(std::count(window.keys.begin(), window.keys.end(), static_cast<UINT>(VK_F1 + 1)), 1);
    EXPECT_TRUE(window.shiftHeld);
}

} // namespace
