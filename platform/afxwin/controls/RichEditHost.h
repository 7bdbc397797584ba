// Hosts "RichEdit20A" windows over a rich text edit: character formats for the default text, the
// selection or all of it, the background colour, streams in and out as plain text or RTF, and the
// notifications the event mask asks for (EN_CHANGE, EN_UPDATE, EN_SELCHANGE, and EN_MSGFILTER
// for key and mouse input, which the parent may drop). A paragraph end counts as one character.
#pragma once

#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/controls/RtfCodec.h"
#include "afxwin/window/TextEditHost.h"

#include <optional>
#include <vector>

namespace afxwin {

class RichEditHost : public TextEditHost {
public:
    RichEditHost(WindowRecord& record, HostedTextEdit* edit);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnTextChanged() override;
    QTextCharFormat InsertionFormat() const override;
    // The selection is hidden while the text has no focus, unless ES_NOHIDESEL or
    // EM_HIDESELECTION with FALSE keeps it shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Filtered(UINT message, WPARAM wParam, LPARAM lParam);
    void SetCharFormat(WPARAM scope, const CHARFORMAT& format);
    void GetCharFormat(WPARAM scope, CHARFORMAT& format) const;
    void ApplyDefaultFormat();
    COLORREF SetBackground(bool system, COLORREF color);
    LRESULT StreamIn(WPARAM flags, EDITSTREAM& stream);
    LRESULT StreamOut(WPARAM flags, EDITSTREAM& stream);
    // The formatted runs of the document between two positions, and their insertion at the caret.
    std::vector<RtfRun> Runs(int start, int end) const;
    void InsertRuns(const std::vector<RtfRun>& runs);
    LRESULT CopyRange(const TEXTRANGE& range) const;
    LRESULT Find(WPARAM flags, FINDTEXTEX& find) const;
    void NotifySelection();
    void ShowSelection(bool shown);

    DWORD m_eventMask = ENM_NONE;
    QTextCharFormat m_default;
    std::optional<QTextCharFormat> m_insertion; // set for an empty selection, until the caret moves
    COLORREF m_background;
    CHARRANGE m_reported{0, 0};
    bool m_hideSelection = true;
    // The palette's selection colours while it is shown: highlight and its text, active and inactive.
    QColor m_selectionColours[4];
};

} // namespace afxwin
