/*
 * Moves the error details of a failed dispatch call into an exception object that owns them.
 */
#include "afxwin/ole/COleDispatchException.h"

#include "com/Bstr.h"

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

namespace {

// Clearing the pointer after freeing keeps the caller's EXCEPINFO from referring to a freed
// string.
CString TakeText(BSTR& text) {
    CString result = com::Cp1252FromBstr(text).c_str();
    SysFreeString(text);
    text = nullptr;
    return result;
}

} // namespace

COleDispatchException::COleDispatchException(EXCEPINFO& info)
    : m_wCode(info.wCode), m_scError(info.scode), m_strSource(TakeText(info.bstrSource)),
      m_strDescription(TakeText(info.bstrDescription)), m_dwHelpContext(info.dwHelpContext) {
    SysFreeString(info.bstrHelpFile);
    info.bstrHelpFile = nullptr;
}

BOOL COleDispatchException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    CString message = m_strDescription;
    // The SCODE wins over wCode; with a zero SCODE, a wCode of 1001 reads 0x000003E9.
    if (message.IsEmpty())
        message.Format("OLE-Fehler 0x%08X", static_cast<unsigned>(m_scError != 0 ? m_scError : m_wCode));
    return CopyMessage(message, error, maxError, helpContext);
}
