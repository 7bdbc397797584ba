// Starting one of the desktop's command-line tools and waiting for it: the program's own path
// searched in PATH, started without a shell (posix_spawn), its output thrown away.
#pragma once

#include <string>
#include <vector>

namespace afxwin {

// The tool's full path from PATH, empty when it is not there.
std::string FindTool(const std::string& name);

// Runs the tool with the arguments and waits until it ends or the deadline passes (it is then
// stopped). True when it ended by itself with exit code 0.
bool RunTool(const std::string& path, const std::vector<std::string>& arguments, int deadlineMs);

} // namespace afxwin
