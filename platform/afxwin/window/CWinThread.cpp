#include "afxwin/window/CWinThread.h"

#include "afxwin/gdi/CGdiObject.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/IdleActivity.h"
#include "afxwin/window/MessageDispatch.h"
#include "win/Resource.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <map>
#include <mutex>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

CWinThread*& CurrentThread() {
    static CWinThread* current = nullptr;
    return current;
}

} // namespace

CWinThread::CWinThread() {
    if (CurrentThread() == nullptr)
        CurrentThread() = this;
}

CWinThread::~CWinThread() {
    if (CurrentThread() == this)
        CurrentThread() = nullptr;
}

CWinThread* AfxGetThread() {
    return CurrentThread();
}

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->GetMainWnd() : nullptr;
}

namespace {

struct AppNameSources {
    std::mutex lock;
    std::map<const win::ModuleState*, const LPCSTR*> names;
};

// Made by the first application object's start, so it ends after every such object; a module
// that unloads the window layer takes it along.
AppNameSources& TheAppNameSources() {
    static AppNameSources sources;
    return sources;
}

} // namespace

void afxwin::detail::SetAppNameSource(const LPCSTR* name) {
    AppNameSources& sources = TheAppNameSources();
    const std::lock_guard<std::mutex> guard(sources.lock);
    if (name != nullptr)
        sources.names[win::CurrentModuleState()] = name;
    else
        sources.names.erase(win::CurrentModuleState());
}

void afxwin::detail::ForgetAppNameSource(const win::ModuleState* state, const LPCSTR* name) {
    AppNameSources& sources = TheAppNameSources();
    const std::lock_guard<std::mutex> guard(sources.lock);
    const auto found = sources.names.find(state);
    if (found != sources.names.end() && found->second == name)
        sources.names.erase(found);
}

LPCSTR AfxGetAppName() {
    AppNameSources& sources = TheAppNameSources();
    const std::lock_guard<std::mutex> guard(sources.lock);
    const auto found = sources.names.find(win::CurrentModuleState());
    return found != sources.names.end() && *found->second != nullptr ? *found->second : "";
}

BOOL CWinThread::InitInstance() {
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount >= 1) { // past the first pass: the temporary objects handed out since the last one go
        CWnd::DeleteTempMap();
        CGdiObject::DeleteTempMap();
    }
    return FALSE;
}

int CWinThread::ExitInstance() {
    return m_exitCode;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    return WalkPreTranslateTree(pMsg);
}

BOOL CWinThread::WalkPreTranslateTree(MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        CWnd* window = CWnd::FromHandlePermanent(hWnd);
        if (window != nullptr && window->PreTranslateMessage(pMsg))
            return TRUE;
        if (!(GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
            break; // the top-level window ends the walk; its owner is not asked
    }
    return FALSE;
}

void CWinThread::Quit(int exitCode) {
    m_quit = true;
    m_exitCode = exitCode;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

// One posted message at a time, as GetMessage takes it, so that a caller who peeked at the
// queue handles exactly the message it saw.
BOOL CWinThread::PumpMessage() {
    MSG message{};
    if (afxwin::MessageDispatch::Peek(&message, nullptr, 0, 0, true)) {
        afxwin::IdleActivity::Note();
        afxwin::MessageDispatch::Dispatch(message);
    } else
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return !m_quit;
}

namespace {

// Pumps until an event comes that may change what the idle handlers show, or WM_QUIT. A wake
// for a control's own clock alone (a clip's frame) goes straight back to sleep: it asks for no
// idle pass, and whatever it queued the next wait runs at once; a look at the queue before that
// wait would only cost each frame a second round of the event loop.
void SleepUntilActivity(CWinThread& thread) {
    const std::uint64_t asleep = afxwin::IdleActivity::Count();
    do {
        // A window destroyed outside any Qt event (in the idle time, from a peeked message)
        // leaves a deferred deletion that only an explicit request runs at this level;
        // nothing of a widget is on the stack here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (thread.PumpMessage() && afxwin::IdleActivity::Count() == asleep); // sleeps until something comes
}

} // namespace

// An idle pass follows whatever may have changed what the handlers show; a wake for a control's
// own clock alone is no reason for one.
int CWinThread::Run() {
    afxwin::IdleActivity::Install();
    LONG idleCount = 0;
    bool idle = true;
    while (!m_quit) {
        const std::uint64_t before = afxwin::IdleActivity::Count();
        QCoreApplication::processEvents(QEventLoop::AllEvents); // what is queued now
        if (m_quit)
            break;
        if (!idle && afxwin::IdleActivity::Count() != before) {
            idle = true;
            idleCount = 0;
        }
        if (idle && !OnIdle(idleCount++))
            idle = false;
        if (!idle) {
            SleepUntilActivity(*this);
            idle = true;
            idleCount = 0;
        }
    }
    return ExitInstance();
}

void AfxPeekAndPump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
