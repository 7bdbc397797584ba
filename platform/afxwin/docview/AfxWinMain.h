// A program's entry, as WinMain is under MFC: `main` hands its arguments and its application
// class to AfxWinMain, which makes the process's toolkit application from the arguments (the
// command line ParseCommandLine reads), then the application object, and runs InitInstance and
// Run. A refused InitInstance ends the program with 1, after ExitInstance.
#pragma once

#include "afxwin/docview/CWinApp.h"

#include <memory>

namespace afxwin::detail {
int RunWinApp(int argc, char** argv, std::unique_ptr<CWinApp> (*makeApp)());
} // namespace afxwin::detail

template <class TApp>
int AfxWinMain(int argc, char** argv) {
    return afxwin::detail::RunWinApp(argc, argv, []() -> std::unique_ptr<CWinApp> { return std::make_unique<TApp>(); });
}
