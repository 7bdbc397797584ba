#include "app/core/CVARDOFilePathParts.h"

#include "afx/COleDateTime.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "win/FileInformation.h"
#include "win/KnownFolders.h"
#include "win/Module.h"

#include <vector>

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Position after the last separator, 0 when there is none.
int NameStart(const CString& path) {
    for (int i = path.GetLength(); i > 0; --i) {
        if (IsSeparator(path[i - 1]))
            return i;
    }
    return 0;
}

CString ProgramFile() {
    std::vector<char> name(4096);
    const DWORD length = GetModuleFileName(nullptr, name.data(), static_cast<DWORD>(name.size()));
    return length > 0 && length < name.size() ? CString(name.data(), static_cast<int>(length)) : CString();
}

CString TempFolder() {
    std::vector<char> folder(4096);
    const DWORD length = GetTempPath(static_cast<DWORD>(folder.size()), folder.data());
    return length > 0 && length < folder.size() ? CString(folder.data(), static_cast<int>(length)) : CString("/tmp/");
}

CString FormatFileTime(const COleDateTime& time) {
    using vardo::TwoDigitText;
    return TwoDigitText(time.GetDay()) + "." + TwoDigitText(time.GetMonth()) + "." +
           vardo::DecimalText(time.GetYear()) + " " + TwoDigitText(time.GetHour()) + ":" +
           TwoDigitText(time.GetMinute()) + ":" + TwoDigitText(time.GetSecond());
}

// The file's information, or false after logging why not ("<operation> - ...").
bool ReadInformation(const CString& path, const char* operation, WIN32_FILE_ATTRIBUTE_DATA& data) {
    if (path.IsEmpty()) {
        vardo::LogFailure(CString(operation) + " - Failed to get file full specification");
        return false;
    }
    if (!GetFileAttributesEx(path, GetFileExInfoStandard, &data)) {
        vardo::LogFailure(CString(operation) + " - Failed to get file information");
        return false;
    }
    return true;
}

} // namespace

CVARDOFileSpec::CVARDOFileSpec(const char* path) {
    SetFullSpec(path);
}

CVARDOFileSpec::CVARDOFileSpec(FS_BUILTINS place) {
    Initialise(place);
}

CString CVARDOFileSpec::operator=(const char* path) {
    SetFullSpec(path);
    return GetFullSpec();
}

void CVARDOFileSpec::SetFullSpec(const char* path) {
    vardo::Guarded("CVARDOFileSpec::SetFullSpec", false, [&] {
        Initialise();
        const CString text(path != nullptr ? path : "");
        const int nameStart = NameStart(text);
        m_directory = text.Left(nameStart);
        SetFileNameEx(text.Mid(nameStart));
        return true;
    });
}

void CVARDOFileSpec::SetFullSpec(FS_BUILTINS place) {
    Initialise(place);
}

void CVARDOFileSpec::SetFileNameEx(const char* name) {
    vardo::Guarded("CVARDOFileSpec::SetFileNameEx", false, [&] {
        const CString text(name != nullptr ? name : "");
        const CString file = text.Mid(NameStart(text));
        const int dot = file.ReverseFind('.');
        m_title = dot >= 0 ? file.Left(dot) : file;
        m_extension = dot >= 0 ? file.Mid(dot) : CString();
        return true;
    });
}

void CVARDOFileSpec::SetTitle(const char* title) {
    SetFileNameEx(CString(title != nullptr ? title : "") + m_extension);
}

void CVARDOFileSpec::SetExt(const char* extension) {
    m_extension = extension != nullptr ? extension : "";
}

void CVARDOFileSpec::SetDirectory(const char* folder) {
    vardo::Guarded("CVARDOFileSpec::SetDirectory", false, [&] {
        // Folder and name are joined without a separator: a folder without its final one loses
        // its last name to the title.
        const bool noName = m_title.IsEmpty() && m_extension.IsEmpty();
        SetFullSpec(CString(folder != nullptr ? folder : "") + (noName ? CString("temp") : FileName()));
        if (noName) {
            m_title.Empty();
            m_extension.Empty();
        }
        return true;
    });
}

CString CVARDOFileSpec::GetFullSpec() const {
    return m_drive + m_directory + m_title + m_extension;
}

CString CVARDOFileSpec::GetFileNameWithoutExt() const {
    return m_drive + m_directory + m_title;
}

CString CVARDOFileSpec::Directory() const {
    return m_drive + m_directory;
}

CString CVARDOFileSpec::FileName() const {
    return m_title + m_extension;
}

bool CVARDOFileSpec::Exists() const {
    return GetFileAttributes(GetFullSpec()) != INVALID_FILE_ATTRIBUTES;
}

CString CVARDOFileSpec::GetShortPathName() const {
    return GetFullSpec();
}

CString CVARDOFileSpec::GetFileSize() const {
    return vardo::Guarded("CVARDOFileSpec::GetFileSize", CString(), [&] {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!ReadInformation(GetFullSpec(), "CVARDOFileSpec::GetFileSize", data))
            return CString();
        CString size;
        size.Format("%llu", (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
        return size;
    });
}

CString CVARDOFileSpec::GetFileTimeModified() const {
    return vardo::Guarded("CVARDOFileSpec::GetFileTimeModified", CString(), [&] {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!ReadInformation(GetFullSpec(), "CVARDOFileSpec::GetFileTimeModified", data))
            return CString();
        return FormatFileTime(COleDateTime(win::UnixTimeOfFileTime(data.ftLastWriteTime)));
    });
}

void CVARDOFileSpec::Initialise() {
    m_drive.Empty();
    m_directory.Empty();
    m_title.Empty();
    m_extension.Empty();
}

void CVARDOFileSpec::SetFolder(const CString& folder) {
    if (!folder.IsEmpty())
        SetFullSpec(IsSeparator(folder[folder.GetLength() - 1]) ? folder : folder + "/");
}

void CVARDOFileSpec::Initialise(FS_BUILTINS place) {
    vardo::Guarded("CVARDOFileSpec::Initialise", false, [&] {
        Initialise();
        switch (place) {
        case FS_MODULE_FILE:
            SetFullSpec(ProgramFile());
            break;
        case FS_MODULE_FOLDER:
            SetFullSpec(ProgramFile());
            m_title.Empty();
            m_extension.Empty();
            break;
        case FS_TEMP_FOLDER:
            SetFolder(TempFolder());
            break;
        case FS_DESKTOP_FOLDER:
            GetShellFolder("Desktop");
            break;
        case FS_FAVORITES_FOLDER:
            GetShellFolder("Favorites");
            break;
        case FS_TEMP_FILE:
            SetFullSpec(CString(win::CreateUniqueTempFile(TempFolder().StdString(), "~")));
            break;
        default: // the Windows and system folders, and values outside the places
            break;
        }
        return true;
    });
}

void CVARDOFileSpec::GetShellFolder(const char* name) {
    vardo::Guarded("CVARDOFileSpec::GetShellFolder", false, [&] {
        if (CString(name).CompareNoCase("Desktop") == 0)
            SetFolder(CString(win::UserDesktopFolder()));
        return true;
    });
}
