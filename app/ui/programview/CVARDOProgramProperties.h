// The property dialogs of the programs: the one of the current tab's program and the one of all
// programs, each on a clone of the programs; what they change replaces the view's programs.
#pragma once

#include "win/WinTypes.h"

class CVARDOWorkTableCollection;
class CWnd;
class IVARDOProgramPropertiesHost;

class CVARDOProgramProperties {
public:
    // `programs` is the view's program collection, which an accepted dialog replaces; `parent`
    // the window the dialogs open over.
    CVARDOProgramProperties(IVARDOProgramPropertiesHost& host, CVARDOWorkTableCollection*& programs, CWnd* parent)
        : m_host(host), m_pPrograms(programs), m_pParent(parent) {}

    // A changed name or priority goes into the program and its tab at once; changed entries
    // replace the programs by a clone of the dialog's.
    void EditSelectedProgramProperty();
    void EditSheetProperty();

private:
    // The programs become `replacement` and the sheet is rebuilt from them; FALSE without one.
    BOOL ReplacePrograms(const char* operation, CVARDOWorkTableCollection* replacement);

    IVARDOProgramPropertiesHost& m_host;
    CVARDOWorkTableCollection*& m_pPrograms;
    CWnd* m_pParent;
};
