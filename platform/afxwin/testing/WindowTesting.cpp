#include "afxwin/testing/WindowTesting.h"

#include "afxwin/window/InputState.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <cstdlib>

namespace afxwin::testing {

QWidget* WidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? record->widget.data() : nullptr;
}

QWidget* ClientWidgetOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget ? record->host->PaintSurface() : nullptr;
}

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

bool RunUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

} // namespace afxwin::testing
