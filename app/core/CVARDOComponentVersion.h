// The version of a module file found by its name: from its "DllGetVersion" when it is loaded
// already and exports one, else from the "FileVersion" text of its version block, read from the
// file without loading it, looked for in a fixed order of folders.
#pragma once

#include "afx/CString.h"

class CVARDOComponentVersion {
public:
    explicit CVARDOComponentVersion(const char* name);
    virtual ~CVARDOComponentVersion() = default;

    CString GetFileVersion() const { return m_fileVersion; }
    bool IsFound() const { return m_found; }
    int GetMajor() const { return m_major; }
    int GetMinor() const { return m_minor; }
    int GetBuild() const { return m_build; }
    // The name as given, or the full path under which the version block was found.
    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;

    bool GetDLLVersion(const char* name, int& major, int& minor, int& build, CString& path);
    // `name` is rewritten with the folder of the attempt (0 to 3) in front, or (4) as the file the
    // loader takes for it.
    bool CheckFileVersion(CString& name, int attempt, int& major, int& minor, int& build);
    bool FixFilePath(CString& name, int attempt);
    // The "FileVersion" text of the file's version block, or empty.
    CString getVersion(const char* path);
    static bool ParseVersionString(const CString& text, int& major, int& minor, int& build);
    static bool ParseVersionString1(const CString& text, int& major, int& minor, int& build);

private:
    int m_major = 0;
    int m_minor = 0;
    int m_build = 0;
    bool m_found = false;
    CString m_path;
    CString m_fileVersion;
};
