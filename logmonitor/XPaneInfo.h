// What one pane of the colour status bar shows: texts, text and background colours for its
// "on" and "off" state, its font, its content mode and scroll offsets, and for progress content
// its progress control. A copy takes everything but the progress control.
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/gdi/GdiTypes.h"

#include <memory>

class XPaneInfo : public CObject {
public:
    // Content (bits 20 to 23) and animation bits of the mode; bits 0 to 19 are DrawText flags.
    static constexpr DWORD ModeText = 0x100000;
    static constexpr DWORD ModeNumber = 0x200000;
    static constexpr DWORD ModeBitmap = 0x400000;
    static constexpr DWORD ModeProgress = 0x800000;
    static constexpr DWORD ContentMask = 0xF00000;
    static constexpr DWORD DrawTextMask = 0x0FFFFF;
    static constexpr DWORD ScrollHorizontal = 0x1000000;
    static constexpr DWORD ScrollVertical = 0x2000000;
    static constexpr DWORD AnimatedMask = 0x0F000000;
    static constexpr DWORD Repeat = 0x10000000;
    static constexpr DWORD Stretch = 0x20000000;
    static constexpr DWORD SmoothProgress = 0x40000000;

    XPaneInfo();
    XPaneInfo(const XPaneInfo& other);
    XPaneInfo& operator=(const XPaneInfo& other);
    ~XPaneInfo() override;

    // The default colours: the off text is the menu colour with each component halved.
    static COLORREF DefaultOffText();
    static COLORREF DefaultOnText();
    static COLORREF DefaultBackground();

    COLORREF fgOff;
    COLORREF fgOn;
    COLORREF bkOff;
    COLORREF bkOn;
    CString textOff;
    CString textOn;
    std::unique_ptr<CProgressCtrl> progress;
    LOGFONT font{};
    DWORD mode = ModeText;
    int hScroll = 0;
    int vScroll = 0;

private:
    void CopyFrom(const XPaneInfo& other);
};
