/*
 * Holds the program-wide state and commands of a document/view program: name, profile, document
 * templates, recent files, shell registration, command line and help. The constructor settles the
 * names and enters the object where AfxGetApp finds it; templates are added afterwards. Opening a
 * file from the menu, the recent list, the command line or a shell command goes through
 * OpenDocumentFile, which uses the first template. Profile calls go to an INI file while no
 * registry key is set and a file is named, otherwise to the registry, so SetRegistryKey belongs
 * before the first profile access. Help calls are turned into HTML pages beside the help file.
 */
#include "afxwin/docview/CWinApp.h"

#include "afxwin/docview/CCommandLineInfo.h"
#include "afxwin/docview/CDocTemplate.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CRecentFileList.h"
#include "afxwin/docview/DesktopFileTypes.h"
#include "afxwin/docview/ShellOpenChannel.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/docview/IndexPosition.h"
#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/ole/ClassesKeys.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/ModuleApp.h"
#include "afxwin/window/ModuleProfile.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/QtTranslation.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/WindowTable.h"
#include "afxwin/window/CWnd.h"
#include "win/Module.h"
#include "win/ReplaceFileContent.h"
#include "win/Registry.h"
#include "win/Resource.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <strings.h>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

// Returns a reference to the slot itself, so the constructor can fill the same place that
// AfxGetApp reads.
CWinApp*& TheApp() {
    return afxwin::ModuleApp::Current();
}

// The key of a profile section, opened for reading or created for writing; null without a
// registry key (the class library then keeps no profile in the registry).
HKEY SectionKey(const CString& registryKey, const CString& profileName, LPCSTR section, bool create) {
    if (registryKey.IsEmpty() || section == nullptr)
        return nullptr;
    // With key "Firm", profile "Edit" and section "View" the path is Software\Firm\Edit\View. The
    // caller owns the returned handle and closes it with RegCloseKey.
    CString path = "Software\\" + registryKey + "\\" + profileName + "\\" + section;
    HKEY key = nullptr;
    LONG result = create
                      ? RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                      : RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
    return result == ERROR_SUCCESS ? key : nullptr;
}

BOOL DeleteSection(const CString& registryKey, const CString& profileName, LPCSTR section) {
    if (registryKey.IsEmpty() || section == nullptr)
        return FALSE;
    HKEY profile = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\" + registryKey + "\\" + profileName, 0, KEY_ALL_ACCESS, &profile) !=
        ERROR_SUCCESS)
        return TRUE; // no profile, so no section either
    // Removes the section with its subkeys. A section that is not there counts as removed, so
    // deleting twice succeeds both times.
    const LONG result = RegDeleteTree(profile, section);
    RegCloseKey(profile);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

// The profile in an INI file: "[section]" lines, then "entry=value" lines. Names compare
// without case, as the profile functions of Win32 compare them.
std::vector<std::string> IniLines(const CString& file) {
    std::vector<std::string> lines;
    // A file that cannot be opened yields no lines, so reading falls back to the defaults and
    // writing starts from an empty profile.
    std::ifstream in(win::PosixPath(file));
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF line in place; with it the test for a
        // closing bracket would fail and values would end in '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSection(const std::string& line, LPCSTR section) {
    // The length test comes first because front, back and the substring need both brackets; "[]"
    // is a section with an empty name.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']' &&
           strcasecmp(line.substr(1, line.size() - 2).c_str(), section) == 0;
}

bool IsEntry(const std::string& line, LPCSTR entry) {
    // The first '=' ends the name, so a value may contain more of them: "a=b=c" is entry "a" with
    // value "b=c".
    const std::size_t equals = line.find('=');
    return equals != std::string::npos && strcasecmp(line.substr(0, equals).c_str(), entry) == 0;
}

// The index of the section's header line, or lines.size().
std::size_t FindSection(const std::vector<std::string>& lines, LPCSTR section) {
    std::size_t at = 0;
    while (at < lines.size() && !IsSection(lines[at], section))
        ++at;
    return at;
}

// One past the section's last line: the next line that begins with '[', or the end of the file.
// For "[A]", "x=1", "[B]" and header 0 the result is 2. Blank lines before the next header belong
// to the section.
std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t header) {
    std::size_t end = header + 1;
    while (end < lines.size() && !(lines[end].size() >= 1 && lines[end].front() == '['))
        ++end;
    return end;
}

// Looks in the first section of that name. The value is written only when the entry is found, so a
// default the caller put there survives a miss.
bool ReadIni(const CString& file, LPCSTR section, LPCSTR entry, CString* value) {
    if (section == nullptr || entry == nullptr)
        return false;
    const std::vector<std::string> lines = IniLines(file);
    const std::size_t header = FindSection(lines, section);
    if (header == lines.size())
        return false;
    for (std::size_t i = header + 1; i < SectionEnd(lines, header); ++i)
        if (IsEntry(lines[i], entry)) {
            *value = lines[i].substr(lines[i].find('=') + 1).c_str();
            return true;
        }
    return false;
}

// Sets (or with a null value removes) the entry; a null entry removes the whole section.
BOOL WriteIni(const CString& file, LPCSTR section, LPCSTR entry, LPCSTR value) {
    if (section == nullptr)
        return FALSE;
    std::vector<std::string> lines = IniLines(file);
    std::size_t header = FindSection(lines, section);
    if (header == lines.size()) {
        // There is nothing to remove from a section that does not exist, so the file is left
        // untouched.
        if (entry == nullptr || value == nullptr)
            return TRUE;
        // The header index was lines.size() before this push, so it now points at the new header
        // line.
        lines.push_back(std::string("[") + section + "]");
    }
    const std::size_t end = SectionEnd(lines, header);
    if (entry == nullptr) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                    lines.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
        // Four outcomes follow: entry found with a null value, its line is erased; found with a
        // value, the line is replaced; not found with a value, a line is inserted at the section's
        // end; not found with a null value, the lines stay as they are. Inserting at the end index
        // keeps the new entry ahead of the next section's header.
        std::size_t at = header + 1;
        while (at < end && !IsEntry(lines[at], entry))
            ++at;
        const std::string line = std::string(entry) + "=" + (value != nullptr ? value : "");
        if (at < end && value == nullptr)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        else if (at < end) // the entry keeps its name as the file spells it
            lines[at] = lines[at].substr(0, lines[at].find('=')) + "=" + value;
        else if (value != nullptr)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), line);
    }
    std::ostringstream out;
    // The file is written back whole, with each line ending in CRLF whatever ending it had before.
    for (const std::string& line : lines)
        out << line << "\r\n";
    return win::ReplaceFileContent(win::PosixPath(file), out.str(), win::ReplaceMode::KeepExisting);
}

// The name of an application constructed without one, as the class library names every program:
// its title string, else its program file without folder and extension.
CString DefaultAppName(HINSTANCE module) {
    char title[256];
    if (::LoadString(module, AFX_IDS_APP_TITLE, title, sizeof title) > 0)
        return title;
    CString name = win::ProgramFile().c_str();
    // Without a separator both searches give -1 and the name is kept from position 0.
    // "/usr/bin/edit.bin" becomes "edit", while ".edit" keeps its leading dot because only a dot
    // after the first character cuts.
    name = name.Mid(std::max(name.ReverseFind('/'), name.ReverseFind('\\')) + 1);
    const int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

// The help beside the program, named after it, as the class library names it at start.
CString DefaultHelpFile() {
    CString path = win::ProgramFile().c_str();
    const int dot = path.ReverseFind('.');
    // A dot in a folder name must not cut the path: "/opt/v1.2/prog" has its last dot before its
    // last slash and becomes "/opt/v1.2/prog.chm".
    if (dot > path.ReverseFind('/'))
        path = path.Left(dot);
    return path + ".chm";
}

} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) {
    TheApp() = this;
    m_appName = lpszAppName != nullptr ? CString(lpszAppName) : DefaultAppName(AfxGetInstanceHandle());
    m_pszAppName = m_appName;
    // The address of the member is handed over, not its text, so the destructor has to withdraw it
    // before the object goes.
    afxwin::detail::SetAppNameSource(&m_pszAppName);
    m_hInstance = AfxGetInstanceHandle();
    // No registry key is set yet at this point, so the INI file also becomes the profile name.
    SetProfileFile(afxwin::ModuleProfile::DefaultFile(lpszAppName, m_hInstance));
    SetHelpFilePath(DefaultHelpFile());
    afxwin::LoadQtTranslation();
}

CWinApp::~CWinApp() {
    // The application owns the templates given to AddDocTemplate and deletes them here.
    for (CDocTemplate* docTemplate : m_templates)
        delete docTemplate;
    // Only slots that still hold this object are emptied; none is added for a state without one.
    afxwin::ModuleApp::Forget(win::CurrentModuleState(), this);
    afxwin::detail::ForgetAppNameSource(win::CurrentModuleState(), &m_pszAppName);
}

CWinApp* AfxGetApp() {
    return TheApp();
}

// From a non-empty key on, UsesIniFile is false and the profile lives under
// Software\<key>\<application name>. Values already in the INI file are not carried over. The
// pointer members are set again after the strings they follow.
void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    m_registryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_profileName = m_appName;
    m_pszRegistryKey = m_registryKey;
    m_pszProfileName = m_profileName;
}

void CWinApp::SetProfileFile(LPCSTR lpszPathName) {
    m_iniFile = lpszPathName != nullptr ? lpszPathName : "";
    // With a registry key in use the file name is stored but the profile name stays that of the
    // registry.
    if (m_registryKey.IsEmpty()) {
        m_profileName = m_iniFile;
        m_pszProfileName = m_profileName;
    }
}

bool CWinApp::UsesIniFile() const {
    return m_registryKey.IsEmpty() && !m_iniFile.IsEmpty();
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    if (UsesIniFile()) {
        CString text;
        // A found entry that is no number reads as 0, not as the default; "12x" reads as 12.
        return ReadIni(m_iniFile, lpszSection, lpszEntry, &text) ? static_cast<UINT>(std::strtol(text, nullptr, 10))
                                                                 : static_cast<UINT>(nDefault);
    }
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, false);
    DWORD value = static_cast<DWORD>(nDefault);
    if (key != nullptr) {
        DWORD type = 0;
        DWORD size = sizeof value;
        // The value is read into its own variable, so a failed query or an entry of another type
        // or size leaves the default in place.
        DWORD read = 0;
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&read), &size) == ERROR_SUCCESS &&
            type == REG_DWORD && size == sizeof read)
            value = read;
        RegCloseKey(key);
    }
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    if (UsesIniFile()) {
        CString text;
        text.Format("%d", nValue);
        return WriteIni(m_iniFile, lpszSection, lpszEntry, text);
    }
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, true);
    if (key == nullptr)
        return FALSE;
    auto value = static_cast<DWORD>(nValue);
    LONG result = RegSetValueEx(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    CString value = lpszDefault != nullptr ? lpszDefault : "";
    if (UsesIniFile()) {
        ReadIni(m_iniFile, lpszSection, lpszEntry, &value);
        return value;
    }
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, false);
    if (key == nullptr)
        return value;
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for the type and the size in bytes, the second fetches the text.
    // An entry that is not REG_SZ leaves the default.
    if (RegQueryValueEx(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        // One byte more than the stored size, filled with zeros: the text ends properly even if it
        // was stored without its terminator.
        std::string buffer(size + 1, '\0');
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
            ERROR_SUCCESS)
            value = CString(buffer.c_str());
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (UsesIniFile())
        return WriteIni(m_iniFile, lpszSection, lpszEntry, lpszValue);
    if (lpszEntry == nullptr) // no entry: the whole section goes
        return DeleteSection(m_registryKey, m_profileName, lpszSection);
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, true);
    if (key == nullptr)
        return FALSE;
    // A null value deletes the entry. Otherwise the stored size includes the terminator, as REG_SZ
    // expects: "abc" is written as 4 bytes.
    LONG result = lpszValue == nullptr
                      ? RegDeleteValue(key, lpszEntry)
                      : RegSetValueEx(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                      static_cast<DWORD>(std::char_traits<char>::length(lpszValue) + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const {
    // A null module asks for one of the system's cursors; LoadCursor with a resource id looks in
    // the resource module instead.
    return ::LoadCursor(nullptr, lpszCursorName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursor(win::GetResourceModule(), MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIcon(win::GetResourceModule(), MAKEINTRESOURCE(nIDResource));
}

void CWinApp::BeginWaitCursor() {
    afxwin::WaitCursor::Begin();
}

void CWinApp::EndWaitCursor() {
    afxwin::WaitCursor::End();
}

// The main window and every other top-level frame (a second frame, a tool window's frame) get
// the update, each with its bars.
BOOL CWinApp::OnIdle(LONG lCount) {
    // The updates run on the first pass of an idle period only, since they visit each bar and
    // button of the frames.
    if (lCount <= 0) {
        const auto update = [](CWnd* window) {
            window->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            window->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        };
        // The main window object can exist without a window, before creation or after destruction.
        if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
            update(m_pMainWnd);
        // An update handler may close a frame: each handle is looked up when its turn comes.
        for (HWND top : afxwin::WindowTable::Instance().TopLevel()) {
            auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(top));
            // The main window was updated above and is left out here; a handle without a permanent
            // CFrameWnd object gives null and is passed over.
            if (frame != nullptr && frame != m_pMainWnd)
                update(frame);
        }
    }
    CWinThread::OnIdle(lCount);
    // Count 0 returns TRUE and so asks for one more pass; count 1 returns FALSE and lets the
    // message loop wait. The base class's own answer is not used.
    return lCount < 1; // a second pass (count 1) has nothing left to do
}

int CWinApp::ExitInstance() {
    // The list exists only after LoadStdProfileSettings was called with a count above 0; otherwise
    // there is nothing to save.
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList();
    return CWinThread::ExitInstance();
}

// Takes ownership: a template must come from new and be added once, since the destructor deletes
// each entry. Order matters, because the first template serves File New, File Open and
// OpenDocumentFile.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate != nullptr)
        m_templates.push_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return afxwin::FirstPosition(m_templates);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const {
    return afxwin::NextAt(m_templates, rPosition);
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified() {
    // The first template that refuses ends the round, and the templates after it are not asked.
    for (CDocTemplate* docTemplate : m_templates)
        if (!docTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (CDocTemplate* docTemplate : m_templates)
        docTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU == 0)
        return;
    // The list is held to 16 files because the menu commands run from ID_FILE_MRU_FILE1 to
    // ID_FILE_MRU_FILE16; a request for 20 gives 16. A count of 0 makes no list, and the
    // recent-file command is then disabled.
    m_recentFiles =
        std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", static_cast<int>(std::min(nMaxMRU, 16u)));
    m_pRecentFileList = m_recentFiles.get();
    m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

namespace {

constexpr std::string_view kOpenStart = "[open(\"";
constexpr std::string_view kOpenEnd = "\")]";

// The path of an [open("<path>")] command; empty for any other.
std::string OpenedPath(std::string_view command) {
    // The start is 7 characters and the end 3, so a command of 10 or fewer has no path.
    // [open("/a/b.txt")] has 18, and the 8 from position 7 are the path. Only the two ends are
    // compared.
    if (command.size() <= kOpenStart.size() + kOpenEnd.size() || command.substr(0, kOpenStart.size()) != kOpenStart ||
        command.substr(command.size() - kOpenEnd.size()) != kOpenEnd)
        return {};
    return std::string(command.substr(kOpenStart.size(), command.size() - kOpenStart.size() - kOpenEnd.size()));
}

} // namespace

// Listens under the application's name for open commands sent by SendShellCommand. A second call
// while listening does nothing; after a failed start the channel is dropped, so a later call tries
// again.
void CWinApp::EnableShellOpen() {
    if (m_shellOpen != nullptr)
        return;
    m_shellOpen = std::make_unique<afxwin::ShellOpenChannel>(m_appName.GetString());
    const bool listening = m_shellOpen->Listen(
        [this](const std::string& command) {
            // True only for an open command while the main window exists and takes input. A modal
            // dialog normally disables that window, and no document should be opened beneath it.
            return m_pMainWnd != nullptr && ::IsWindow(m_pMainWnd->m_hWnd) && m_pMainWnd->IsWindowEnabled() &&
                   !OpenedPath(command).empty();
        },
        [this](const std::string& command) {
            // OnDDECommand takes a writable string, so it gets a copy of the command.
            std::string text = command;
            OnDDECommand(text.data());
        });
    if (!listening)
        m_shellOpen.reset();
}

// TRUE says that the command was understood, not that the document opened: the result of
// OpenDocumentFile is not looked at, and the window comes forward either way.
BOOL CWinApp::OnDDECommand(LPSTR lpszCommand) {
    const std::string path = OpenedPath(lpszCommand != nullptr ? lpszCommand : "");
    if (path.empty())
        return FALSE;
    OpenDocumentFile(path.c_str());
    // The window the user opened the file for comes forward, restored when it was minimised.
    if (m_pMainWnd != nullptr && ::IsWindow(m_pMainWnd->m_hWnd)) {
        if (m_pMainWnd->IsIconic())
            m_pMainWnd->ShowWindow(SW_RESTORE);
        m_pMainWnd->SetForegroundWindow();
    }
    return TRUE;
}

// The name is the one EnableShellOpen listens under, so sender and receiver must be constructed
// with the same application name.
BOOL CWinApp::SendShellCommand(LPCSTR lpszCommand, DWORD dwTimeoutMs) const {
    return lpszCommand != nullptr &&
           afxwin::ShellOpenChannel::Send(m_appName.GetString(), lpszCommand, static_cast<int>(dwTimeoutMs));
}

void CWinApp::RegisterShellFileTypes(BOOL bCompat) {
    const CString program = afxwin::QuotedProgramFile();
    for (CDocTemplate* docTemplate : m_templates) {
        CString extension;
        CString typeId;
        CString typeName;
        // A template without a file extension or a type id has nothing to register and is skipped.
        if (!docTemplate->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty() ||
            !docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        // The type id stands in for a missing readable name, so the class does not go without a
        // description.
        afxwin::SetClassesText(typeId, typeName.IsEmpty() ? typeId : typeName);
        afxwin::SetClassesText(typeId + "\\DefaultIcon", program + ",0");
        // The quotes round %1 keep a path with spaces one argument.
        afxwin::SetClassesText(typeId + "\\shell\\open\\command", program + " \"%1\"");
        if (bCompat) {
            afxwin::SetClassesText(typeId + "\\shell\\print\\command", program + " /p \"%1\"");
            afxwin::SetClassesText(typeId + "\\shell\\printto\\command", program + " /pt \"%1\" \"%2\" \"%3\" \"%4\"");
        }
        // The extension is linked last, when the class it names already has its open command.
        afxwin::SetClassesText(extension, typeId);
    }
    // The desktop reads no registry: its entry and MIME types are what a file manager opens a
    // file with.
    afxwin::DesktopFileTypes(DesktopId()).Register();
}

// "<registry key>-<program>" in lower case, the name the build gives the program's desktop entry.
std::string CWinApp::DesktopId() const {
    std::string program = win::ProgramFile();
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name stays. Key "Firm" and
    // program "/usr/bin/Edit" give "firm-edit".
    program = program.substr(program.rfind('/') + 1);
    std::string id = m_registryKey.IsEmpty() ? program : std::string(m_registryKey.GetString()) + "-" + program;
    for (char& c : id)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

namespace {

// "-p" or "/Embedding" is a switch; here an absolute path begins with "/" too, so an argument
// that names an existing file or folder is a file name, as the shell's "%1" is.
bool IsCommandLineFlag(const QString& argument) {
    // A leading '-' makes a switch even when a file of that name exists; the file system is asked
    // only for '/'.
    if (argument.startsWith('-'))
        return true;
    return argument.startsWith('/') && !QFileInfo::exists(argument);
}

} // namespace

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is the program itself. For "prog -p a.txt" ParseParam gets "p" as a switch, then
    // "a.txt" as a file name marked as the last. One leading character is removed from a switch,
    // so "--x" arrives as "-x".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::string argument = afxwin::FromQString(arguments[i]);
        const bool flag = IsCommandLineFlag(arguments[i]);
        rCmdInfo.ParseParam(argument.c_str() + (flag ? 1 : 0), flag, i + 1 == arguments.size());
    }
    // Without arguments ParseParam still gets one call marked as the last, so a CCommandLineInfo
    // can rely on seeing the end.
    if (arguments.size() <= 1)
        rCmdInfo.ParseParam(nullptr, FALSE, TRUE);
}

// Embedding and automation are not offered here: the program refuses them with a message
// instead of running as a server nobody can reach.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    if (rCmdInfo.m_bRunEmbedded || rCmdInfo.m_bRunAutomated) {
        AfxMessageBox("Das Programm kann nicht eingebettet oder als Automatisierungsserver gestartet werden.",
                      MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The command is routed first, so a handler in a derived application's message map is
        // used; OnFileNew is called directly only when nothing took it. It returns nothing, so the
        // main window's existence is the sign of success.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // The document is opened and printed; the program then ends (the result FALSE).
        if (OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr && m_pMainWnd != nullptr)
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
        // SendMessage returns after the print command was handled, so the program does not end in
        // the middle of the job.
        return FALSE;
    default:
        return TRUE;
    }
}

void CWinApp::OnFileNew() {
    // A null file name asks the template for a new, empty document.
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CString filter;
    if (!m_templates.empty()) {
        CString name;
        CString extension;
        m_templates.front()->GetDocString(name, CDocTemplate::filterName);
        m_templates.front()->GetDocString(extension, CDocTemplate::filterExt);
        // The filter is made of pairs of label and pattern, and a double bar closes it: name
        // "Text" and extension ".txt" give "Text|*.txt|Alle Dateien (*.*)|*.*||". Without both
        // strings only the entry for all files is offered.
        if (!name.IsEmpty() && !extension.IsEmpty())
            filter = name + "|*" + extension + "|";
    }
    filter += "Alle Dateien (*.*)|*.*||";
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, m_pMainWnd);
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnAppExit() {
    // Leaving goes through the main window's WM_CLOSE handling, as when the user closes the
    // window, so that handler can still keep the program open.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE, 0, 0);
}

// A recent file that cannot be opened any more leaves the list.
BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    // FALSE passes the command on to other handlers; TRUE ends the routing even when the file
    // could not be opened.
    if (m_pRecentFileList == nullptr)
        return FALSE;
    // The command ids are consecutive, so ID_FILE_MRU_FILE1 gives index 0 and ID_FILE_MRU_FILE16
    // gives 15.
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    if (OpenDocumentFile(path) == nullptr)
        m_pRecentFileList->Remove(index);
    return TRUE;
}

// The message map names only the first recent-file id; from there UpdateMenu deals with the
// entries of the list.
void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList == nullptr)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::SetHelpFilePath(LPCSTR lpszPathName) {
    m_helpFilePath = lpszPathName != nullptr ? lpszPathName : "";
    m_pszHelpFilePath = m_helpFilePath;
}

namespace {

// The folder of the help's pages: the help file's name without its ".chm".
CString HelpFolder(const CString& helpFile) {
    // The comparison ignores case, so "prog.CHM" gives "prog"; a name with another ending is used
    // whole as the folder.
    return helpFile.Right(4).CompareNoCase(".chm") == 0 ? helpFile.Left(helpFile.GetLength() - 4) : helpFile;
}

// The page a help call names: "file.chm::/topic.htm" or "::/topic.htm" (a page of `helpFile`), a
// context number's page, or the help's first page. A page name from the caller stays inside the
// help's folder.
CString HelpPage(const CString& helpFile, UINT command, DWORD_PTR data) {
    if (command == HH_HELP_CONTEXT) {
        CString page;
        // Context 12 of "/opt/prog.chm" is the page "/opt/prog/12.htm".
        page.Format("%s/%u.htm", HelpFolder(helpFile).GetString(), static_cast<unsigned>(data));
        return page;
    }
    const auto* topic = reinterpret_cast<LPCSTR>(data);
    // The data is read as a string only for HH_DISPLAY_TOPIC; with other commands it may be a
    // plain number and must not be followed as a pointer.
    if (command != HH_DISPLAY_TOPIC || topic == nullptr)
        return HelpFolder(helpFile) + "/index.htm";
    const CString text(topic);
    const int separator = text.Find("::/");
    // "other.chm::/a/b.htm" has its separator at 9, so the help is "other.chm" and the page
    // "a/b.htm". At position 0 no file is named and the caller's help file is used; without a
    // separator the whole text is the page.
    const CString help = separator > 0 ? text.Left(separator) : helpFile;
    CString page = separator >= 0 ? text.Mid(separator + 3) : text;
    // Backslashes are changed before the test below, which looks for '/' alone; a page beginning
    // with '\' would otherwise get past it. A name that fails the test leads to the first page
    // instead.
    page.Replace('\\', '/');
    if (page.Find("..") >= 0 || page.IsEmpty() || page[0] == '/')
        page = "index.htm";
    return HelpFolder(help) + "/" + page;
}

// Answered by the help hook (non-zero: the page opened), else opened in the desktop's browser.
bool OpenHelpPage(const CString& page) {
    INT_PTR answer = 0;
    // When the hook answers, its answer is final and the browser is not tried.
    if (afxwin::ModalPoint::Answer(afxwin::ModalRequest{afxwin::ModalKind::Help, "", page, 0}, &answer))
        return answer != 0;
    const std::string path = win::PosixPath(page);
    // The file is checked first, so a missing page is reported as a failure instead of being
    // handed to the browser.
    return QFileInfo::exists(QString::fromStdString(path)) &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace

void CWinApp::WinHelp(DWORD_PTR, UINT nCmd) {
    // HELP_FINDER is neither a context nor a topic command, so HelpPage gives the first page;
    // HELP_QUIT opens nothing.
    if (nCmd != HELP_QUIT)
        OpenHelpPage(HelpPage(m_helpFilePath, HELP_FINDER, 0));
}

// Any command other than HH_DISPLAY_TOPIC is passed on as HELP_FINDER and so shows the first page.
void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    ::HtmlHelp(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr, m_helpFilePath,
               nCmd == HH_DISPLAY_TOPIC ? HH_DISPLAY_TOPIC : HELP_FINDER, dwData);
}

HWND HtmlHelp(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData) {
    if (!OpenHelpPage(HelpPage(pszFile != nullptr ? pszFile : "", uCommand, dwData)))
        return nullptr;
    // The handle stands for success: the caller's window or, without one, the desktop's. Null is
    // returned when the page did not open.
    return hwndCaller != nullptr ? hwndCaller : CWnd::GetDesktopWindow()->GetSafeHwnd();
}
