#include "afxwin/window/ControlColors.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowTable.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace afxwin {
namespace {

// The palette the control had before any parent coloured it, kept on the widget.
constexpr const char* kOwnPalette = "afxwinOwnPalette";

COLORREF ToColorRef(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

} // namespace

void ApplyControlColors(HWND control, UINT message, QWidget* widget, QPalette::ColorRole background,
                        QPalette::ColorRole text) {
    WindowRecord* record = FindWindowRecord(control);
    if (record == nullptr || record->parent == nullptr || widget == nullptr)
        return;
    if (!widget->property(kOwnPalette).isValid())
        widget->setProperty(kOwnPalette, widget->palette());
    const QPalette own = widget->property(kOwnPalette).value<QPalette>();
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    CDC dc;
    dc.BeginOn(&scratch);
    const COLORREF ownText = ToColorRef(own.color(text));
    dc.SetTextColor(ownText);
    dc.SetBkColor(ToColorRef(own.color(background)));
    const auto brush = reinterpret_cast<HBRUSH>(MessageDispatch::Send(
        record->parent, message, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(control)));
    QPalette shown = own;
    // A text colour the parent left alone keeps the control's own, the disabled grey included.
    const auto showText = [&] {
        if (dc.GetTextColor() != ownText)
            shown.setColor(text, ToQColor(dc.GetTextColor()));
    };
    // The hollow brush paints no background: the control's own drawing stays.
    const GdiRecord* hollow = GdiTable::Find(brush);
    if (hollow != nullptr && hollow->kind == GdiKind::Brush && hollow->brush.style() == Qt::NoBrush) {
        showText();
    } else if (brush != nullptr) {
        shown.setColor(background, ColorOfBrush(brush, own.color(background)));
        showText();
        // Painted here, as the control paints: a frameless control draws no background itself.
        QPainter painter(widget);
        painter.fillRect(widget->rect(), shown.color(background));
    }
    if (shown != widget->palette())
        widget->setPalette(shown);
}

} // namespace afxwin
