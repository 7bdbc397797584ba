#include "afxwin/docview/DesktopFileTypes.h"

#include "afxwin/docview/ToolProcess.h"
#include "win/Module.h"
#include "win/ReplaceFileContent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace afxwin {
namespace {

// The desktop's tools end in milliseconds; one that hangs must not hold the start-up long.
constexpr int kToolDeadlineMs = 10000;
// How far above the program's folder its "share" folder may lie: the build tree's bin folder
// has it beside it, an install's program folder (<prefix>/lib/<name>/bin) three levels up.
constexpr int kShareLevels = 3;
constexpr const char* kIconFolder = "icons/hicolor/256x256/apps/";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string DataHome() {
    if (const std::string home = Environment("XDG_DATA_HOME"); !home.empty())
        return home;
    const std::string home = Environment("HOME");
    return home.empty() ? std::string() : home + "/.local/share";
}

std::vector<std::string> DataDirs() {
    std::string dirs = Environment("XDG_DATA_DIRS");
    if (dirs.empty())
        dirs = "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    std::istringstream list(dirs);
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty())
            folders.push_back(folder);
    return folders;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return file ? text.str() : std::string();
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string RealPath(const std::string& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return error ? path : real.string();
}

// The first word of an Exec value, its quotes and escapes taken away, and the rest after it.
std::pair<std::string, std::string> SplitExec(const std::string& value) {
    std::string program;
    std::size_t i = 0;
    if (!value.empty() && value[0] == '"') {
        for (i = 1; i < value.size() && value[i] != '"'; ++i) {
            if (value[i] == '\\' && i + 1 < value.size())
                ++i;
            program += value[i];
        }
        ++i;
    } else {
        i = std::min(value.find(' '), value.size());
        program = value.substr(0, i);
    }
    return {program, i < value.size() ? value.substr(i) : std::string()};
}

// The program an entry starts (its real path), empty when it names none.
std::string ExecProgram(const std::string& entry) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Exec=", 0) == 0) {
            const std::string program = SplitExec(line.substr(5)).first;
            return program.empty() ? program : RealPath(program);
        }
    return {};
}

// A path as one quoted argument of an Exec value: the quoting of the entry's argument rules,
// then the escapes of its string values.
std::string QuotedForExec(const std::string& path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool WriteIfChanged(const std::string& path, const std::string& content, bool& changed) {
    if (Exists(path) && ReadFile(path) == content)
        return true;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (!win::ReplaceFileContent(path, content, win::ReplaceMode::Usual, win::ReplaceSync::ContentOnly))
        return false;
    changed = true;
    return true;
}

} // namespace

DesktopFileTypes::DesktopFileTypes(std::string id)
    : m_id(std::move(id)), m_program(RealPath(win::ProgramFile())), m_dataHome(DataHome()) {}

bool DesktopFileTypes::Register() const {
    const std::string share = SourceShare();
    if (share.empty() || m_dataHome.empty() || m_program.empty())
        return false;
    if (ProvidedByInstall())
        return RemoveUserCopies();
    bool changed = false;
    const bool written = WriteUserCopies(share, changed);
    if (changed)
        UpdateCaches();
    return written;
}

std::string DesktopFileTypes::SourceShare() const {
    fs::path folder = fs::path(m_program).parent_path();
    for (int level = 0; level <= kShareLevels && !folder.empty(); ++level, folder = folder.parent_path()) {
        const std::string share = (folder / "share").string();
        if (Exists(share + "/applications/" + m_id + ".desktop"))
            return share;
        if (folder == folder.root_path())
            break;
    }
    return {};
}

bool DesktopFileTypes::ProvidedByInstall() const {
    for (const std::string& folder : DataDirs()) {
        const std::string entry = folder + "/applications/" + m_id + ".desktop";
        if (Exists(entry) && Exists(folder + "/mime/packages/" + m_id + ".xml") &&
            ExecProgram(ReadFile(entry)) == m_program)
            return true;
    }
    return false;
}

bool DesktopFileTypes::WriteUserCopies(const std::string& share, bool& changed) const {
    const std::string entry = EntryFor(ReadFile(share + "/applications/" + m_id + ".desktop"), share);
    const std::string types = ReadFile(share + "/mime/packages/" + m_id + ".xml");
    bool written = WriteIfChanged(m_dataHome + "/applications/" + m_id + ".desktop", entry, changed);
    if (!types.empty())
        written = WriteIfChanged(m_dataHome + "/mime/packages/" + m_id + ".xml", types, changed) && written;
    return written;
}

// A copy of the user's that starts another program would hide the installed entry.
bool DesktopFileTypes::RemoveUserCopies() const {
    const std::string entry = m_dataHome + "/applications/" + m_id + ".desktop";
    if (!Exists(entry) || ExecProgram(ReadFile(entry)) == m_program)
        return true;
    std::error_code error;
    fs::remove(entry, error);
    fs::remove(m_dataHome + "/mime/packages/" + m_id + ".xml", error);
    UpdateCaches();
    return !Exists(entry);
}

// The source entry starting the running program, with its icon by path, so that it shows where
// the icon's folder is not on the desktop's data path.
std::string DesktopFileTypes::EntryFor(const std::string& source, const std::string& share) const {
    std::istringstream lines(source);
    std::string entry;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Exec=", 0) == 0) {
            line = "Exec=" + QuotedForExec(m_program) + SplitExec(line.substr(5)).second;
        } else if (line.rfind("Icon=", 0) == 0) {
            const std::string icon = share + "/" + kIconFolder + line.substr(5) + ".png";
            if (Exists(icon))
                line = "Icon=" + icon;
        }
        entry += line + "\n";
    }
    return entry;
}

void DesktopFileTypes::UpdateCaches() const {
    if (const std::string tool = FindTool("update-desktop-database"); !tool.empty())
        RunTool(tool, {m_dataHome + "/applications"}, kToolDeadlineMs);
    if (const std::string tool = FindTool("update-mime-database"); !tool.empty() && Exists(m_dataHome + "/mime"))
        RunTool(tool, {m_dataHome + "/mime"}, kToolDeadlineMs);
}

} // namespace afxwin
