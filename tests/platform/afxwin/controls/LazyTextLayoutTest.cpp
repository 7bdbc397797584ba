// The text edits' layout: drawn, measured, scrolled and hit as Qt's own layout does it, while a
// large change lays out only what is shown; and the edit's line messages over a long text whose
// lines were never shown.
#include "NotifiedParent.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/LazyTextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using afxwin::LazyTextLayout;

// Log lines, every 97th with a long tail, `count` of them.
QString LogLines(int count) {
    QString text;
    // Every line ends in a newline, so `count` lines put into an empty document make count + 1
    // paragraphs, the last one empty. The tail falls on n = 5, 102, 199 and so on; with their 60
    // wide letters these lines are the longest and set the horizontal range.
    for (int n = 0; n < count; ++n)
        text += QStringLiteral("11:05:49 INFO:     sender %1 line %2%3\n")
                    .arg(n % 3)
                    .arg(n)
                    .arg(n % 97 == 5 ? QString(60, QLatin1Char('W')) : QString());
    return text;
}

// One row of the comparison: the text goes into both edits and is compared, then `act` is applied
// to both and they are compared again.
struct LayoutCase {
    const char* name;
    bool wraps;
    QString text;
    // What is done to both edits once the text is in: select, align, scroll, resize.
    std::function<void(QTextEdit&)> act;
};

void Select(QTextEdit& edit, int from, int to) {
    QTextCursor cursor(edit.document());
    cursor.setPosition(from);
    // KeepAnchor leaves the anchor at `from`, so the span between the two positions becomes the
    // selection; a plain move would only place the caret.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

void AlignAndIndent(QTextEdit& edit) {
    QTextCursor cursor(edit.document());
    // The three formats go to the first three paragraphs in turn, the cursor starting at the top
    // of the document. The indent counts in steps of the document's indent width, not in pixels.
    const struct {
        Qt::Alignment alignment;
        int indent;
    } paragraphs[] = {{Qt::AlignRight, 0}, {Qt::AlignHCenter, 0}, {Qt::AlignLeft, 2}};
    for (const auto& paragraph : paragraphs) {
        QTextBlockFormat format;
        format.setAlignment(paragraph.alignment);
        format.setIndent(paragraph.indent);
        cursor.mergeBlockFormat(format);
        cursor.movePosition(QTextCursor::NextBlock);
    }
}

void ScrollTo(QTextEdit& edit, double share) {
    QScrollBar* bar = edit.verticalScrollBar();
    // `share` runs from 0 to 1 of the current maximum, so the text must be in and measured before;
    // 1 gives exactly the end.
    bar->setValue(static_cast<int>(bar->maximum() * share));
}

// Two edits set up alike, one with Qt's own layout and one with the lazy one, so that a difference
// between them can only come from the layout.
class Twins {
public:
    explicit Twins(bool wraps) {
        // The document owns the layout it is given and drops its former one. This happens before
        // margin, wrap mode and size are set, so the new layout sees them all.
        lazy.document()->setDocumentLayout(new LazyTextLayout(lazy.document()));
        for (QTextEdit* edit : {&qt, &lazy}) {
            edit->document()->setDocumentMargin(1);
            edit->setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
            edit->resize(320, 200);
            edit->show();
        }
    }
    void Both(const std::function<void(QTextEdit&)>& act) {
        act(qt);
        act(lazy);
        // Qt's layout finishes a large text in steps while the loop runs; asking for the last
        // paragraph finishes it at once.
        QTextDocument* document = qt.document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        // Pending layout requests and scroll bar updates are delivered here, so that both edits
        // have settled before they are compared.
        QCoreApplication::processEvents();
    }
    static QImage Shot(QTextEdit& edit) {
        // The picture takes in the whole widget, scroll bars included, so a wrong range or
        // position shows as well as wrongly drawn text.
        QImage image(edit.size(), QImage::Format_ARGB32);
        edit.render(&image);
        return image;
    }

    QTextEdit qt;
    QTextEdit lazy;
};

void ExpectTheSame(Twins& twins, const std::string& step) {
    QAbstractTextDocumentLayout* qt = twins.qt.document()->documentLayout();
    QAbstractTextDocumentLayout* lazy = twins.lazy.document()->documentLayout();
    EXPECT_EQ(qt->documentSize(), lazy->documentSize()) << step;
    EXPECT_EQ(twins.qt.verticalScrollBar()->maximum(), twins.lazy.verticalScrollBar()->maximum()) << step;
    EXPECT_EQ(twins.qt.horizontalScrollBar()->maximum(), twins.lazy.horizontalScrollBar()->maximum()) << step;
    EXPECT_TRUE(Twins::Shot(twins.qt) == Twins::Shot(twins.lazy)) << step;
    // The points are in viewport coordinates. x = 400 lies outside the 320 pixels of the edit, so
    // hits beyond its edge have to agree too.
    for (const QPoint point : {QPoint(3, 3), QPoint(60, 40), QPoint(250, 150), QPoint(400, 190)})
        EXPECT_EQ(twins.qt.cursorForPosition(point).position(), twins.lazy.cursorForPosition(point).position())
            << step << " at " << point.x() << "," << point.y();
}

TEST(LazyTextLayout, DrawsMeasuresAndHitsAsQtsOwnLayout) {
    const LayoutCase cases[] = {
        {"a long log at once", false, LogLines(3000), [](QTextEdit&) {}},
        {"a selection over lines", false, LogLines(3000), [](QTextEdit& edit) { Select(edit, 30, 400); }},
        {"scrolled to the middle", false, LogLines(3000), [](QTextEdit& edit) { ScrollTo(edit, 0.5); }},
        {"scrolled to the end", false, LogLines(3000), [](QTextEdit& edit) { ScrollTo(edit, 1); }},
        {"scrolled across", false, LogLines(3000),
         [](QTextEdit& edit) { edit.horizontalScrollBar()->setValue(edit.horizontalScrollBar()->maximum()); }},
        {"narrower", false, LogLines(3000), [](QTextEdit& edit) { edit.resize(200, 150); }},
        {"aligned and indented", false, LogLines(20), AlignAndIndent},
        {"tabs and empty lines", false, QStringLiteral("a\tb\t\tc\n\n\td\n"), [](QTextEdit&) {}},
        {"wrapped", true, LogLines(3000), [](QTextEdit& edit) { Select(edit, 100, 4000); }},
        {"wrapped, aligned and narrower", true, LogLines(30),
         [](QTextEdit& edit) {
             AlignAndIndent(edit);
             edit.resize(150, 200);
         }},
        {"emptied", false, LogLines(3000), [](QTextEdit& edit) { edit.clear(); }},
        {"in a font of its own, the document's font changed", false, LogLines(3000),
         [](QTextEdit& edit) {
             // The text gets a size of its own, 15 points, before the default font drops to 7. The
             // explicit size wins over the default, so both layouts must take the new font without
             // shrinking the text.
             QTextCursor all(edit.document());
             all.select(QTextCursor::Document);
             QTextCharFormat large;
             large.setFontPointSize(15);
             all.mergeCharFormat(large);
             QFont font = edit.document()->defaultFont();
             font.setPointSize(7);
             edit.document()->setDefaultFont(font);
         }},
    };
    for (const LayoutCase& c : cases) {
        // Fresh twins for each case keep one case's scroll position, size or selection out of the
        // next.
        Twins twins(c.wraps);
        twins.Both([&c](QTextEdit& edit) { QTextCursor(edit.document()).insertText(c.text); });
        // Comparing once before the action tells a fault of inserting from one of the action
        // itself.
        ExpectTheSame(twins, std::string(c.name) + ", inserted");
        twins.Both(c.act);
        ExpectTheSame(twins, c.name);
    }
}

// The monitor's way: batches of lines inserted at the top of a long text that does not wrap.
TEST(LazyTextLayout, LinesInsertedAtTheTopAreLaidOutOnlyWhereShown) {
    constexpr int kBatches = 8;
    Twins twins(false);
    for (int batch = 0; batch < kBatches; ++batch)
        twins.Both([](QTextEdit& edit) {
            QTextCursor(edit.document()).insertText(LogLines(2500));
            // The edit's own cursor stood at the insertion point and is carried behind the new
            // lines. A new cursor at position 0 brings caret and view back to the top for the next
            // batch.
            edit.setTextCursor(QTextCursor(edit.document()));
        });
    // A paragraph whose layout holds no lines has not been laid out yet, so counting the others
    // measures the work done. It is counted before the comparison, whose drawing and hit tests may
    // lay out more.
    int laidOut = 0;
    for (QTextBlock block = twins.lazy.document()->begin(); block.isValid(); block = block.next())
        laidOut += block.layout()->lineCount() > 0 ? 1 : 0;
    // Each batch: the thirteen lines in view, the longest and the caret's.
    EXPECT_LE(laidOut, kBatches * 20) << "of " << twins.lazy.document()->blockCount();
    ExpectTheSame(twins, "after the batches");
    twins.Both([](QTextEdit& edit) { ScrollTo(edit, 0.7); });
    ExpectTheSame(twins, "scrolled down");
}

// The line messages lay out what they count: a long text put in at once, never shown.
TEST(LazyTextLayout, LineMessagesCountLinesNeverShown) {
    controls_test::NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL,
                            CRect(5, 5, 300, 105), &parent, 100));
    // The text below comes to 58890 characters with its line breaks, so the limit is raised far
    // beyond that first.
    edit.LimitText(0x7FFFFFFE);
    std::string text;
    for (int n = 0; n < 5000; ++n)
        text += "Zeile " + std::to_string(n) + "\r\n";
    edit.SetWindowText(text.c_str());
    // The 5000 line breaks make 5001 lines, the last one empty.
    EXPECT_EQ(edit.GetLineCount(), 5001);
    edit.LineScroll(3000);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 3000);
    const int start = edit.LineIndex(4321);
    // Going from line to character and back does not depend on whether a line break counts as one
    // character or two.
    EXPECT_EQ(edit.LineFromChar(start + 3), 4321);
    char line[16] = {};
    // GetLine gives the number of characters copied, 10 for "Zeile 4321". EM_GETLINE adds no
    // terminator of its own; the zeroed buffer of 16 supplies one for the string comparison.
    EXPECT_EQ(edit.GetLine(4321, line, sizeof line), 10);
    EXPECT_STREQ(line, "Zeile 4321");
}

} // namespace
