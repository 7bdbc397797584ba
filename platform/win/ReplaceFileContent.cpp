#include "win/ReplaceFileContent.h"

#include "win/FileReplacement.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

constexpr std::size_t kSteps = static_cast<std::size_t>(ReplaceStep::Rename) + 1;
std::array<std::atomic<int>, kSteps> g_injected{};

// The digits at the front of `text`, taken off it; empty when it starts with none.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    const std::string_view digits = text.substr(0, length);
    text.remove_prefix(length);
    return digits;
}

// The process id of a name "<file>.tmp<id>-<number>"; 0 when the name is not one.
pid_t TemporaryOwner(std::string_view name) {
    const std::size_t mark = name.rfind(".tmp");
    if (mark == std::string_view::npos || mark == 0)
        return 0;
    std::string_view rest = name.substr(mark + 4);
    const std::string_view id = TakeDigits(rest);
    if (id.empty() || id.size() > 9 || rest.empty() || rest.front() != '-')
        return 0;
    rest.remove_prefix(1);
    if (TakeDigits(rest).empty() || !rest.empty())
        return 0;
    return static_cast<pid_t>(std::strtol(std::string(id).c_str(), nullptr, 10));
}

// A process that we may not signal runs all the same.
bool Runs(pid_t id) {
    return ::kill(id, 0) == 0 || errno != ESRCH;
}

} // namespace

bool ReplaceFileContent(const std::string& path, std::string_view bytes, ReplaceMode mode, ReplaceSync sync) {
    FileReplacement replacement(path, mode);
    replacement.Write(bytes);
    return replacement.Commit(sync);
}

void RemoveLeftoverTemporaries(const std::string& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    DIR* listing = ::fdopendir(descriptor);
    if (listing == nullptr) {
        ::close(descriptor);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = TemporaryOwner(entry->d_name);
        if (owner == 0 || owner == self || Runs(owner))
            continue;
        struct stat info {};
        // Only a file: a folder or a link of that name is the user's.
        if (::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(descriptor, entry->d_name, 0);
    }
    ::closedir(listing);
}

void InjectReplaceFault(ReplaceStep step, int error) {
    g_injected[static_cast<std::size_t>(step)] = error;
}

int InjectedReplaceFault(ReplaceStep step) {
    return g_injected[static_cast<std::size_t>(step)];
}

} // namespace win
