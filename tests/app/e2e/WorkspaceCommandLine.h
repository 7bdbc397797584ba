// The window tests' run with the toolkit application made from a command line that names a
// workspace file, as the shell starts the program on it. GoogleTest reads the process's own
// arguments.
#pragma once

#include <string>

namespace e2e {

// Runs every test of the program; the result is RUN_ALL_TESTS's.
int RunTestsWithWorkspaceOnCommandLine(int argc, char** argv, std::string workspace);

} // namespace e2e
