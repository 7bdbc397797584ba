// The main of the save-fault cases: the window tests' run on a command line that names a
// workspace file in the cases' folder, which it makes first and removes after.
#include "SaveFaultsFolder.h"
#include "WorkspaceCommandLine.h"

#include <filesystem>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

namespace e2e::savefaults {
namespace {

std::string g_folder;
bool g_mounted = false;

} // namespace

void MakeFolder() {
    if (!g_folder.empty())
        return;
    char pattern[] = "/tmp/save-faults-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return;
    g_folder = pattern;
    // A megabyte holds every case's files; a ballast file fills the rest.
    g_mounted = ::mount("tmpfs", g_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0;
}

void RemoveFolder() {
    if (g_mounted)
        ::umount2(g_folder.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

const std::string& Folder() {
    return g_folder;
}

bool Mounted() {
    return g_mounted;
}

std::string CommandLineWorkspace() {
    return g_folder + "/kommandozeile.tbq";
}

} // namespace e2e::savefaults

int main(int argc, char** argv) {
    e2e::savefaults::MakeFolder();
    const int result = e2e::RunTestsWithWorkspaceOnCommandLine(argc, argv, e2e::savefaults::CommandLineWorkspace());
    e2e::savefaults::RemoveFolder();
    return result;
}
