/*
 * Cuts the closed combo box's arrow and selection field from one rectangle inside the border, and
 * leaves all other parts to the base style.
 */
#include "afxwin/window/ComboBoxStyle.h"

#include "afxwin/gdi/GdiTypes.h"

#include <QApplication>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace afxwin {

namespace {

constexpr int kBorder = 2;     // the sunken edge of the closed box, each side
constexpr int kFieldInset = 1; // between the edge and the selection field's highlight

} // namespace

// Given a name, the proxy creates a base style of its own; given the application's style by
// pointer, it would take ownership of it.
ComboBoxStyle::ComboBoxStyle() : QProxyStyle(QApplication::style()->name()) {
    setParent(qApp); // goes with the application, before the toolkit's styles
}

ComboBoxStyle* ComboBoxStyle::Shared() {
    static ComboBoxStyle* style = new ComboBoxStyle;
    return style;
}

QRect ComboBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                    const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect inner = option->rect.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const int arrow = std::min(GetSystemMetrics(SM_CXVSCROLL), inner.width());
    // right() is the last pixel inside, hence the + 1: in a box 50 wide, a 17 pixel arrow covers
    // 31 to 47 and the field 3 to 29.
    const QRect arrowRect(inner.right() - arrow + 1, inner.top(), arrow, inner.height());
    if (part == SC_ComboBoxArrow)
        return visualRect(option->direction, option->rect, arrowRect);
    // A box with no room beside the arrow gets an empty field, never a negative size.
    const QRect field(inner.left() + kFieldInset, inner.top() + kFieldInset,
                      std::max(0, inner.width() - arrow - 2 * kFieldInset),
                      std::max(0, inner.height() - 2 * kFieldInset));
    return visualRect(option->direction, option->rect, field);
}

} // namespace afxwin
