#include "ProgramBenchApp.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/GuiApplication.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Before the fonts and the application: the platform is chosen when they are made.
int& Offscreen(int& argc) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
}

} // namespace

ProgramBenchApp::ProgramBenchApp(int& argc, char** argv)
    : m_fonts(), m_application(std::make_unique<QApplication>(Offscreen(argc), argv)) {
    afxwin::GuiApplication::Ensure();
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    benchmark::Initialize(&argc, argv);
    m_ready = !benchmark::ReportUnrecognizedArguments(argc, argv);
}
