// Hosts multi-line "Edit" windows (ES_MULTILINE) over a text edit, and is the base of the rich
// edit. Lines are the lines the window shows (a long line wraps unless ES_AUTOHSCROLL or
// WS_HSCROLL); positions count a line break as the window's messages count it: two characters
// ("\r\n") in an edit, one in a rich edit. Changes notify as the single-line edit's do.
#pragma once

#include "afxwin/window/EditControlHost.h"

#include <QTextCharFormat>

class QKeyEvent;
class QTextEdit;

namespace afxwin {
class HostedTextEdit;
}

namespace afxwin {

class TextEditHost : public EditControlHost {
public:
    TextEditHost(WindowRecord& record, HostedTextEdit* edit, int breakLength);
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyText(const CString& text) override;
    CString Text() const override;
    long WindowTextLength() const override;
    void ApplyStyle() override;
    UINT DialogCode(const MSG* message) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The text changed, by the user or by code.
    virtual void OnTextChanged();

    QTextEdit* Edit() const { return m_edit; }
    int ToWindowPosition(int documentPosition) const;
    int ToDocumentPosition(int windowPosition) const;
    void Selection(int& start, int& end) const override;
    int TextLength() const override;
    void SelectRange(int start, int end) override;
    void Deselect() override;
    // Inserts over the selection, as much as the limit lets in.
    void ReplaceSelection(const QString& text) override;
    void ForgetUndo() override;
    // The format text inserted by code takes.
    virtual QTextCharFormat InsertionFormat() const;
    void SetLimit(int limit) override { m_limit = limit; }
    int Limit() const override { return m_limit; }
    void SetReadOnly(bool readOnly) override;
    // Paragraph alignment (ES_LEFT, ES_CENTER or ES_RIGHT) of the paragraphs the selection
    // touches; when that reaches the last paragraph, text set later takes it too, as the
    // window's end-of-text paragraph keeps its format.
    void AlignSelectedParagraphs(DWORD alignment);
    DWORD SelectedParagraphAlignment() const;
    // Notifies the parent, unless the change comes from the host itself (formatting).
    bool Quiet() const { return m_quiet; }
    void SetQuiet(bool quiet) { m_quiet = quiet; }

private:
    bool OnTyped(QKeyEvent* event);
    int WindowLength(const QString& text) const;
    void EnsureLayout() const;
    int LineCount() const;
    int FirstVisibleLine() const;
    void ScrollLines(int lines, int characters);
    // The shown line `line` as a document position and length; false beyond the last line.
    bool LineSpan(int line, int& start, int& length) const;
    int LineOfPosition(int documentPosition) const;
    // Notes whether the text inserted at `from` holds what WindowTextLength must read the text for.
    void NoteInserted(int from, int added);

    QTextEdit* m_edit;
    int m_breakLength;
    int m_limit;
    bool m_quiet = false;
    DWORD m_alignment = 0;     // ES_LEFT
    bool m_unevenText = false; // may hold a line separator or a surrogate pair; until emptied
};

// "\r\n" and lone "\r" become the "\n" of a Qt text.
QString WithQtLineBreaks(const QString& text);

} // namespace afxwin
