#include "afxwin/ole/AfxOle.h"

#include "afxwin/ole/ClassesKeys.h"
#include "com/ComApi.h"
#include "win/Module.h"

#include <algorithm>

BOOL AfxOleInit() {
    return SUCCEEDED(CoInitialize(nullptr));
}

void AfxEnableControlContainer() {}

BOOL AfxOleGetUserCtrl() {
    return TRUE;
}

BOOL AfxOleRegisterTypeLib(HINSTANCE, REFGUID tlid, LPCSTR fileName, LPCSTR helpDir) {
    if (fileName == nullptr || *fileName == '\0')
        return FALSE;
    CString library(fileName);
    if (library.FindOneOf("/\\") < 0) {
        const CString program(win::ProgramFile().c_str());
        library = program.Left(program.ReverseFind('/') + 1) + library;
    }
    const CString folder = library.Left(std::max(library.ReverseFind('/'), library.ReverseFind('\\')) + 1);
    const CString key = CString("TypeLib\\") + com::GuidToString(tlid).c_str() + "\\1.0";
    return afxwin::SetClassesText(key + "\\0\\win32", library) && afxwin::SetClassesText(key + "\\FLAGS", "0") &&
           afxwin::SetClassesText(key + "\\HELPDIR", helpDir != nullptr ? CString(helpDir) : folder);
}
