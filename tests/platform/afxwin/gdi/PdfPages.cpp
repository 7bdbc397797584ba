/*
 * Runs poppler's command line tools as child processes and turns what they leave behind into a
 * page count or an image. RunTool spawns the program with its standard output on a pipe,
 * ReadUntilClosed drains that pipe against a deadline, and the child is reaped before its exit
 * status decides whether the text counts. PdfPageCount parses the text, while RenderPdfPage passes
 * over it and loads the PNG written beside the PDF.
 */
#include "PdfPages.h"

#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace afxwin::testing {

namespace {

constexpr auto kToolDeadline = std::chrono::seconds(30);

// The tool's standard output until it closes it, or until the deadline; false on the deadline.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::string& output) {
    char buffer[4096];
    for (;;) {
        // Worked out anew on each pass, so interrupted polls and output in many small pieces share
        // one deadline instead of restarting it.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno != EINTR)
            return false;
        // Zero is poll's timeout, a negative value here an interrupting signal; both go round to
        // the check of the time left.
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

// The tool is started with posix_spawn rather than QProcess: QProcess starts its child with
// vfork semantics, and the thread sanitizer's after-fork state then lands in this process's
// memory, which stops its checks here and kills the process at its next new thread.
QString RunTool(const QString& program, const QStringList& arguments) {
    std::vector<std::string> words{program.toStdString()};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    // The pointers lead into the strings of words, so that list must be complete first: another
    // push_back could move them.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return QString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t child = -1;
    const bool started = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    // The parent's write end must be closed before reading starts, or the pipe would never report
    // its end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string output;
    const bool closed = started && ReadUntilClosed(out[0], std::chrono::steady_clock::now() + kToolDeadline, output);
    ::close(out[0]);
    if (!started)
        return QString();
    // A child that is still running would block the waitpid below.
    if (!closed)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        continue;
    const bool succeeded = closed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return succeeded ? QString::fromStdString(output) : QString();
}

int PdfPageCount(const QString& pdf) {
    const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)\\n").match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
    const QString prefix = pdf + "-page" + QString::number(page);
    const QString number = QString::number(page);
    // With -singlefile the tool adds no page number of its own: page 2 of a.pdf becomes
    // a.pdf-page2.png.
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png");
}

int ColourDistance(const QColor& seen, const QColor& expected) {
    return std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
           std::abs(seen.blue() - expected.blue());
}

} // namespace afxwin::testing
