// A tool bar ("ToolbarWindow32" over a QToolBar): buttons from a TOOLBAR resource and its
// bitmap, button ids, styles and images, separators whose slot holds a child control (a
// combo box), tooltips and fly-by texts from the string "prompt\ntip" of each command, and
// drop-down buttons that notify TBN_DROPDOWN. A click sends WM_COMMAND to the bar, which hands
// what it does not handle to its owner frame.
#pragma once

#include "afxwin/docview/CControlBar.h"
#include "afxwin/docview/DocViewCodes.h"

#include <memory>

// Button styles and states.
#define TBBS_BUTTON 0x0000u
#define TBBS_SEPARATOR 0x0001u
#define TBBS_CHECKBOX 0x0002u
#define TBBS_DROPDOWN 0x0008u
#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_SEP 0x0001u
#define TBSTYLE_CHECK 0x0002u
#define TBSTYLE_DROPDOWN 0x0008u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_TRANSPARENT 0x8000u
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_EX_DRAWDDARROWS 0x00000001u
#define TBSTATE_CHECKED 0x01u
#define TBSTATE_ENABLED 0x04u
#define TBSTATE_HIDDEN 0x08u
#define TBBS_CHECKED 0x0100u
#define TBBS_DISABLED 0x0400u
#define TBBS_HIDDEN 0x0800u
#define TBN_DROPDOWN (0U - 700U - 10U)

struct NMTOOLBAR {
    NMHDR hdr;
    int iItem; // the button's command id
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // A separator's image is its width in pixels.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    BOOL SetButtonText(int nIndex, LPCSTR lpszText);
    CString GetButtonText(int nIndex) const;
    BOOL HideButton(UINT nID, BOOL bHide = TRUE);
    BOOL IsButtonHidden(UINT nID) const;
    BOOL IsButtonEnabled(UINT nID) const;
    BOOL IsButtonChecked(UINT nID) const;
    // TBSTYLE_EX_DRAWDDARROWS: drop-down buttons show their arrow apart.
    DWORD SetExtendedStyle(DWORD dwExStyle);
    // The tooltip a button shows (the part after "\n" of its command's string).
    CString GetButtonTip(int nIndex) const;

    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
    void SetBarStyle(DWORD dwStyle) override;

private:
    struct Impl;
    void Rebuild();
    void ApplyButton(int nIndex);
    bool ResizeSlot(int nIndex);
    void SendFlyBy(UINT nID);
    void OnButtonTriggered(int nIndex, bool arrow);

    std::unique_ptr<Impl> m_impl;
    DWORD m_dwExStyle = 0;
};
