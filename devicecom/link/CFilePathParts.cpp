#include "devicecom/link/CFilePathParts.h"

#include "win/FileApi.h"
#include "win/Module.h"
#include "win/KnownFolders.h"
#include "win/WinBase.h"

#include <cctype>
#include <cstring>
#include <string>

namespace QXL_VARDO {

namespace {

constexpr int kShortPathCapacity = 250;

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool EndsWithSeparator(const CString& text) {
    return !text.IsEmpty() && IsSeparator(text[text.GetLength() - 1]);
}

CString WithSeparator(const CString& folder) {
    return EndsWithSeparator(folder) ? folder : folder + "/";
}

CString ProgramFile() {
    char path[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileName(nullptr, path, sizeof(path));
    return length > 0 && length < sizeof(path) ? CString(path) : CString();
}

CString TempFolder() {
    char path[MAX_PATH * 4] = {};
    const DWORD length = GetTempPath(sizeof(path), path);
    return length > 0 && length < sizeof(path) ? CString(path) : CString("/tmp/");
}

CString DesktopFolder() {
    return CString(win::UserDesktopFolder().c_str());
}

// A new empty file "~XXXXXX" in the temporary folder; empty when it cannot be made.
CString NewTempFile() {
    return CString(win::CreateUniqueTempFile(TempFolder().StdString(), "~").c_str());
}

} // namespace

CFileSpec::CFileSpec(FS_BUILTINS place) {
    SetFullSpec(place);
}

CFileSpec::CFileSpec(const CString& text) {
    SetFullSpec(text);
}

CString CFileSpec::operator=(const CString& text) {
    SetFullSpec(text);
    return GetFullSpec();
}

void CFileSpec::Clear() {
    m_drive.Empty();
    m_directory.Empty();
    m_title.Empty();
    m_extension.Empty();
}

void CFileSpec::SetFullSpec(const CString& text) {
    Clear();
    int rest = 0;
    if (text.GetLength() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
        m_drive = text.Left(2);
        rest = 2;
    }
    int lastSeparator = -1;
    for (int i = rest; i < text.GetLength(); ++i) {
        if (IsSeparator(text[i]))
            lastSeparator = i;
    }
    if (lastSeparator >= 0) {
        m_directory = text.Mid(rest, lastSeparator + 1 - rest);
        rest = lastSeparator + 1;
    }
    SetFileNameEx(text.Mid(rest));
}

void CFileSpec::SetFromFolder(const CString& folder) {
    if (folder.IsEmpty())
        Clear();
    else
        SetFullSpec(WithSeparator(folder));
}

void CFileSpec::SetFullSpec(FS_BUILTINS place) {
    Clear();
    switch (place) {
    case FS_PROGRAM:
        SetFullSpec(ProgramFile());
        break;
    case FS_PROGRAM_DIR:
        SetFullSpec(ProgramFile());
        m_title.Empty();
        m_extension.Empty();
        break;
    case FS_TEMP_DIR:
        SetFromFolder(TempFolder());
        break;
    case FS_DESKTOP:
        SetFromFolder(DesktopFolder());
        break;
    case FS_TEMP_NAME:
        SetFullSpec(NewTempFile());
        break;
    default:
        break;
    }
}

CString CFileSpec::GetFullSpec() const {
    return m_drive + m_directory + m_title + m_extension;
}

CString CFileSpec::FullPathNoExtension() const {
    return m_drive + m_directory + m_title;
}

CString CFileSpec::GetFileNameEx() const {
    return m_title + m_extension;
}

void CFileSpec::SetFileNameEx(const CString& name) {
    const int dot = name.ReverseFind('.');
    m_title = dot >= 0 ? name.Left(dot) : name;
    m_extension = dot >= 0 ? name.Mid(dot) : CString();
}

void CFileSpec::SetTitle(const CString& title) {
    SetFileNameEx(title + m_extension);
}

void CFileSpec::SetDirectory(const CString& dir) {
    const CString title = m_title;
    const CString extension = m_extension;
    SetFullSpec(dir);
    // What dir holds after its last separator is no file name of this object.
    m_title = title;
    m_extension = extension;
}

bool CFileSpec::Exists() const {
    return ::GetFileAttributes(GetFullSpec()) != INVALID_FILE_ATTRIBUTES;
}

const char* CFileSpec::GetShortPathNameA() const {
    static char shortPath[kShortPathCapacity];
    std::strncpy(shortPath, GetFullSpec().GetString(), kShortPathCapacity - 1);
    shortPath[kShortPathCapacity - 1] = '\0';
    return shortPath;
}

CFileSpec::operator const char*() const {
    static CString full;
    full = GetFullSpec();
    return full.GetString();
}

} // namespace QXL_VARDO
