/*
 * Creates documents and the frames that show them from the runtime classes given to the template,
 * and asks or closes all its documents together. A new document is tied to the template before it
 * is returned; a new frame gets document, view class and template through a CCreateContext while
 * it loads. SaveAllModified and CloseAllDocuments reach the documents through GetFirstDocPosition
 * and GetNextDoc, as no list is kept here.
 */
#include "afxwin/docview/CDocTemplate.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {
    m_strDocStrings.LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate() = default;

// The parts are separated by line feeds. In "A\nB\nC", index 1 starts at 2 and ends at 3, giving
// "B"; index 3 finds no third separator and returns FALSE with an empty string. A part that is
// present but empty returns TRUE.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    int start = 0;
    for (int part = 0; part < index; ++part) {
        start = m_strDocStrings.Find('\n', start);
        if (start < 0)
            return FALSE;
        ++start;
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    // A missing class, or one whose object is not a CDocument, gives null.
    auto* document = m_pDocClass != nullptr ? dynamic_cast<CDocument*>(m_pDocClass->CreateObject()) : nullptr;
    if (document != nullptr)
        AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    // The context lives only for this call, so it serves the creation inside LoadFrame and must
    // not be kept.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* frame = m_pFrameClass != nullptr ? dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject()) : nullptr;
    if (frame == nullptr)
        return nullptr;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        if (frame->m_hWnd == nullptr)
            delete frame; // no window was made, so nothing deletes it
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
    // The first document that refuses ends the walk, and those after it are not asked.
    for (POSITION position = GetFirstDocPosition(); position != nullptr;)
        if (CDocument* document = GetNextDoc(position); document != nullptr && !document->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    for (POSITION position = GetFirstDocPosition(); position != nullptr;)
        if (CDocument* document = GetNextDoc(position))
            document->OnCloseDocument();
}
