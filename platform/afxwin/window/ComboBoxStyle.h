// The closed combo box's face in Win32's proportions: the drop arrow as wide as a vertical
// scroll bar (SM_CXVSCROLL) inside the box's border, the selection field in the rest. The
// toolkit's own arrow and margins take twice that, and a box sized for Win32 ("100%" in 50
// pixels) cut its text.
#pragma once

#include <QProxyStyle>

namespace afxwin {

class ComboBoxStyle : public QProxyStyle {
public:
    // The one the layer's combo boxes share; it lives as long as the application.
    static ComboBoxStyle* Shared();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    ComboBoxStyle();
};

} // namespace afxwin
