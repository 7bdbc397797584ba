// The main of window tests: offscreen, fonts pinned to the ones the build installs (so text
// metrics and screenshots repeat), a Qt application, and everything modal refused unless a
// test's ModalResponder expects it. Compiled once for every window test program; a program that
// keeps its screenshots in a folder of its own names it in zukTestArtefactDir.
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/PinnedFonts.h"
#include "afxwin/window/GuiApplication.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

extern "C" const char* const zukTestArtefactDir __attribute__((weak));

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (&zukTestArtefactDir != nullptr)
        setenv("ZUK_ARTEFACT_DIR", zukTestArtefactDir, 0);
    const afxwin::testing::PinnedFonts fonts;
    QApplication application(argc, argv);
    afxwin::GuiApplication::Ensure(); // the layer's font, as the program's windows have it
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
