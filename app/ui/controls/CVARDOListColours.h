// The system colours the list controls draw with, read in one go so that a control repaints with
// one consistent set until it reads them again.
#pragma once

#include "afxwin/window/WinHandles.h"

class CVARDOListColours {
public:
    // Button face, highlight, shadow, face, shadow, text, grey text, highlight, highlight text,
    // window, window text, in the order the system colours are read.
    enum Colour {
        kFace,
        kHighlight3d,
        kShadow3d,
        kFace2,
        kShadow2,
        kButtonText,
        kGrayText,
        kHighlight,
        kHighlightText,
        kWindow,
        kWindowText,
        kColourCount
    };

    void Read();
    COLORREF operator[](Colour colour) const { return m_colours[colour]; }

private:
    COLORREF m_colours[kColourCount] = {};
};
