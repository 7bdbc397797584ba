#include "afxwin/window/IdleActivity.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace afxwin {
namespace {

constexpr const char* kOutsideIdle = "afxwinOutsideIdle";

std::uint64_t& Counter() {
    static std::uint64_t count = 0;
    return count;
}

bool LeftOut(const QObject* watched, const QEvent& event) {
    switch (event.type()) {
    case QEvent::Timer:
        return watched->property(kOutsideIdle).toBool();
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
    static IdleActivity* const installed = [] {
        auto* filter = new IdleActivity; // lives as long as the application
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    (void)installed;
}

std::uint64_t IdleActivity::Count() {
    return Counter();
}

void IdleActivity::Note() {
    ++Counter();
}

void IdleActivity::LeaveOutOfIdle(QTimer& timer) {
    timer.setProperty(kOutsideIdle, true);
}

bool IdleActivity::eventFilter(QObject* watched, QEvent* event) {
    if (!LeftOut(watched, *event))
        Note();
    return false;
}

} // namespace afxwin
