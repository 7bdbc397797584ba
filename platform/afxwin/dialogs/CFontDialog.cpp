#include "afxwin/dialogs/CFontDialog.h"

#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QFontDialog>
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace {

constexpr int kLogicalDpi = 96;

} // namespace

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd) : CDialog(0U, pParentWnd) {
    if (lplfInitial != nullptr)
        m_lf = *lplfInitial;
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags | (lplfInitial != nullptr ? CF_INITTOLOGFONTSTRUCT : 0);
    m_cf.iPointSize = m_lf.lfHeight != 0 ? afxwin::MulDiv(m_lf.lfHeight < 0 ? -m_lf.lfHeight : m_lf.lfHeight, 720, kLogicalDpi) : 0;
}

void CFontDialog::TakeFont(const QFont& font) {
    const std::string face = afxwin::FromQString(font.family());
    std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
    std::strncpy(m_lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / kLogicalDpi;
    m_cf.iPointSize = static_cast<INT>(points * 10 + 0.5);
    m_lf.lfHeight = -afxwin::MulDiv(m_cf.iPointSize, kLogicalDpi, 720);
    m_lf.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = font.italic() ? 1 : 0;
    if (m_cf.Flags & CF_EFFECTS) {
        m_lf.lfUnderline = font.underline() ? 1 : 0;
        m_lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    }
}

INT_PTR CFontDialog::DoModal() {
    INT_PTR answer = 0;
    const afxwin::ModalRequest request{afxwin::ModalKind::FontDialog, "Schriftart", m_lf.lfFaceName, m_cf.Flags,
                                       nullptr};
    if (afxwin::ModalPoint::Answer(request, &answer))
        return answer == IDOK ? IDOK : IDCANCEL;
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    afxwin::WindowRecord* record = owner != nullptr ? afxwin::FindWindowRecord(owner->m_hWnd) : nullptr;
    QFontDialog dialog(afxwin::FontFromLogFont(m_lf), record != nullptr ? record->widget->window() : nullptr);
    // Qt's dialog always shows its effects; without CF_EFFECTS they are not taken (TakeFont).
    dialog.setOptions(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    TakeFont(dialog.selectedFont());
    return IDOK;
}
