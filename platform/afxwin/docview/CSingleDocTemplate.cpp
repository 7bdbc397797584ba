/*
 * Manages a single document pointer and runs the sequence for a new or opened file.
 * OpenDocumentFile creates the document and frame if there is none, otherwise asks the present
 * document to save and finds its frame through its first view. It then loads or empties the
 * document and updates the frame. AddDocument and RemoveDocument keep the pointer in step with the
 * base class.
 */
#include "afxwin/docview/CSingleDocTemplate.h"

#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/docview/CWinApp.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // The document can outlive the template, so its pointer back is cleared.
    if (m_pOnlyDoc != nullptr)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
    // The start marker is the one position in use; GetNextDoc clears it, so a loop over the
    // documents ends after one.
    return m_pOnlyDoc != nullptr ? BEFORE_START_POSITION : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
    CDocument* document = rPos == BEFORE_START_POSITION ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return document;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    // Removing some other document leaves the current one in place.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString title;
    // The fallback title serves both a missing resource string and an empty one.
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = "Unbenannt";
    pDocument->SetTitle(title);
}

// The one document is made with its frame the first time, and reused after that: the old
// contents are given up only once SaveModified allowed it.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* document = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    // Remembered because failures below destroy only a frame made in this call; a reused frame
    // stays open.
    const bool created = document == nullptr;
    if (created) {
        document = CreateNewDocument();
        if (document == nullptr)
            return nullptr;
        frame = CreateNewFrame(document, nullptr);
        if (frame == nullptr) {
            // No frame was made to take charge of the new document, so it is deleted here.
            delete document;
            return nullptr;
        }
    } else {
        if (!document->SaveModified())
            return nullptr;
        POSITION position = document->GetFirstViewPosition();
        CView* view = document->GetNextView(position);
        // A document without views gives no frame; it is still loaded, and only the frame's update
        // is skipped.
        frame = view != nullptr ? view->GetParentFrame() : nullptr;
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            if (created && frame != nullptr)
                frame->DestroyWindow();
            return nullptr;
        }
    } else {
        if (!document->OnOpenDocument(lpszPathName)) {
            if (created && frame != nullptr)
                frame->DestroyWindow();
            return nullptr;
        }
        // Reached only after a successful load, so a failed one does not give the document the new
        // path.
        document->SetPathName(lpszPathName);
    }
    CWinApp* app = AfxGetApp();
    // The first frame becomes the main window, unless the program has already set one.
    if (created && app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    if (frame != nullptr)
        InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}
