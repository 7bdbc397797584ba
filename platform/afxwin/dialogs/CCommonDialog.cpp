/*
 * Hosts a Qt dialog in a plain window built from an in-memory template, so that the Qt dialog's
 * finished signal ends the surrounding CDialog.
 */
#include "afxwin/dialogs/CCommonDialog.h"

#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/window/WindowTable.h"

#include <QDialog>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog(0U, pParentWnd) {}

// Takes ownership of `embedded` either way: a failed build deletes it, a successful one hands it
// to the host widget.
BOOL CCommonDialog::CreateAround(CWnd* pParentWnd, const CString& title, QDialog* embedded) {
    const afxwin::DialogResource plain{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                       0,
                                       0,
                                       0,
                                       100,
                                       60,
                                       title,
                                       "MS Shell Dlg",
                                       8,
                                       400,
                                       0,
                                       nullptr,
                                       0};
    if (!afxwin::DialogBuilder::Create(*this, plain, pParentWnd, false)) {
        delete embedded;
        return FALSE;
    }
    QWidget* host = afxwin::FindWindowRecord(m_hWnd)->widget;
    // Qt::Widget drops the dialog's own window flag; otherwise it would stay a top-level window
    // despite its parent.
    embedded->setParent(host, Qt::Widget);
    embedded->setSizeGripEnabled(false);
    // With `embedded` as context object, the connection ends when the Qt dialog is destroyed.
    QObject::connect(embedded, &QDialog::finished, embedded,
                     [this](int result) { EndDialog(result == QDialog::Accepted ? IDOK : IDCANCEL); });
    // The window is as large as the Qt dialog wants to be.
    const QSize size = embedded->sizeHint();
    embedded->setGeometry(0, 0, size.width(), size.height());
    // Sizing comes before CenterWindow, since the centred position depends on the final size.
    SetWindowPos(nullptr, 0, 0, size.width(), size.height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
    embedded->show();
    return TRUE;
}
