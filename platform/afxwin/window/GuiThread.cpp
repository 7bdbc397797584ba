#include "afxwin/window/GuiThread.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace afxwin {
namespace {

// Work another thread waits for. The hand-over goes through this layer's own lock and condition
// rather than Qt's blocking queued connection: Qt's wait is invisible to the thread checker, and
// the waiting thread must see everything the work wrote.
struct WaitedCall {
    unsigned long long number;
    const std::function<void()>* work;
    bool finished = false;
};

struct WaitedCalls {
    std::mutex lock;
    std::condition_variable finished;
    std::deque<WaitedCall*> waiting;
    unsigned long long next = 0;
};

WaitedCalls& Calls() {
    static auto& calls = *new WaitedCalls; // lives as long as the process
    return calls;
}

// Qt's event for one waited call. It is made under the calls' lock, so the GUI thread reads its
// number after the caller wrote it. An event that Qt drops unhandled (the application goes
// first) lets its caller go without the work, as a blocking queued connection does.
class WaitedCallEvent : public QEvent {
public:
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    explicit WaitedCallEvent(unsigned long long number) : QEvent(Kind()), m_number(number) {}
    ~WaitedCallEvent() override { Finish(Take()); }

    void Run() {
        if (WaitedCall* call = Take()) {
            (*call->work)();
            Finish(call);
        }
    }

private:
    // The call of this event, off the waiting list; null when it was taken already.
    WaitedCall* Take() const {
        WaitedCalls& calls = Calls();
        std::lock_guard<std::mutex> guard(calls.lock);
        for (auto it = calls.waiting.begin(); it != calls.waiting.end(); ++it) {
            if ((*it)->number == m_number) {
                WaitedCall* call = *it;
                calls.waiting.erase(it);
                return call;
            }
        }
        return nullptr;
    }
    static void Finish(WaitedCall* call) {
        if (call == nullptr)
            return;
        WaitedCalls& calls = Calls();
        std::lock_guard<std::mutex> guard(calls.lock);
        call->finished = true;
        calls.finished.notify_all();
    }

    unsigned long long m_number;
};

// Receives the waited calls on the GUI thread.
class WaitedCallReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        // A waited call's event was made under the calls' lock: taking it first makes what the
        // caller wrote into the event visible here before any of it is read.
        { std::lock_guard<std::mutex> guard(Calls().lock); }
        if (event->type() != WaitedCallEvent::Kind())
            return QObject::event(event);
        static_cast<WaitedCallEvent*>(event)->Run();
        return true;
    }
};

WaitedCallReceiver* Receiver() {
    static WaitedCallReceiver* receiver = [] {
        auto* created = new WaitedCallReceiver;
        created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return receiver;
}

void RunAndWait(const std::function<void()>& work) {
    WaitedCalls& calls = Calls();
    WaitedCall call{0, &work};
    WaitedCallEvent* event = nullptr;
    {
        std::lock_guard<std::mutex> guard(calls.lock);
        call.number = calls.next++;
        calls.waiting.push_back(&call);
        event = new WaitedCallEvent(call.number);
    }
    QCoreApplication::postEvent(Receiver(), event);
    std::unique_lock<std::mutex> guard(calls.lock);
    calls.finished.wait(guard, [&call] { return call.finished; });
}

} // namespace

bool HasGuiApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool OnGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void RunOnGuiThread(const std::function<void()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
        work();
    else
        RunAndWait(work);
}

} // namespace afxwin
