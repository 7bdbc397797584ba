// The window scroll bars' faces drawn in bands of rows. The toolkit's raster engine splits each
// fill of more than about a hundred rows over its thread pool and waits for the pool's threads:
// a tall bar's paint woke them some hundreds of times and stalled on a busy machine. Each band is
// the same drawing clipped to its rows, so the bar's pixels stay the same; the groove is drawn
// whole, as the style clips its edge to the groove itself.
#pragma once

#include <QProxyStyle>

namespace afxwin {

class ScrollBarStyle : public QProxyStyle {
public:
    // The one the layer's window scroll bars share; it lives as long as the application.
    static ScrollBarStyle* Shared();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    ScrollBarStyle();
};

} // namespace afxwin
