/*
 * Paints the view's name on white and counts its updates. Command handlers write that name into
 * the application's log, so "view Karte A" and "view Karte B" tell apart views of the same class.
 */
#include "GalleryView.h"

#include "DocGalleryResource.h"
#include "GalleryApp.h"
#include "afxwin/gdi/CDC.h"

IMPLEMENT_DYNCREATE(GalleryView, CView)

BEGIN_MESSAGE_MAP(GalleryView, CView)
ON_COMMAND(ID_TEST_VIEW, OnTestView)
ON_COMMAND(ID_TEST_SHARED, OnTestShared)
END_MESSAGE_MAP()

void GalleryView::OnInitialUpdate() {
    ++initialUpdates;
    // The base class calls OnUpdate from here, so the first update raises both counters.
    CView::OnInitialUpdate();
}

void GalleryView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    ++updates;
    CView::OnUpdate(pSender, lHint, pHint);
}

void GalleryView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    pDC->TextOut(8, 8, name);
}

void GalleryView::OnTestView() {
    GalleryTheApp()->log.push_back(std::string("view ") + static_cast<LPCSTR>(name));
    ++GalleryTheApp()->commandCount;
}

void GalleryView::OnTestShared() {
    GalleryTheApp()->log.push_back(std::string("view shared ") + static_cast<LPCSTR>(name));
}
