// The GUI thread for code that other threads call: whether the process has an application that
// windows can use (without making one), and running work on the GUI thread.
#pragma once

#include <functional>

namespace afxwin {

// True when the process has a widgets application; makes none (see GuiApplication::Ensure).
bool HasGuiApplication();

// True on the application's thread; false on other threads and without an application.
bool OnGuiThread();

// Runs `work` on the GUI thread: at once when called there or when the process has no
// application; from another thread it waits until the GUI thread has run it.
void RunOnGuiThread(const std::function<void()>& work);

} // namespace afxwin
