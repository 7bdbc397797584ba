// The three trees in the real main frame on the program's application object and document:
// the form views of the right pane are recording doubles, the program view a double whose
// connection members record; the modal responder answers every dialog.
#pragma once

#include <optional>

#include "AppTestSupport.h"
#include "DocumentTestSupport.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/testing/ModalResponder.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace treetest {

using Device = NYXAutoRelease<CVARDOTroviBox>;

// What the doubles were asked, in order.
struct Calls {
    std::vector<std::string> list;
    void Add(std::string call) { list.push_back(std::move(call)); }
    int Count(const std::string& call) const;
};

class TreeView : public CVARDOManagerView {
public:
    explicit TreeView(Calls& calls) : m_calls(calls) {}
    void SetConnectedTroviBox(Device next) override {
        m_calls.Add("view:device " + std::string(next.get() != nullptr ? next->GetName() : "none"));
        CVARDOManagerView::SetConnectedTroviBox(next);
    }
    BOOL IsEcho() override {
        m_calls.Add("view:echo");
        return echo;
    }
    void DeselectAll() override { m_calls.Add("view:deselect"); }
    void EmptySheet() override { m_calls.Add("view:empty sheet"); }
    BOOL ReadSelectedDevicePrograms(CString id) override {
        m_calls.Add("view:read programs " + std::string(id));
        return TRUE;
    }

    BOOL echo = TRUE;

private:
    Calls& m_calls;
};

template <class View> class RecordingForm : public View {
public:
    void Bind(Calls* calls, std::string name) {
        m_calls = calls;
        m_name = std::move(name);
    }

protected:
    void Record(const std::string& call) {
        if (m_calls != nullptr)
            m_calls->Add(m_name + ":" + call);
    }

private:
    Calls* m_calls = nullptr;
    std::string m_name;
};

class CalibrationForm : public RecordingForm<CVARDOCalibrationFormView> {
public:
    void ResetAllPages() override { Record("reset"); }
    void UpdateActivePage(BOOL) override { Record("update"); }
};
class ConfigForm : public RecordingForm<CVARDOConfigFormView> {
public:
    void ResetAllPages() override { Record("reset"); }
    void UpdateActivePage(BOOL) override { Record("update"); }
};
class TableForm : public RecordingForm<CVARDOTableFormView> {
public:
    BOOL Remove() override {
        Record("remove");
        if (removing)
            removing();
        return TRUE;
    }
    void AddChannel(const CString& id) override { Record("add " + std::string(id)); }
    // Runs at each Remove, to see what the model holds then.
    std::function<void()> removing;
    BOOL ReadDataFromDataTree() override {
        Record("read");
        return TRUE;
    }
};
class GraphicForm : public RecordingForm<CVARDOGraphicFormView> {
public:
    BOOL Remove() override {
        Record("remove");
        if (removing)
            removing();
        return TRUE;
    }
    // Runs at each Remove, to see what the model holds then.
    std::function<void()> removing;
    void AddChannel(const CString& id) override { Record("add " + std::string(id)); }
};
class NetworkVariableForm : public RecordingForm<CVARDONetworkVariableFormView> {
public:
    int Remove() override {
        Record("remove");
        return 1;
    }
    int ReadData() override {
        Record("read");
        return 1;
    }
};
class GlobalVariableForm : public RecordingForm<CVARDOGlobalVariableFormView> {
public:
    int Remove() override {
        Record("remove");
        return 1;
    }
    int ReadData() override {
        Record("read");
        return 1;
    }
};

// The real frame with the form views of the right pane that the layout does not make yet.
class TreeFrame : public CMainFrame {
public:
    explicit TreeFrame(Calls& calls);
    CVARDOCalibrationFormView* GetCalibrationFormView() override { return &calibration; }
    CVARDOConfigFormView* GetConfigFormView() override { return &config; }
    // The recording table, or the frame's own table view when realTable is set.
    CVARDOTableFormView* GetTableFormView() override { return realTable ? CMainFrame::GetTableFormView() : &table; }
    CVARDOGraphicFormView* GetGraphicFormView() override { return &graphic; }
    CVARDONetworkVariableFormView* GetNetworkVariableFormView() override { return &networkVariables; }
    CVARDOGlobalVariableFormView* GetGlobalVariableFormView() override { return &globalVariables; }
    BOOL SetActiveMainTabViewWithIndex(int index) override;
    // The frame's own close, or closeAnswer as its result when that is set.
    BOOL CloseWorkSpace() override { return closeAnswer.has_value() ? *closeAnswer : CMainFrame::CloseWorkSpace(); }
    std::optional<BOOL> closeAnswer;

    CalibrationForm calibration;
    ConfigForm config;
    TableForm table;
    bool realTable = false;
    GraphicForm graphic;
    NetworkVariableForm networkVariables;
    GlobalVariableForm globalVariables;

private:
    Calls& m_calls;
};

class TreeDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_bConnected;
    using CVARDOManagerDoc::m_pConnection;
    using CVARDOManagerDoc::m_pVardo;
    using CVARDOManagerDoc::m_pWorkSpace;
};

// The program with its frame on the screen; the trees have had their first update.
class TreeProgram : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CVARDOProjectTreeView& Project() { return *frame->GetNetworkTreeView(); }
    CVARDODataTreeView& Data() { return *frame->GetDataTreeView(); }
    CVARDOOpcServerTreeView& Opc() { return *frame->GetOpcServerTreeView(); }
    // The workspace the model writes into a file, opened through the document.
    void OpenWorkspace(CVARDOWorkSpace* workspace);
    // Labels of the tree, one line per item with its depth as indentation.
    static std::string Outline(CVARDOBrowserView& tree);
    // The item of that label, anywhere in the tree.
    static HTREEITEM ItemWithLabel(CVARDOBrowserView& tree, const CString& label);
    // Runs a command as the frame routes it to the active view.
    void Command(CVARDOBrowserView& tree, UINT id);
    // Whether the tree enables the command now.
    bool Enabled(CVARDOBrowserView& tree, UINT id);

    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    apptest::TempFolder folder{"trees"};
    doctest::TestApp app;
    TreeDoc doc;
    Calls calls;
    TreeView view{calls};
    CCreateContext context;
    TreeFrame* frame = nullptr; // goes with its window
    HWND frameWindow = nullptr;
    std::string workspacePath;
};

// A model workspace: projects "Schule" and "Rathaus"; the school's buildings "Turnhalle" (the
// routers "Zentrale" with the sub-devices "Zähler" over RS485 at 2 and "Aussen" over TCP/IP at
// 5, which has "Tiefer" over RS485 at 7 below it, and "Heizung") and "Aula", stored collapsed,
// with the router "Beta"; the town hall's building "Amt" without devices.
CVARDOWorkSpace* SampleWorkspace();
Device NewDevice(const char* name, const char* type);
// The next message dialog is answered with `answer` (IDOK "Ja", IDCANCEL "Nein"); its text goes
// to `text`.
void ExpectQuestion(afxwin::testing::ModalResponder& responder, INT_PTR answer, CString& text);
// A sub-device of `router` of `type` ("DEVICE_VIA_RS485" or "DEVICE_VIA_TCPIP") at `address`.
Device AddSubDevice(CVARDOTroviBox& router, const char* name, const char* type, const char* address);

} // namespace treetest
