/*
 * Lays out a document as one column of paragraphs and puts off the lines of large unwrapped
 * changes until they are needed. documentChanged swaps the changed entries of m_paragraphs, then
 * measures all of them or only the longest, giving the others an estimated height. Drawing, hit
 * testing and bounding rectangles pass through Prepare, which lays out a paragraph that has no
 * lines yet and corrects its entry. Tops are running sums of heights in m_tops, of which the first
 * m_validTops are valid, so whatever changes a height must lower that count. ReportSize tells the
 * view of a new size, at once or queued.
 */
#include "afxwin/window/LazyTextLayout.h"

#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <climits>

namespace afxwin {
namespace {

// The line width of a text without a page width, as Qt's layout takes it.
constexpr qreal kUnbounded = static_cast<qreal>(INT_MAX / 256);
// Changes up to this many characters are laid out at once.
constexpr int kEagerLength = 8192;

// Distances from the document's edges to its text: the root frame's margin on each side plus its
// border and padding.
struct FrameEdges {
    qreal left;
    qreal top;
    qreal right;
    qreal bottom;
};

FrameEdges EdgesOf(const QTextDocument* document) {
    const QTextFrameFormat format = document->rootFrame()->frameFormat();
    const qreal frame = format.border() + format.padding();
    return FrameEdges{format.leftMargin() + frame, format.topMargin() + frame, format.rightMargin() + frame,
                      format.bottomMargin() + frame};
}

// The paint context's selections within `block`, as Qt's layout hands them to the block's lines.
QList<QTextLayout::FormatRange> SelectionsIn(const QTextBlock& block,
                                             const QAbstractTextDocumentLayout::PaintContext& context) {
    QList<QTextLayout::FormatRange> ranges;
    const int position = block.position();
    const int length = block.length();
    for (const QAbstractTextDocumentLayout::Selection& selection : context.selections) {
        // Positions become relative to the block and may reach outside it. For a block at 10 with
        // length 6, a selection from 8 to 13 gives start -2 and end 3, a range of five characters.
        const int start = selection.cursor.selectionStart() - position;
        const int end = selection.cursor.selectionEnd() - position;
        if (start < length && end > 0 && end > start) {
            ranges.append(QTextLayout::FormatRange{start, end - start, selection.format});
        } else if (!selection.cursor.hasSelection() && selection.format.hasProperty(QTextFormat::FullWidthSelection) &&
                   block.contains(selection.cursor.position())) {
            // A full-width selection without selected text marks the whole line its cursor is on,
            // as for a highlighted current line.
            const QTextLine line = block.layout()->lineForTextPosition(selection.cursor.position() - position);
            QTextLayout::FormatRange whole{line.textStart(), line.textLength(), selection.format};
            // A block's length counts its paragraph separator: "abc" has length 4, so a line of
            // three characters from 0 ends at 3 and is widened to 4. Earlier lines of a wrapped
            // paragraph stay as they are.
            if (whole.start + whole.length == length - 1)
                ++whole.length; // the paragraph's end
            ranges.append(whole);
        }
    }
    return ranges;
}

void DrawBlock(QPainter* painter, const QAbstractTextDocumentLayout::PaintContext& context, const QTextBlock& block,
               const QRectF& bounds, const QRectF& clip, int cursorWidth) {
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush)
        painter->fillRect(bounds, background);
    QTextLayout* layout = block.layout();
    painter->setPen(context.palette.color(QPalette::Text));
    // The origin is zero because Place has already put the layout at its position in the document;
    // another offset would count that position twice.
    layout->draw(painter, QPointF(), SelectionsIn(block, context), clip);
    const int position = block.position();
    int cursor = context.cursorPosition;
    if (cursor < -1)
        cursor = layout->preeditAreaPosition() - (cursor + 2);
    else
        cursor -= position;
    if (context.cursorPosition < -1 || (cursor >= 0 && cursor < block.length()))
        layout->drawCursor(painter, QPointF(), cursor, cursorWidth);
}

} // namespace

LazyTextLayout::LazyTextLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {
    setProperty("cursorWidth", 1);
    // A text edit that does not wrap then lays out without a page width, where alignment does
    // not move a line, as with Qt's layout.
    setProperty("contentHasAlignment", false);
    // Takes in the whole document as one change. m_paragraphs is still empty, so no old entries
    // are replaced. The qualified name makes plain that no override is called from the
    // constructor.
    LazyTextLayout::documentChanged(0, 0, document->characterCount());
}

qreal LazyTextLayout::ContentLeft() const {
    return EdgesOf(document()).left;
}

// Gives kUnbounded when there is no page width; callers compare against it to tell unwrapped text
// from text with a width to fill.
qreal LazyTextLayout::ContentWidth() const {
    const qreal page = document()->pageSize().width();
    if (page <= 0)
        return kUnbounded;
    const FrameEdges edges = EdgesOf(document());
    return page - edges.left - edges.right;
}

// Extends the cached sums just far enough. With a top edge of 4 and heights 10 and 20 the tops are
// 4, 14, 34. The paragraph count itself is a permitted argument and gives the bottom of the last
// paragraph, which is why m_tops has one entry more than m_paragraphs.
qreal LazyTextLayout::Top(int blockNumber) const {
    if (m_validTops == 0) {
        m_tops[0] = EdgesOf(document()).top;
        m_validTops = 1;
    }
    for (; m_validTops <= static_cast<size_t>(blockNumber); ++m_validTops)
        m_tops[m_validTops] = m_tops[m_validTops - 1] + m_paragraphs[m_validTops - 1].height;
    return m_tops[static_cast<size_t>(blockNumber)];
}

// The first paragraph whose end reaches `y`: a point on the line between two paragraphs is the
// upper one's, as in Qt's layout. The tops are summed only as far as `y` reaches, so that a view
// near the start of a long text does not sum the heights below it.
int LazyTextLayout::BlockAt(qreal y) const {
    const int count = static_cast<int>(m_paragraphs.size());
    // Makes the first top valid, so that m_validTops - 1 below cannot wrap around.
    Top(0);
    while (m_validTops <= static_cast<size_t>(count) && m_tops[m_validTops - 1] < y)
        Top(static_cast<int>(m_validTops));
    // Searches the ends, that is, the tops from index 1. With tops 4, 14, 34, a `y` of 14 finds
    // index 1 and gives paragraph 0, while 15 finds index 2 and gives paragraph 1. The clamp sends
    // points below the text to the last paragraph.
    const auto end = std::lower_bound(m_tops.begin() + 1, m_tops.begin() + static_cast<long>(m_validTops), y);
    return std::clamp(static_cast<int>(end - m_tops.begin()) - 1, 0, count - 1);
}

LazyTextLayout::Paragraph LazyTextLayout::LayOutLines(const QTextBlock& block) const {
    QTextLayout* layout = block.layout();
    const QTextBlockFormat format = block.blockFormat();
    QTextOption option = document()->defaultTextOption();
    const Qt::LayoutDirection direction = block.textDirection();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    // The paragraph's own alignment wins over the document's default, and is then turned into left
    // or right according to the text direction.
    const Qt::Alignment alignment =
        format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : option.alignment();
    option.setAlignment(QStyle::visualAlignment(direction, alignment));
    // Lines then break only where the text itself holds a line separator.
    if (format.nonBreakableLines() || document()->pageSize().width() < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    const qreal left = format.leftMargin() + format.indent() * document()->indentWidth();
    const qreal content = ContentWidth();
    const qreal available = content < kUnbounded ? content - left - format.rightMargin() : kUnbounded;
    qreal height = 0;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        // The first line alone is shifted by the text indent, and its width shrinks by the same
        // amount so that its right edge stays in place.
        const qreal indent = line.lineNumber() == 0 ? format.textIndent() : 0;
        if (available < kUnbounded) {
            line.setLineWidth(available - indent);
        } else { // as wide as its text, where alignment has no room to move it
            // The natural width is known only after the line has been filled, so the line gets
            // unlimited room first and is then cut to its text.
            line.setLineWidth(kUnbounded);
            line.setLineWidth(line.naturalTextWidth());
        }
        // Line positions start at 0 and leave out the top margin, which Place adds to the position
        // of the whole layout.
        line.setPosition(QPointF(left + indent, height));
        height += line.height();
        width = std::max(width, left + indent + line.naturalTextWidth() + format.rightMargin());
    }
    layout->endLayout();
    // The height includes both margins, so that the sum of the heights gives the paragraphs' tops
    // without further terms.
    return Paragraph{height + format.topMargin() + format.bottomMargin(), width};
}

void LazyTextLayout::LayOut(const QTextBlock& block) const {
    const auto [height, width] = LayOutLines(block);
    const size_t number = static_cast<size_t>(block.blockNumber());
    Paragraph& paragraph = m_paragraphs[number];
    if (height != paragraph.height) {
        paragraph.height = height;
        // A paragraph's top depends on the heights before it, so its own stays valid. When
        // paragraph 2 changes, tops 0 to 2 are kept and those from 3 on are summed again.
        m_validTops = std::min(m_validTops, number + 1);
        SizeMayHaveChanged();
    }
    if (width != paragraph.width) {
        // A wider paragraph raises the maximum directly. If the widest one shrinks, another may
        // now be the widest, and only a scan in documentSize can tell.
        if (width > m_width)
            m_width = width;
        else if (paragraph.width >= m_width)
            m_widthValid = false;
        paragraph.width = width;
        SizeMayHaveChanged();
    }
}

// Needs tops that match the document. It is repeated at each Prepare, since a paragraph above may
// have changed height since the last time.
void LazyTextLayout::Place(const QTextBlock& block) const {
    block.layout()->setPosition(QPointF(ContentLeft(), Top(block.blockNumber()) + block.blockFormat().topMargin()));
}

// Inside an edit, before the document tells of the change, Qt asks for the lines of the block
// at the cursor: they are laid out then, but neither measured nor placed.
void LazyTextLayout::Prepare(const QTextBlock& block) const {
    // While the counts differ, block numbers do not match the entries of m_paragraphs, so neither
    // LayOut nor Place may use them.
    const bool current = m_paragraphs.size() == static_cast<size_t>(document()->blockCount());
    // No lines means that the layout was cleared by documentChanged and not needed since.
    if (block.layout()->lineCount() == 0) {
        if (!current) {
            LayOutLines(block);
            return;
        }
        LayOut(block);
    }
    if (current)
        Place(block);
}

void LazyTextLayout::LayOutAll() {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        Prepare(block);
    // Reports at once; a report still queued then finds the size unchanged and emits nothing.
    ReportSize();
}

void LazyTextLayout::draw(QPainter* painter, const PaintContext& context) {
    const bool clipped = context.clip.isValid();
    const qreal bottom = clipped ? context.clip.bottom() : kUnbounded;
    bool known = false;
    int cursorWidth = property("cursorWidth").toInt(&known);
    if (!known)
        cursorWidth = 1;
    // Nothing is drawn into the document's margin, as in Qt's layout.
    const FrameEdges edges = EdgesOf(document());
    QRectF clip(QPointF(edges.left, edges.top), QSizeF(ContentWidth(), kUnbounded));
    if (clipped)
        clip &= context.clip;
    painter->save();
    for (QTextBlock block = document()->findBlockByNumber(BlockAt(clipped ? context.clip.top() : 0)); block.isValid();
         block = block.next()) {
        // Lays the paragraph out if it has no lines yet. That may change its height, but the next
        // one is placed only after this, from the corrected sums, so paragraphs do not overlap.
        const QRectF bounds = blockBoundingRect(block);
        if (bounds.top() > bottom)
            break;
        DrawBlock(painter, context, block, bounds, clip, cursorWidth);
    }
    painter->restore();
}

// As Qt's layout hits: above a paragraph's text its start, below it the start of the next, on a
// line the place between characters nearest to the point (the character under it for an exact
// hit, which also needs the point on the line's text).
int LazyTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    const bool exactly = accuracy == Qt::ExactHit;
    const QTextBlock block = document()->findBlockByNumber(BlockAt(point.y()));
    // Must come before the layout is used below: it makes sure that the lines exist and that the
    // position is current.
    const QRectF text = blockBoundingRect(block);
    // The character count includes the final paragraph separator, so this is the last position a
    // cursor can take.
    const int last = document()->characterCount() - 1;
    if (point.y() < text.top() - block.blockFormat().topMargin())
        return exactly ? -1 : block.position();
    // The next paragraph starts at position plus length; for the last paragraph that lies past the
    // end and is cut back to `last`.
    if (point.y() > text.bottom())
        return exactly ? -1 : std::min(block.position() + block.length(), last);
    const QTextLayout* layout = block.layout();
    const QPointF at = point - layout->position();
    int offset = 0;
    bool onText = false;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const QRectF shown = line.naturalTextRect();
        if (shown.top() > at.y()) {
            // Lines above the point move the offset to their end and lines below it hold it at or
            // before their start, so a point between two lines lands where they meet.
            offset = std::min(offset, line.textStart());
        } else if (shown.bottom() <= at.y()) {
            offset = std::max(offset, line.textStart() + line.textLength());
        } else {
            onText = shown.left() <= at.x() && shown.right() >= at.x();
            offset =
                line.xToCursor(at.x(), exactly ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
            break;
        }
    }
    if (exactly && !onText)
        return -1;
    return std::clamp(block.position() + offset, 0, last);
}

// Includes estimated heights of paragraphs not laid out yet, so the result may change as Prepare
// reaches them. The width is scanned again only after the widest paragraph shrank or was replaced.
QSizeF LazyTextLayout::documentSize() const {
    if (!m_widthValid) {
        m_width = 0;
        for (const Paragraph& paragraph : m_paragraphs)
            m_width = std::max(m_width, paragraph.width);
        m_widthValid = true;
    }
    const FrameEdges edges = EdgesOf(document());
    const qreal page = document()->pageSize().width();
    return QSizeF(std::max(page, edges.left + m_width + edges.right),
                  Top(static_cast<int>(m_paragraphs.size())) + edges.bottom);
}

// Only the root frame has a rectangle; any other frame gets an empty one, as paragraphs are placed
// in a single column.
QRectF LazyTextLayout::frameBoundingRect(QTextFrame* frame) const {
    return frame == document()->rootFrame() ? QRectF(QPointF(), documentSize()) : QRectF();
}

QRectF LazyTextLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid())
        return QRectF();
    Prepare(block);
    const QTextLayout* layout = block.layout();
    QRectF bounds = layout->boundingRect();
    bounds.moveTopLeft(layout->position());
    return bounds;
}

void LazyTextLayout::Replace(int first, int before, int count) {
    const auto start = m_paragraphs.begin() + first;
    // Has to look before the entries are erased: if one of them was as wide as the maximum, the
    // maximum may no longer hold.
    if (std::any_of(start, start + before, [this](const Paragraph& gone) { return gone.width >= m_width; }))
        m_widthValid = false;
    m_paragraphs.insert(m_paragraphs.erase(start, start + before), static_cast<size_t>(count), Paragraph{});
    m_tops.resize(m_paragraphs.size() + 1);
    // Tops before the change are kept. A change at paragraph 0 drops them all, which makes Top
    // read the root frame's edges again.
    m_validTops = std::min(m_validTops, static_cast<size_t>(first));
}

// The paragraphs of the change but the longest count one line as high as its first.
void LazyTextLayout::LayOutLongest(int first, int count) {
    // Length in characters stands in for width: the longest paragraph is measured to get a likely
    // document width without laying out the rest. If another proves wider, LayOut raises the
    // maximum later.
    QTextBlock longest;
    QTextBlock block = document()->findBlockByNumber(first);
    for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
        if (!longest.isValid() || block.length() > longest.length())
            longest = block;
    if (!longest.isValid())
        return;
    LayOut(longest);
    const qreal line = longest.layout()->lineAt(0).height();
    const int laidOut = longest.blockNumber();
    for (int number = first; number < first + count; ++number)
        if (number != laidOut)
            m_paragraphs[static_cast<size_t>(number)].height = line;
    // The heights above were written without LayOut, so the sums that rest on them must be dropped
    // here.
    m_validTops = std::min(m_validTops, static_cast<size_t>(first));
}

void LazyTextLayout::documentChanged(int from, int, int charsAdded) {
    QTextDocument* text = document();
    QTextBlock first = text->findBlock(from);
    QTextBlock last = text->findBlock(from + charsAdded);
    if (!first.isValid())
        first = text->begin();
    if (!last.isValid())
        last = text->lastBlock();
    int firstNumber = first.blockNumber();
    int count = last.blockNumber() - firstNumber + 1;
    // Works out how many old entries the changed blocks replace from the growth in blocks.
    // Splitting one of 10 paragraphs gives count 2 and 11 blocks, so before is 2 - 1 = 1. Joining
    // three into one gives count 1 and 8 blocks, so before is 1 + 2 = 3.
    int before = count - (text->blockCount() - static_cast<int>(m_paragraphs.size()));
    if (before < 0 || static_cast<size_t>(firstNumber + before) > m_paragraphs.size()) {
        // Not a change of what this layout holds: every paragraph is new to it.
        first = text->begin();
        firstNumber = 0;
        count = text->blockCount();
        before = static_cast<int>(m_paragraphs.size());
    }
    QTextBlock block = first;
    // Cleared layouts have no lines, which is the sign Prepare goes by for paragraphs left for
    // later.
    for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
        block.clearLayout();
    // Must precede the layout below, because LayOut finds its entry by block number.
    Replace(firstNumber, before, count);
    // Wrapped paragraphs may take many lines, so an estimate of one line each would misjudge the
    // height; such text is laid out at once whatever its length.
    const bool wraps = ContentWidth() < kUnbounded && text->defaultTextOption().wrapMode() != QTextOption::NoWrap;
    if (charsAdded <= kEagerLength || wraps) {
        block = first;
        for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
            LayOut(block);
    } else {
        LayOutLongest(firstNumber, count);
    }
    ReportSize();
    emit update();
}

void LazyTextLayout::SizeMayHaveChanged() const {
    if (m_sizeReportDue)
        return;
    // Many paragraphs may change in one drawing pass; the flag folds them into a single report.
    m_sizeReportDue = true;
    auto* self = const_cast<LazyTextLayout*>(this);
    // Queued because this may run while the view is drawing or hit testing, where a size signal
    // could make it rearrange itself midway. With `self` as the context, the call is dropped if
    // the layout is destroyed first.
    QMetaObject::invokeMethod(
        self, [self] { self->ReportSize(); }, Qt::QueuedConnection);
}

void LazyTextLayout::ReportSize() {
    m_sizeReportDue = false;
    const QSizeF size = documentSize();
    if (size == m_reportedSize)
        return;
    // Stored before the signal, so that a receiver that leads back here with the same size ends
    // the round instead of repeating it.
    m_reportedSize = size;
    emit documentSizeChanged(size);
}

} // namespace afxwin
