// How the layer's scroll bars look: a Win32 bar, its thumb a raised button face on the track's
// scroll bar colour. The toolkit's own look draws the thumb lighter than the track, so a thumb
// that fills most of the track reads as an empty track with a small thumb where the track shows.
// Arrows and the sizes of all parts stay the toolkit's.
#pragma once

#include <QProxyStyle>

namespace afxwin {

class ScrollBarStyle : public QProxyStyle {
public:
    // One for all bars; it lives as long as the application.
    static ScrollBarStyle* Instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    ScrollBarStyle();
};

} // namespace afxwin
