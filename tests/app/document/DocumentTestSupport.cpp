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

namespace {

std::string Flags(const std::array<bool, 4>& flags) {
    std::string text;
    for (bool on : flags)
        text += on ? '1' : '0';
    return text;
}

} // namespace

bool ScriptedUser::AskUserName(CString& name) {
    asked.calls.push_back("user name: " + std::string(name));
    if (confirm && !typedName.IsEmpty())
        name = typedName;
    return confirm;
}

void ScriptedUser::AskNewElement(NewElement& choice) {
    asked.calls.push_back("new element: " + std::string(choice.offeredFolder));
    const CString offered = choice.offeredFolder;
    choice = confirm ? newElement : NewElement();
    choice.offeredFolder = offered;
}

bool ScriptedUser::AskNewBuilding(BuildingAddress& address) {
    asked.calls.push_back("new building");
    if (confirm)
        address = building;
    return confirm;
}

bool ScriptedUser::AskDeviceName(CString& name) {
    asked.calls.push_back("device name: " + std::string(name));
    if (confirm && !typedName.IsEmpty())
        name = typedName;
    return confirm;
}

bool ScriptedUser::EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) {
    asked.calls.push_back("workspace: " + std::string(workSpace.GetName()) + " " + std::string(path));
    if (confirm && !typedName.IsEmpty())
        workSpace.SetName(typedName);
    return confirm;
}

bool ScriptedUser::EditProject(CVARDOProject& project) {
    asked.calls.push_back("project: " + std::string(project.GetName()));
    if (confirm && !typedName.IsEmpty())
        project.SetName(typedName);
    return confirm;
}

bool ScriptedUser::EditBuilding(CVARDOBuilding& building) {
    asked.calls.push_back("building: " + std::string(building.GetName()));
    if (confirm && !typedName.IsEmpty())
        building.SetName(typedName);
    return confirm;
}

bool ScriptedUser::EditDevice(const Device& device) {
    asked.calls.push_back("device: " + std::string(device->GetName()));
    if (confirm && !typedName.IsEmpty())
        device->SetName(typedName);
    return confirm;
}

bool ScriptedUser::EditNetworkProperty(const Device& device, const CString& type, int id) {
    asked.calls.push_back("network: " + std::string(device.get() != nullptr ? device->GetName() : CString("-")) + " " +
                          std::string(type) + " " + std::to_string(id));
    return confirm;
}

bool ScriptedUser::AskChannelColour(ChannelColour& channel) {
    asked.calls.push_back("channel: " + std::string(channel.deviceName) + " " + std::string(channel.macAddress) + " " +
                          std::string(channel.channel) + " " + std::string(channel.channelName) + " " +
                          std::string(channel.unit) + " " + std::to_string(channel.colour));
    if (confirm)
        channel.colour = colour;
    return confirm;
}

bool ScriptedUser::AskNetworksName(CString& name) {
    asked.calls.push_back("networks: " + std::string(name));
    if (confirm && !typedName.IsEmpty())
        name = typedName;
    return confirm;
}

bool ScriptedUser::AskPortDirections(std::array<bool, 4>& flags) {
    asked.calls.push_back("ports: " + Flags(flags));
    if (confirm)
        flags = asOutput;
    return confirm;
}

bool RecordingFrame::AskUserName(CString& name) {
    return user != nullptr ? user->AskUserName(name) : CMainFrame::AskUserName(name);
}

void RecordingFrame::AskNewElement(NewElement& choice) {
    if (user != nullptr)
        user->AskNewElement(choice);
    else
        CMainFrame::AskNewElement(choice);
}

bool RecordingFrame::AskNewBuilding(BuildingAddress& address) {
    return user != nullptr ? user->AskNewBuilding(address) : CMainFrame::AskNewBuilding(address);
}

bool RecordingFrame::AskDeviceName(CString& name) {
    return user != nullptr ? user->AskDeviceName(name) : CMainFrame::AskDeviceName(name);
}

bool RecordingFrame::EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) {
    return user != nullptr ? user->EditWorkSpace(workSpace, path) : CMainFrame::EditWorkSpace(workSpace, path);
}

bool RecordingFrame::EditProject(CVARDOProject& project) {
    return user != nullptr ? user->EditProject(project) : CMainFrame::EditProject(project);
}

bool RecordingFrame::EditBuilding(CVARDOBuilding& building) {
    return user != nullptr ? user->EditBuilding(building) : CMainFrame::EditBuilding(building);
}

bool RecordingFrame::EditDevice(const Device& device) {
    return user != nullptr ? user->EditDevice(device) : CMainFrame::EditDevice(device);
}

bool RecordingFrame::EditNetworkProperty(const Device& device, const CString& type, int id) {
    return user != nullptr ? user->EditNetworkProperty(device, type, id)
                           : CMainFrame::EditNetworkProperty(device, type, id);
}

bool RecordingFrame::AskChannelColour(ChannelColour& channel) {
    return user != nullptr ? user->AskChannelColour(channel) : CMainFrame::AskChannelColour(channel);
}

bool RecordingFrame::AskNetworksName(CString& name) {
    return user != nullptr ? user->AskNetworksName(name) : CMainFrame::AskNetworksName(name);
}

bool RecordingFrame::AskPortDirections(std::array<bool, 4>& asOutput) {
    return user != nullptr ? user->AskPortDirections(asOutput) : CMainFrame::AskPortDirections(asOutput);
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
