/*
 * Keeps a list of disabled top-level windows and swallows user input bound for them.
 * DisabledWindows::Set edits the list, and an event filter on the application object checks input
 * events against it.
 */
#include "afxwin/window/DisabledWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace afxwin {
namespace {

// Events not listed, such as paint, resize, timer and focus, still reach a disabled window, so it
// keeps drawing itself.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class InputGate : public QObject {
public:
    bool Refused(const QWidget* window) const {
        return std::any_of(windows.begin(), windows.end(),
                           [window](const QPointer<QWidget>& off) { return off == window; });
    }

    // A QPointer turns null when its widget is destroyed, so a later widget at the same address is
    // not mistaken for a disabled one.
    std::vector<QPointer<QWidget>> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (windows.empty() || !watched->isWidgetType() || !IsUserInput(event->type()))
            return false;
        // Asks about the top-level window of the receiving widget, which covers the controls
        // inside it. True stops the event here.
        return Refused(static_cast<QWidget*>(watched)->window());
    }
};

// The application object must exist before the first call, because the filter is installed on it.
InputGate& Gate() {
    static InputGate* gate = [] {
        auto* made = new InputGate; // lives as long as the process
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *gate;
}

} // namespace

void DisabledWindows::Set(QWidget* window, bool disabled) {
    if (window == nullptr)
        return;
    auto& windows = Gate().windows;
    // Dropping the old entry first keeps a window listed at most once, so one enable undoes any
    // number of disables.
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [window](const QPointer<QWidget>& off) { return off.isNull() || off == window; }),
                  windows.end());
    if (disabled)
        windows.emplace_back(window);
}

} // namespace afxwin
