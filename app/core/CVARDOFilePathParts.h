// The class CVARDOFileSpec: a path held as its four parts (drive, directory, file title, extension) and composed back,
// or one of the built-in places. Paths are POSIX paths: the drive is always empty, '/' begins and separates (a '\'
// separates too, as the file layer reads it), and the directory keeps its leading and trailing separator. Nothing is
// tested or normalised while splitting.
#pragma once

#include "afx/CString.h"

class CVARDOFileSpec {
public:
    enum FS_BUILTINS : int { // a fixed type: any number a caller passes is a value of it
        FS_MODULE_FILE = 1,  // the running program's file
        FS_MODULE_FOLDER,    // its folder
        FS_WINDOWS_FOLDER,   // none here: the parts stay empty
        FS_SYSTEM_FOLDER,    // none here: the parts stay empty
        FS_TEMP_FOLDER,      // $TMPDIR, else /tmp
        FS_DESKTOP_FOLDER,   // the user's desktop
        FS_FAVORITES_FOLDER, // none here: the parts stay empty
        FS_TEMP_FILE,        // a new file "~XXXXXX" in the temporary folder, open to its owner only
    };

    explicit CVARDOFileSpec(const char* path = "");
    explicit CVARDOFileSpec(FS_BUILTINS place);
    virtual ~CVARDOFileSpec() = default;
    CVARDOFileSpec(const CVARDOFileSpec&) = default;
    CVARDOFileSpec& operator=(const CVARDOFileSpec&) = default;

    // Splits the path and gives the full path back.
    CString operator=(const char* path);

    void SetFullSpec(const char* path);
    void SetFullSpec(FS_BUILTINS place);
    // Title and extension from the name; drive and directory stay.
    void SetFileNameEx(const char* name);
    void SetTitle(const char* title);
    // Taken as it comes, with its '.'.
    void SetExt(const char* extension);
    // Drive and directory from a folder that ends with its separator; title and extension stay.
    void SetDirectory(const char* folder);

    CString GetFullSpec() const;
    CString GetFileNameWithoutExt() const;
    CString Directory() const;
    CString FileName() const;
    CString GetFileNameEx() const { return FileName(); }
    CString GetFileName() const { return FileName(); }
    const CString& Extension() const { return m_extension; }

    bool Exists() const;
    // There are no short names: the full path itself.
    CString GetShortPathName() const;
    // The size in bytes as decimal text, or empty.
    CString GetFileSize() const;
    // The local time of the last change as "DD.MM.YYYY HH:MM:SS", or empty.
    CString GetFileTimeModified() const;

    // Empties the four parts.
    void Initialise();
    void Initialise(FS_BUILTINS place);
    // The parts are texts of their own length here, never locked buffers: nothing to release.
    void UnLock() {}
    // Points the path at a shell folder by name ("Desktop"); the other names have no folder here.
    void GetShellFolder(const char* name);

private:
    // A folder given without its separator gets one.
    void SetFolder(const CString& folder);

    CString m_extension;
    CString m_drive;
    CString m_directory;
    CString m_title;
};
