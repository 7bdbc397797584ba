/*
 * Asks for a colour, first through ModalPoint and, when that gives no answer, in Qt's own dialog.
 * m_cc.rgbResult holds the starting colour and, after IDOK, the chosen one; a cancel leaves it
 * unchanged.
 */
#include "afxwin/dialogs/CColorDialog.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/WindowTable.h"

#include <QColorDialog>

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CDialog(0U, pParentWnd) {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = clrInit;
    // Black is 0, so it adds no CC_RGBINIT, yet the dialog still starts from it.
    m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
}

INT_PTR CColorDialog::DoModal() {
    INT_PTR answer = 0;
    const afxwin::ModalRequest request{afxwin::ModalKind::ColorDialog, "Farbe", "", m_cc.Flags, nullptr};
    if (afxwin::ModalPoint::Answer(request, &answer)) {
        // The flag tells a chosen black, whose colour bits are all 0, from a cancel.
        if (!(answer & kChosenFlag))
            return IDCANCEL;
        // Red is the lowest byte: 0x0000FF gives pure red.
        m_cc.rgbResult = static_cast<COLORREF>(answer & 0xFFFFFF);
        return IDOK;
    }
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    afxwin::WindowRecord* record = owner != nullptr ? afxwin::FindWindowRecord(owner->m_hWnd) : nullptr;
    QColorDialog dialog(QColor(GetRValue(m_cc.rgbResult), GetGValue(m_cc.rgbResult), GetBValue(m_cc.rgbResult)),
                        record != nullptr ? record->widget->window() : nullptr);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    const QColor chosen = dialog.selectedColor();
    m_cc.rgbResult = RGB(chosen.red(), chosen.green(), chosen.blue());
    return IDOK;
}
