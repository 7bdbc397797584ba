/*
 * Lets document tests run without a person at the screen: the frame, tree and view note what the
 * program asks of them and answer from values the test has set. With a scripted user attached, a
 * frame question is logged first and then answered by that user's confirm flag; without one it
 * goes on to the real CMainFrame dialog. TestProgram ties application, frame, document and view
 * together for its lifetime, and Start then initializes the document. The free functions at the
 * end reach into open dialogs and the stored profile.
 */
#include "DocumentTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/CWnd.h"
#include "app/document/CVARDODocumentProfile.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkCollection.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace doctest {

// Entries are compared whole, so a call logged with an id has to be asked for with it, as in
// "UpdateNetwork 7".
int CallLog::Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

BOOL RecordingOpcTree::DeleteAllNetworksFromParent() {
    log.calls.push_back("DeleteAllNetworksFromParent");
    // The test chooses the answer, so a failed deletion can be played through as well.
    return deleteAnswer;
}

BOOL RecordingOpcTree::AddEntryNetworkCollection(CVARDONetworkCollection* collection) {
    log.calls.push_back("AddEntryNetworkCollection");
    // -1 marks a missing collection and keeps it apart from an empty one, which gives 0.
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
    // Only the root's text is kept; texts set on other items are dropped without a trace.
    if (item == root)
        rootText = text;
}

namespace {

// Gives one digit per port in order: true, false, true, false becomes "1010".
std::string Flags(const std::array<bool, 4>& flags) {
    std::string text;
    for (bool on : flags)
        text += on ? '1' : '0';
    return text;
}

// A typed name replaces the offered one when the user confirms.
bool Answer(ScriptedUser& user, CString& name) {
    // The name stays as offered if the user cancels, and also if the user confirms without having
    // typed anything.
    if (user.confirm && !user.typedName.IsEmpty())
        name = user.typedName;
    return user.confirm;
}

// The element's name as the user typed it, when confirmed.
template <class Element> bool Rename(ScriptedUser& user, const char* question, Element& element, const CString& shown) {
    // The question is logged before the answer is known, so cancelled ones are recorded too. The
    // shown text is passed apart from the element because a workspace also shows its path.
    user.asked.calls.push_back(question + std::string(shown));
    CString name = element.GetName();
    if (!Answer(user, name))
        return false;
    // Reached only after a confirmation, so cancelling leaves the element untouched.
    element.SetName(name);
    return true;
}

} // namespace

bool RecordingFrame::AskUserName(CString& name) {
    if (user == nullptr)
        return CMainFrame::AskUserName(name);
    user->asked.calls.push_back("user name: " + std::string(name));
    return Answer(*user, name);
}

void RecordingFrame::AskNewElement(NewElement& choice) {
    if (user == nullptr)
        return CMainFrame::AskNewElement(choice);
    user->asked.calls.push_back("new element: " + std::string(choice.offeredFolder));
    // The assignment below replaces the whole choice, including the folder that was offered. It is
    // saved here and put back afterwards. A cancelling user leaves an otherwise default choice,
    // which is how the caller learns of it, as this method returns nothing.
    const CString offered = choice.offeredFolder;
    choice = user->confirm ? user->newElement : NewElement();
    choice.offeredFolder = offered;
}

bool RecordingFrame::AskNewBuilding(BuildingAddress& address) {
    if (user == nullptr)
        return CMainFrame::AskNewBuilding(address);
    user->asked.calls.push_back("new building");
    if (user->confirm)
        address = user->building;
    return user->confirm;
}

bool RecordingFrame::AskDeviceName(CString& name) {
    if (user == nullptr)
        return CMainFrame::AskDeviceName(name);
    user->asked.calls.push_back("device name: " + std::string(name));
    return Answer(*user, name);
}

bool RecordingFrame::EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) {
    if (user == nullptr)
        return CMainFrame::EditWorkSpace(workSpace, path);
    return Rename(*user, "workspace: ", workSpace, workSpace.GetName() + " " + path);
}

bool RecordingFrame::EditProject(CVARDOProject& project) {
    if (user == nullptr)
        return CMainFrame::EditProject(project);
    return Rename(*user, "project: ", project, project.GetName());
}

bool RecordingFrame::EditBuilding(CVARDOBuilding& building) {
    if (user == nullptr)
        return CMainFrame::EditBuilding(building);
    return Rename(*user, "building: ", building, building.GetName());
}

bool RecordingFrame::EditDevice(const Device& device) {
    if (user == nullptr)
        return CMainFrame::EditDevice(device);
    return Rename(*user, "device: ", *device.get(), device->GetName());
}

bool RecordingFrame::EditNetworkProperty(const Device& device, const CString& type, int id) {
    if (user == nullptr)
        return CMainFrame::EditNetworkProperty(device, type, id);
    // A question without a device is legitimate here and is logged with "-" in place of the name.
    user->asked.calls.push_back("network: " + std::string(device.get() != nullptr ? device->GetName() : CString("-")) +
                                " " + std::string(type) + " " + std::to_string(id));
    return user->confirm;
}

bool RecordingFrame::AskChannelColour(ChannelColour& channel) {
    if (user == nullptr)
        return CMainFrame::AskChannelColour(channel);
    // The colour logged is the one offered, since the user's own replaces it only afterwards and
    // only on confirmation.
    user->asked.calls.push_back("channel: " + std::string(channel.deviceName) + " " + std::string(channel.macAddress) +
                                " " + std::string(channel.channel) + " " + std::string(channel.channelName) + " " +
                                std::string(channel.unit) + " " + std::to_string(channel.colour));
    if (user->confirm)
        channel.colour = user->colour;
    return user->confirm;
}

bool RecordingFrame::AskNetworksName(CString& name) {
    if (user == nullptr)
        return CMainFrame::AskNetworksName(name);
    user->asked.calls.push_back("networks: " + std::string(name));
    return Answer(*user, name);
}

bool RecordingFrame::AskPortDirections(std::array<bool, 4>& asOutput) {
    if (user == nullptr)
        return CMainFrame::AskPortDirections(asOutput);
    // Logged before the user's flags are copied in, so the entry shows the directions the program
    // proposed.
    user->asked.calls.push_back("ports: " + Flags(asOutput));
    if (user->confirm)
        asOutput = user->asOutput;
    return user->confirm;
}

bool RecordingFrame::AskQuestion(const CString& text, const CString& okText, const CString& cancelText) {
    if (user == nullptr)
        return CMainFrame::AskQuestion(text, okText, cancelText);
    // Both button texts are part of the entry, as in "question: text [ok|cancel]", so tests can
    // check the wording too.
    user->asked.calls.push_back("question: " + std::string(text) + " [" + std::string(okText) + "|" +
                                std::string(cancelText) + "]");
    return user->confirm;
}

void RecordingFrame::ShowNotice(const CString& text, const CString& buttonText) {
    if (user == nullptr)
        return CMainFrame::ShowNotice(text, buttonText);
    user->asked.calls.push_back("notice: " + std::string(text) + " [" + std::string(buttonText) + "]");
}

void RecordingFrame::Tell(const CString& text) {
    if (user == nullptr)
        return CMainFrame::Tell(text);
    user->asked.calls.push_back("told: " + std::string(text));
}

void RecordingFrame::ShowMessage(const CString& text) {
    if (user == nullptr)
        return CMainFrame::ShowMessage(text);
    user->asked.calls.push_back("message: " + std::string(text));
}

CString RecordingView::GetActiveFolderTabItemPosition() {
    // Tabs are counted from 0 inside and from 1 in the text: tab 0 gives "1". A negative number
    // means no active tab and gives an empty text.
    if (activeTab < 0)
        return CString();
    CString text;
    text.Format("%i", activeTab + 1);
    return text;
}

BOOL RecordingView::IsSelected(CVARDODrawObject* object) {
    // Objects are matched by address, so an equal copy does not count as selected.
    return std::find(selection.begin(), selection.end(), object) != selection.end();
}

TestProgram::TestProgram() {
    app.SetMainFrame(&frame);
    doc.m_bAutoDelete = FALSE; // the test owns it
    doc.AddView(&view);
    doc.GetView();
}

TestProgram::~TestProgram() {
    // Undoes the constructor's links while view and frame still exist; the application would
    // otherwise keep a pointer to a destroyed frame.
    doc.RemoveView(&view);
    app.SetMainFrame(nullptr);
}

void TestProgram::Start(const char* userName) {
    // The name has to be stored before Initialize runs.
    SetProfile("UserName", userName);
    afxwin::testing::ModalResponder responder;
    // Initialize opens a dialog and waits for it, so the OK is arranged first, and the responder
    // lives until the method ends.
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
    // A fatal assertion leaves only this function; the calling test carries on, although marked as
    // failed.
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
