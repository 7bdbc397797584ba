// The help file and the input-idle tracker of the application object.
#include "app/ui/shell/CVARDOManagerApp.h"

#include "afxwin/window/CWnd.h"
#include "afxwin/window/Hooks.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "win/WinBase.h"

namespace {

// One tracker per process: its hooks are the UI thread's.
struct IdleTracker {
    // GetTickCount value of the last counted input; 0 until InitialiseIdleTracker or another
    // writer sets it.
    DWORD lastInputTick = 0;
    HINSTANCE module = nullptr;
    HHOOK keyboardHook = nullptr;
    HHOOK mouseHook = nullptr;
    // Start value that lets the first mouse event at any other point count as a move.
    POINT lastPosition{-1, -1};
};

IdleTracker& Tracker() {
    static IdleTracker tracker;
    return tracker;
}

// Runs for the hooked thread's keyboard messages. Presses and releases both count, since neither
// wParam nor lParam is looked at. With HC_NOREMOVE the message stays in the queue and will come
// again, so only HC_ACTION counts and a key is not counted twice.
LRESULT KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        Tracker().lastInputTick = ::GetTickCount();
        IVARDOApplication::CountActivity();
    }
    // Passed on whatever the code was, so that other hooks see the key and it is not swallowed
    // here.
    return ::CallNextHookEx(Tracker().keyboardHook, code, wParam, lParam);
}

// A mouse event counts only when the cursor moved: an event at the same place again is none
// of the user's doing.
LRESULT MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* event = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    IdleTracker& tracker = Tracker();
    // The code is tested before the event is read. With a last position of (100, 200), an event at
    // (100, 200) is no move and one at (101, 200) is.
    const bool moved = code == HC_ACTION && event != nullptr &&
                       (event->pt.x != tracker.lastPosition.x || event->pt.y != tracker.lastPosition.y);
    // Only a move advances the tick; a click on the spot leaves it as it is and is counted as
    // activity below.
    if (moved) {
        tracker.lastPosition = event->pt;
        tracker.lastInputTick = ::GetTickCount();
    }
    // A click where the cursor already was may still change something.
    if (moved || (code == HC_ACTION && wParam != WM_MOUSEMOVE))
        IVARDOApplication::CountActivity();
    return ::CallNextHookEx(tracker.mouseHook, code, wParam, lParam);
}

// Builds the name from the lower-cased program name without its extension, so "Manager.EXE" and
// "en" give "manager_en.chm". Lowering comes first so that the ".exe" test works in either case;
// the language code is kept as given.
CString HelpFileName(const CString& programFile, const CString& languageCode) {
    CString name;
    CString program = programFile;
    program.MakeLower();
    if (program.Right(4) == ".exe")
        program = program.Left(program.GetLength() - 4);
    name.Format("%s_%s.chm", program.GetString(), languageCode.GetString());
    return name;
}

} // namespace

// Keeps the folder of the current help path and replaces the file name: "C:\App\old.chm" has its
// last separator at index 6, so "C:\App\" stays and the new name follows. A path without a
// separator is handed back unchanged, still with TRUE.
BOOL CVARDOManagerApp::ChangeAndGetExtensionForHelpFile(CString& helpFile) {
    return vardo::Guarded("ChangeAndGetExtensionForHelpFile", FALSE, [&]() -> BOOL {
        CString path = m_pszHelpFilePath != nullptr ? m_pszHelpFilePath : "";
        const int folderEnd = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
        if (folderEnd >= 0)
            path = path.Left(folderEnd + 1) +
                   HelpFileName(GetProgramFileName(), GetLanguageCodeFromIndex(GetLanguageIndex()));
        // The stored path keeps its folder, so the next call can start from it again and pick up a
        // changed language.
        SetHelpFilePath(path);
        helpFile = path;
        return TRUE;
    });
}

// Refreshes the help path on each call, so the file matches the current language. Without a main
// window or a path nothing is opened.
void CVARDOManagerApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    vardo::Guarded("CVARDOManagerApp::WinHelp", [&] {
        CString helpFile;
        if (m_pMainWnd == nullptr || !ChangeAndGetExtensionForHelpFile(helpFile))
            return;
        afxwin::WaitCursor::Begin();
        const HWND main = m_pMainWnd->GetSafeHwnd();
        // Only HELP_CONTEXT uses dwData as a topic number; other commands open the file's default
        // topic.
        const bool context = nCmd == HELP_CONTEXT;
        const HWND shown =
            ::HtmlHelp(main, helpFile, context ? HH_HELP_CONTEXT : HH_DISPLAY_TOPIC, context ? dwData : 0);
        // An unknown topic number must not leave the user without help: the miss is logged and the
        // file is opened at its default topic. Only when that fails too is the file itself
        // reported.
        if (shown == nullptr) {
            CString line;
            line.Format("CVARDOManagerApp::WinHelp - no entry found for ID %d in file %s", static_cast<int>(dwData),
                        helpFile.GetString());
            zuk::LogLine(zuk::CMonitor::Warning, line);
            if (::HtmlHelp(main, helpFile, HH_DISPLAY_TOPIC, 0) == nullptr) {
                line.Format("CVARDOManagerApp::WinHelp - Failed to open help file: %s", helpFile.GetString());
                zuk::LogLine(zuk::CMonitor::Warning, line);
            }
        }
        afxwin::WaitCursor::End();
    });
}

// Leaves the work to the base class when help is installed; otherwise the request is logged and
// the user gets a message instead of a help window.
void CVARDOManagerApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    vardo::Guarded("CVARDOManagerApp::HtmlHelp", [&] {
        if (IsHelpInstalled()) {
            CWinApp::HtmlHelp(dwData, nCmd);
            return;
        }
        // dwData is a string pointer only for HH_DISPLAY_TOPIC. For other commands it may be a
        // plain number, and reading it as text could crash.
        const LPCSTR topic = nCmd == HH_DISPLAY_TOPIC && dwData != 0 ? reinterpret_cast<LPCSTR>(dwData) : "";
        zuk::LogLine(zuk::CMonitor::Notice, CString("CVARDOManagerApp::HtmlHelp - help not installed: ") + topic);
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_HELP_NOT_SHIPPED));
    });
}

// Must run on the thread whose input is to be watched, because the hooks are set for the calling
// thread only. FALSE when there is no module or either hook could not be set; a hook that was set
// then stays until TerminatedIdleTracker.
BOOL CVARDOManagerApp::InitialiseIdleTracker() {
    return vardo::Guarded("CVARDOManagerApp::InitialiseIdleTracker", FALSE, [&]() -> BOOL {
        // Takes out hooks of an earlier call, so that a repeated start does not count each input
        // twice.
        TerminatedIdleTracker();
        IdleTracker& tracker = Tracker();
        tracker.module = GetLanguageResourceHandle();
        if (tracker.module == nullptr)
            return FALSE;
        const DWORD thread = ::GetCurrentThreadId();
        if (tracker.keyboardHook == nullptr)
            tracker.keyboardHook = ::SetWindowsHookEx(WH_KEYBOARD, &KeyboardHookProc, tracker.module, thread);
        if (tracker.mouseHook == nullptr)
            tracker.mouseHook = ::SetWindowsHookEx(WH_MOUSE, &MouseHookProc, tracker.module, thread);
        // Idle time runs from here, not from tick 0, before the first input arrives.
        tracker.lastInputTick = ::GetTickCount();
        return tracker.keyboardHook != nullptr && tracker.mouseHook != nullptr;
    });
}

// A failed unhook is only logged: the state is reset and TRUE returned all the same. It can be
// called when no hook is set.
BOOL CVARDOManagerApp::TerminatedIdleTracker() {
    return vardo::Guarded("CVARDOManagerApp::TerminatedIdleTracker", FALSE, [&]() -> BOOL {
        IdleTracker& tracker = Tracker();
        if (tracker.keyboardHook != nullptr && !::UnhookWindowsHookEx(tracker.keyboardHook))
            vardo::LogFailure("CVARDOManagerApp::TerminatedIdleTracker - Failed to unhooked keyboard");
        if (tracker.mouseHook != nullptr && !::UnhookWindowsHookEx(tracker.mouseHook))
            vardo::LogFailure("CVARDOManagerApp::TerminatedIdleTracker - Failed to unhooked mouse");
        // Clears the tick and the position along with the handles, so GetLastTick gives 0 until
        // the next start.
        tracker = IdleTracker{};
        return TRUE;
    });
}

// Stores the current tick, not 0: it is the idle time that starts again from zero. It also counts
// as activity, as real input does.
BOOL CVARDOManagerApp::SetLastTickToZero() {
    return vardo::Guarded("CVARDOManagerApp::SetLastTickToZero", FALSE, [] {
        Tracker().lastInputTick = ::GetTickCount();
        CountActivity();
        return TRUE;
    });
}

// A tick count, not a duration. Subtract it from GetTickCount in unsigned arithmetic, which stays
// right when the counter wraps after about 49.7 days.
DWORD CVARDOManagerApp::GetLastTick() {
    return Tracker().lastInputTick;
}
