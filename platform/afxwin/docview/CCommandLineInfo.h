// What the program's command line asks for: a new document, a file to open or print, or the
// embedding and registration switches, as ParseCommandLine fills it in.
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"

class CCommandLineInfo : public CObject {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1,
    } m_nShellCommand = FileNew;

    // One argument: a switch (after '/' or '-', without it) or a plain parameter.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    CString m_strFileName;
    CString m_strPrinterName;

private:
    void ParseFlag(const CString& flag);
    void ParseParamNotFlag(const char* pszParam);
    void ParseLast(BOOL bLast);
};
