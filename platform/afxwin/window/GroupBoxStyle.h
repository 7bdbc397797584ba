// How the layer's group boxes look: the toolkit's frame and title, with nothing painted inside
// the frame's line. A Win32 group box draws its frame only, so the controls in it stand on the
// dialog's face, and a static paints that face behind its text; the toolkit shades the inside
// a little darker, and every label in a group showed a lighter box around its text.
#pragma once

#include <QProxyStyle>

namespace afxwin {

class GroupBoxStyle : public QProxyStyle {
public:
    // One for all group boxes; it lives as long as the application.
    static GroupBoxStyle* Instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    GroupBoxStyle();
};

} // namespace afxwin
