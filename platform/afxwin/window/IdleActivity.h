// Whether the user-interface thread met anything since a mark that may change what the idle
// handlers show. Every event counts except the ticks of a control's own clock and the painting,
// laying out and tip changes that follow a change: a connection sign that plays without end wakes
// the thread ten times a second, and an idle pass of every command handler at each of its frames
// would be most of the program's cost at rest.
#pragma once

#include <QObject>

#include <cstdint>

class QTimer;

namespace afxwin {

class IdleActivity : public QObject {
public:
    // Watches the application's events; once, on the user-interface thread.
    static void Install();
    // Grows with every event that counts.
    static std::uint64_t Count();
    // Counts as activity whatever the watcher cannot see (a posted window message).
    static void Note();
    // The timer's ticks count as no activity: the control it drives keeps its own state.
    static void LeaveOutOfIdle(QTimer& timer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace afxwin
