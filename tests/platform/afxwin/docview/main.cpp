// The document gallery program: a single-document frame on the desktop.
#include "GalleryApp.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string profile = (QDir::homePath() + "/.dokumentgalerie.ini").toStdString();
    GalleryApp app(profile.c_str());
    return app.InitInstance() ? app.Run() : 1;
}
