// Looking into the queue without taking from it (PeekMessage), and handing addresses to the
// shell (ShellExecute) with the modal responder in the desktop's place.
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/PeekMessage.h"
#include "afxwin/window/ShellExecute.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::RunUntil;

// Records the wParam of each WM_USER that reaches its handler, in order of arrival. The tests post
// messages with distinct wParams, look at them with PeekMessage while they are queued, and then
// let Drain deliver them, so the list shows which ones got through.
class CountingWnd : public CWnd {
public:
    std::vector<WPARAM> users;

protected:
    LRESULT OnUser(WPARAM wParam, LPARAM) {
        users.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_MESSAGE(WM_USER, OnUser)
END_MESSAGE_MAP()

bool CreateCounting(CountingWnd& window) {
    return window.CreateEx(0, nullptr, "queue", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr) != FALSE;
}

// Lets everything queued run.
void Drain(const CountingWnd& window, std::size_t expected) {
    // Counts all messages the window has received so far, not just new ones. More than expected
    // also ends the wait; the callers then compare the exact list.
    ASSERT_TRUE(RunUntil([&] { return window.users.size() >= expected; }, 5000));
}

TEST(MessageQueue, PeekWithoutRemovingLeavesTheMessageToItsWindow) {
    CountingWnd window;
    ASSERT_TRUE(CreateCounting(window));
    // The peeks below name no window, so a message left for any other one would be found first.
    AfxPeekAndPump(); // what earlier tests left queued
    MSG message{};
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
    window.PostMessage(WM_USER, 7, 0);
    window.PostMessage(WM_USER, 8, 0);
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.hwnd, window.m_hWnd);
    EXPECT_EQ(message.message, WM_USER);
    EXPECT_EQ(message.wParam, 7u);
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)); // still the same one
    EXPECT_EQ(message.wParam, 7u);
    // Three peeks later both messages are still delivered, once each and in the order posted.
    Drain(window, 2);
    EXPECT_EQ(window.users, (std::vector<WPARAM>{7, 8}));
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
}

TEST(MessageQueue, PeekFiltersByWindowAndRangeAndRemoveTakesTheMessage) {
    CountingWnd first;
    CountingWnd second;
    ASSERT_TRUE(CreateCounting(first));
    ASSERT_TRUE(CreateCounting(second));
    first.PostMessage(WM_USER, 1, 0);
    second.PostMessage(WM_USER, 2, 0);
    second.PostMessage(WM_USER, 3, 0);
    MSG message{};
    // The window filter passes over the older message 1, which belongs to first.
    ASSERT_TRUE(PeekMessage(&message, second.m_hWnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.wParam, 2u);
    EXPECT_FALSE(PeekMessage(&message, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    // Takes message 2 out without dispatching it, so its handler never sees it and only 3 is left
    // to wait for.
    ASSERT_TRUE(PeekMessage(&message, second.m_hWnd, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(message.wParam, 2u);
    Drain(second, 1);
    Drain(first, 1);
    EXPECT_EQ(second.users, (std::vector<WPARAM>{3}));
    EXPECT_EQ(first.users, (std::vector<WPARAM>{1}));
}

TEST(ShellExecuteCall, TheResponderAnswersInTheDesktopsPlace) {
    ModalResponder responder;
    responder.Expect(ModalKind::Shell, 42, "https://example.invalid/start");
    // ShellExecute returns its result as an HINSTANCE, so it is cast back to a number to compare
    // it with the responder's answer.
    EXPECT_EQ(
        reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", "https://example.invalid/start", "", nullptr, SW_HIDE)),
        42);
    ASSERT_EQ(responder.Requests().size(), 1u);
    // A shell request is recorded in the same fields as a message box: the verb as caption, the
    // show command as style.
    EXPECT_EQ(responder.Requests()[0].caption, "open");
    EXPECT_EQ(responder.Requests()[0].style, static_cast<UINT>(SW_HIDE));
}

} // namespace
