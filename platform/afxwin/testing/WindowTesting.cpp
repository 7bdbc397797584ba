/*
 * Gives window tests their way from an HWND to the Qt widget behind it, and ways to run the GUI
 * while they wait. Lookups go through the window table and give null for a window it does not
 * know. The waits are all built on RunUntil, which runs events on the calling thread between
 * checks. The guard classes change state shared by the whole program, and their destructors set it
 * back.
 */
#include "afxwin/testing/WindowTesting.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/PeekMessage.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace afxwin::testing {

QWidget* WidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? record->widget.data() : nullptr;
}

QWidget* ClientWidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget ? record->host->PaintSurface() : nullptr;
}

// Both points are in screen coordinates: a window whose left edge is at 100 and whose client area
// starts at 104 gives a cx of 4.
CSize ClientOffset(HWND hWnd) {
    RECT window{};
    POINT origin{0, 0};
    ::GetWindowRect(hWnd, &window);
    ::MapWindowPoints(hWnd, nullptr, &origin, 1);
    return CSize(origin.x - window.left, origin.y - window.top);
}

std::string ArtefactFolder() {
    const char* folder = std::getenv("ZUK_ARTEFACT_DIR");
    return folder != nullptr ? folder : QDir::currentPath().toStdString() + "/artefacts";
}

bool ChooseFile(HWND hWnd, const std::string& path) {
    QWidget* client = ClientWidgetOf(hWnd);
    auto* dialog = client != nullptr ? client->window()->findChild<QFileDialog*>() : nullptr;
    if (dialog == nullptr)
        return false;
    dialog->selectFile(QString::fromStdString(path));
    // QFileDialog::accept is protected, so it is called by name as a slot.
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

std::string SaveScreenshot(HWND hWnd, const std::string& name) {
    QWidget* widget = WidgetOf(hWnd);
    if (widget == nullptr || !QDir().mkpath(QString::fromStdString(ArtefactFolder())))
        return std::string();
    const std::string path = ArtefactFolder() + "/" + name + ".png";
    return widget->grab().save(QString::fromStdString(path), "PNG") ? path : std::string();
}

InjectedCursor::InjectedCursor(CPoint position) {
    InputState::Instance().InjectCursor(position);
}

InjectedCursor::~InjectedCursor() {
    InputState::Instance().ClearInjectedCursor();
}

// Installed on the application, it sees the events of every widget, so it has to pick out those of
// the window and its descendants. The QPointer turns null when the window is deleted, and counting
// then stops.
class PaintCounter::Filter : public QObject {
public:
    explicit Filter(QWidget* window) : m_window(window) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_window != nullptr && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == m_window || m_window->isAncestorOf(widget))
                ++count;
        }
        // False lets the event go on to its widget; the filter only watches.
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

PaintCounter::PaintCounter(HWND hWnd) : m_filter(new Filter(WidgetOf(hWnd))) {
    QCoreApplication::instance()->installEventFilter(m_filter);
}

PaintCounter::~PaintCounter() {
    delete m_filter; // a deleted filter leaves the application's list
}

int PaintCounter::Count() const {
    return m_filter->count;
}

void PaintCounter::Reset() {
    m_filter->count = 0;
}

bool RunUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so it is tried once even with a timeout of 0,
    // and one met during the last round still counts.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

bool RunPosted(int timeoutMs) {
    // Two rounds in a row that find the layer's queue empty: what the first round's events
    // posted has run in the second.
    int emptyRounds = 0;
    return RunUntil(
        [&] {
            QCoreApplication::sendPostedEvents();
            // Deferred deletions otherwise wait for the event loop; naming their type sends them
            // now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            MSG message;
            // The message is only looked at, not taken. Rounds that find empty, waiting, empty,
            // empty count 1, 0, 1, 2, and the fourth ends the wait.
            emptyRounds = ::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE) ? 0 : emptyRounds + 1;
            return emptyRounds >= 2;
        },
        timeoutMs);
}

void NothingHappensFor(int spanMs) {
    RunUntil([] { return false; }, spanMs);
}

LiveMessageBoxes::LiveMessageBoxes() {
    ModalPoint::SetAnswerer(nullptr);
}

// Installs Refuse whatever was set before the guard was made.
LiveMessageBoxes::~LiveMessageBoxes() {
    ModalPoint::SetAnswerer(&ModalResponder::Refuse);
}

// Returns at once, so call it before the action that opens the box. The timer then fires inside
// the box's own event loop, while the caller is blocked there.
void OnNextMessageBox(std::function<void(QMessageBox&)> act, int deadlineMs) {
    auto* poll = new QTimer(QCoreApplication::instance());
    const QDeadlineTimer deadline(deadlineMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (deadline.hasExpired()) {
                poll->deleteLater();
                ADD_FAILURE() << "no message box came up";
            }
            return;
        }
        // Stopped before `act`, which may run events itself: another tick would hand over the same
        // box again.
        poll->stop();
        poll->deleteLater();
        act(*box);
    });
    poll->start(10);
}

// With ink in rows 2, 3 and 7 the result is 2 and 7; a run starts only where the row above has
// none.
std::vector<int> InkRunStarts(const QImage& image, int lightnessBelow) {
    std::vector<int> starts;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y).lightness() < lightnessBelow;
        if (ink && !previous)
            starts.push_back(y);
        previous = ink;
    }
    return starts;
}

QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand from the
    // bar's public state.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace afxwin::testing
