// The main of the command-line open: the window tests' main, with the toolkit application made
// from a command line that names the workspace file, as the shell starts the program on it.
// GoogleTest reads the process's own arguments.
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/PinnedFonts.h"
#include "afxwin/window/GuiApplication.h"

#include "CommandLineWorkspace.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ZUK_ARTEFACT_DIR", ZUK_ARTEFACT_DIR, 0);
    const afxwin::testing::PinnedFonts fonts;
    std::string workspace = e2e::CommandLineWorkspace();
    int programArgc = 2;
    char* programArgv[] = {argv[0], workspace.data(), nullptr};
    QApplication application(programArgc, programArgv);
    afxwin::GuiApplication::Ensure();
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
