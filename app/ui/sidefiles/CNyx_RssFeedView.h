// The feed page's text pane: a read-only rich edit that shows a fetched feed wrapped for reading
// (closing tags end their lines; lines break before a blank or a tag near their end) and marks
// the feed's tokens in it in the order the page lists them.
#pragma once

#include "afx/CArray.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/gdi/CFont.h"
#include "zukcommon/DString.h"
#include "zukcommon/ExtendedDString.h"

class CNyx_RssFeedView : public CRichEditCtrl {
    DECLARE_DYNCREATE(CNyx_RssFeedView)
public:
    CNyx_RssFeedView() = default;

    void InitFont();
    // Shows `text` wrapped; earlier marks go.
    void SetFeedText(const zuk::DString& text);
    // Marks each token, searched after the one before, in its colour (entry i mod the colours'
    // count); gives the position of the first token not found, or -1 when all were (or there
    // was nothing to mark).
    int HighlightTokens(const CStringArray& tokens, const CArray<COLORREF, COLORREF>& colours);
    void HighlightRange(long start, long end, COLORREF colour);

    // The selection the pane had when it last lost the focus (1 to 19 characters).
    const CString& GetLastSelection() const { return m_strLastSelection; }
    const zuk::ExtendedDString& GetDisplayText() const { return m_displayText; }
    // Characters a line holds: the width of the pane over that of "n"; 60 when unknown.
    int CharactersPerLine();

protected:
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    // The text shown again without the marks of an earlier pass.
    void ClearMarks();

    CString m_strLastSelection;
    CFont m_font;
    zuk::ExtendedDString m_displayText;
    bool m_bHighlighted = false;
};
