// The document template of a control that hosts a document, frame and view in its own window:
// the frame is made as a child of the control's window instead of as a top-level window.
#pragma once

#include "afxwin/docview/CSingleDocTemplate.h"

class CActiveXDocTemplate : public CSingleDocTemplate {
public:
    // The runtime classes of document, frame and view, in that order.
    CActiveXDocTemplate(CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    // A new empty document with its frame and view inside `parent`, the frame shown; null on
    // failure.
    CFrameWnd* CreateHostedFrame(CWnd* parent);
    // Settles the current document before it is replaced or the control closes.
    void FlushDocument();

    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) override;
    // A path that is no file (or a folder) opens a new empty document.
    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bVerifyExists = TRUE) override;

private:
    CWnd* m_pParentWnd = nullptr;
    CFrameWnd* m_pFrameWnd = nullptr;
    CString m_strDocumentPath;
};
