// The layout of the text edits' documents. Qt's own document layout lays out every paragraph a
// change touches at once, so that a log view inserting thousands of lines pays for all of them;
// this one lays out a large change's paragraphs only once they are shown or asked for, and a
// small change's, and any change of a text that wraps, at once, so that their sizes are exact.
// Of a large change the longest paragraph is laid out at once, which gives the text's width,
// and each of the others counts one line as high as that paragraph's first until it is laid
// out. The geometry is that of Qt's layout for what the edits hold: document margin, paragraph
// margins, indents, alignment, tabs, and the selections and the caret of the paint context.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace afxwin {

class LazyTextLayout : public QAbstractTextDocumentLayout {
public:
    explicit LazyTextLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;
    // Lays out every paragraph and places it (the edits' line messages walk the laid-out lines).
    void LayOutAll();

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    struct Paragraph {
        qreal height = 0;
        qreal width = 0; // of its widest line, margins and indent included; 0 until laid out
    };

    // Lays out `block` unless it is laid out, and places it at its top.
    void Prepare(const QTextBlock& block) const;
    // Lays out the lines of `block` and measures them; LayOut keeps what it measured.
    Paragraph LayOutLines(const QTextBlock& block) const;
    void LayOut(const QTextBlock& block) const;
    void Place(const QTextBlock& block) const;
    // The paragraphs a change covers, from `first` on, now `count` of them instead of `before`.
    void Replace(int first, int before, int count);
    void LayOutLongest(int first, int count);
    qreal Top(int blockNumber) const;
    int BlockAt(qreal y) const;
    qreal ContentWidth() const;
    qreal ContentLeft() const;
    // Tells the edit of a changed size once the current paint or query is over.
    void SizeMayHaveChanged() const;
    void ReportSize();

    mutable std::vector<Paragraph> m_paragraphs; // one for each block, by block number
    mutable std::vector<qreal> m_tops;           // the paragraphs' tops and, last, their end
    mutable size_t m_validTops = 0;              // how many of m_tops hold
    mutable qreal m_width = 0;                   // of the widest paragraph
    mutable bool m_widthValid = true;
    mutable bool m_sizeReportDue = false;
    QSizeF m_reportedSize;
};

} // namespace afxwin
