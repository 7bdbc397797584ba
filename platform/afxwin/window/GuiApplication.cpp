#include "afxwin/window/GuiApplication.h"

#include "afxwin/window/QtTranslation.h"

#include <QApplication>
#include <cstdlib>

namespace afxwin {

namespace {

bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

QApplication* MakeApplication() {
    static int argc = 1;
    static char name[] = "zuk";
    static char* argv[] = {name, nullptr};
    if (!HasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* application = new QApplication(argc, argv); // lives as long as the process
    application->setQuitOnLastWindowClosed(false);
    LoadQtTranslation(); // Qt's own texts in German, as a program of the layer has them
    return application;
}

} // namespace

bool GuiApplication::Ensure() {
    if (QCoreApplication::instance() == nullptr)
        MakeApplication();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace afxwin
