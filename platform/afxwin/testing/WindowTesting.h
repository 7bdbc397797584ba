// What window tests reach below the layer's surface: a window's widget (for QTest's clicks and
// keys), screenshots into the test's artefact folder, the injectable cursor position, the paints
// a window gets, waiting for a condition with a deadline while the GUI runs.
#pragma once

#include "afx/CPoint.h"
#include "afx/CString.h"
#include "win/WinTypes.h"

#include <QStyle>

#include <functional>
#include <string>
#include <vector>

class QImage;
class QMessageBox;
class QScrollBar;
class QWidget;

namespace afxwin::testing {

QWidget* WidgetOf(HWND hWnd);
// Where the window's client area takes its mouse input, at client coordinates: the widget itself,
// or the inner client widget of a window with a non-client area.
QWidget* ClientWidgetOf(HWND hWnd);
// Where the window's client area begins, from the window's top-left corner (its frame's width).
CSize ClientOffset(HWND hWnd);
// Writes the window as `<artefact folder>/<name>.png`; returns the path, empty when it failed.
std::string SaveScreenshot(HWND hWnd, const std::string& name);
std::string ArtefactFolder();
// In the file dialog `hWnd` that a responder was handed: chooses `path` and confirms, as a user
// types the name and presses the dialog's button; FALSE when the window holds no file dialog.
bool ChooseFile(HWND hWnd, const std::string& path);
// GetCursorPos answers `position` until the returned guard goes.
class InjectedCursor {
public:
    explicit InjectedCursor(CPoint position);
    ~InjectedCursor();
    InjectedCursor(const InjectedCursor&) = delete;
    InjectedCursor& operator=(const InjectedCursor&) = delete;
};
// Counts the paint events that reach a window or any widget inside it while the counter lives.
class PaintCounter {
public:
    explicit PaintCounter(HWND hWnd);
    ~PaintCounter();
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int Count() const;
    void Reset();

private:
    class Filter;
    Filter* m_filter;
};
// Runs the GUI until `condition` holds or `timeoutMs` of real time passed; returns the condition.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs);
// Runs the GUI until what waits now has run: the layer's posted messages (a pop-up menu's
// command, a frame's quit), Qt's posted events (repaints, layouts, the widgets' deferred
// deletions) and what those posted in their turn. False when the queues did not empty within
// `timeoutMs`. For a test that goes on once an action's posted work is done, or that checks
// that nothing more was posted.
bool RunPosted(int timeoutMs = 3000);
// Lets `spanMs` of real time pass with the GUI running, for a test that checks that nothing
// happens over a span (no tick while nothing arrives, no repeat after a release): the span is
// what is tested, so it must be longer than the period of what should not come.
void NothingHappensFor(int spanMs);
// Lets the layer's message boxes really run (no answerer in their place) while it lives; then
// everything modal is refused again, as the test main has it.
class LiveMessageBoxes {
public:
    LiveMessageBoxes();
    ~LiveMessageBoxes();
    LiveMessageBoxes(const LiveMessageBoxes&) = delete;
    LiveMessageBoxes& operator=(const LiveMessageBoxes&) = delete;
};
// Hands the next message box that comes up to `act` (which ends it) once it is shown; a box
// that does not come within `deadlineMs` fails the test.
void OnNextMessageBox(std::function<void(QMessageBox&)> act, int deadlineMs = 5000);
// The first row of each run of rows of `image` that hold a pixel of a lightness below
// `lightnessBelow` (0 to 255): where each line of drawn text begins.
std::vector<int> InkRunStarts(const QImage& image, int lightnessBelow);
// Where the bar's style lays out one of its parts (groove, thumb, arrows) for the bar's state.
QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part);

} // namespace afxwin::testing
