#include "app/document/CVARDOManagerDoc.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/ui/programview/CVARDOManagerView.h"

IMPLEMENT_DYNCREATE(CVARDOManagerDoc, CDocument)

CVARDOManagerDoc::CVARDOManagerDoc() {
    if (CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp())
        app->SetDocument(this);
}

CVARDOManagerDoc::~CVARDOManagerDoc() {
    CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
    if (app != nullptr && app->GetDocument() == this)
        app->SetDocument(nullptr);
}

CVARDOManagerView* CVARDOManagerDoc::GetView() {
    return vardo::Guarded("CVARDOManagerDoc::GetView", static_cast<CVARDOManagerView*>(nullptr), [&] {
        for (POSITION position = GetFirstViewPosition(); m_pView == nullptr && position != nullptr;) {
            CView* view = GetNextView(position);
            if (view != nullptr && view->IsKindOf(RUNTIME_CLASS(CVARDOManagerView)))
                m_pView = static_cast<CVARDOManagerView*>(view);
        }
        return m_pView;
    });
}
