/*
 * Runs window procedures for sent, posted and input messages and remembers which message is being
 * handled. A posted message is stored in a locked queue while a Qt event carries its number; when
 * that event arrives on the GUI thread, the message is taken out and dispatched, unless a peek
 * removed it first. Around each procedure call a frame is pushed and popped, so nested sends stack
 * up. The default procedure's call marks the top frame, and Input reports that mark back to its
 * host.
 */
#include "afxwin/window/MessageDispatch.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/GuiThread.h"
#include "afxwin/window/HookChain.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/WindowTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <deque>
#include <mutex>
#include <vector>

namespace afxwin {
namespace {

struct Frame {
    MSG message;
    bool defaulted;
};

std::vector<Frame>& Frames() {
    static auto& frames = *new std::vector<Frame>; // lives as long as the process
    return frames;
}

// The posted messages not dispatched yet, oldest first, so that they can be peeked at: Qt's
// queue cannot be read. Each Qt event carries the number of its entry; an entry that a peek
// removed leaves its event without a message.
struct Queued {
    unsigned long long number;
    MSG message;
};

struct PostQueue {
    std::mutex lock;
    std::deque<Queued> entries;
    unsigned long long next = 0;
};

PostQueue& Queue() {
    static auto& queue = *new PostQueue; // lives as long as the process
    return queue;
}

// The range includes both ends: 0x0100 to 0x0108 lets 0x0108 through. Only 0 and 0 together mean
// no filter.
bool Matches(const MSG& message, HWND hWnd, UINT filterMin, UINT filterMax) {
    if (hWnd != nullptr && message.hwnd != hWnd)
        return false;
    return (filterMin == 0 && filterMax == 0) || (message.message >= filterMin && message.message <= filterMax);
}

class PostedMessage : public QEvent {
public:
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    explicit PostedMessage(unsigned long long number) : QEvent(Kind()), m_number(number) {}
    // Takes the message off the queue; false when a peek took it already.
    bool Take(MSG* message) const {
        PostQueue& queue = Queue();
        std::lock_guard<std::mutex> guard(queue.lock);
        for (auto it = queue.entries.begin(); it != queue.entries.end(); ++it) {
            if (it->number == m_number) {
                *message = it->message;
                queue.entries.erase(it);
                return true;
            }
        }
        return false;
    }

private:
    unsigned long long m_number;
};

// Receives the posted messages on the GUI thread.
class PostOffice : public QObject {
public:
    bool event(QEvent* event) override {
        // A posted message's event is made under the queue's lock: taking it first makes what the
        // posting thread wrote into the event visible here before any of it is read.
        { std::lock_guard<std::mutex> guard(Queue().lock); }
        if (event->type() != PostedMessage::Kind())
            return QObject::event(event);
        MSG message;
        // Take has released the lock by the time it returns, so a handler run by Dispatch can post
        // or peek without deadlocking on it.
        if (static_cast<PostedMessage*>(event)->Take(&message))
            MessageDispatch::Dispatch(message);
        return true;
    }
};

// The first post may come from any thread, so the receiver is moved to the application's thread,
// where its events are then delivered. Needs a QCoreApplication, which Post checks for.
PostOffice* Office() {
    static PostOffice* office = [] {
        auto* created = new PostOffice;
        created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return office;
}

MSG MakeMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const InputState& input = InputState::Instance();
    return MSG{hWnd, message, wParam, lParam, input.MessageTime(), input.MessagePosition()};
}

LRESULT SendHere(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || record->proc == nullptr)
        return 0;
    HookChain::CallWndProc(hWnd, message, wParam, lParam);
    WNDPROC proc = record->proc;
    Frames().push_back(Frame{MakeMessage(hWnd, message, wParam, lParam), false});
    LRESULT result = proc(hWnd, message, wParam, lParam);
    Frames().pop_back();
    return result;
}

} // namespace

bool MessageDispatch::OnGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

LRESULT MessageDispatch::Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (OnGuiThread() || QCoreApplication::instance() == nullptr)
        return SendHere(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    // The lambda writes into this call's local variable, so RunOnGuiThread must not return before
    // it has run.
    RunOnGuiThread([&] { result = SendHere(hWnd, message, wParam, lParam); });
    return result;
}

BOOL MessageDispatch::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (QCoreApplication::instance() == nullptr)
        return FALSE;
    // Only the GUI thread looks the window up here; from other threads a dead handle is queued,
    // and Dispatch drops it later.
    if (hWnd != nullptr && OnGuiThread() && FindWindowRecord(hWnd) == nullptr)
        return FALSE;
    PostQueue& queue = Queue();
    PostedMessage* event = nullptr;
    {
        // The entry is stored before its event is posted, or the event could arrive and find
        // nothing. Two threads may post their events in another order than their entries: if event
        // 5 arrives before 4, it takes entry 5 and leaves 4 in place.
        std::lock_guard<std::mutex> guard(queue.lock);
        const unsigned long long number = queue.next++;
        queue.entries.push_back(Queued{number, MSG{hWnd, message, wParam, lParam, 0, {0, 0}}});
        event = new PostedMessage(number);
    }
    QCoreApplication::postEvent(Office(), event);
    return TRUE;
}

bool MessageDispatch::Peek(MSG* message, HWND hWnd, UINT filterMin, UINT filterMax, bool remove) {
    PostQueue& queue = Queue();
    std::lock_guard<std::mutex> guard(queue.lock);
    for (auto it = queue.entries.begin(); it != queue.entries.end(); ++it) {
        if (!Matches(it->message, hWnd, filterMin, filterMax))
            continue;
        if (message != nullptr) {
            *message = it->message;
            message->time = InputState::Instance().MessageTime();
            message->pt = InputState::Instance().MessagePosition();
        }
        if (remove)
            queue.entries.erase(it);
        return true;
    }
    return false;
}

bool MessageDispatch::Input(const MSG& message) {
    MSG translated = message;
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr ? thread->PreTranslateMessage(&translated) : CWinThread::WalkPreTranslateTree(&translated))
        return false;
    // Looked up only after pre-translation, which may have destroyed the window. The procedure
    // gets the message as it came, without changes made to the translated copy.
    WindowRecord* record = FindWindowRecord(message.hwnd);
    if (record == nullptr || record->proc == nullptr)
        return false;
    HookChain::CallWndProc(message.hwnd, message.message, message.wParam, message.lParam);
    WNDPROC proc = record->proc;
    Frames().push_back(Frame{message, false});
    proc(message.hwnd, message.message, message.wParam, message.lParam);
    // Nested sends have popped their own frames by now, so the top one is this message's again.
    bool defaulted = Frames().back().defaulted;
    Frames().pop_back();
    return defaulted;
}

// WM_QUIT and messages without a window never reach a procedure from here: the first calls the
// thread's Quit with wParam, the others are offered to PreTranslateMessage alone.
void MessageDispatch::Dispatch(const MSG& message) {
    if (message.message == WM_QUIT) {
        if (CWinThread* thread = AfxGetThread())
            thread->Quit(static_cast<int>(message.wParam));
        return;
    }
    if (message.hwnd == nullptr) {
        if (CWinThread* thread = AfxGetThread())
            thread->PreTranslateMessage(const_cast<MSG*>(&message));
        return;
    }
    if (FindWindowRecord(message.hwnd) == nullptr)
        return; // the window went before its message
    MSG translated = message;
    // A queued message (a timer's too) carries the cursor where the last input left it.
    translated.time = InputState::Instance().MessageTime();
    translated.pt = InputState::Instance().MessagePosition();
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr && thread->PreTranslateMessage(&translated))
        return;
    SendHere(message.hwnd, message.message, message.wParam, message.lParam);
}

// Points into the frame vector, so it holds only until the next frame is pushed or popped; null
// when nothing is being handled.
const MSG* MessageDispatch::Current() {
    return Frames().empty() ? nullptr : &Frames().back().message;
}

// Only the innermost frame can be marked, and only for the same window and message: a handler that
// passes some other message to the default procedure leaves its own unmarked.
void MessageDispatch::NoteDefault(HWND hWnd, UINT message) {
    if (!Frames().empty() && Frames().back().message.hwnd == hWnd && Frames().back().message.message == message)
        Frames().back().defaulted = true;
}

} // namespace afxwin
