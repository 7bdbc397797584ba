#include "afxwin/window/GuiApplication.h"

#include "afxwin/gdi/GdiTable.h"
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

// Menus, message boxes and Qt's own dialogs show their text in the dialogs' font (the GUI
// font), not in the desktop's: one font for every window of the program.
void UseGuiFont() {
    static bool applied = false;
    if (applied)
        return;
    applied = true; // the stock font itself asks for the application
    if (const GdiRecord* font = GdiTable::Find(GetStockObject(DEFAULT_GUI_FONT)))
        QApplication::setFont(font->font);
}

} // namespace

bool GuiApplication::Ensure() {
    if (QCoreApplication::instance() == nullptr)
        MakeApplication();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    UseGuiFont();
    return true;
}

} // namespace afxwin
