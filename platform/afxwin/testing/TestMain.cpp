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

// The folder of the font configuration and its cache: in the test case's runtime folder, which
// the test runner removes even after a crash, else in the temporary folder; removed at exit.
QString FontFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const QString base = runtime != nullptr && *runtime != '\0' && QDir(QString::fromLocal8Bit(runtime)).exists()
                             ? QString::fromLocal8Bit(runtime)
                             : QDir::tempPath();
    return base + "/afxwin-fonts-" + QString::number(QCoreApplication::applicationPid());
}

void PinFonts(const QString& folder) {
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
    const QString fontFolder = FontFolder();
    PinFonts(fontFolder);
    QApplication application(argc, argv);
    afxwin::GuiApplication::Ensure(); // the layer's font, as the program's windows have it
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(fontFolder).removeRecursively();
    unsetenv("FONTCONFIG_FILE"); // the toolkit's clean-up at exit may read the configuration again
    return result;
}
