/*
 * Gives a pane's settings their defaults and their copy rules. Copy construction and assignment
 * both end in CopyFrom, which takes over the plain settings and drops the target's own progress
 * control.
 */
#include "XPaneInfo.h"

#include "afxwin/gdi/CFont.h"

XPaneInfo::XPaneInfo()
    : fgOff(DefaultOffText()), fgOn(DefaultOnText()), bkOff(DefaultBackground()), bkOn(DefaultBackground()) {
    // Without the stock font the LOGFONT stays zeroed by its initialiser.
    if (CFont* stock = CFont::FromHandle(static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT))))
        stock->GetLogFont(&font);
}

XPaneInfo::XPaneInfo(const XPaneInfo& other) : CObject() {
    CopyFrom(other);
}

XPaneInfo& XPaneInfo::operator=(const XPaneInfo& other) {
    // Copying onto itself would destroy the pane's own progress control.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

XPaneInfo::~XPaneInfo() {
    // The window goes before its object; a null m_hWnd means there is none to destroy.
    if (progress != nullptr && progress->m_hWnd != nullptr)
        progress->DestroyWindow();
}

void XPaneInfo::CopyFrom(const XPaneInfo& other) {
    if (progress != nullptr && progress->m_hWnd != nullptr)
        progress->DestroyWindow();
    progress.reset();
    fgOff = other.fgOff;
    fgOn = other.fgOn;
    bkOff = other.bkOff;
    bkOn = other.bkOn;
    textOff = other.textOff;
    textOn = other.textOn;
    font = other.font;
    mode = other.mode;
    hScroll = other.hScroll;
    vScroll = other.vScroll;
}

COLORREF XPaneInfo::DefaultOffText() {
    const COLORREF menu = GetSysColor(COLOR_MENU);
    return RGB(GetRValue(menu) / 2, GetGValue(menu) / 2, GetBValue(menu) / 2);
}

COLORREF XPaneInfo::DefaultOnText() {
    return GetSysColor(COLOR_MENUTEXT);
}

COLORREF XPaneInfo::DefaultBackground() {
    return GetSysColor(COLOR_MENU);
}
