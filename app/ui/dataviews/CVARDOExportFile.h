// The file side of the data views' save commands: the program's save dialog for any file, and
// the writing of the export text with the message that names a file that could not be written.
// A folder setting, when given, is the dialog's first folder and is remembered only after a
// successful save.
#pragma once

#include "afx/CString.h"

class CWnd;
class CVARDOExportText;

class CVARDOExportFile {
public:
    // FALSE when the user cancelled; `folderSetting` is a value of the section "Settings", or null.
    static BOOL ChooseSaveFile(CWnd* owner, const char* folderSetting, CString& path);
    // FALSE, after the message, when the file could not be written whole.
    static BOOL Save(CWnd* owner, const CString& path, const CVARDOExportText& text, const char* folderSetting);
    // `path`'s folder under `folderSetting`, the next dialog's first folder.
    static void RememberFolder(const char* folderSetting, const CString& path);
    // The message that names a file that could not be written.
    static void ReportNotWritten(CWnd* owner, const CString& path);
};
