/*
 * Shows Qt's wait cursor while a process-wide counter is above zero, so nested Begin and End calls
 * push and pop a single override cursor.
 */
#include "afxwin/window/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace afxwin {
namespace {

int g_depth = 0;

} // namespace

void WaitCursor::Begin() {
    if (g_depth++ == 0 && QGuiApplication::instance() != nullptr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void WaitCursor::End() {
    // An End without a Begin is ignored, so the depth never goes negative.
    if (g_depth == 0)
        return;
    if (--g_depth == 0 && QGuiApplication::instance() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::Restore() {
    if (g_depth > 0 && QGuiApplication::instance() != nullptr && QGuiApplication::overrideCursor() == nullptr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int WaitCursor::Depth() {
    return g_depth;
}

} // namespace afxwin
