/*
 * Turns client points of a CWnd into Qt mouse events on the widget behind it, copies notifications
 * into records that outlive the message, and replaces the clock and the beep output for a test.
 * Clock pin and beep sink are global, so a second PinnedClock or BeepCounter takes over from the
 * first, and whichever is destroyed first ends the effect for both.
 */
#include "ControlHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "win/WallClock.h"
#include "win/WinUser.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cstring>

namespace controltest {
namespace {

// At file scope because CountBeep is a free function with no object to count in.
std::atomic<int> g_beeps{0};

// Beeps of another pitch or length pass uncounted.
void CountBeep(DWORD frequency, DWORD duration) {
    if (frequency == 3000 && duration == 500)
        ++g_beeps;
}

// The widget that takes the mouse and the point in it for a client point of the control.
std::pair<QWidget*, QPoint> MouseTarget(CWnd& window, CPoint at) {
    // A scroll area handles the mouse in its viewport, which can sit inside a frame: with a frame
    // 2 pixels wide, (10, 10) becomes (8, 8).
    QWidget* widget = Widget(window);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return {area->viewport(), area->viewport()->mapFrom(widget, QPoint(at.x, at.y))};
    return {widget, QPoint(at.x, at.y)};
}

} // namespace

ControlHost::ControlHost(const char* title, int width, int height) {
    CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, width, height, nullptr, nullptr);
    ShowActive(*this);
}

void ShowActive(CWnd& window) {
    if (QWidget* widget = Widget(window)) {
        widget->activateWindow();
        (void)QTest::qWaitForWindowActive(widget, 1000);
    }
}

ControlHost::~ControlHost() {
    // A test may have destroyed the window already. Doing it here keeps `received` alive for
    // messages sent during destruction.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void RecordCommand(std::vector<Received>& received, WPARAM wParam) {
    // The low word is the id, the high word the code: 0x00010064 gives id 100, code 1.
    received.push_back({WM_COMMAND, LOWORD(wParam), HIWORD(wParam), {}});
}

void RecordNotify(std::vector<Received>& received, LPARAM lParam, const std::function<size_t(UINT code)>& recordSize) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const size_t size = recordSize ? recordSize(header->code) : sizeof(NMHDR);
    const auto* bytes = reinterpret_cast<const unsigned char*>(header);
    // The sender's structure need not outlive the message, so its bytes are copied, at least the
    // NMHDR. A recordSize larger than the real structure would read past its end.
    received.push_back({WM_NOTIFY, static_cast<UINT>(header->idFrom), header->code,
                        std::vector<unsigned char>(bytes, bytes + std::max(size, sizeof(NMHDR)))});
}

PinnedClock::PinnedClock(int year, int month, int day, int hour, int minute, int second) {
    Set(year, month, day, hour, minute, second);
}

PinnedClock::~PinnedClock() {
    win::WallClock::Unpin();
}

void PinnedClock::Set(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0: March 2026 is 126 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out daylight saving for the date; a fixed 0 would move summer times by an
    // hour.
    local.tm_isdst = -1;
    win::WallClock::Pin(std::mktime(&local));
}

BeepCounter::BeepCounter() {
    g_beeps = 0;
    win::SetBeepSink(&CountBeep);
}

BeepCounter::~BeepCounter() {
    win::SetBeepSink(nullptr);
}

int BeepCounter::Count() const {
    return g_beeps.load();
}

QWidget* Widget(CWnd& window) {
    return afxwin::testing::WidgetOf(window.m_hWnd);
}

void Click(CWnd& window, CPoint at) {
    auto [widget, point] = MouseTarget(window, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

void PressAt(CWnd& window, CPoint at) {
    auto [widget, point] = MouseTarget(window, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
}

void ReleaseAt(CWnd& window, CPoint at) {
    auto [widget, point] = MouseTarget(window, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}

void Settle(int milliseconds) {
    // Independent of win::WallClock, so the wait also ends under a PinnedClock.
    QElapsedTimer timer;
    timer.start();
    afxwin::testing::RunUntil([&] { return timer.elapsed() >= milliseconds; }, milliseconds + 1000);
}

std::string Shot(CWnd& window, const std::string& name) {
    Settle();
    return afxwin::testing::SaveScreenshot(window.m_hWnd, name);
}

void PutOnClipboard(const char* text) {
    if (!::OpenClipboard(nullptr)) {
        ADD_FAILURE() << "the clipboard did not open";
        return;
    }
    ::EmptyClipboard();
    const size_t size = std::strlen(text) + 1;
    // The clipboard needs a movable block and owns it once SetClipboardData succeeds, so it is not
    // freed here.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(::GlobalLock(block), text, size);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();
}

} // namespace controltest
