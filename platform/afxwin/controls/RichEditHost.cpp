/*
 * Runs a Win32 rich edit on a Qt text widget. ControlMessage is the entry: it lets the parent
 * filter input, then sends formats, ranges, searches and streams to the methods that do the work,
 * and leaves the rest to TextEditHost. Character formats exist in two forms, CHARFORMAT and
 * QTextCharFormat, with ToQtFormat and FromQtFormat between them. The control's default format in
 * m_default lies under the formats of the text, so reading a format merges the two. RTF passes
 * through runs, which Runs() collects from the document and InsertRuns() writes back.
 */
#include "afxwin/controls/RichEditHost.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/controls/ControlNotify.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/HostedTextEdit.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <algorithm>
#include <cstring>
#include <string>

namespace afxwin {
namespace {

const bool kRichEditHostRegistered = (WindowClass::RegisterBuiltIn("RichEdit20A", &RichEditHost::Create), true);

// Win32's limits of a rich edit: until LimitText, and what a limit of 0 means.
constexpr int kDefaultRichLimit = 32767;
// Also used for limits that are negative or too large.
constexpr int kZeroLimit = 64000;
// CHARFORMAT heights are in twips: 12 points are 240.
constexpr int kTwipsPerPoint = 20;
// The most bytes one callback call is offered or asked for; ReadStream's buffer has this size.
constexpr LONG kStreamChunk = 4096;
// The face the caller named, kept beside the installed font that shows it.
constexpr int kFaceProperty = QTextFormat::UserProperty + 1;

// Copies a face name that need not end in a zero into a buffer of `room` bytes, which it ends.
void CopyFace(char* to, size_t room, const char* from, size_t fromSize) {
    // Without a zero, the search ends at fromSize. A name that fills all 32 bytes is cut to 31 for
    // a buffer of 32, which leaves room for the terminator.
    const size_t length = static_cast<size_t>(std::find(from, from + fromSize, '\0') - from);
    const size_t copied = std::min(length, room - 1);
    std::memcpy(to, from, copied);
    std::memset(to + copied, 0, room - copied);
}

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

// The range spans moves and the left, right and middle buttons; the wheel's code lies outside it
// and is tested apart.
bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSEWHEEL;
}

// Only fields named in dwMask become properties of the result. Merging it into another format
// therefore leaves the remaining attributes as they were.
QTextCharFormat ToQtFormat(const CHARFORMAT& format) {
    QTextCharFormat qt;
    const DWORD mask = format.dwMask;
    const DWORD effects = format.dwEffects;
    if (mask & CFM_BOLD)
        qt.setFontWeight(effects & CFE_BOLD ? QFont::Bold : QFont::Normal);
    if (mask & CFM_ITALIC)
        qt.setFontItalic((effects & CFE_ITALIC) != 0);
    if (mask & CFM_UNDERLINE)
        qt.setFontUnderline((effects & CFE_UNDERLINE) != 0);
    if (mask & CFM_STRIKEOUT)
        qt.setFontStrikeOut((effects & CFE_STRIKEOUT) != 0);
    // The automatic colour is stored as an empty brush, not left out: a merge overrides only
    // properties that are present, so a missing one would let the old colour stand. The readers
    // take a brush without a style to mean automatic.
    if ((mask & CFM_COLOR) && (effects & CFE_AUTOCOLOR))
        qt.setForeground(QBrush());
    else if (mask & CFM_COLOR)
        qt.setForeground(ToQColor(format.crTextColor));
    if (mask & CFM_SIZE)
        qt.setFontPointSize(static_cast<qreal>(format.yHeight) / kTwipsPerPoint);
    // The text is shown in the installed family that the font mapping picks, while the name as
    // given travels along in kFaceProperty, so that FromQtFormat can answer it again.
    if (mask & CFM_FACE) {
        LOGFONT named{};
        CopyFace(named.lfFaceName, sizeof named.lfFaceName, format.szFaceName, sizeof format.szFaceName);
        qt.setFontFamilies(QStringList{FontFromLogFont(named).family()});
        qt.setProperty(kFaceProperty, QString::fromLatin1(named.lfFaceName));
    }
    return qt;
}

// Fills in every field that it names in dwMask. Attributes the Qt format does not set come from
// the fallback font, so the answer describes what is really shown.
void FromQtFormat(const QTextCharFormat& qt, const QFont& fallback, CHARFORMAT& format) {
    const QFont font = qt.font().resolve(fallback);
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR | CFM_SIZE | CFM_FACE;
    format.dwEffects = (font.bold() ? CFE_BOLD : 0) | (font.italic() ? CFE_ITALIC : 0) |
                       (font.underline() ? CFE_UNDERLINE : 0) | (font.strikeOut() ? CFE_STRIKEOUT : 0);
    if (qt.hasProperty(QTextFormat::ForegroundBrush) && qt.foreground().style() != Qt::NoBrush) {
        const QColor color = qt.foreground().color();
        format.crTextColor = RGB(color.red(), color.green(), color.blue());
    } else {
        format.dwEffects |= CFE_AUTOCOLOR;
        format.crTextColor = GetSysColor(COLOR_WINDOWTEXT);
    }
    // Adding 0.5 rounds to the nearest twip: 8.25 points give 165.5, which is cut to 165.
    format.yHeight = static_cast<LONG>(font.pointSizeF() * kTwipsPerPoint + 0.5);
    format.yOffset = 0;
    const std::string face =
        qt.hasProperty(kFaceProperty) ? FromQString(qt.stringProperty(kFaceProperty)) : FromQString(font.family());
    CopyFace(format.szFaceName, sizeof format.szFaceName, face.c_str(), face.size() + 1);
}

// The control's texts are cp1252, Latin script only, which needs no glyph shaping: without it a
// line lays out several times faster (kerning stays; Qt still shapes a script that needs it).
QFont Unshaped(QFont font) {
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// The text between two document positions, paragraph ends as '\r', as the rich edit counts them.
QString RangeText(QTextDocument* document, int start, int end) {
    // Qt marks a paragraph end with one separator character, replaced here by one '\r'. Offsets in
    // the result therefore match document positions counted from `start`.
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
}

} // namespace

WindowHost* RichEditHost::Create(WindowRecord& record, QWidget* parent) {
    auto* edit = new HostedTextEdit(parent);
    edit->setAcceptRichText(false); // pasted text takes the control's formats
    return new RichEditHost(record, edit);
}

RichEditHost::RichEditHost(WindowRecord& record, HostedTextEdit* edit)
    : TextEditHost(record, edit, 1), m_background(GetSysColor(COLOR_WINDOW)) {
    SetLimit(kDefaultRichLimit);
    edit->document()->setDefaultFont(Unshaped(edit->document()->defaultFont()));
    // A format chosen for the next insertion belongs to the caret's place, so moving the caret
    // drops it.
    QObject::connect(edit, &QTextEdit::cursorPositionChanged, this, [this] {
        m_insertion.reset();
        NotifySelection();
    });
    // One user action can raise both signals; NotifySelection compares with the last reported
    // range and so sends a single notification.
    QObject::connect(edit, &QTextEdit::selectionChanged, this, [this] { NotifySelection(); });
    const QPalette palette = edit->palette();
    // The colours are kept before ShowSelection first runs, as it overwrites them in the palette.
    // They are stored in pairs, highlight and then text, for the active and then the inactive
    // group.
    m_selectionColours[0] = palette.color(QPalette::Active, QPalette::Highlight);
    m_selectionColours[1] = palette.color(QPalette::Active, QPalette::HighlightedText);
    m_selectionColours[2] = palette.color(QPalette::Inactive, QPalette::Highlight);
    m_selectionColours[3] = palette.color(QPalette::Inactive, QPalette::HighlightedText);
    const WindowRecord* own = FindWindowRecord(Handle());
    m_hideSelection = own == nullptr || (own->style & ES_NOHIDESEL) == 0;
    ShowSelection(edit->hasFocus() || !m_hideSelection);
}

// Hiding touches only the palette: the highlight turns transparent and selected text gets the
// ordinary text colour. The selection itself stays, so copying or formatting it still works.
void RichEditHost::ShowSelection(bool shown) {
    QWidget* edit = Widget();
    QPalette palette = edit->palette();
    int colour = 0;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, shown ? m_selectionColours[colour] : QColor(Qt::transparent));
        palette.setColor(group, QPalette::HighlightedText,
                         shown ? m_selectionColours[colour + 1] : palette.color(group, QPalette::Text));
        colour += 2;
    }
    edit->setPalette(palette);
}

// A focused control shows its selection whatever m_hideSelection says; the flag counts once the
// focus is lost. The event still goes on to the base class.
bool RichEditHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Widget() && event->type() == QEvent::FocusIn)
        ShowSelection(true);
    else if (watched == Widget() && event->type() == QEvent::FocusOut)
        ShowSelection(!m_hideSelection);
    return TextEditHost::eventFilter(watched, event);
}

void RichEditHost::OnTextChanged() {
    if (m_eventMask & ENM_UPDATE)
        NotifyParent(EN_UPDATE);
    if (m_eventMask & ENM_CHANGE)
        NotifyParent(EN_CHANGE);
}

// The format set at the caret wins over the one the surrounding text gives, until the caret moves.
QTextCharFormat RichEditHost::InsertionFormat() const {
    return m_insertion.value_or(TextEditHost::InsertionFormat());
}

void RichEditHost::NotifySelection() {
    int start = 0;
    int end = 0;
    Selection(start, end);
    if (start == m_reported.cpMin && end == m_reported.cpMax)
        return;
    // The range is recorded before the event mask is tested, so a change made while the parent is
    // not listening is not reported late. It is also recorded before the send, so a handler that
    // leads back here with the same range ends at the comparison above.
    m_reported = CHARRANGE{start, end};
    if (!(m_eventMask & ENM_SELCHANGE))
        return;
    SELCHANGE change{};
    change.chrg = m_reported;
    change.seltyp = start == end ? SEL_EMPTY : SEL_TEXT;
    SendNotify(Handle(), EN_SELCHANGE, &change.nmhdr);
}

// Asks the parent about an input message if the mask covers its kind. True means the parent
// answered nonzero, and ControlMessage then reports the message as handled.
bool RichEditHost::Filtered(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool asked = (IsKeyMessage(message) && (m_eventMask & ENM_KEYEVENTS)) ||
                       (IsMouseMessage(message) && (m_eventMask & ENM_MOUSEEVENTS));
    if (!asked)
        return false;
    MSGFILTER filter{};
    filter.msg = message;
    filter.wParam = wParam;
    filter.lParam = lParam;
    return SendNotify(Handle(), EN_MSGFILTER, &filter.nmhdr) != 0;
}

void RichEditHost::ApplyDefaultFormat() {
    // Attributes set in m_default win; the others keep the document's present font.
    Edit()->document()->setDefaultFont(Unshaped(m_default.font().resolve(Edit()->document()->defaultFont())));
    QPalette palette = Edit()->palette();
    const bool ownColor =
        m_default.hasProperty(QTextFormat::ForegroundBrush) && m_default.foreground().style() != Qt::NoBrush;
    // Text without a colour of its own is painted in the palette's text colour, so the default
    // colour is set there and not on the characters.
    palette.setColor(QPalette::Text,
                     ownColor ? m_default.foreground().color() : ToQColor(GetSysColor(COLOR_WINDOWTEXT)));
    Edit()->setPalette(palette);
}

void RichEditHost::SetCharFormat(WPARAM scope, const CHARFORMAT& format) {
    QTextCharFormat change = ToQtFormat(format);
    // The background field lies beyond the smaller structure, so it is read only if cbSize says
    // the caller passed the larger one.
    if (format.cbSize >= sizeof(CHARFORMAT2) && (format.dwMask & CFM_BACKCOLOR)) {
        const auto& extended = static_cast<const CHARFORMAT2&>(format);
        if (extended.dwEffects & CFE_AUTOBACKCOLOR)
            change.setBackground(QBrush());
        else
            change.setBackground(ToQColor(extended.crBackColor));
    }
    // SCF_DEFAULT is zero and cannot be tested as a bit, hence the comparison.
    if (scope == SCF_DEFAULT) {
        m_default.merge(change);
        ApplyDefaultFormat();
        return;
    }
    // This cursor is a copy: selecting the whole document with it leaves the user's selection and
    // caret alone.
    QTextCursor cursor = Edit()->textCursor();
    if (scope & SCF_ALL)
        cursor.select(QTextCursor::Document);
    if (!cursor.hasSelection()) { // the format of what is inserted at the caret next
        QTextCharFormat insertion = InsertionFormat();
        insertion.merge(change);
        // Kept apart from the document, as there are no characters yet to carry it. An empty
        // document with SCF_ALL ends here too.
        m_insertion = insertion;
        return;
    }
    SetQuiet(true); // formats are no change of the text
    cursor.mergeCharFormat(change);
    SetQuiet(false);
}

void RichEditHost::GetCharFormat(WPARAM scope, CHARFORMAT& format) const {
    const QFont base = Edit()->document()->defaultFont();
    if (scope == SCF_DEFAULT) {
        FromQtFormat(m_default, base, format);
        return;
    }
    const QTextCursor cursor = Edit()->textCursor();
    QTextCharFormat shown = InsertionFormat();
    if (cursor.hasSelection()) { // the format of the selection's first character
        QTextCursor first(Edit()->document());
        // A Qt cursor answers the format of the character before it. For a selection from 4 to 9,
        // position 5 gives the format of the character at 4.
        first.setPosition(cursor.selectionStart() + 1);
        shown = first.charFormat();
    }
    QTextCharFormat withDefault = m_default;
    // Laid over the default, so that attributes the text leaves open are answered with the
    // control's own.
    withDefault.merge(shown);
    FromQtFormat(withDefault, base, format);
}

// With `system` set, `color` is ignored and the window colour applies. The answer is the previous
// background, which starts as the window colour.
COLORREF RichEditHost::SetBackground(bool system, COLORREF color) {
    const COLORREF previous = m_background;
    m_background = system ? GetSysColor(COLOR_WINDOW) : color;
    QPalette palette = Edit()->palette();
    palette.setColor(QPalette::Base, ToQColor(m_background));
    Edit()->setPalette(palette);
    return previous;
}

// Walks the blocks that overlap the range and makes a run of each fragment's part inside it. The
// end is exclusive, and paragraph ends inside the range become '\r' at the end of a run.
std::vector<RtfRun> RichEditHost::Runs(int start, int end) const {
    std::vector<RtfRun> runs;
    const QFont base = Edit()->document()->defaultFont();
    auto runOf = [&](const QTextCharFormat& format, const QString& text) {
        RtfRun run{};
        QTextCharFormat shown = m_default;
        shown.merge(format);
        FromQtFormat(shown, base, run.format);
        // Line breaks within a paragraph become '\v', to stay distinct from paragraph ends;
        // InsertRuns turns them back.
        run.text = FromQString(QString(text).replace(QChar::LineSeparator, QLatin1Char('\v')));
        return run;
    };
    for (QTextBlock block = Edit()->document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        bool written = false;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            // The fragment is cut to the range: one at 10 with length 8, for a range of 12 to 15,
            // gives 3 characters from its offset 2.
            const int from = std::max(piece.position(), start);
            const int to = std::min(piece.position() + piece.length(), end);
            if (from < to) {
                runs.push_back(runOf(piece.charFormat(), piece.text().mid(from - piece.position(), to - from)));
                written = true;
            }
        }
        // A block's length counts its separator. For "ab" at position 0 the length is 3 and the
        // paragraph ends at 2, so a range up to 2 leaves the '\r' out and one up to 3 takes it in.
        // The last block has none to give.
        const int paragraphEnd = block.position() + block.length() - 1;
        if (paragraphEnd >= end || !block.next().isValid())
            continue;
        if (!written) // an empty paragraph ends in its own format
            runs.push_back(runOf(block.charFormat(), QString()));
        // There is a run to append to here: either a fragment of this paragraph was written or the
        // empty run just above was.
        runs.back().text += '\r';
    }
    return runs;
}

// Inserts at the caret, with each run's format laid over the default. A selection is replaced by
// the first insertion, since the cursor starts out holding it. The caret ends after the last run.
void RichEditHost::InsertRuns(const std::vector<RtfRun>& runs) {
    QTextCursor cursor = Edit()->textCursor();
    for (const RtfRun& run : runs) {
        QTextCharFormat format = m_default;
        format.merge(ToQtFormat(run.format));
        const QString text = ToQString(run.text).replace(QLatin1Char('\v'), QChar::LineSeparator);
        const QStringList paragraphs = text.split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            // Pieces are separated by paragraph ends, so a block is inserted before each one but
            // the first: "a\r" splits into "a" and an empty piece, and leaves a new empty
            // paragraph.
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(paragraphs[i], format);
        }
    }
    Edit()->setTextCursor(cursor);
}

namespace {

// Hands `text` to the stream's callback in chunks until it is all taken, or the callback takes
// no more or fails; answers the bytes taken.
LRESULT WriteStream(EDITSTREAM& stream, std::string text) {
    size_t written = 0;
    while (written < text.size()) {
        LONG chunk = static_cast<LONG>(std::min<size_t>(text.size() - written, kStreamChunk));
        LONG taken = 0;
        stream.dwError =
            stream.pfnCallback(stream.dwCookie, reinterpret_cast<LPBYTE>(text.data() + written), chunk, &taken);
        // A callback may stop without an error by taking nothing; the bytes taken so far are still
        // the answer.
        if (stream.dwError != 0 || taken <= 0)
            break;
        // A count above what was offered is cut to the chunk, or the position would run past the
        // text.
        written += static_cast<size_t>(std::min(taken, chunk));
    }
    return static_cast<LRESULT>(written);
}

// What the stream's callback hands over until it has no more; false when it failed.
bool ReadStream(EDITSTREAM& stream, std::string& text) {
    BYTE buffer[kStreamChunk];
    for (;;) {
        LONG read = 0;
        stream.dwError = stream.pfnCallback(stream.dwCookie, buffer, kStreamChunk, &read);
        // Zero bytes mark the normal end of the stream; dwError then stays 0 and the result is
        // true.
        if (stream.dwError != 0 || read <= 0)
            break;
        // The count comes from the callback, so it is held to the buffer's size before the bytes
        // are copied.
        text.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(std::min(read, kStreamChunk)));
    }
    return stream.dwError == 0;
}

} // namespace

// Needs a callback and one of SF_TEXT and SF_RTF; otherwise dwError gets all bits set and nothing
// is written. RTF goes first if both flags are given.
LRESULT RichEditHost::StreamOut(WPARAM flags, EDITSTREAM& stream) {
    stream.dwError = 0;
    if (!(flags & (SF_TEXT | SF_RTF)) || stream.pfnCallback == nullptr) {
        stream.dwError = static_cast<DWORD>(-1);
        return 0;
    }
    const QTextCursor cursor = Edit()->textCursor();
    const bool selection = (flags & SFF_SELECTION) != 0;
    const int start = selection ? cursor.selectionStart() : 0;
    // The document's count includes a final paragraph end that is no part of the text: an empty
    // document counts 1 and so ends at 0.
    const int end = selection ? cursor.selectionEnd() : Edit()->document()->characterCount() - 1;
    if (flags & SF_RTF)
        return WriteStream(stream, RtfCodec::Write(Runs(start, end)));
    if (selection)
        return WriteStream(
            stream,
            FromQString(RangeText(Edit()->document(), start, end).replace(QLatin1Char('\r'), QStringLiteral("\r\n"))));
    return WriteStream(stream, static_cast<LPCSTR>(Text()));
}

// Reads the whole stream before it touches the document, then replaces the selection or the entire
// text. The answer is the number of bytes read, not of characters inserted.
LRESULT RichEditHost::StreamIn(WPARAM flags, EDITSTREAM& stream) {
    stream.dwError = 0;
    if (!(flags & (SF_TEXT | SF_RTF)) || stream.pfnCallback == nullptr) {
        stream.dwError = static_cast<DWORD>(-1);
        return 0;
    }
    std::string text;
    if (!ReadStream(stream, text))
        return 0; // a failed stream changes nothing
    if (flags & SF_RTF) {
        CHARFORMAT base{};
        base.cbSize = sizeof base;
        // The RTF reader starts from the control's default format, which stands for whatever the
        // stream does not set.
        FromQtFormat(m_default, Edit()->document()->defaultFont(), base);
        const std::vector<RtfRun> runs = RtfCodec::Read(text, base);
        // The former state is put back afterwards, so a caller that had already silenced the
        // control keeps it silent and gets no change notification from here.
        const bool quiet = Quiet();
        SetQuiet(true); // the stream is one change of the text
        if (!(flags & SFF_SELECTION))
            Edit()->clear();
        InsertRuns(runs);
        SetQuiet(quiet);
        if (!quiet)
            OnTextChanged();
    } else if (flags & SFF_SELECTION) {
        ReplaceSelection(ToQString(text));
    } else {
        ApplyText(CString(text.c_str()));
    }
    return static_cast<LRESULT>(text.size());
}

// Writes the range and a terminating zero to the caller's buffer, which must have room for both,
// as no size is passed. The range is fitted to the text: with a length of 10, 8 to 50 copies 2
// characters and answers 2. A start past the end gives an empty string.
LRESULT RichEditHost::CopyRange(const TEXTRANGE& range) const {
    if (range.lpstrText == nullptr)
        return 0;
    const int length = TextLength();
    const int end = range.chrg.cpMax < 0 || range.chrg.cpMax > length ? length : static_cast<int>(range.chrg.cpMax);
    const int start = std::clamp(static_cast<int>(range.chrg.cpMin), 0, end);
    const std::string text = FromQString(RangeText(Edit()->document(), start, end));
    std::memcpy(range.lpstrText, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT RichEditHost::Find(WPARAM flags, FINDTEXTEX& find) const {
    // Set first, so that every path without a match leaves -1 in both fields.
    find.chrgText = CHARRANGE{-1, -1};
    if (find.lpstrText == nullptr)
        return -1;
    QTextDocument* document = Edit()->document();
    const int length = document->characterCount() - 1;
    const int end = find.chrg.cpMax < 0 ? length : std::min(static_cast<int>(find.chrg.cpMax), length);
    const int start = std::clamp(static_cast<int>(find.chrg.cpMin), 0, std::max(end, 0));
    // The text is taken from position 0, not from `start`, so an index in it is a document
    // position. Cutting it at `end` keeps a match from reaching past the range.
    const QString text = RangeText(document, 0, end);
    const QString wanted = ToQString(find.lpstrText);
    const int at = text.indexOf(wanted, start, flags & FR_MATCHCASE ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (at < 0 || wanted.isEmpty())
        return -1;
    // Searching "one two one" from 1 for "one" gives 8, with 8 to 11 as the match.
    find.chrgText = CHARRANGE{at, at + static_cast<LONG>(wanted.size())};
    return at;
}

// True means the message is done and `*result` holds its answer; the base class decides for
// messages not listed. Structures arrive as pointers in lParam and are tested for null, and the
// format ones also for cbSize, before they are used.
bool RichEditHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    if (IsKeyMessage(message) || IsMouseMessage(message))
        return Filtered(message, wParam, lParam); // a dropped message never reaches the text
    switch (message) {
    case EM_HIDESELECTION:
        m_hideSelection = wParam != 0;
        // Takes effect at once, but a control that has the focus goes on showing its selection.
        ShowSelection(Widget()->hasFocus() || !m_hideSelection);
        return true;
    case EM_SETEVENTMASK:
        *result = static_cast<LRESULT>(m_eventMask);
        m_eventMask = static_cast<DWORD>(lParam);
        return true;
    case EM_GETEVENTMASK:
        *result = static_cast<LRESULT>(m_eventMask);
        return true;
    case EM_SETCHARFORMAT:
        if (auto* format = reinterpret_cast<const CHARFORMAT*>(lParam);
            format != nullptr && format->cbSize >= sizeof(CHARFORMAT)) {
            SetCharFormat(wParam, *format);
            *result = TRUE;
        }
        return true;
    case EM_GETCHARFORMAT:
        if (auto* format = reinterpret_cast<CHARFORMAT*>(lParam);
            format != nullptr && format->cbSize >= sizeof(CHARFORMAT)) {
            GetCharFormat(wParam, *format);
            *result = static_cast<LRESULT>(format->dwMask);
        }
        return true;
    case EM_SETPARAFORMAT:
        if (auto* format = reinterpret_cast<const PARAFORMAT*>(lParam);
            format != nullptr && format->cbSize >= sizeof(PARAFORMAT)) {
            // Without the alignment bit nothing changes, yet the message still succeeds. An
            // alignment other than centre or right counts as left.
            if (format->dwMask & PFM_ALIGNMENT)
                AlignSelectedParagraphs(format->wAlignment == PFA_CENTER  ? ES_CENTER
                                        : format->wAlignment == PFA_RIGHT ? ES_RIGHT
                                                                          : ES_LEFT);
            *result = TRUE;
        }
        return true;
    case EM_GETPARAFORMAT:
        if (auto* format = reinterpret_cast<PARAFORMAT*>(lParam);
            format != nullptr && format->cbSize >= sizeof(PARAFORMAT)) {
            const DWORD alignment = SelectedParagraphAlignment();
            format->dwMask = PFM_ALIGNMENT;
            format->wAlignment = alignment == ES_CENTER ? PFA_CENTER : alignment == ES_RIGHT ? PFA_RIGHT : PFA_LEFT;
            *result = static_cast<LRESULT>(format->dwMask);
        }
        return true;
    case EM_SETBKGNDCOLOR:
        *result = static_cast<LRESULT>(SetBackground(wParam != 0, static_cast<COLORREF>(lParam)));
        return true;
    case EM_LIMITTEXT:
    case EM_EXLIMITTEXT: {
        // The two messages carry the limit in different parameters.
        const auto limit = message == EM_LIMITTEXT ? static_cast<LPARAM>(wParam) : lParam;
        SetLimit(limit <= 0 || limit > 0x7FFFFFFE ? kZeroLimit : static_cast<int>(limit));
        return true;
    }
    case EM_EXGETSEL: {
        int start = 0;
        int end = 0;
        Selection(start, end);
        if (auto* range = reinterpret_cast<CHARRANGE*>(lParam))
            *range = CHARRANGE{start, end};
        return true;
    }
    case EM_EXSETSEL:
        if (auto* range = reinterpret_cast<const CHARRANGE*>(lParam)) {
            Select(static_cast<int>(range->cpMin), static_cast<int>(range->cpMax));
            // The selection is read back, so the answer is the end the control really has, not the
            // one asked for: a cpMax of -1 is not echoed.
            int start = 0;
            int end = 0;
            Selection(start, end);
            *result = end;
        }
        return true;
    case EM_GETTEXTRANGE:
        *result = lParam != 0 ? CopyRange(*reinterpret_cast<const TEXTRANGE*>(lParam)) : 0;
        return true;
    case EM_FINDTEXTEX:
        *result = lParam != 0 ? Find(wParam, *reinterpret_cast<FINDTEXTEX*>(lParam)) : -1;
        return true;
    case EM_STREAMIN:
        *result = lParam != 0 ? StreamIn(wParam, *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
        return true;
    case EM_STREAMOUT:
        *result = lParam != 0 ? StreamOut(wParam, *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
        return true;
    default:
        return TextEditHost::ControlMessage(message, wParam, lParam, result);
    }
}

} // namespace afxwin
