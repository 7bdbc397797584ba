// The font dialog: Qt's non-native font dialog, with the effects part (underline, strike-out
// and the text colour, m_cf.rgbColors, chosen from Windows' sixteen colours or kept as preset)
// only for CF_EFFECTS and the script choice unless CF_NOSCRIPTSEL. It starts from a LOGFONT or
// from a rich edit's CHARFORMAT (height in twips, effects, pitch and family, face) and gives
// either back. A test's answerer answers IDOK to take the font as proposed, anything else for
// "cancelled".
#pragma once

#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/GdiTypes.h"

class CDC;

struct CHOOSEFONT {
    DWORD lStructSize;
    HWND hwndOwner;
    LOGFONT* lpLogFont;
    INT iPointSize; // tenths of a point
    DWORD Flags;
    COLORREF rgbColors;
};

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    explicit CFontDialog(const CHARFORMAT& charFormat, DWORD dwFlags = CF_SCREENFONTS, CDC* pdcPrinter = nullptr,
                         CWnd* pParentWnd = nullptr);

    CHOOSEFONT m_cf{};
    LOGFONT m_lf{};

    INT_PTR DoModal() override;

    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
    // The chosen font as a character format: size, face, character set, bold and italic, with
    // underline, strike-out and colour only when the dialog offered the effects.
    void GetCharFormat(CHARFORMAT& cf) const;
    CString GetFaceName() const { return m_lf.lfFaceName; }
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_BOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

private:
    void TakeFont(const class QFont& font);
};
