// Places of the user's files that the system's code names: the folders the desktop names (XDG
// base directories and user-dirs.dirs, the counterpart of the shell's known folders), and fresh
// temporary files.
#pragma once

#include <string>

namespace win {

// Creates a new file "<folder><prefix>XXXXXX" that no other process can have taken first, open
// to its owner only, and gives its path (cp1252); empty when none can be made.
std::string CreateUniqueTempFile(const std::string& folder, const std::string& prefix);

// The user's desktop folder, KnownFolder::Desktop as cp1252 text; empty without a home folder.
std::string UserDesktopFolder();

enum class KnownFolder {
    Config,    // $XDG_CONFIG_HOME, else ~/.config
    Data,      // $XDG_DATA_HOME, else ~/.local/share
    Runtime,   // $XDG_RUNTIME_DIR, else empty: the caller picks its own fallback
    Desktop,   // $XDG_DESKTOP_DIR, else the entry of user-dirs.dirs, else ~/Desktop
    Documents, // $XDG_DOCUMENTS_DIR, else the entry of user-dirs.dirs, else ~
};

// The folder's path without a trailing '/'; a variable that is not an absolute path is ignored,
// as the desktop's rules say. Empty when neither the variable nor $HOME gives one.
std::string KnownFolderPath(KnownFolder folder);

} // namespace win
