/*
 * Writes text values under HKEY_CLASSES_ROOT and quotes the program's path, so that spaces in it
 * do not split a command line.
 */
#include "afxwin/ole/ClassesKeys.h"

#include "win/Module.h"
#include "win/Registry.h"

namespace afxwin {

bool SetClassesText(const CString& path, const CString& text, LPCSTR valueName) {
    // The size includes the closing zero, as REG_SZ data requires.
    return RegSetKeyValue(HKEY_CLASSES_ROOT, path, valueName, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                          static_cast<DWORD>(text.GetLength() + 1)) == ERROR_SUCCESS;
}

CString QuotedProgramFile() {
    return "\"" + CString(win::ProgramFile().c_str()) + "\"";
}

} // namespace afxwin
