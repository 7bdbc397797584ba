#include "afxwin/docview/BarHost.h"

#include "afxwin/window/WindowClass.h"

#include <QStatusBar>
#include <QToolBar>

namespace afxwin {
namespace {

const bool kRegistered = (WindowClass::RegisterBuiltIn("ToolbarWindow32", &BarHost::CreateToolBar),
                          WindowClass::RegisterBuiltIn("msctls_statusbar32", &BarHost::CreateStatusBar), true);

} // namespace

WindowHost* BarHost::CreateToolBar(WindowRecord& record, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setMovable(false);
    bar->setFloatable(false);
    return new BarHost(record, bar);
}

WindowHost* BarHost::CreateStatusBar(WindowRecord& record, QWidget* parent) {
    auto* bar = new QStatusBar(parent);
    bar->setSizeGripEnabled(false);
    return new BarHost(record, bar);
}

} // namespace afxwin
