// The log monitor: the window layer's application object runs on a Qt application.
#include "CZukVediduzUdororeApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CZukVediduzUdororeApp monitor;
    if (!monitor.InitInstance())
        return 1;
    return monitor.Run();
}
