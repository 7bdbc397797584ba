/*
 * Builds a document, frame and view inside a parent window and remembers the path of the document
 * in use. CreateHostedFrame stores the parent and opens a document without a path; the base class
 * then calls back into CreateNewFrame, which makes the frame a child of that parent and records
 * it. The parent must therefore be known before a document is opened.
 */
#include "controls/grid/CActiveXDocTemplate.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"
#include "win/FileApi.h"

namespace {

// The template's resource id: the hosted frame takes no menu, title or icon from it.
constexpr UINT kHostedResource = 0x7FFF;

} // namespace

CActiveXDocTemplate::CActiveXDocTemplate(CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                         CRuntimeClass* pViewClass)
    : CSingleDocTemplate(kHostedResource, pDocClass, pFrameClass, pViewClass) {}

CFrameWnd* CActiveXDocTemplate::CreateHostedFrame(CWnd* parent) {
    m_pParentWnd = parent;
    // Cleared first, so that a frame from an earlier call cannot pass for the result of this one.
    m_pFrameWnd = nullptr;
    if (OpenDocumentFile(nullptr, TRUE) == nullptr || m_pFrameWnd == nullptr)
        return nullptr;
    m_pFrameWnd->ShowWindow(SW_SHOWNORMAL);
    return m_pFrameWnd;
}

void CActiveXDocTemplate::FlushDocument() {
    if (m_pOnlyDoc == nullptr)
        return;
    // Without a path there is nowhere to save, so the edits are dropped by clearing the flag.
    if (m_strDocumentPath.IsEmpty())
        m_pOnlyDoc->SetModifiedFlag(FALSE);
    else
        m_pOnlyDoc->OnSaveDocument(m_strDocumentPath);
}

CFrameWnd* CActiveXDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* frame = m_pFrameClass != nullptr ? dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject()) : nullptr;
    if (frame == nullptr)
        return nullptr;
    if (!frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CFrameWnd::rectDefault, m_pParentWnd, nullptr, 0,
                       &context)) {
        if (frame->m_hWnd == nullptr)
            delete frame; // no window was made, so nothing deletes it
        return nullptr;
    }
    m_pFrameWnd = frame;
    return frame;
}

CDocument* CActiveXDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bVerifyExists) {
    // Has to run before the path below is replaced, or the old document would be saved under the
    // new name.
    FlushDocument();
    m_strDocumentPath = lpszPathName != nullptr ? lpszPathName : "";
    LPCSTR path = lpszPathName;
    if (bVerifyExists && path != nullptr) {
        const DWORD attributes = GetFileAttributes(path);
        if (attributes == INVALID_FILE_ATTRIBUTES || attributes == FILE_ATTRIBUTE_DIRECTORY)
            path = nullptr;
    }
    return CSingleDocTemplate::OpenDocumentFile(path, TRUE);
}
