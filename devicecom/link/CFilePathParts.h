// The class CFileSpec: a file path kept as drive, directory, file title and extension, built from a text or from one of
// a few well-known places, and given back combined. Both '/' and '\' separate folders, so that
// paths from the device or from old files split as well as this system's own.
#pragma once

#include "afx/CString.h"

namespace QXL_VARDO {

class CFileSpec {
public:
    enum FS_BUILTINS : int { // a fixed type: any number a caller passes is a value of it
        FS_PROGRAM = 1,      // the running program's file
        FS_PROGRAM_DIR = 2,  // its folder
        FS_WINDOWS_DIR = 3,  // no such folder here: the parts stay empty
        FS_SYSTEM_DIR = 4,   // no such folder here: the parts stay empty
        FS_TEMP_DIR = 5,     // $TMPDIR, else /tmp
        FS_DESKTOP = 6,      // the XDG desktop folder
        FS_FAVORITES = 7,    // no such folder here: the parts stay empty
        FS_TEMP_NAME = 8,    // a new file "~XXXXXX" in the temporary folder, made exclusively
    };

    CFileSpec() = default;
    explicit CFileSpec(FS_BUILTINS place);
    explicit CFileSpec(const CString& text);
    CFileSpec(const CFileSpec&) = default;
    CFileSpec& operator=(const CFileSpec&) = default;
    // Gives the full path.
    CString operator=(const CString& text);

    void SetFullSpec(const CString& text);
    void SetFullSpec(FS_BUILTINS place);
    CString GetFullSpec() const;
    CString FullPathNoExtension() const;
    CString GetFileNameEx() const;
    CString FileName() const { return GetFileNameEx(); }
    void SetFileNameEx(const CString& name);
    void SetTitle(const CString& title);
    void SetExt(const CString& extension) { m_extension = extension; }

    CString& Drive() { return m_drive; }
    CString& Path() { return m_directory; }
    CString& FileTitle() { return m_title; }
    CString& Extension() { return m_extension; }
    CString Directory() const { return m_drive + m_directory; }
    // Drive and directory from dir, used as it is (so it should end with a separator).
    void SetDirectory(const CString& dir);

    bool Exists() const;
    // There are no short names here: the full path, in a buffer shared by all objects
    // and valid until the next call.
    const char* GetShortPathNameA() const;
    // The full path, in a text shared by all objects, valid until the next conversion.
    operator const char*() const;

private:
    void Clear();
    void SetFromFolder(const CString& folder);

    CString m_drive;
    CString m_directory;
    CString m_title;
    CString m_extension;
};

} // namespace QXL_VARDO
