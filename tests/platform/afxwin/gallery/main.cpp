// The gallery program: shows the window layer's gallery window on the desktop.
#include "GalleryWindow.h"

#include "afxwin/docview/CWinApp.h"

#include <QApplication>

class GalleryApp : public CWinApp {
public:
    GalleryApp() : CWinApp("Galerie") {}
    BOOL InitInstance() override {
        auto* window = new GalleryWindow;
        if (!window->Create())
            return FALSE;
        m_pMainWnd = window;
        window->ShowWindow(SW_SHOW);
        window->dialog.ShowWindow(SW_SHOW);
        return TRUE;
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    GalleryApp app;
    return app.InitInstance() ? app.Run() : 1;
}
