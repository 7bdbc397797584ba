// What a window-layer timer of the UI thread sees while an exchange with the unit runs: its
// ticks, the thread it ticks on, and the progress window once it shows, whose Cancel it clicks
// as the user would (or leaves, for an exchange that must end by itself). For tests that link
// the program's windows.
#pragma once

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/WindowTable.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOSessionProgressDlg.h"

#include <QTest>

#include <chrono>
#include <optional>
#include <string>

namespace apptest {

// The session's progress window where one shows, found among the top-level windows as the user
// sees it: its "Abbrechen" clicked, with whether it was enabled; nothing while none shows.
inline std::optional<bool> CancelShownSessionProgress() {
    for (HWND window : afxwin::WindowTable::Instance().TopLevel()) {
        auto* progress = dynamic_cast<CVARDOSessionProgressDlg*>(CWnd::FromHandlePermanent(window));
        if (progress == nullptr || !progress->IsWindowVisible())
            continue;
        CWnd* cancel = progress->GetDlgItem(IDCANCEL);
        const bool enabled = cancel->IsWindowEnabled() != FALSE;
        QTest::mouseClick(afxwin::testing::WidgetOf(cancel->m_hWnd), Qt::LeftButton);
        return enabled;
    }
    return std::nullopt;
}

class SessionProgressWatch {
public:
    using Clock = std::chrono::steady_clock;

    // Watches `dialog` every 50 ms until the watch goes; the picture of the window goes to the
    // test's artefacts as `picture`. The cancel is a click on "Abbrechen" or, `byEscape`, the
    // Esc key in the window.
    SessionProgressWatch(CVARDOSessionProgressDlg* dialog, std::string picture, bool cancel = true,
                         bool byEscape = false) {
        State& state = Current();
        state = State{};
        state.cancel = cancel;
        state.byEscape = byEscape;
        state.uiThread = GetCurrentThreadId();
        state.dialog = dialog;
        state.picture = std::move(picture);
        m_timer = ::SetTimer(nullptr, 0, 50, &Tick);
    }
    ~SessionProgressWatch() { ::KillTimer(nullptr, m_timer); }
    SessionProgressWatch(const SessionProgressWatch&) = delete;
    SessionProgressWatch& operator=(const SessionProgressWatch&) = delete;

    int Ticks() const { return Current().ticks; }
    bool TickedOffThread() const { return Current().offThread; }
    bool Shown() const { return Current().shown; }
    bool Cancelled() const { return Current().cancelled; }
    Clock::time_point CancelledAt() const { return Current().cancelledAt; }
    const CString& Step() const { return Current().step; }

private:
    struct State {
        int ticks = 0;
        DWORD uiThread = 0;
        bool offThread = false;
        CVARDOSessionProgressDlg* dialog = nullptr;
        std::string picture;
        CString step;
        bool cancel = true;
        bool byEscape = false;
        bool shown = false;
        bool cancelled = false;
        Clock::time_point cancelledAt;
    };
    static State& Current() {
        static State state;
        return state;
    }
    static void Tick(HWND, UINT, UINT_PTR, DWORD) {
        State& state = Current();
        ++state.ticks;
        state.offThread = state.offThread || GetCurrentThreadId() != state.uiThread;
        CVARDOSessionProgressDlg* dialog = state.dialog;
        if (state.shown || dialog == nullptr || dialog->m_hWnd == nullptr || !dialog->IsWindowVisible())
            return;
        state.shown = true;
        dialog->GetDlgItemText(IDC_VARDO_SESSION_STEP, state.step);
        afxwin::testing::SaveScreenshot(dialog->m_hWnd, state.picture);
        if (!state.cancel)
            return;
        state.cancelled = true;
        state.cancelledAt = Clock::now();
        QWidget* cancel = afxwin::testing::WidgetOf(::GetDlgItem(dialog->m_hWnd, IDCANCEL));
        if (state.byEscape)
            QTest::keyClick(cancel, Qt::Key_Escape);
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
    }

    UINT_PTR m_timer = 0;
};

} // namespace apptest
