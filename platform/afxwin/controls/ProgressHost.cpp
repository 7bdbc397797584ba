/*
 * Drives a QProgressBar with the PBM messages of a Win32 progress bar. Registration ties the class
 * name to Create, which builds the widget and wraps it in a host; ControlMessage then turns
 * messages into calls on the bar. The bar itself holds range and position, while the step and the
 * two colours live in the host. Position messages go through MoveTo, which clamps them and gives
 * the previous position as the answer.
 */
#include "afxwin/controls/ProgressHost.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QProgressBar>

namespace afxwin {
namespace {

const bool kProgressHostRegistered = (WindowClass::RegisterBuiltIn("msctls_progress32", &ProgressHost::Create), true);

} // namespace

WindowHost* ProgressHost::Create(WindowRecord& record, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return new ProgressHost(record, bar);
}

ProgressHost::ProgressHost(WindowRecord& record, QProgressBar* bar) : WindowHost(record, bar), m_bar(bar) {
    ApplyStyle();
}

void ProgressHost::ApplyStyle() {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record != nullptr)
        m_bar->setOrientation(record->style & PBS_VERTICAL ? Qt::Vertical : Qt::Horizontal);
}

int ProgressHost::MoveTo(long long position) {
    const int previous = m_bar->value();
    // The 64-bit argument is clamped before it is narrowed: with 0 to 100, a position of 250
    // becomes 100.
    m_bar->setValue(static_cast<int>(std::clamp<long long>(position, m_bar->minimum(), m_bar->maximum())));
    return previous;
}

LRESULT ProgressHost::SetRange(int low, int high) {
    // The old range comes back packed in 16-bit halves, so 0 to 100 is answered as 0x00640000.
    const LRESULT previous = MAKELONG(static_cast<WORD>(m_bar->minimum()), static_cast<WORD>(m_bar->maximum()));
    // Qt shows a busy bar for an empty range; Win32 shows an empty one.
    m_bar->setRange(low, std::max(high, low + 1));
    // Qt resets the bar to a value under the minimum when the position falls outside the new
    // range; the clamp brings it back inside.
    MoveTo(m_bar->value());
    return previous;
}

COLORREF ProgressHost::SetColor(QPalette::ColorRole role, COLORREF& kept, COLORREF color) {
    const COLORREF previous = kept;
    kept = color;
    QPalette palette = m_bar->palette();
    palette.setColor(role, color == CLR_DEFAULT ? QPalette().color(role) : ToQColor(color));
    m_bar->setPalette(palette);
    return previous;
}

bool ProgressHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case PBM_SETRANGE:
        *result = SetRange(LOWORD(lParam), HIWORD(lParam));
        return true;
    case PBM_SETRANGE32:
        *result = SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return true;
    case PBM_GETRANGE: {
        auto* range = reinterpret_cast<PBRANGE*>(lParam);
        if (range != nullptr)
            *range = PBRANGE{m_bar->minimum(), m_bar->maximum()};
        *result = wParam != 0 ? m_bar->minimum() : m_bar->maximum();
        return true;
    }
    case PBM_SETPOS:
        *result = MoveTo(static_cast<int>(wParam));
        return true;
    // The sum is taken in 64 bits, so a large delta cannot overflow before MoveTo clamps it.
    case PBM_DELTAPOS:
        *result = MoveTo(static_cast<long long>(m_bar->value()) + static_cast<int>(wParam));
        return true;
    case PBM_GETPOS:
        *result = m_bar->value();
        return true;
    case PBM_SETSTEP:
        *result = m_step;
        m_step = static_cast<int>(wParam);
        return true;
    case PBM_STEPIT: {
        const long long next = static_cast<long long>(m_bar->value()) + m_step;
        // Past the high end the bar starts over from the low end, as Win32's does.
        const long long span = static_cast<long long>(m_bar->maximum()) - m_bar->minimum();
        // With 0 to 100, position 95 and step 10, next is 105 and wraps to 5. A negative step does
        // not wrap: MoveTo stops it at the low end.
        const long long wrapped =
            next > m_bar->maximum() && span > 0 ? m_bar->minimum() + (next - m_bar->minimum()) % span : next;
        *result = MoveTo(wrapped);
        return true;
    }
    case PBM_SETBARCOLOR:
        *result = static_cast<LRESULT>(SetColor(QPalette::Highlight, m_barColor, static_cast<COLORREF>(lParam)));
        return true;
    case PBM_SETBKCOLOR:
        *result = static_cast<LRESULT>(SetColor(QPalette::Base, m_backColor, static_cast<COLORREF>(lParam)));
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
