// The main program TBQ: its one application object, started as the class library starts it.
#include "afxwin/docview/AfxWinMain.h"
#include "app/ui/shell/CVARDOManagerApp.h"

int main(int argc, char** argv) {
    return AfxWinMain<CVARDOManagerApp>(argc, argv);
}
