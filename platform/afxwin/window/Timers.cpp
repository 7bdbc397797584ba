// Window timers on the layers' clock: a period of n ms lasts n ms of win::Clock time, so tests
// that speed the clock up speed the timers up too.
#include "afxwin/window/CWnd.h"

#include "afxwin/window/IdleActivity.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowTable.h"
#include "win/Clock.h"

#include <QTimer>
#include <chrono>
#include <map>
#include <memory>

namespace afxwin {
namespace {

struct TimerKey {
    HWND window;
    UINT_PTR id;
    bool operator<(const TimerKey& other) const {
        return window != other.window ? window < other.window : id < other.id;
    }
};

std::map<TimerKey, std::unique_ptr<QTimer>>& Timers() {
    static auto& timers = *new std::map<TimerKey, std::unique_ptr<QTimer>>; // lives as long as the process
    return timers;
}

void Fire(TimerKey key, TIMERPROC proc) {
    if (key.window != nullptr && !IsWindow(key.window)) {
        Timers().erase(key);
        return;
    }
    if (proc != nullptr)
        proc(key.window, WM_TIMER, key.id, win::Clock::TickCount());
    else
        MessageDispatch::Dispatch(MSG{key.window, WM_TIMER, key.id, 0, 0, {0, 0}});
}

} // namespace

std::size_t WindowTimerCount() {
    return Timers().size();
}

void MakeOwnClockTimer(HWND hWnd, UINT_PTR id) {
    const auto found = Timers().find(TimerKey{hWnd, id});
    if (found == Timers().end())
        return;
    QTimer& timer = *found->second;
    IdleActivity::LeaveOutOfIdle(timer);
    // A tick within a twentieth of the period falls on a wake the thread makes for another clock
    // (a playing clip's frame) instead of waking it apart, a round of the loop each time.
    timer.setTimerType(Qt::CoarseTimer);
    timer.start(); // the type holds from a start
}

void KillWindowTimersOf(HWND hWnd) {
    for (auto it = Timers().begin(); it != Timers().end();)
        it = it->first.window == hWnd ? Timers().erase(it) : std::next(it);
}

} // namespace afxwin

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    using afxwin::TimerKey;
    if (hWnd != nullptr && !IsWindow(hWnd))
        return 0;
    if (hWnd == nullptr) { // a thread timer gets an id of its own
        static UINT_PTR next = 0x7FFF;
        id = ++next;
    }
    auto timer = std::make_unique<QTimer>();
    auto real = std::chrono::duration_cast<std::chrono::milliseconds>(win::Clock::RealDuration(std::max(elapse, 1u)));
    timer->setInterval(std::max<int>(1, static_cast<int>(real.count())));
    timer->setTimerType(Qt::PreciseTimer);
    TimerKey key{hWnd, id};
    QObject::connect(timer.get(), &QTimer::timeout, [key, proc] { afxwin::Fire(key, proc); });
    timer->start();
    afxwin::Timers()[key] = std::move(timer); // the same id again replaces the timer
    return id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id) {
    return afxwin::Timers().erase(afxwin::TimerKey{hWnd, id}) != 0 ? TRUE : FALSE;
}
