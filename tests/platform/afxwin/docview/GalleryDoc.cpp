/*
 * Records what reaches the document: commands go into the application's log and counter,
 * successful new and open calls into its own fields. The update handler offers ID_TEST_DOC only
 * while docCommandEnabled is true.
 */
#include "GalleryDoc.h"

#include "DocGalleryResource.h"
#include "GalleryApp.h"
#include "afxwin/window/CCmdUI.h"

IMPLEMENT_DYNCREATE(GalleryDoc, CDocument)

BEGIN_MESSAGE_MAP(GalleryDoc, CDocument)
ON_COMMAND(ID_TEST_DOC, OnTestDoc)
ON_COMMAND(ID_TEST_SHARED, OnTestShared)
ON_UPDATE_COMMAND_UI(ID_TEST_DOC, OnUpdateTestDoc)
END_MESSAGE_MAP()

std::vector<std::string>& GalleryDoc::Log() {
    return GalleryTheApp()->log;
}

BOOL GalleryDoc::OnNewDocument() {
    // Nothing is recorded until the base class succeeds, so a failure leaves newCount and
    // openedPath unchanged.
    if (!CDocument::OnNewDocument())
        return FALSE;
    ++newCount;
    openedPath.Empty();
    return TRUE;
}

BOOL GalleryDoc::OnOpenDocument(LPCSTR lpszPathName) {
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    openedPath = lpszPathName;
    return TRUE;
}

void GalleryDoc::OnTestDoc() {
    Log().push_back("document");
    ++GalleryTheApp()->commandCount;
}

void GalleryDoc::OnTestShared() {
    Log().push_back("document shared");
}

void GalleryDoc::OnUpdateTestDoc(CCmdUI* pCmdUI) {
    pCmdUI->Enable(docCommandEnabled);
}
