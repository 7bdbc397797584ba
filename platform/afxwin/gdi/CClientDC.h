#pragma once

#include "afxwin/gdi/CDC.h"

namespace afxwin {
struct WindowRecord;
}

// Drawing outside WM_PAINT: into the window's backing image; the window shows it afterwards.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    // Where a DC of the window draws, and how it shows what it drew when the window is not
    // painting (drawn while the window paints, the picture shows with that paint).
    struct Surface {
        QImage& (*picture)(afxwin::WindowRecord& record);
        void (*show)(afxwin::WindowRecord& record);
    };
    // The client area's surface: the backing image, shown by the widget that paints it.
    static const Surface kClientSurface;

    CClientDC(CWnd* pWnd, const Surface& surface);

private:
    HWND m_hWnd;
    void (*m_show)(afxwin::WindowRecord& record);
};
