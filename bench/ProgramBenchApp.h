// What a benchmark of the whole program runs in, as the window tests do: offscreen, the fonts
// the build installs, a Qt application with the window layer's font, everything modal refused
// unless a responder expects it, and the benchmark library's options read.
#pragma once

#include "afxwin/testing/PinnedFonts.h"

#include <QApplication>
#include <memory>

class ProgramBenchApp {
public:
    ProgramBenchApp(int& argc, char** argv);
    ProgramBenchApp(const ProgramBenchApp&) = delete;
    ProgramBenchApp& operator=(const ProgramBenchApp&) = delete;
    // False when the command line holds options the benchmark library does not know.
    bool Ready() const { return m_ready; }

private:
    afxwin::testing::PinnedFonts m_fonts;
    std::unique_ptr<QApplication> m_application;
    bool m_ready = false;
};
