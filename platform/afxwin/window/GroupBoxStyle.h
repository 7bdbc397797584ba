// How the layer's group boxes look: the toolkit's frame and title, laid out as a Win32 group box
// is. Its top line runs through the middle of the title's height, and the title, a little right
// of the box's corner, stands on the dialog's face in a gap of the line; the toolkit runs the
// line below the title, and controls placed for a low box then sat on it. Nothing is painted
// inside the frame's line: a Win32 group box draws its frame only, so the controls in it stand
// on the dialog's face, and a static paints that face behind its text; the toolkit shades the
// inside a little darker, and every label in a group showed a lighter box around its text.
#pragma once

#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace afxwin {

class GroupBoxStyle : public QProxyStyle {
public:
    // One for all group boxes; it lives as long as the application.
    static GroupBoxStyle* Instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    GroupBoxStyle();
    // The frame drawn with its top line `lineAt` below the top of its rectangle, inside its line
    // nothing.
    void DrawFrame(const QStyleOptionFrame& option, int lineAt, QPainter* painter, const QWidget* widget) const;
    // The toolkit's frame on a clear image of the rectangle's size, drawn `shift` higher and as
    // much taller, so that its bottom stays.
    QImage FrameAside(const QStyleOptionFrame& option, int shift, qreal ratio, const QWidget* widget) const;
};

} // namespace afxwin
