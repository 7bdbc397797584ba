// The gallery's document: counts the commands it gets, says whether its command is enabled,
// and remembers which files it opened.
#pragma once

#include "afxwin/docview/CDocument.h"

#include <string>
#include <vector>

class GalleryDoc : public CDocument {
    DECLARE_DYNCREATE(GalleryDoc)
public:
    std::vector<std::string>& Log();
    bool docCommandEnabled = true;
    int newCount = 0;
    CString openedPath;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;

protected:
    void OnTestDoc();
    void OnTestShared();
    void OnUpdateTestDoc(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
