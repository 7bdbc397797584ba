/*
 * Prepares the process for the window tests in a fixed order, environment, fonts, Qt application,
 * modal answerer, and then runs them while those objects are alive.
 */
#include "WorkspaceCommandLine.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/PinnedFonts.h"
#include "afxwin/window/GuiApplication.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace e2e {

int RunTestsWithWorkspaceOnCommandLine(int argc, char** argv, std::string workspace) {
    // The final 0 keeps a value the environment already has.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ZUK_ARTEFACT_DIR", ZUK_ARTEFACT_DIR, 0);
    const afxwin::testing::PinnedFonts fonts;
    int programArgc = 2;
    // QApplication refers to these arguments for its whole life, so they and workspace must
    // outlive it.
    char* programArgv[] = {argv[0], workspace.data(), nullptr};
    QApplication application(programArgc, programArgv);
    afxwin::GuiApplication::Ensure();
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace e2e
