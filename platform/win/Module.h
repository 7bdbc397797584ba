// Modules: the program and the shared libraries in it. A module's handle (HMODULE, HINSTANCE)
// is the address it is loaded at, as on Windows, so code inside a module can find its own
// handle from any of its addresses.
//
// LoadLibrary names: a name with '/' (or '\\', read as '/') is a path and is loaded as given.
// A bare name is mapped to file names: "X.dll" or "X" gives "libX.so", then "X.so"; a name
// ending in ".so" is kept. Each file name is looked for beside the calling module, then in the
// library folder beside the program's folder (../lib, in the build tree and in an installed copy
// alike), then in the folders LD_LIBRARY_PATH names, then on the loader's path (the run path).
#pragma once

#include <string>

#include "win/WinBase.h"

#define LOAD_LIBRARY_AS_DATAFILE 0x00000002u

// Loads a module (again: then it counts one more load). Null with ERROR_MOD_NOT_FOUND.
HMODULE LoadLibrary(LPCSTR name);
// The flags are accepted and ignored: a library is always loaded whole, so that the strings it
// registers when it loads are there (a language library loaded as data file works too).
HMODULE LoadLibraryEx(LPCSTR name, HANDLE file, DWORD flags);
BOOL FreeLibrary(HMODULE module);
// A symbol the module itself exports (not one of the libraries it uses).
FARPROC GetProcAddress(HMODULE module, LPCSTR name);

// Null: the program. A name: a module already loaded under that name, else null.
HMODULE GetModuleHandle(LPCSTR name);
// The module's full path (null: the program). Returns the length copied; a buffer too small
// gets the path cut to fit, `size` as result and ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);

namespace win {

// The running program's full path (cp1252), as GetModuleFileName(nullptr, …) gives it; empty
// when it cannot be had.
std::string ProgramFile();
// Whether the program runs from the folder a build made it in (the build tree, whose folder above
// the program's holds the build's cache), not from an installed copy.
bool ProgramInBuildTree();

// The module that holds `address` (code or data), or null.
HMODULE ModuleOfAddress(const void* address);
// The file LoadLibrary would load for `name` from the folders it searches itself (beside the
// program or the calling library, the library folder beside the program's, LD_LIBRARY_PATH's); empty when
// there is none.
std::string FindModuleFile(LPCSTR name);

} // namespace win
