// TBQ with the stand-in trees: the program the process tests start until the tree views stand
// in the main window's left pane.
#include "afxwin/docview/AfxWinMain.h"

#include "StartupProgram.h"

int main(int argc, char** argv) {
    return AfxWinMain<startuptest::StartupApp>(argc, argv);
}
