// A view of the gallery: draws its name, takes its own command and the shared one while it is
// the active view.
#pragma once

#include "afxwin/docview/CView.h"

class GalleryView : public CView {
    DECLARE_DYNCREATE(GalleryView)
public:
    CString name = "Ansicht";
    int initialUpdates = 0;
    int updates = 0;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    void OnDraw(CDC* pDC) override;
    void OnTestView();
    void OnTestShared();

    DECLARE_MESSAGE_MAP()
};
