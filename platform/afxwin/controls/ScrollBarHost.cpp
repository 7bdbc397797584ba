/*
 * Turns SBM_ messages into calls on a scroll bar's driver, and the driver's actions back into
 * scroll messages for the parent. Create picks the widget from the window style, and the
 * constructor makes a driver for a real scroll bar only. From then on the driver pointer alone
 * tells the two kinds apart: without one, ControlMessage answers just the hit test.
 */
#include "afxwin/controls/ScrollBarHost.h"

#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/ScrollBarDriver.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QScrollBar>
#include <QSizeGrip>

namespace afxwin {
namespace {

// The comma expression drops the call's result and yields true, so initialising this constant is
// what registers the class.
const bool kScrollBarHostRegistered = (WindowClass::RegisterBuiltIn("ScrollBar", &ScrollBarHost::Create), true);

bool IsGrip(DWORD style) {
    return (style & (SBS_SIZEGRIP | SBS_SIZEBOX)) != 0;
}

} // namespace

WindowHost* ScrollBarHost::Create(WindowRecord& record, QWidget* parent) {
    if (IsGrip(record.style))
        return new ScrollBarHost(record, new QSizeGrip(parent));
    return new ScrollBarHost(record, new QScrollBar(record.style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent));
}

ScrollBarHost::ScrollBarHost(WindowRecord& record, QWidget* widget) : WindowHost(record, widget) {
    // The cast gives null for a size grip, so m_driver keeps its null default.
    if (auto* bar = qobject_cast<QScrollBar*>(widget))
        m_driver = new ScrollBarDriver(bar, [this](int code, int position) { Scroll(code, position); });
}

void ScrollBarHost::Scroll(int code, int position) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr || record->parent == nullptr)
        return;
    const UINT message = record->style & SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
    // The code goes in the low word and the position in the high one, cut to 16 bits: 70000
    // arrives as 4464.
    MessageDispatch::Send(record->parent, message, MAKELONG(code, static_cast<WORD>(position)),
                          reinterpret_cast<LPARAM>(Handle()));
}

bool ScrollBarHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (m_driver == nullptr) {
        // A grip is a sizing corner of its window.
        if (message != WM_NCHITTEST)
            return false;
        *result = HTBOTTOMRIGHT;
        return true;
    }
    switch (message) {
    case SBM_SETPOS:
        *result = m_driver->SetPosition(static_cast<int>(wParam));
        return true;
    case SBM_GETPOS:
        *result = m_driver->Position();
        return true;
    case SBM_SETRANGE: {
        *result = m_driver->Position();
        // Read above before the new range is set, the answer is the old position. SIF_RANGE marks
        // only the two limits as given, not the zeros after them.
        const SCROLLINFO range{
            sizeof(SCROLLINFO), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
        m_driver->SetInfo(range);
        return true;
    }
    case SBM_GETRANGE: {
        SCROLLINFO range{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
        m_driver->GetInfo(range);
        // Either pointer may be null; that limit is then not written.
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = range.nMin;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = range.nMax;
        *result = 0;
        return true;
    }
    case SBM_SETSCROLLINFO:
        *result = lParam != 0 ? m_driver->SetInfo(*reinterpret_cast<const SCROLLINFO*>(lParam)) : m_driver->Position();
        return true;
    case SBM_GETSCROLLINFO:
        if (lParam != 0)
            m_driver->GetInfo(*reinterpret_cast<SCROLLINFO*>(lParam));
        *result = lParam != 0 ? TRUE : FALSE;
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
