// Off-screen drawing for one paint pass: everything drawn into this DC lands in a bitmap that
// covers only the area (or the target's clip box) and goes to the target in one block transfer
// when the object goes, so owner-drawn controls do not flicker. On a printer DC nothing is
// buffered: the drawing goes straight to the printer.
#pragma once

#include "afx/CRect.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"

class CVARDOMemDC : public CDC {
public:
    explicit CVARDOMemDC(CDC* pDC, const CRect* pRect = nullptr);
    ~CVARDOMemDC() override;
    CVARDOMemDC(const CVARDOMemDC&) = delete;
    CVARDOMemDC& operator=(const CVARDOMemDC&) = delete;

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_pDC = nullptr;
    CRect m_rect;
    BOOL m_bMemDC = FALSE;
};
