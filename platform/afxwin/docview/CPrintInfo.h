// What a print job knows while it runs: the page range, the page being printed, the area to draw
// in and whether the job is a preview. A view's print loop fills it and hands it to each step.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"

class CPrintDialog;

class CPrintInfo {
public:
    CPrintInfo() = default;

    // The print dialog the job was set up with (its page range counts); not owned, null for a
    // job without one.
    CPrintDialog* m_pPD = nullptr;
    BOOL m_bDocObject = FALSE;
    DWORD m_dwFlags = 0;
    UINT m_nOffsetPage = 0;
    UINT m_nJobNumber = 0;
    BOOL m_bDirect = FALSE;  // printing without showing the print dialog
    BOOL m_bPreview = FALSE; // drawing for the print preview, not for paper
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 0;
    CString m_strPageDesc;
    void* m_lpUserData = nullptr;
    CRect m_rectDraw; // the printable area of the current page, in logical units

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The pages chosen in the print dialog; all pages from the first to the last when none were.
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF; // "unknown" until the view counts its pages
};
