// An off-screen device context over a target: drawing in the target's coordinates lands in a
// bitmap of the target's clip box, which goes to the target in one copy when this object goes.
// A printing target is drawn on directly.
#pragma once

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"

class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* pDC);
    ~CMemDC() override;
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    CMemDC* operator->() { return this; }
    operator CMemDC*() { return this; }

private:
    CDC* m_pDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CRect m_rect;
    BOOL m_bMemDC;
};
