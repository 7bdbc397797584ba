#include "afxwin/docview/AfxWinMain.h"

#include "afxwin/window/CWnd.h"

#include <QApplication>
#include <QFontDatabase>
#include <thread>

namespace afxwin::detail {

// The application object comes after the toolkit's, which its constructor already uses (the
// toolkit's translations), and goes before it. A refused start still ends through ExitInstance,
// as the class library ends it, so that what the start set up is undone and logged.
int RunWinApp(int argc, char** argv, std::unique_ptr<CWinApp> (*makeApp)()) {
    QApplication application(argc, argv);
    // Reading the system's font list is a good part of a start: it runs beside the start, and
    // the first text waits for it only while it is not done. It ends before the toolkit does.
    const std::jthread fontList([] { QFontDatabase::families(); });
    const std::unique_ptr<CWinApp> app = makeApp();
    if (!app->InitInstance()) {
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}

} // namespace afxwin::detail
