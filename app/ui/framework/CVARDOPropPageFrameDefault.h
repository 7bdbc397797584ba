// The page frame the tree property sheet creates: a window that paints the caption band as a
// gradient from the inactive-caption colour into the background beside it, with the caption's
// icon and text, and the message below it.
#pragma once

#include "afxwin/controls/CImageList.h"
#include "afxwin/window/CWnd.h"
#include "app/ui/framework/CVARDOPropPageFrame.h"

class CVARDOPropPageFrameDefault : public CWnd, public CVARDOPropPageFrame {
public:
    CVARDOPropPageFrameDefault();
    ~CVARDOPropPageFrameDefault() override;

    BOOL CreateFrameWindow(DWORD dwWindowStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    CWnd* GetFrameWindow() override { return this; }
    void SetCaptionText(LPCSTR lpszCaption, HICON hIcon = nullptr) override;
    void PaintCaption(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon) override;

    // Whether the caption's icon is held to be drawn.
    BOOL HasCaptionImage() const { return m_Images.GetSafeHandle() != nullptr; }

    // The window class both frames register: redrawn when sized, the arrow, the button face.
    static LPCSTR FrameClass();
    // The caption icon in a list of its own size; the list stays empty when the icon's size
    // cannot be read or the list cannot take it.
    static void HoldIcon(CImageList& images, HICON hIcon);
    // The icon (when held) and the text, as both frames draw them over their band.
    static void PaintCaptionContent(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon, CImageList& images);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CImageList m_Images;
};
