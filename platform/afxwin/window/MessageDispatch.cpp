#include "afxwin/window/MessageDispatch.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/HookChain.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/WindowTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QThread>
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

class PostedMessage : public QEvent {
public:
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    explicit PostedMessage(const MSG& message) : QEvent(Kind()), m_message(message) {}
    const MSG& Message() const { return m_message; }

private:
    MSG m_message;
};

// Receives the posted messages on the GUI thread.
class PostOffice : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != PostedMessage::Kind())
            return QObject::event(event);
        MessageDispatch::Dispatch(static_cast<PostedMessage*>(event)->Message());
        return true;
    }
};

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
    QMetaObject::invokeMethod(
        Office(), [&] { result = SendHere(hWnd, message, wParam, lParam); }, Qt::BlockingQueuedConnection);
    return result;
}

BOOL MessageDispatch::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (QCoreApplication::instance() == nullptr)
        return FALSE;
    if (hWnd != nullptr && OnGuiThread() && FindWindowRecord(hWnd) == nullptr)
        return FALSE;
    MSG queued{hWnd, message, wParam, lParam, 0, {0, 0}};
    QCoreApplication::postEvent(Office(), new PostedMessage(queued));
    return TRUE;
}

bool MessageDispatch::Input(const MSG& message) {
    MSG translated = message;
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr ? thread->PreTranslateMessage(&translated) : CWinThread::WalkPreTranslateTree(&translated))
        return false;
    WindowRecord* record = FindWindowRecord(message.hwnd);
    if (record == nullptr || record->proc == nullptr)
        return false;
    HookChain::CallWndProc(message.hwnd, message.message, message.wParam, message.lParam);
    WNDPROC proc = record->proc;
    Frames().push_back(Frame{message, false});
    proc(message.hwnd, message.message, message.wParam, message.lParam);
    bool defaulted = Frames().back().defaulted;
    Frames().pop_back();
    return defaulted;
}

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

const MSG* MessageDispatch::Current() {
    return Frames().empty() ? nullptr : &Frames().back().message;
}

void MessageDispatch::NoteDefault(HWND hWnd, UINT message) {
    if (!Frames().empty() && Frames().back().message.hwnd == hWnd && Frames().back().message.message == message)
        Frames().back().defaulted = true;
}

} // namespace afxwin
