// The folder the save-fault cases keep their workspace files in, made by the test main before the
// program's command line names a file in it. Where the process may mount, it is a small file
// system of its own, so that the cases can fill it up and make it read-only as a disk is.
#pragma once

#include <string>

namespace e2e::savefaults {

// Makes the folder (and mounts it where the process may); idempotent.
void MakeFolder();
// Unmounts and removes it.
void RemoveFolder();
const std::string& Folder();
// Whether the folder is a file system of its own that the cases may fill and make read-only.
bool Mounted();
// The workspace file that the program's command line names.
std::string CommandLineWorkspace();

} // namespace e2e::savefaults
