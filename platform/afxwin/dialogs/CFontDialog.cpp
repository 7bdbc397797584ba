#include "afxwin/dialogs/CFontDialog.h"

#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace {

constexpr int kLogicalDpi = 96;

// The colours the effects offer, as Windows' font dialog names them.
struct NamedColor {
    const char* name;
    COLORREF color;
};
constexpr NamedColor kFontColors[] = {
    {"Schwarz", RGB(0, 0, 0)},         {"Dunkelrot", RGB(128, 0, 0)},   {"Gr\xFCn", RGB(0, 128, 0)},
    {"Oliv", RGB(128, 128, 0)},        {"Marineblau", RGB(0, 0, 128)},  {"Violett", RGB(128, 0, 128)},
    {"Blaugr\xFCn", RGB(0, 128, 128)}, {"Grau", RGB(128, 128, 128)},    {"Silber", RGB(192, 192, 192)},
    {"Rot", RGB(255, 0, 0)},           {"Hellgr\xFCn", RGB(0, 255, 0)}, {"Gelb", RGB(255, 255, 0)},
    {"Blau", RGB(0, 0, 255)},          {"Fuchsie", RGB(255, 0, 255)},   {"Aquamarin", RGB(0, 255, 255)},
    {"Wei\xDF", RGB(255, 255, 255)},
};

// The effects group of Qt's dialog: the group box that holds its check boxes.
QGroupBox* EffectsGroup(QFontDialog& dialog) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->findChild<QCheckBox*>() != nullptr)
            return group;
    return nullptr;
}

QIcon Swatch(COLORREF color) {
    QPixmap swatch(16, 12);
    swatch.fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    return QIcon(swatch);
}

// A "Farbe:" list under the effects, preset to `color` (an entry of its own when it is none of
// the named ones); null when the dialog has no effects group to hold it.
QComboBox* AddColorChoice(QFontDialog& dialog, COLORREF color) {
    QGroupBox* effects = EffectsGroup(dialog);
    if (effects == nullptr || effects->layout() == nullptr)
        return nullptr;
    auto* label = new QLabel(QStringLiteral("&Farbe:"), effects);
    auto* colors = new QComboBox(effects);
    colors->setObjectName(QStringLiteral("fontColor"));
    label->setBuddy(colors);
    for (const NamedColor& named : kFontColors)
        colors->addItem(Swatch(named.color), afxwin::ToQString(named.name), static_cast<uint>(named.color));
    int preset = colors->findData(static_cast<uint>(color));
    if (preset < 0) {
        colors->addItem(Swatch(color), QStringLiteral("Benutzerdefiniert"), static_cast<uint>(color));
        preset = colors->count() - 1;
    }
    colors->setCurrentIndex(preset);
    effects->layout()->addWidget(label);
    effects->layout()->addWidget(colors);
    return colors;
}

} // namespace

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd) : CDialog(0U, pParentWnd) {
    if (lplfInitial != nullptr)
        m_lf = *lplfInitial;
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags | (lplfInitial != nullptr ? CF_INITTOLOGFONTSTRUCT : 0);
    m_cf.iPointSize =
        m_lf.lfHeight != 0 ? afxwin::MulDiv(m_lf.lfHeight < 0 ? -m_lf.lfHeight : m_lf.lfHeight, 720, kLogicalDpi) : 0;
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
    QComboBox* colors = (m_cf.Flags & CF_EFFECTS) ? AddColorChoice(dialog, m_cf.rgbColors) : nullptr;
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    TakeFont(dialog.selectedFont());
    if (colors != nullptr)
        m_cf.rgbColors = static_cast<COLORREF>(colors->currentData().toUInt());
    return IDOK;
}
