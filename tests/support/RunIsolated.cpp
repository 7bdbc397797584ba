// zuk_run_isolated <build registry folder> <scratch root> <program> [arguments...]
// Runs one test program with a registry store and a runtime folder of its own, so that what one
// test leaves behind (an allow-list, a listener's socket, a dialer's state) cannot reach another.
// The store starts as a copy of the build's, which holds the servers the build registered.
// Every test case runs through here, so the folders are made, copied and removed in this process
// rather than by a shell's helper programs, each of which costs a process start per case.
// A sanitizer's reports go to files in the case's folder and are handed on to this program's
// stderr once the test has ended: a test that captures its stderr (its log, say) would otherwise
// swallow the report of a fault that ends it.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The exit status of a shell whose program ended by the signal, as ctest reads it.
constexpr int kSignalStatusBase = 128;
constexpr int kTriesForAFolder = 100;

volatile sig_atomic_t g_child = 0;

// A signal to this process goes on to the test program, whose end then ends this process too.
void PassOn(int signal) {
    if (g_child > 0)
        ::kill(static_cast<pid_t>(g_child), signal);
}

// A folder of this process's own under root: mkdir fails on a name left behind by a killed run
// whose process number came round again, and the next name is tried.
bool MakeScratch(const fs::path& root, fs::path& scratch) {
    std::error_code error;
    fs::create_directories(root, error);
    for (int n = 0; n < kTriesForAFolder; ++n) {
        scratch = root / ("run." + std::to_string(::getpid()) + "." + std::to_string(n));
        if (::mkdir(scratch.c_str(), 0700) == 0)
            return ::mkdir((scratch / "config").c_str(), 0700) == 0 &&
                   ::mkdir((scratch / "runtime").c_str(), 0700) == 0;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

int Run(char** program) {
    const pid_t child = ::fork();
    if (child < 0)
        return EXIT_FAILURE;
    if (child == 0) {
        ::execvp(program[0], program);
        std::perror(program[0]);
        ::_exit(127);
    }
    g_child = child;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return EXIT_FAILURE;
    }
    if (WIFSIGNALED(status))
        return kSignalStatusBase + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

// A folder that exists goes ahead of the folders a search path variable names.
void PutFirstOn(const char* variable, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    const char* path = std::getenv(variable);
    const std::string rest = path != nullptr && *path != '\0' ? ":" + std::string(path) : std::string();
    ::setenv(variable, (folder.string() + rest).c_str(), 1);
}

// The file name's start of the sanitizers' reports; each process adds its number.
constexpr char kReportName[] = "sanitizer";

void ReportToFiles(const fs::path& scratch) {
    const std::string option = "log_path=" + (scratch / kReportName).string();
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        const char* given = std::getenv(name);
        const std::string options = given != nullptr && *given != '\0' ? std::string(given) + ":" + option : option;
        ::setenv(name, options.c_str(), 1);
    }
}

void HandOnReports(const fs::path& scratch) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scratch, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(kReportName) + ".", 0) != 0)
            continue;
        std::ifstream report(entry.path(), std::ios::binary);
        std::cerr << "---- " << name << " ----\n" << report.rdbuf() << std::flush;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <registry folder> <scratch root> <program> [arguments...]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const fs::path registry = argv[1];
    const fs::path root = argv[2];
    fs::path scratch;
    if (!MakeScratch(root, scratch)) {
        std::fprintf(stderr, "%s: no scratch folder under %s\n", argv[0], root.c_str());
        return EXIT_FAILURE;
    }
    std::error_code error;
    // A build that has registered nothing yet has no registry folder: the case starts empty.
    if (fs::is_directory(registry, error)) {
        fs::copy(registry, scratch / "config", fs::copy_options::recursive, error);
        if (error) {
            std::fprintf(stderr, "%s: copying %s: %s\n", argv[0], registry.c_str(), error.message().c_str());
            fs::remove_all(scratch, error);
            return EXIT_FAILURE;
        }
    }
    ::setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);
    // A program's desktop entry and file types go to the user's data folder: the case's own.
    ::setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    // python3 as the build found it (see CMakeLists.txt), ahead of a version manager's shim that
    // would take more than half a second to find it again for every run.
    PutFirstOn("PATH", root / "bin");
    // The tests' stand-ins of libraries the programs load by name, found by the test and by
    // every program it starts, ahead of the libraries the environment names.
    PutFirstOn("LD_LIBRARY_PATH", root / "lib");
    struct sigaction action {};
    action.sa_handler = PassOn;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGHUP, SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
    ReportToFiles(scratch);
    const int status = Run(argv + 3);
    HandOnReports(scratch);
    fs::remove_all(scratch, error);
    return status;
}
