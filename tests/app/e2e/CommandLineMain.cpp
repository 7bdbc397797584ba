// The main of the command-line open: the window tests' main, with the toolkit application made
// from a command line that names the workspace file, as the shell starts the program on it.
#include "CommandLineWorkspace.h"
#include "WorkspaceCommandLine.h"

int main(int argc, char** argv) {
    return e2e::RunTestsWithWorkspaceOnCommandLine(argc, argv, e2e::CommandLineWorkspace());
}
