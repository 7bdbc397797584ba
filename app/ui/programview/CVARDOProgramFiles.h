// The programs of the view in program files: the header record of every file written, the export
// of the current program or of all programs, the opening of a program file (replacing or adding
// to the shown programs) or of a binary program image, and the choice of the ID map file of a
// renumbering. The save dialogs open in the folder last written to, which the profile remembers.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOAppInfo;
class CVARDOWorkTableCollection;
class IVARDOProgramFilesHost;

class CVARDOProgramFiles {
public:
    // `programs` is the view's program collection, read at each use; `appInfo` the view's record
    // of the application, null when it has none.
    CVARDOProgramFiles(IVARDOProgramFilesHost& host, CVARDOWorkTableCollection* const& programs, CVARDOAppInfo* appInfo)
        : m_host(host), m_pPrograms(programs), m_pAppInfo(appInfo) {}

    // The folder remembered under `key` of the profile's "Settings", and the folder of the file
    // `path` (with its trailing '/') remembered there.
    static CString GetRememberedFolder(const char* key);
    static void RememberFolderOf(const char* key, const CString& path);
    // The record brought up to date for writing; null (logged) without one.
    CVARDOAppInfo* GetApplicationInfo();
    // After the notice, the current program in a file the user chooses.
    void SaveCurrentProgramInFile();
    // False when nothing was saved.
    bool SaveAllProgramsInFile();
    bool OpenProgramFromFile(CString path);
    void OpenFromBinaryFile(CString path);
    // The ID map file's path from the save dialog; false when cancelled.
    bool ChooseIdMapPath(CString& path);

private:
    // Copies of the programs of `imported`, in position order, each at the first free position
    // of the view's collection; false at the first that cannot go there.
    bool AddImportedPrograms(CVARDOWorkTableCollection& imported);

    IVARDOProgramFilesHost& m_host;
    CVARDOWorkTableCollection* const& m_pPrograms;
    CVARDOAppInfo* m_pAppInfo;
};
