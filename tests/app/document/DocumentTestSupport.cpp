#include "DocumentTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/CWnd.h"
#include "app/document/CVARDODocumentProfile.h"
#include "app/programs/CVARDONetworkCollection.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace doctest {

int CallLog::Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

BOOL RecordingOpcTree::DeleteAllNetworksFromParent() {
    log.calls.push_back("DeleteAllNetworksFromParent");
    return deleteAnswer;
}

BOOL RecordingOpcTree::AddEntryNetworkCollection(CVARDONetworkCollection* collection) {
    log.calls.push_back("AddEntryNetworkCollection");
    shownNetworks = collection != nullptr ? collection->GetCount() : -1;
    return collection != nullptr;
}

BOOL RecordingOpcTree::UpdateAllChannelFromNetworkWithId(const CString& id, CMapStringToPtr&) {
    log.calls.push_back("UpdateNetwork " + std::string(id.GetString()));
    return TRUE;
}

BOOL RecordingOpcTree::UpdateAllChannelFromSubNetworkWithId(const CString& id, CMapStringToPtr&) {
    log.calls.push_back("UpdateSubNetwork " + std::string(id.GetString()));
    return TRUE;
}

void RecordingOpcTree::SetItemText(HTREEITEM item, const CString& text) {
    if (item == root)
        rootText = text;
}

CString RecordingView::GetActiveFolderTabItemPosition() {
    if (activeTab < 0)
        return CString();
    CString text;
    text.Format("%i", activeTab + 1);
    return text;
}

BOOL RecordingView::IsSelected(CVARDODrawObject* object) {
    return std::find(selection.begin(), selection.end(), object) != selection.end();
}

TestProgram::TestProgram() {
    app.SetMainFrame(&frame);
    doc.m_bAutoDelete = FALSE; // the test owns it
    doc.AddView(&view);
    doc.GetView();
}

TestProgram::~TestProgram() {
    doc.RemoveView(&view);
    app.SetMainFrame(nullptr);
}

void TestProgram::Start(const char* userName) {
    SetProfile("UserName", userName);
    afxwin::testing::ModalResponder responder;
    responder.Expect(afxwin::ModalKind::Dialog, IDOK);
    ASSERT_TRUE(doc.Initialize());
}

CString ItemText(HWND dialog, int id) {
    const HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return "<missing>";
    CString text;
    CWnd::FromHandle(item)->GetWindowText(text);
    return text;
}

void TypeInto(HWND dialog, int id, const CString& text) {
    const HWND item = ::GetDlgItem(dialog, id);
    ASSERT_NE(item, nullptr) << "control " << id;
    CWnd::FromHandle(item)->SetWindowText(text);
}

CString Profile(const char* value) {
    return CVARDODocumentProfile::Read(CVARDOManagerAppCore::GetApp(), value, "");
}

void SetProfile(const char* value, const CString& text) {
    ASSERT_TRUE(CVARDODocumentProfile::Write(CVARDOManagerAppCore::GetApp(), value, text));
}

} // namespace doctest
