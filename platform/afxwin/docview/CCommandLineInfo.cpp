/*
 * Sorts each argument into a switch or a plain parameter, and settles the shell command once the
 * last one has been read.
 */
#include "afxwin/docview/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    if (pszParam != nullptr) {
        if (bFlag)
            ParseFlag(pszParam);
        else
            ParseParamNotFlag(pszParam);
    }
    ParseLast(bLast);
}

// Letter case is ignored, and an unknown switch changes nothing. Of several command switches the
// last one wins.
void CCommandLineInfo::ParseFlag(const CString& flag) {
    if (flag.CompareNoCase("pt") == 0)
        m_nShellCommand = FilePrintTo;
    else if (flag.CompareNoCase("p") == 0)
        m_nShellCommand = FilePrint;
    else if (flag.CompareNoCase("dde") == 0)
        m_nShellCommand = FileDDE;
    else if (flag.CompareNoCase("Register") == 0 || flag.CompareNoCase("Regserver") == 0)
        m_nShellCommand = AppRegister;
    else if (flag.CompareNoCase("Unregister") == 0 || flag.CompareNoCase("Unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (flag.CompareNoCase("Embedding") == 0)
        m_bRunEmbedded = TRUE;
    else if (flag.CompareNoCase("Automation") == 0)
        m_bRunAutomated = TRUE;
    else if (flag.CompareNoCase("nologo") == 0)
        m_bShowSplash = FALSE;
}

// The first plain parameter is the file. A second counts only as the printer, and only if "pt"
// came before it; further ones are dropped.
void CCommandLineInfo::ParseParamNotFlag(const char* pszParam) {
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
    if (!bLast)
        return;
    // A file name turns only the default command into FileOpen, so "/p a.txt" still prints.
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    if (m_bRunEmbedded || m_bRunAutomated)
        m_bShowSplash = FALSE;
}
