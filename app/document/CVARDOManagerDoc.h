// The workspace document of the program. It registers itself with the running application
// object, so that every window reaches it, and finds the program view among its views.
#pragma once

#include "afxwin/docview/CDocument.h"

class CVARDOManagerView;

class CVARDOManagerDoc : public CDocument {
    DECLARE_DYNCREATE(CVARDOManagerDoc)
public:
    CVARDOManagerDoc();
    ~CVARDOManagerDoc() override;

    // The first of the document's views that is a program view, looked up once and then kept;
    // null while there is none.
    virtual CVARDOManagerView* GetView();

protected:
    CVARDOManagerView* m_pView = nullptr;
};
