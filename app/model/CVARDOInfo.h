// The device information shown on the information page, as texts read from the connected
// device: 1 card errors, 2 device type, 3 options, 4 firmware version, 5 firmware of the VE24
// module, 6 firmware of the LON interface, 7 manufacturer, 8 serial number, 9 size of the
// active instruction list, 10 size of the memory card, 11 size and 12 version of the saved
// instruction list. The record interprets none of them; it is held in memory only.
#pragma once

#include "afx/CString.h"

// The accessors of text n.
// clang-format off
#define VARDO_INFO_TEXT_ACCESSORS(n) \
    CString GetInfoText##n() const { return m_text[n - 1]; } \
    void SetInfoText##n(CString text) { m_text[n - 1] = text; }
// clang-format on

class CVARDOInfo {
public:
    CVARDOInfo();
    virtual ~CVARDOInfo() = default;

    // Every text empty.
    bool Initialize();

    VARDO_INFO_TEXT_ACCESSORS(1)
    VARDO_INFO_TEXT_ACCESSORS(2)
    VARDO_INFO_TEXT_ACCESSORS(3)
    VARDO_INFO_TEXT_ACCESSORS(4)
    VARDO_INFO_TEXT_ACCESSORS(5)
    VARDO_INFO_TEXT_ACCESSORS(6)
    VARDO_INFO_TEXT_ACCESSORS(7)
    VARDO_INFO_TEXT_ACCESSORS(8)
    VARDO_INFO_TEXT_ACCESSORS(9)
    VARDO_INFO_TEXT_ACCESSORS(10)
    VARDO_INFO_TEXT_ACCESSORS(11)
    VARDO_INFO_TEXT_ACCESSORS(12)

private:
    CString m_text[12];
};

#undef VARDO_INFO_TEXT_ACCESSORS
