// Places of the user's files that the system's code names: the desktop, and fresh temporary
// files.
#pragma once

#include <string>

namespace win {

// Creates a new file "<folder><prefix>XXXXXX" that no other process can have taken first, open
// to its owner only, and gives its path (cp1252); empty when none can be made.
std::string CreateUniqueTempFile(const std::string& folder, const std::string& prefix);

// The user's desktop folder: XDG_DESKTOP_DIR from the environment or from user-dirs.dirs, else
// $HOME/Desktop (cp1252); empty without a home folder.
std::string UserDesktopFolder();

} // namespace win
