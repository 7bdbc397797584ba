/*
 * Runs a multi-line edit window on a Qt text edit. Window messages arrive in ControlMessage, which
 * turns the caller's character positions into document positions, asks the line functions about
 * the wrapped lines, and turns the answer back. Text enters by three ways: typed keys through the
 * event filter, code's and pasted text through ReplaceSelection, both held to the limit, and the
 * window's whole text through ApplyText, which is not. Qt's change signals become EN_UPDATE and
 * EN_CHANGE unless m_quiet is set, and they also keep m_unevenText, which decides how
 * WindowTextLength counts.
 */
#include "afxwin/window/TextEditHost.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/EditMessages.h"
#include "afxwin/window/HostedTextEdit.h"
#include "afxwin/window/LazyTextLayout.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/TextLimit.h"
#include "afxwin/window/WindowTable.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cstring>

namespace afxwin {
namespace {

// A handle without a record reads as style 0, so callers need no check of their own.
DWORD StyleOf(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr ? record->style : 0;
}

Qt::Alignment ToQtAlignment(DWORD alignment) {
    return alignment == ES_CENTER ? Qt::AlignHCenter : alignment == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
}

// Centre is tested first, and whatever is neither centred nor right, justified text included,
// reads as ES_LEFT.
DWORD FromQtAlignment(Qt::Alignment alignment) {
    return alignment & Qt::AlignHCenter ? ES_CENTER : alignment & Qt::AlignRight ? ES_RIGHT : ES_LEFT;
}

// Merging sets the alignment alone and keeps the paragraphs' other formatting. It reaches every
// paragraph the cursor's selection touches, or just the caret's when nothing is selected.
void AlignBlocks(QTextCursor cursor, DWORD alignment) {
    QTextBlockFormat format;
    format.setAlignment(ToQtAlignment(alignment));
    cursor.mergeBlockFormat(format);
}

// A block with no lines laid out counts as one line. LineCount, LineSpan, LineOfPosition and
// FirstVisibleLine all count through here, so their line numbers agree with each other.
int LinesIn(const QTextBlock& block) {
    return block.layout() != nullptr && block.layout()->lineCount() > 0 ? block.layout()->lineCount() : 1;
}

} // namespace

// The order matters: with lone "\r" replaced first, "\r\n" would become two line breaks.
QString WithQtLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

WindowHost* TextEditHost::Create(WindowRecord& record, QWidget* parent) {
    auto* edit = new HostedTextEdit(parent);
    edit->setAcceptRichText(false);
    return new TextEditHost(record, edit, 2);
}

TextEditHost::TextEditHost(WindowRecord& record, HostedTextEdit* edit, int breakLength)
    : EditControlHost(record, edit), m_edit(edit), m_breakLength(breakLength), m_limit(kDefaultTextLimit) {
    // Pasted and dropped text goes in as code's does: as much as the limit lets in.
    edit->SetInsertion([this](const QString& text) { ReplaceSelection(text); });
    edit->setTabChangesFocus(false);
    // The document owns its layout. This layout and the contentsChange connection below are tied
    // to this document object, so giving the edit another document would leave both behind.
    edit->document()->setDocumentLayout(new LazyTextLayout(edit->document()));
    edit->document()->setDocumentMargin(1);
    // Styled before textChanged is connected, so aligning the paragraphs here sends the parent no
    // change.
    ApplyStyle();
    QObject::connect(edit, &QTextEdit::textChanged, this, [this] {
        if (!m_quiet)
            OnTextChanged();
    });
    QObject::connect(edit->document(), &QTextDocument::contentsChange, this,
                     [this](int from, int, int added) { NoteInserted(from, added); });
}

// The flag is cautious: deleting the odd characters does not clear it, which merely costs
// WindowTextLength the slower count, and emptying the document does.
void TextEditHost::NoteInserted(int from, int added) {
    const QTextDocument* document = m_edit->document();
    if (document->isEmpty()) {
        m_unevenText = false;
        return;
    }
    if (m_unevenText || added <= 0)
        return;
    QTextCursor inserted(m_edit->document());
    // characterCount() includes the final paragraph's end, so the last valid cursor position is
    // one less. Both ends are clamped to it because a cursor refuses a position beyond.
    inserted.setPosition(std::min(from, document->characterCount() - 1));
    inserted.setPosition(std::min(from + added, document->characterCount() - 1), QTextCursor::KeepAnchor);
    // selectedText() gives a paragraph break as U+2029, which is not the line separator looked for
    // here, so ordinary line breaks leave the flag alone.
    const QString text = inserted.selectedText();
    m_unevenText = std::any_of(text.begin(), text.end(), [](QChar character) {
        return character == QChar::LineSeparator || character.isSurrogate();
    });
}

void TextEditHost::OnTextChanged() {
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

void TextEditHost::ApplyStyle() {
    const DWORD style = StyleOf(Handle());
    SetReadOnly((style & ES_READONLY) != 0);
    // A break length of 1 marks the rich edit, which is aligned without ES_MULTILINE too. When
    // both bits are set, ES_RIGHT wins over ES_CENTER. The result is kept in m_alignment so that
    // ApplyText can give it to new text.
    if ((style & ES_MULTILINE) || m_breakLength == 1) {
        m_alignment = style & ES_RIGHT ? ES_RIGHT : style & ES_CENTER ? ES_CENTER : ES_LEFT;
        QTextCursor all(m_edit->document());
        all.select(QTextCursor::Document);
        AlignBlocks(all, m_alignment);
    }
    // Either style stops wrapping, but only WS_HSCROLL brings a bar: with ES_AUTOHSCROLL alone the
    // text scrolls sideways without one.
    const bool longLines = (style & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0;
    m_edit->setLineWrapMode(longLines ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    m_edit->setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    WindowRecord* record = FindWindowRecord(Handle());
    const bool framed = record != nullptr && ((record->style & WS_BORDER) || (record->exStyle & WS_EX_CLIENTEDGE));
    m_edit->setFrameStyle(framed ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

// Clearing DLGC_WANTALLKEYS for a single key message hands the dialog that key alone. Without a
// message the answer is the full set.
UINT TextEditHost::DialogCode(const MSG* message) const {
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    if (message != nullptr && message->message == WM_KEYDOWN) {
        const bool wantReturn = (StyleOf(Handle()) & ES_WANTRETURN) != 0;
        // Without ES_WANTRETURN, Enter goes to the dialog's default button; Tab and Esc always do.
        if ((message->wParam == VK_RETURN && !wantReturn) || message->wParam == VK_TAB || message->wParam == VK_ESCAPE)
            code &= ~DLGC_WANTALLKEYS;
    }
    return code;
}

// Qt counts a line break as one character, so each paragraph before the position adds the rest of
// the break. In "ab\ncd" with a break length of 2, 'c' is at 3 in the document and at 4 in the
// window; with a length of 1 both numbers are the same.
int TextEditHost::ToWindowPosition(int documentPosition) const {
    const QTextBlock block = m_edit->document()->findBlock(documentPosition);
    return documentPosition + (m_breakLength - 1) * std::max(block.blockNumber(), 0);
}

// The line holding the position is found by halving (block starts grow with their number), so
// that a position far down a long text costs no walk over every line.
int TextEditHost::ToDocumentPosition(int windowPosition) const {
    const QTextDocument* document = m_edit->document();
    int low = 0;
    int high = document->blockCount() - 1;
    while (low < high) {
        // The middle is rounded up because low = middle must make progress: with low 0 and high 1,
        // rounding down would give 0 and loop forever.
        const int middle = low + (high - low + 1) / 2;
        if (ToWindowPosition(document->findBlockByNumber(middle).position()) <= windowPosition)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = document->findBlockByNumber(low);
    const int start = ToWindowPosition(block.position());
    const int lineLength = block.length() - 1; // without the paragraph's end
    // In "ab\ncd" with a break length of 2, window position 4 finds the second block, which starts
    // at 4, and gives 3. A negative position gives the document's start.
    if (windowPosition <= start + lineLength)
        return block.position() + std::max(windowPosition - start, 0);
    // Position 3 of the same text lies between "\r" and "\n". It is past the line's two characters
    // but below 0 + 2 + 2, so it gives 2, the line's end.
    if (windowPosition < start + lineLength + m_breakLength)
        return block.position() + lineLength; // inside a line break: before it
    // Beyond the text: the end of the document.
    return document->characterCount() - 1;
}

int TextEditHost::TextLength() const {
    return ToWindowPosition(m_edit->document()->characterCount() - 1);
}

// The anchor goes to start and the caret to end, so a start past the end selects backwards;
// Selection() still reports the smaller position first.
void TextEditHost::SelectRange(int start, int end) {
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(ToDocumentPosition(start));
    cursor.setPosition(ToDocumentPosition(end), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

void TextEditHost::Deselect() {
    QTextCursor cursor = m_edit->textCursor();
    cursor.clearSelection();
    m_edit->setTextCursor(cursor);
}

void TextEditHost::SetReadOnly(bool readOnly) {
    // Qt's setReadOnly sets the interaction flags itself, so the flags below must follow it. They
    // leave out editing, so isReadOnly() stays true.
    m_edit->setReadOnly(readOnly);
    // A read-only Win32 edit keeps its caret: the keys move it and Shift selects, as in any edit.
    if (readOnly)
        m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextEditHost::Selection(int& start, int& end) const {
    const QTextCursor cursor = m_edit->textCursor();
    start = ToWindowPosition(cursor.selectionStart());
    end = ToWindowPosition(cursor.selectionEnd());
}

// The length the window would report for text whose breaks are already "\n"; "ab\ncd" is 6 with a
// break length of 2.
int TextEditHost::WindowLength(const QString& text) const {
    return static_cast<int>(text.size()) + (m_breakLength - 1) * static_cast<int>(text.count(QLatin1Char('\n')));
}

QTextCharFormat TextEditHost::InsertionFormat() const {
    return m_edit->textCursor().charFormat();
}

void TextEditHost::ReplaceSelection(const QString& text) {
    QString inserted = WithQtLineBreaks(text);
    const int room = Room();
    if (WindowLength(inserted) > room) {
        // A text's window length is never below its size, so no more than room characters can fit,
        // and the loop then takes off what the line breaks add. With room 5 and a break length of
        // 2, "ab\ncdef" is cut to "ab\ncd", which counts 6, and then to "ab\nc", which counts 5.
        inserted.truncate(room);
        while (WindowLength(inserted) > room)
            inserted.chop(1);
        NotifyParent(EN_MAXTEXT);
    }
    QTextCursor cursor = m_edit->textCursor();
    // What fits goes in even after EN_MAXTEXT. An empty text still removes the selection.
    cursor.insertText(inserted, InsertionFormat());
    m_edit->setTextCursor(cursor); // the caret follows the inserted text
}

void TextEditHost::ForgetUndo() {
    m_edit->document()->clearUndoRedoStacks();
}

// Answers true when the key is dealt with and Qt must not see it. Control characters such as
// Backspace, and the paste key, are left to others.
bool TextEditHost::OnTyped(QKeyEvent* event) {
    QString typed = event->text();
    if (!TypesText(typed) || event->matches(QKeySequence::Paste))
        return false;
    const QString shaped = TypedByStyle(StyleOf(Handle()), typed);
    // The style lets nothing of the key through, so it is swallowed without a notification.
    if (shaped.isEmpty())
        return true;
    if (TypedPastLimit(shaped, Room())) {
        NotifyParent(EN_MAXTEXT);
        return true;
    }
    // An unchanged text is left for Qt to insert; only one the style altered is inserted here,
    // since Qt would put in the original.
    if (shaped == typed)
        return false;
    QTextCursor cursor = m_edit->textCursor();
    cursor.insertText(shaped);
    m_edit->setTextCursor(cursor);
    return true;
}

bool TextEditHost::eventFilter(QObject* watched, QEvent* event) {
    // The base class sees each event first, and what it consumes is never treated as typing.
    if (EditControlHost::eventFilter(watched, event))
        return true;
    if (watched == Widget() && event->type() == QEvent::KeyPress && !m_edit->isReadOnly())
        return OnTyped(static_cast<QKeyEvent*>(event));
    return false;
}

// Wrapped lines are known only once a block is laid out, so the functions that count lines call
// this first; otherwise a long paragraph not yet laid out would count as one line.
void TextEditHost::EnsureLayout() const {
    if (auto* layout = dynamic_cast<LazyTextLayout*>(m_edit->document()->documentLayout()))
        layout->LayOutAll();
}

int TextEditHost::LineCount() const {
    EnsureLayout();
    int lines = 0;
    for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next())
        lines += LinesIn(block);
    return lines;
}

bool TextEditHost::LineSpan(int line, int& start, int& length) const {
    EnsureLayout();
    for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
        const int lines = LinesIn(block);
        if (line < lines) {
            const QTextLine shown = block.layout() != nullptr ? block.layout()->lineAt(line) : QTextLine();
            start = block.position() + (shown.isValid() ? shown.textStart() : 0);
            length = shown.isValid() ? shown.textLength() : block.length() - 1;
            // A block's length includes its paragraph end, which must not count as part of the
            // line.
            length = std::min(length, block.position() + block.length() - 1 - start);
            return true;
        }
        line -= lines;
    }
    return false;
}

// Lines of the blocks before the position's own, plus the line within that block where it falls.
int TextEditHost::LineOfPosition(int documentPosition) const {
    EnsureLayout();
    const QTextBlock target = m_edit->document()->findBlock(documentPosition);
    int line = 0;
    for (QTextBlock block = m_edit->document()->begin(); block.isValid() && block != target; block = block.next())
        line += LinesIn(block);
    const QTextLine shown = target.layout() != nullptr
                                ? target.layout()->lineForTextPosition(documentPosition - target.position())
                                : QTextLine();
    return line + (shown.isValid() ? shown.lineNumber() : 0);
}

int TextEditHost::FirstVisibleLine() const {
    EnsureLayout();
    const int top = m_edit->verticalScrollBar()->value();
    int line = 0;
    for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < LinesIn(block); ++i, ++line) {
            const QTextLine shown = layout->lineAt(i);
            // The first line whose lower edge is below the top of the view counts, so a partly
            // hidden line is the first visible one. When none qualifies, the last line is
            // answered.
            if (shown.isValid() && layout->position().y() + shown.y() + shown.height() > top)
                return line;
        }
    }
    return std::max(line - 1, 0);
}

void TextEditHost::ScrollLines(int lines, int characters) {
    // Clamped to the existing lines, so scrolling too far stops at the first or last line.
    const int target = std::clamp(FirstVisibleLine() + lines, 0, std::max(LineCount() - 1, 0));
    int start = 0;
    int length = 0;
    if (LineSpan(target, start, length)) {
        const QTextBlock block = m_edit->document()->findBlock(start);
        const QTextLine shown = block.layout()->lineForTextPosition(start - block.position());
        const qreal y = block.layout()->position().y() + (shown.isValid() ? shown.y() : 0);
        m_edit->verticalScrollBar()->setValue(static_cast<int>(y));
    }
    QScrollBar* across = m_edit->horizontalScrollBar();
    across->setValue(across->value() + characters * m_edit->fontMetrics().averageCharWidth());
}

bool TextEditHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    int start = 0;
    switch (message) {
    case EM_GETLINECOUNT:
        *result = LineCount();
        return true;
    case EM_GETFIRSTVISIBLELINE:
        *result = FirstVisibleLine();
        return true;
    case EM_LINESCROLL:
        // EM_LINESCROLL carries the characters in wParam and the lines in lParam.
        ScrollLines(static_cast<int>(lParam), static_cast<int>(wParam));
        *result = TRUE;
        return true;
    case EM_SCROLLCARET:
        m_edit->ensureCursorVisible();
        *result = TRUE;
        return true;
    case EM_LINEINDEX: {
        // -1 asks for the caret's line. A line beyond the last answers -1.
        const int line =
            static_cast<int>(wParam) == -1 ? LineOfPosition(m_edit->textCursor().position()) : static_cast<int>(wParam);
        int length = 0;
        *result = LineSpan(line, start, length) ? ToWindowPosition(start) : -1;
        return true;
    }
    case EM_LINEFROMCHAR:
        start = static_cast<int>(wParam) == -1 ? m_edit->textCursor().selectionStart()
                                               : ToDocumentPosition(static_cast<int>(wParam));
        *result = LineOfPosition(start);
        return true;
    // The position picks a shown line, so for a wrapped paragraph this is the length of one of its
    // lines, without the line break.
    case EM_LINELENGTH: {
        const int position = static_cast<int>(wParam) == -1 ? m_edit->textCursor().position()
                                                            : ToDocumentPosition(static_cast<int>(wParam));
        int length = 0;
        *result = LineSpan(LineOfPosition(position), start, length) ? length : 0;
        return true;
    }
    case EM_GETLINE: {
        int length = 0;
        *result = 0;
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || !LineSpan(static_cast<int>(wParam), start, length))
            return true;
        // Copied bytewise because the caller's char buffer need not be aligned for a WORD. The
        // size must be read before the line overwrites it.
        WORD room = 0;
        std::memcpy(&room, buffer, sizeof room); // the caller puts the buffer's size first
        QTextCursor cursor(m_edit->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        const std::string line = FromQString(cursor.selectedText());
        // The count is in code-page bytes, after conversion, since that is what the buffer holds.
        // A size of 0 copies nothing.
        const size_t copied = std::min<size_t>(line.size(), room);
        std::memcpy(buffer, line.data(), copied); // no terminating zero, as Win32 copies
        *result = static_cast<LRESULT>(copied);
        return true;
    }
    case WM_PASTE:
        if (!m_edit->isReadOnly())
            m_edit->paste(); // through the insertion, so the limit holds
        *result = 0;
        return true;
    default:
        return EditControlHost::ControlMessage(message, wParam, lParam, result);
    }
}

void TextEditHost::ApplyText(const CString& text) {
    const QString shown = WithQtLineBreaks(ToQString(static_cast<LPCSTR>(text)));
    // Compared with Qt's line breaks on both sides, so "a\r\nb" equals a shown "a\nb". An equal
    // text leaves the caret and the undo history as they are.
    if (shown == m_edit->toPlainText())
        return; // no change (a new window's empty text)
    const bool quiet = m_quiet;
    m_quiet = true; // Qt reports the clearing and the new text apart; the window one change
    m_edit->setPlainText(shown);
    QTextCursor all(m_edit->document());
    all.select(QTextCursor::Document);
    AlignBlocks(all, m_alignment);
    // The earlier value is put back rather than false, so a caller that was already quiet stays
    // quiet and gets no notification.
    m_quiet = quiet;
    if (!quiet)
        OnTextChanged();
}

void TextEditHost::AlignSelectedParagraphs(DWORD alignment) {
    const bool quiet = m_quiet;
    m_quiet = true; // a format change is no change of the text
    const QTextCursor selection = m_edit->textCursor();
    AlignBlocks(selection, alignment);
    if (m_edit->document()->findBlock(selection.selectionEnd()) == m_edit->document()->lastBlock())
        m_alignment = alignment;
    m_quiet = quiet;
}

// A selection over several paragraphs answers for its first one.
DWORD TextEditHost::SelectedParagraphAlignment() const {
    return FromQtAlignment(
        m_edit->document()->findBlock(m_edit->textCursor().selectionStart()).blockFormat().alignment());
}

// The breaks are "\r\n" whatever m_breakLength is, so for a break length of 1 this text is longer
// than TextLength() says.
CString TextEditHost::Text() const {
    QString text = m_edit->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return CString(FromQString(text));
}

// As Text() counts: a CR before each line break, one code-page byte for each UTF-16 unit but one
// for a surrogate pair. A log view asks after each insert; unless the text holds line separators
// or surrogates, its paragraphs give the count without the text being made.
long TextEditHost::WindowTextLength() const {
    const QTextDocument* document = m_edit->document();
    // For "ab\ncd" characterCount() is 6 with the final paragraph end, so 5 + 1 break gives 6, the
    // length of "ab\r\ncd". A line separator becomes a line break in the text without starting a
    // block, so this sum would miss its "\r".
    if (!m_unevenText)
        return static_cast<long>(document->characterCount() - 1) + (document->blockCount() - 1);
    const QString text = m_edit->toPlainText();
    long length = static_cast<long>(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            ++length;
        } else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Size counted the pair as two; taking one off and stepping over the low half leaves
            // one. A lone surrogate keeps its count of one.
            --length;
            ++i;
        }
    }
    return length;
}

} // namespace afxwin
