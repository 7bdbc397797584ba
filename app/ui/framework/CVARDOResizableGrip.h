// The size-grip mix-in of resizable windows: a size-grip scroll bar in the lower right corner,
// shaped as a triangle, that hit-tests as the window's sizing corner and never takes the focus.
// Several owners may hold it shown through a show count (the sheet form).
#pragma once

#include "afx/CSize.h"
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"

class CVARDOResizableGrip {
public:
    class CSizeGrip : public CScrollBar {
    public:
        void SetTriangular(BOOL bEnable);
        void SetTransparent(BOOL bActivate);
        BOOL IsRightToLeft();

        SIZE m_size{};
        BOOL m_bTriangular = FALSE;
        BOOL m_bTransparent = FALSE;
        CDC m_dcGrip;
        CDC m_dcMask;
        CBitmap m_bmGrip;
        CBitmap m_bmMask;

    protected:
        BOOL PreCreateWindow(CREATESTRUCT& cs) override;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        void CreateImages();
        void DeleteImages();
        void ApplyTriangle();
    };

    CVARDOResizableGrip();
    virtual ~CVARDOResizableGrip();

    // The dialog form.
    BOOL CreateGrip();
    void PlaceGrip();
    void ShowGrip(BOOL bShow);

    // The sheet form.
    BOOL CreateGripEx(BOOL bVisible, BOOL bTriangular, BOOL bTransparent);
    void UpdateGrip();
    void RequestGripShow(DWORD* pStatus, DWORD dwMask);
    void ReleaseGripShow(DWORD* pStatus, DWORD dwMask);
    BOOL IsGripVisible();
    void SetGripVisible(BOOL bVisible);
    BOOL SetGripBkMode(int nBkMode);
    void SetGripTriangular(BOOL bEnable);

    virtual CWnd* GetResizableWindow() = 0;

    // The property of the grip window that keeps its replaced window procedure.
    static constexpr const char* kGripProperty = "ResizableGrip";

    CSizeGrip m_wndGrip;
    int m_nShowCount = 0;
    int m_nGripWidth;
    int m_nGripHeight;

private:
    BOOL CreateGripWindow(const CRect& rect);
    void MoveGripToCorner(const SIZE& size, UINT extraFlags);
    static LRESULT GripWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
