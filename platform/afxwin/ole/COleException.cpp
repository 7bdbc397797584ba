/*
 * Throws a failed SCODE as a heap-allocated exception and formats it in hexadecimal; E_FAIL reads
 * "OLE-Fehler 0x80004005".
 */
#include "afxwin/ole/COleException.h"

IMPLEMENT_DYNAMIC(COleException, CException)

BOOL COleException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    CString message;
    message.Format("OLE-Fehler 0x%08X", static_cast<unsigned>(m_sc));
    return CopyMessage(message, error, maxError, helpContext);
}

void AfxThrowOleException(SCODE sc) {
    throw new COleException(sc);
}
