// The frame a tree property sheet shows its active page in: an optional caption band with the
// selected item's title and icon above a message area, which shows a centred text while no
// page is visible. The interface keeps the state; a window class implements it.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afxwin/window/WinHandles.h"

class CDC;
class CWnd;

class CVARDOPropPageFrame {
public:
    // Centred both ways, single line, no prefix processing.
    static constexpr DWORD kDefaultMessageFormat = 0x825;

    CVARDOPropPageFrame();
    virtual ~CVARDOPropPageFrame();
    CVARDOPropPageFrame(const CVARDOPropPageFrame&) = delete;
    CVARDOPropPageFrame& operator=(const CVARDOPropPageFrame&) = delete;

    virtual BOOL CreateFrameWindow(DWORD dwWindowStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) = 0;
    virtual CWnd* GetFrameWindow() = 0;

    // Each setter stores its value and repaints the part it changes once the window exists.
    virtual void SetCaptionVisible(BOOL bVisible);
    virtual void SetCaptionBandHeight(int nHeight);
    virtual void SetCaptionText(LPCSTR lpszCaption, HICON hIcon = nullptr);
    virtual void SetMessageText(LPCSTR lpszMsg);
    virtual void SetMessageFormat(DWORD dwFormat);

    virtual void PaintFrame(CDC* pDc);
    virtual CRect ComputeMessageRect();
    virtual void DrawMessage(CDC* pDc, CRect rect, LPCSTR lpszMsg, DWORD dwFormat);
    virtual CRect ComputeCaptionRect();
    virtual void PaintCaption(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon);

    BOOL IsCaptionVisible() const { return m_bShowCaption; }
    int GetCaptionBandHeight() const { return m_nCaptionHeight; }
    CString GetCaptionText(HICON* pIcon = nullptr) const;
    CString GetMessageText() const { return m_strMsg; }
    DWORD GetMessageFormat() const { return m_dwMsgFormat; }

protected:
    // Repaints `rect` of the frame window with its background, when the window exists.
    void SafeInvalidate(const CRect& rect);

    BOOL m_bShowCaption = FALSE;
    int m_nCaptionHeight = 0;
    CString m_strCaption;
    HICON m_hCaptionIcon = nullptr;
    CString m_strMsg;
    DWORD m_dwMsgFormat = kDefaultMessageFormat;
};
