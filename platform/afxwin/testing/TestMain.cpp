// The main of window tests: offscreen, fonts pinned to the ones the build installs (so text
// metrics and screenshots repeat), a Qt application, and everything modal refused unless a
// test's ModalResponder expects it.
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/PinnedFonts.h"
#include "afxwin/window/GuiApplication.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#ifdef ZUK_ARTEFACT_DIR
    setenv("ZUK_ARTEFACT_DIR", ZUK_ARTEFACT_DIR, 0);
#endif
    const afxwin::testing::PinnedFonts fonts;
    QApplication application(argc, argv);
    afxwin::GuiApplication::Ensure(); // the layer's font, as the program's windows have it
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
