// The log monitor.
#include "CZukVediduzUdororeApp.h"
#include "afxwin/docview/AfxWinMain.h"

// Hands over to AfxWinMain, whose result is the exit code.
int main(int argc, char** argv) {
    return AfxWinMain<CZukVediduzUdororeApp>(argc, argv);
}
