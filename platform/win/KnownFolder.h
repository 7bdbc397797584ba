// The user's folders as the desktop names them (XDG base directories and user-dirs.dirs), the
// counterpart of the shell's known folders. Paths are UTF-8, as the file system takes them.
#pragma once

#include <string>

namespace win {

enum class KnownFolder {
    Config,  // $XDG_CONFIG_HOME, else ~/.config
    Data,    // $XDG_DATA_HOME, else ~/.local/share
    Runtime, // $XDG_RUNTIME_DIR, else empty: the caller picks its own fallback
    Desktop, // $XDG_DESKTOP_DIR, else the entry of user-dirs.dirs, else ~/Desktop
};

// The folder's path without a trailing '/'; a variable that is not an absolute path is ignored,
// as the desktop's rules say. Empty when neither the variable nor $HOME gives one.
std::string KnownFolderPath(KnownFolder folder);

} // namespace win
