/*
 * Wraps command-line FAT tools so that a test can format, check and read a card image without
 * mounting it. The constructor makes the image file, and the other methods hand its path to a
 * tool. All of them go through Run, which spawns the program, drains its standard output under a
 * deadline, reaps it and reduces the outcome to true or false. Nothing but the image file itself
 * carries state from one call to the next.
 */
#include "FatImage.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto kFatToolDeadline = std::chrono::seconds(30);

// mtools would refuse an image whose size is no whole number of tracks.
std::vector<std::string> FatToolEnvironment() {
    std::vector<std::string> words;
    for (char** variable = environ; *variable != nullptr; ++variable)
        words.emplace_back(*variable);
    words.emplace_back("MTOOLS_SKIP_CHECK=1");
    return words;
}

// The pointers lead into the strings of words, so words must stay alive and unchanged until the
// spawn has used them. The closing null ends the list, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The deadline covers the whole output, not each read, so a tool that keeps trickling bytes is cut
// off too. True means that the end of the output was reached.
bool ReadFatToolOutput(int fd, std::string& output) {
    const auto deadline = std::chrono::steady_clock::now() + kFatToolDeadline;
    char buffer[65536];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno != EINTR)
            return false;
        if (polled <= 0)
            continue;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

FatImage::FatImage(std::string path, int megabytes, int fatBits) : m_path(std::move(path)) {
    std::string ignored;
    std::ofstream(m_path, std::ios::binary | std::ios::trunc).close();
    // The cast comes before the shift so that large sizes do not overflow an int: 64 MB gives
    // 67108864 bytes. mkfs.fat runs only when the file got its size.
    m_made = ::truncate(m_path.c_str(), static_cast<off_t>(megabytes) << 20) == 0 &&
             Run({"mkfs.fat", "-F", std::to_string(fatBits), m_path}, ignored);
}

bool FatImage::IsClean(std::string& report) const {
    return Run({"fsck.fat", "-n", m_path}, report);
}

std::string FatImage::Listing() const {
    std::string listing;
    Run({"mdir", "-i", m_path, "::"}, listing);
    return listing;
}

std::vector<std::uint8_t> FatImage::Read(const std::string& name) const {
    std::string bytes;
    // A lone dash makes mcopy write the file to standard output, which Run collects. An empty file
    // and a failed copy both give an empty vector.
    if (!Run({"mcopy", "-n", "-i", m_path, "::" + name, "-"}, bytes))
        return {};
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool FatImage::Put(const std::string& name, const std::string& bytes) const {
    const std::string source = m_path + ".put";
    // The unnamed stream closes at the end of this statement, so the bytes are on file before
    // mcopy opens it.
    std::ofstream(source, std::ios::binary) << bytes;
    std::string ignored;
    const bool put = Run({"mcopy", "-i", m_path, source, "::" + name}, ignored);
    std::remove(source.c_str());
    return put;
}

// posix_spawn, not QProcess: see the PDF tools' runner for why.
bool FatImage::Run(const std::vector<std::string>& argv, std::string& output) {
    std::vector<std::string> words = argv;
    std::vector<std::string> environment = FatToolEnvironment();
    std::vector<char*> arguments = Pointers(words);
    std::vector<char*> variables = Pointers(environment);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t child = -1;
    // mkfs.fat and fsck.fat live in the administrator's folders, which a user's PATH may lack.
    std::string program = argv[0];
    for (const char* folder : {"/usr/sbin/", "/sbin/", "/usr/bin/"})
        if (::access((folder + argv[0]).c_str(), X_OK) == 0) {
            program = folder + argv[0];
            break;
        }
    const bool started =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), variables.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's write end is closed by now. Were it still open, the pipe would never report its
    // end.
    const bool closed = started && ReadFatToolOutput(out[0], output);
    ::close(out[0]);
    if (!started)
        return false;
    // A tool past its deadline is killed first, or the wait below could last as long as the tool
    // does.
    if (!closed)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        continue;
    return closed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
