// The main of window tests: offscreen, fonts pinned to the ones the build installs (so text
// metrics and screenshots repeat), a Qt application, and everything modal refused unless a
// test's ModalResponder expects it.
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/GuiApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

void PinFonts() {
    const QString folder = QDir::tempPath() + "/afxwin-fonts-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    QFile config(folder + "/fonts.conf");
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                 "  <dir>/usr/share/fonts/truetype/liberation2</dir>\n"
                 "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                 "  <cachedir>" +
                 folder.toUtf8() + "/cache</cachedir>\n</fontconfig>\n");
    config.close();
    setenv("FONTCONFIG_FILE", (folder + "/fonts.conf").toLocal8Bit().constData(), 1);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#ifdef ZUK_ARTEFACT_DIR
    setenv("ZUK_ARTEFACT_DIR", ZUK_ARTEFACT_DIR, 0);
#endif
    PinFonts();
    QApplication application(argc, argv);
    afxwin::GuiApplication::Ensure(); // the layer's font, as the program's windows have it
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
