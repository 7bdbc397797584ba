// The workspace file the command-line open starts the program on: the whole-program flow's
// saved workspace in the tests' artefact folder.
#pragma once

#include <string>

namespace e2e {

std::string CommandLineWorkspace();

} // namespace e2e
