#include "afxwin/docview/AfxWinMain.h"

#include <QApplication>

namespace afxwin::detail {

// The application object comes after the toolkit's, which its constructor already uses (the
// toolkit's translations), and goes before it.
int RunWinApp(int argc, char** argv, std::unique_ptr<CWinApp> (*makeApp)()) {
    QApplication application(argc, argv);
    const std::unique_ptr<CWinApp> app = makeApp();
    if (!app->InitInstance())
        return 1;
    return app->Run();
}

} // namespace afxwin::detail
