#include "app/ui/framework/QuitMessage.h"

#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

namespace vardo {

void TellQuit(const CString& text, CWnd* parent) {
    CVARDOMessageDlg message(parent);
    message.m_strText = text;
    message.m_strOkText = LoadText(IDS_VARDO_QUIT);
    message.m_bShowCancel = FALSE;
    message.DoModal();
}

} // namespace vardo
