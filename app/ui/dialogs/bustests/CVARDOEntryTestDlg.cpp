#include "app/ui/dialogs/bustests/CVARDOEntryTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"

CVARDOEntryTestDlg::CVARDOEntryTestDlg(UINT nIDTemplate, CWnd* pParent, const Fields& fields)
    : CVARDOBaseDlg(nIDTemplate, pParent), m_fields(fields) {}

void CVARDOEntryTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, m_fields.tableId, m_strTableId);
    DDX_Text(pDX, m_fields.name, m_strName);
    DDX_Text(pDX, m_fields.unit, m_strUnit);
    DDX_Text(pDX, m_fields.status, m_strStatus);
    DDX_Text(pDX, m_fields.result, m_strResult);
}

void CVARDOEntryTestDlg::ShowOutcome(const CString& status, const CString& result) {
    m_strStatus = status;
    m_strResult = result;
    SetDlgItemText(m_fields.status, m_strStatus);
    SetDlgItemText(m_fields.result, m_strResult);
    m_readTime.SetCurrentTime(true, false);
    SetDlgItemText(m_fields.readTime, m_readTime.Format_special("%d.%m.%Y %H:%M:%S"));
}
