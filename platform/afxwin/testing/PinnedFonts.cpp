/*
 * Writes a font configuration for this process into a private folder and points fontconfig at it
 * through the environment for as long as the object lives.
 */
#include "afxwin/testing/PinnedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

namespace afxwin::testing {

namespace {

// The process id keeps test programs that run at the same time out of each other's folders. A
// runtime folder that is unset, empty or absent gives way to the temporary one.
QString FontFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const QString base = runtime != nullptr && *runtime != '\0' && QDir(QString::fromLocal8Bit(runtime)).exists()
                             ? QString::fromLocal8Bit(runtime)
                             : QDir::tempPath();
    return base + "/afxwin-fonts-" + QString::number(QCoreApplication::applicationPid());
}

} // namespace

PinnedFonts::PinnedFonts() : m_folder(FontFolder()) {
    QDir().mkpath(m_folder);
    QFile config(m_folder + "/fonts.conf");
    // Without a file to point to, the environment stays as it was.
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                 "  <dir>/usr/share/fonts/truetype/liberation2</dir>\n"
                 "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                 "  <cachedir>" +
                 m_folder.toUtf8() + "/cache</cachedir>\n</fontconfig>\n");
    config.close();
    // The last argument, 1, replaces a value inherited from the shell.
    setenv("FONTCONFIG_FILE", (m_folder + "/fonts.conf").toLocal8Bit().constData(), 1);
}

PinnedFonts::~PinnedFonts() {
    QDir(m_folder).removeRecursively();
    unsetenv("FONTCONFIG_FILE"); // the toolkit's clean-up at exit may read the configuration again
}

} // namespace afxwin::testing
