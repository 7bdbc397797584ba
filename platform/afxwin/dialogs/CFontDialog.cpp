/*
 * Lets the user pick a font, and with CF_EFFECTS a colour, in Qt's font dialog, and translates
 * between Qt's font, LOGFONT and CHARFORMAT. The constructors fill m_lf and m_cf, DoModal shows
 * them and TakeFont writes an accepted choice back, so GetCharFormat reports the starting values
 * until then. The size is held twice, as pixels in m_lf.lfHeight and as tenths of a point in
 * m_cf.iPointSize, and both must change together. DoModal runs Qt's own modal loop instead of the
 * base class's.
 */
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
// Umlauts are single-byte escapes that ToQString converts. A hex escape swallows every hex digit
// after it, so a name with a letter from a to f there needs a split literal.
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
    // The search covers nested children and takes the first match, so it depends on how Qt builds
    // its dialog; callers must cope with null.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->findChild<QCheckBox*>() != nullptr)
            return group;
    return nullptr;
}

// Qt's one list of its own is the script ("writing system") choice; its label names it.
void HideScriptChoice(QFontDialog& dialog) {
    for (QComboBox* scripts : dialog.findChildren<QComboBox*>()) {
        scripts->hide();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == scripts)
                label->hide();
    }
}

// A COLORREF keeps red in its lowest byte, unlike Qt's packed colour, so the channels are passed
// one by one.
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
    // Each entry carries its COLORREF as item data, which DoModal reads back; the names are for
    // display only.
    for (const NamedColor& named : kFontColors)
        colors->addItem(Swatch(named.color), afxwin::ToQString(named.name), static_cast<uint>(named.color));
    // findData gives -1 for a colour outside the table: RGB(10, 20, 30) becomes a seventeenth
    // entry, at index 16.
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
    // The sign of lfHeight only tells cell from character height, so it is dropped: -16 pixels
    // give 16 * 720 / 96 = 120, which is 12 points.
    m_cf.iPointSize =
        m_lf.lfHeight != 0 ? afxwin::MulDiv(m_lf.lfHeight < 0 ? -m_lf.lfHeight : m_lf.lfHeight, 720, kLogicalDpi) : 0;
}

namespace {

// Twips are twentieths of a point; the LOGFONT height is in pixels at the logical resolution.
LOGFONT LogFontOf(const CHARFORMAT& format) {
    LOGFONT font{};
    // 240 twips give 240 * 96 / 1440 = 16, stored as -16 because a negative height means character
    // height.
    if (format.dwMask & CFM_SIZE)
        font.lfHeight = -afxwin::MulDiv(format.yHeight, kLogicalDpi, 1440);
    // An effect counts only when its mask bit is set too; otherwise the font starts without it.
    font.lfWeight = (format.dwMask & CFM_BOLD) && (format.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (format.dwMask & CFM_ITALIC) && (format.dwEffects & CFE_ITALIC) ? 1 : 0;
    font.lfUnderline = (format.dwMask & CFM_UNDERLINE) && (format.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    font.lfStrikeOut = (format.dwMask & CFM_STRIKEOUT) && (format.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    font.lfCharSet = format.bCharSet;
    font.lfPitchAndFamily = format.bPitchAndFamily;
    if (format.dwMask & CFM_FACE)
        std::strncpy(font.lfFaceName, format.szFaceName, LF_FACESIZE - 1);
    return font;
}

} // namespace

CFontDialog::CFontDialog(const CHARFORMAT& charFormat, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CFontDialog(nullptr, dwFlags, pdcPrinter, pParentWnd) {
    m_lf = LogFontOf(charFormat);
    // The delegated constructor got a null LOGFONT and so did not set this flag.
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    m_cf.iPointSize = charFormat.yHeight / 2;
    if (charFormat.dwMask & CFM_COLOR)
        m_cf.rgbColors = charFormat.crTextColor;
}

void CFontDialog::GetCharFormat(CHARFORMAT& cf) const {
    // The mask is overwritten, not extended, so whatever the caller left in it is lost.
    cf.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC;
    cf.dwEffects = (IsBold() ? CFE_BOLD : 0u) | (IsItalic() ? CFE_ITALIC : 0u);
    if (m_cf.Flags & CF_EFFECTS) {
        cf.dwMask |= CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
        cf.dwEffects |= (IsUnderline() ? CFE_UNDERLINE : 0u) | (IsStrikeOut() ? CFE_STRIKEOUT : 0u);
        cf.crTextColor = m_cf.rgbColors;
    }
    cf.yHeight = m_cf.iPointSize * 2;
    cf.bCharSet = m_lf.lfCharSet;
    cf.bPitchAndFamily = m_lf.lfPitchAndFamily;
    std::memset(cf.szFaceName, 0, sizeof cf.szFaceName);
    std::strncpy(cf.szFaceName, m_lf.lfFaceName, LF_FACESIZE - 1);
}

void CFontDialog::TakeFont(const QFont& font) {
    const std::string face = afxwin::FromQString(font.family());
    std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
    std::strncpy(m_lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    // pointSizeF is -1 for a font sized in pixels; 16 pixels then give 16 * 72 / 96 = 12 points,
    // an iPointSize of 120 and an lfHeight of -16.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / kLogicalDpi;
    m_cf.iPointSize = static_cast<INT>(points * 10 + 0.5);
    m_lf.lfHeight = -afxwin::MulDiv(m_cf.iPointSize, kLogicalDpi, 720);
    m_lf.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = font.italic() ? 1 : 0;
    // Without CF_EFFECTS the underline and strikeout that m_lf came with stay as they were.
    if (m_cf.Flags & CF_EFFECTS) {
        m_lf.lfUnderline = font.underline() ? 1 : 0;
        m_lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    }
}

INT_PTR CFontDialog::DoModal() {
    INT_PTR answer = 0;
    const afxwin::ModalRequest request{afxwin::ModalKind::FontDialog, "Schriftart", m_lf.lfFaceName, m_cf.Flags,
                                       nullptr};
    // When the request is answered here no dialog is built, and IDOK leaves the font and colour as
    // they stand.
    if (afxwin::ModalPoint::Answer(request, &answer))
        return answer == IDOK ? IDOK : IDCANCEL;
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    afxwin::WindowRecord* record = owner != nullptr ? afxwin::FindWindowRecord(owner->m_hWnd) : nullptr;
    QFontDialog dialog(afxwin::FontFromLogFont(m_lf), record != nullptr ? record->widget->window() : nullptr);
    // The helpers below search for Qt's own child widgets, which a native dialog would not show.
    dialog.setOptions(QFontDialog::DontUseNativeDialog);
    // Without CF_EFFECTS the effects are neither shown nor taken (TakeFont).
    if (QGroupBox* effects = EffectsGroup(dialog); effects != nullptr && !(m_cf.Flags & CF_EFFECTS))
        effects->hide();
    // This must come before AddColorChoice, since it hides every combo box it finds and would take
    // the colour list too.
    if (m_cf.Flags & CF_NOSCRIPTSEL)
        HideScriptChoice(dialog);
    QComboBox* colors = (m_cf.Flags & CF_EFFECTS) ? AddColorChoice(dialog, m_cf.rgbColors) : nullptr;
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    TakeFont(dialog.selectedFont());
    // The list belongs to the dialog, so its colour is read before the dialog goes out of scope.
    if (colors != nullptr)
        m_cf.rgbColors = static_cast<COLORREF>(colors->currentData().toUInt());
    return IDOK;
}
