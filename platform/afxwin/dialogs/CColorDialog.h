// The colour dialog: Qt's non-native colour dialog. A test's answerer answers with
// CColorDialog::Chosen(colour), or anything else for "cancelled".
#pragma once

#include "afxwin/dialogs/CDialog.h"

struct CHOOSECOLOR {
    DWORD lStructSize;
    HWND hwndOwner;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
};

class CColorDialog : public CDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    CHOOSECOLOR m_cc{};

    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }

    // The answer that chooses `color`.
    static INT_PTR Chosen(COLORREF color) { return static_cast<INT_PTR>(kChosenFlag | (color & 0xFFFFFFu)); }

private:
    static constexpr INT_PTR kChosenFlag = 0x40000000;
};
