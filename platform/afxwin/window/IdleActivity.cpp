#include "afxwin/window/IdleActivity.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <unordered_set>

namespace afxwin {
namespace {

std::uint64_t& Counter() {
    static std::uint64_t count = 0;
    return count;
}

// Every event of the thread is looked up here, a clip's ten frames a second among them: a set
// of the timers asks no name of a property at each.
std::unordered_set<const QObject*>& LeftOutTimers() {
    static auto& timers = *new std::unordered_set<const QObject*>; // lives as long as the process
    return timers;
}

bool LeftOut(const QObject* watched, const QEvent& event) {
    switch (event.type()) {
    case QEvent::Timer:
        return LeftOutTimers().count(watched) != 0;
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::LayoutRequest:
    case QEvent::ToolTipChange:
        // Painting, laying out and a new tip show what was set already, by code that ran for
        // an event of its own.
        return true;
    default:
        return false;
    }
}

} // namespace

void IdleActivity::Install() {
    // The watcher is the application's child: it goes with the application, and an application
    // made after it is watched by one of its own.
    static QPointer<IdleActivity> installed;
    if (installed != nullptr)
        return;
    QCoreApplication* const application = QCoreApplication::instance();
    installed = new IdleActivity;
    installed->setParent(application);
    application->installEventFilter(installed);
}

std::uint64_t IdleActivity::Count() {
    return Counter();
}

void IdleActivity::Note() {
    ++Counter();
}

void IdleActivity::LeaveOutOfIdle(QTimer& timer) {
    if (!LeftOutTimers().insert(&timer).second)
        return;
    // A timer made later at the same address is one of its own.
    QObject::connect(&timer, &QObject::destroyed,
                     [gone = static_cast<const QObject*>(&timer)] { LeftOutTimers().erase(gone); });
}

bool IdleActivity::eventFilter(QObject* watched, QEvent* event) {
    if (!LeftOut(watched, *event))
        Note();
    return false;
}

} // namespace afxwin
