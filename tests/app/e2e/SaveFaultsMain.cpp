// The main of the save-fault cases: the window tests' main, with the toolkit application made
// from a command line that names a workspace file in the cases' folder, as the shell starts the
// program on it. GoogleTest reads the process's own arguments.
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/PinnedFonts.h"
#include "afxwin/window/GuiApplication.h"

#include "SaveFaultsFolder.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ZUK_ARTEFACT_DIR", ZUK_ARTEFACT_DIR, 0);
    const afxwin::testing::PinnedFonts fonts;
    e2e::savefaults::MakeFolder();
    std::string workspace = e2e::savefaults::CommandLineWorkspace();
    int programArgc = 2;
    char* programArgv[] = {argv[0], workspace.data(), nullptr};
    QApplication application(programArgc, programArgv);
    afxwin::GuiApplication::Ensure();
    afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    e2e::savefaults::RemoveFolder();
    return result;
}
