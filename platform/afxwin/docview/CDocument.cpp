#include "afxwin/docview/CDocument.h"

#include "afx/CFile.h"
#include "afxwin/docview/CDocTemplate.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/docview/IndexPosition.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/MessageBox.h"
#include "zukcommon/Log.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

namespace {

// The file name of a path, which the document takes as its title.
CString FileNameOf(const CString& path) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return path.Mid(slash + 1);
}

} // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() {
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = lpszPathName != nullptr ? lpszPathName : "";
    SetTitle(FileNameOf(m_strPathName));
    if (bAddToMRU && AfxGetApp() != nullptr && !m_strPathName.IsEmpty())
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::ClearPathName() {
    m_strPathName.Empty();
}

BOOL CDocument::IsModified() {
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified) {
    m_bModified = bModified;
}

void CDocument::AddView(CView* pView) {
    if (pView == nullptr || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (found == m_viewList.end())
        return;
    m_viewList.erase(found);
    pView->m_pDocument = nullptr;
    if (m_viewList.empty() && m_bAutoDelete)
        OnCloseDocument(); // the last view took the document's last window with it
}

POSITION CDocument::GetFirstViewPosition() const {
    return afxwin::FirstPosition(m_viewList);
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    return afxwin::NextAt(m_viewList, rPosition);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    const std::vector<CView*> views = m_viewList; // a view may go while it updates
    for (CView* view : views)
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
}

void CDocument::UpdateFrameCounts() {
    for (CView* view : m_viewList)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The base class reads nothing: it checks that the file can be read and starts empty; a
// document with contents reads them in its own override.
BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    CFile file;
    if (lpszPathName == nullptr || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox(CString("Die Datei ") + (lpszPathName != nullptr ? lpszPathName : "") +
                          " konnte nicht ge\xF6"
                          "ffnet werden.",
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    file.Close();
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The base class has nothing to write: a document whose contents the user saves writes them in
// its own override. It refuses rather than leave an empty file in the place of a saved one.
BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName) {
    zuk::LogFormat(zuk::CMonitor::Error,
                   "CDocument::OnSaveDocument - the document has no save of its own; nothing written to %s",
                   lpszPathName != nullptr ? lpszPathName : "");
    return FALSE;
}

void CDocument::OnCloseDocument() {
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE; // the frames' destruction must not delete the document under us
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        RemoveView(view);
        if (frame != nullptr)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    const CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    switch (AfxMessageBox(CString("\xC4nderungen in ") + name + " speichern?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) {
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString path = lpszPathName != nullptr ? lpszPathName : "";
    if (path.IsEmpty())
        return FALSE; // choosing a name is the program's (its "save as" handler)
    if (!OnSaveDocument(path))
        return FALSE;
    if (bReplace)
        SetPathName(path);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    return DoSave(m_strPathName);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
    if (SaveModified())
        OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}
