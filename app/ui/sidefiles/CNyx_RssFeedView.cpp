/*
 * Shows a fetched feed in a rich edit control, wrapped into readable lines, and marks tokens in it
 * with background colours. SetFeedText builds the wrapped copy, and HighlightTokens searches this
 * copy, so positions refer to the displayed text and not to the fetched bytes. The view also
 * remembers a short selection when it loses the focus.
 */
#include "app/ui/sidefiles/CNyx_RssFeedView.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/DialogUnits.h"

#include <string>

IMPLEMENT_DYNCREATE(CNyx_RssFeedView, CWnd) // the layer's rich edit keeps no class record of its own

namespace {

constexpr int kDefaultLineLength = 60;
// With 60 characters per line, a blank or '<' breaks the line from column 51 on; at column 60 the
// line breaks before any character.
constexpr int kBreakZone = 10; // a blank or a tag this near a line's end breaks the line
constexpr long kSearchSlack = 50;
constexpr int kLongestSelection = 19;

} // namespace

BEGIN_MESSAGE_MAP(CNyx_RssFeedView, CRichEditCtrl)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CNyx_RssFeedView::InitFont() {
    CClientDC dc(this);
    // A negative height asks for the character height of an 8 point font: at 96 dpi, 8 * 96 / 72
    // rounds to 11.
    const int height = -afxwin::MulDiv(8, dc.GetDeviceCaps(LOGPIXELSX), 72);
    // Frees a font from an earlier call, so that the member can be created again.
    m_font.DeleteObject();
    m_font.CreateFont(height, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, DEFAULT_PITCH, "Courier New");
    SetFont(&m_font, TRUE);
}

void CNyx_RssFeedView::OnKillFocus(CWnd* pNewWnd) {
    CRichEditCtrl::OnKillFocus(pNewWnd);
    long start = 0;
    long end = 0;
    GetSel(start, end);
    // An empty or longer selection leaves the remembered one unchanged.
    if (start >= 0 && end - start >= 1 && end - start <= kLongestSelection)
        m_strLastSelection = GetSelText();
}

int CNyx_RssFeedView::CharactersPerLine() {
    CRect frame;
    GetClientRect(&frame);
    CClientDC dc(this);
    // The control's font must be selected for the measurement, or the width would be that of the
    // context's default font. With a fixed-pitch font one letter stands for all.
    CFont* old = dc.SelectObject(GetFont());
    const int letter = dc.GetTextExtent("n").cx;
    dc.SelectObject(old);
    return letter > 0 && frame.Width() / letter > 0 ? frame.Width() / letter : kDefaultLineLength;
}

// Copies the text and inserts line breaks near the line's end and behind closing tags.
void CNyx_RssFeedView::SetFeedText(const zuk::DString& text) {
    const int lineLength = CharactersPerLine();
    const char* bytes = text.getstr();
    const long n = text.laenge();
    std::string shown;
    shown.reserve(static_cast<size_t>(n + n / lineLength + 1));
    long column = 0;
    long tag = 0; // where the closing tag of the line began; 0: none
    for (long q = 0; q < n; ++q) {
        const char c = bytes[q];
        if (q < n - 5) {
            if (c == '\n' || bytes[q + 1] == '\n') {
                column = 0;
                tag = 0;
            } else {
                ++column;
            }
        }
        if ((lineLength < column + kBreakZone && (c == ' ' || c == '<')) || column >= lineLength) {
            shown += '\n';
            column = 0;
            tag = 0;
        }
        shown += c;
        if (q < n - 1) {
            // A closing tag is noted at its '<' so that the break comes after its '>'. Directly
            // after a wrap the column is 0 and the tag is not noted.
            if (tag == 0 && column > 0 && c == '<' && bytes[q + 1] == '/') {
                tag = q;
            } else if (tag > 0 && column > 0 && c == '>') {
                shown += '\n';
                column = 0;
                tag = 0;
            }
        }
    }
    m_displayText.putstr(shown.data(), static_cast<long>(shown.size()));
    SetWindowText(m_displayText.getstr());
    m_bHighlighted = false;
}

// Looks for the tokens one after another, each behind the one before, so their order must match
// the text. Returns the index of the first one not found, with the earlier ones left marked, or
// -1.
int CNyx_RssFeedView::HighlightTokens(const CStringArray& tokens, const CArray<COLORREF, COLORREF>& colours) {
    if (m_displayText.laenge() == 0 || tokens.GetSize() == 0 || colours.GetSize() == 0)
        return -1;
    if (m_bHighlighted)
        ClearMarks();
    long from = 0;
    for (int i = 0; i < tokens.GetSize(); ++i) {
        const CString& token = tokens.GetAt(i);
        FINDTEXTEX find{{static_cast<LONG>(from), static_cast<LONG>(m_displayText.laenge() + kSearchSlack)}, token, {0, 0}};
        const long at = FindText(FR_DOWN | FR_MATCHCASE, &find);
        if (at < 0)
            return i;
        HighlightRange(at, at + token.GetLength(), colours.GetAt(i % colours.GetSize()));
        // A token of 4 characters found at 100 is marked up to 104, and the next search starts at
        // 106.
        from = at + token.GetLength() + 2;
        m_bHighlighted = true;
    }
    return -1;
}

void CNyx_RssFeedView::ClearMarks() {
    // Formatting applies to the selection, so everything is selected first and the selection is
    // dropped at the end.
    SetSel(0, -1);
    CHARFORMAT2 format{};
    format.dwMask = CFM_BACKCOLOR;
    format.dwEffects = CFE_AUTOBACKCOLOR;
    SetSelectionCharFormat(format);
    SetSel(0, 0);
}

void CNyx_RssFeedView::HighlightRange(long start, long end, COLORREF colour) {
    SetSel(start, end);
    CHARFORMAT2 format{};
    // Bold and strikeout are in the mask but not in the effects, which switches them off. The
    // effects must also lack CFE_AUTOBACKCOLOR, or crBackColor would be ignored.
    format.dwMask = CFM_BACKCOLOR | CFM_BOLD | CFM_STRIKEOUT;
    format.dwEffects = 0;
    format.crBackColor = colour;
    SetSelectionCharFormat(format);
}
