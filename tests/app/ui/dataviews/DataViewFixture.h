// The data views offscreen as the program shows them: the real table and variable views as the
// pages of a tab window over the program view's host frame, the document connected to the
// simulated device through the real device server, the connected device in the workspace, and
// the modal responder answering every dialog.
#pragma once

#include "DeviceReadoutFixture.h"

#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CStatusBar.h"

#include <string>

namespace dataviewtest {

// The chart's place: the table empties it after a read.
class ChartStandIn : public CVARDOGraphicFormView {
public:
    BOOL Remove() override {
        ++removed;
        return TRUE;
    }
    int removed = 0;
};

// The host frame with the data views as the pages of its right-hand tab window.
class DataViewFrame : public programviewtest::HostFrame {
public:
    CVARDOTableFormView* GetTableFormView() override { return table; }
    CVARDONetworkVariableFormView* GetNetworkVariableFormView() override { return network; }
    CVARDOGlobalVariableFormView* GetGlobalVariableFormView() override { return global; }
    CVARDOGraphicFormView* GetGraphicFormView() override { return &chart; }
    CVARDOWorkSpaceView* GetWorkSpaceView() override { return &workspace; }
    BOOL PlayConnectionAVI(BOOL) override { return TRUE; }
    void StopConnectionAVI() override {}

    CVARDOTabWnd pages;
    CVARDOTableFormView* table = nullptr;
    CVARDONetworkVariableFormView* network = nullptr;
    CVARDOGlobalVariableFormView* global = nullptr;
    ChartStandIn chart;
    CVARDOWorkSpaceView workspace;
    CVARDODataTreeView tree;
    // The main window's status bar with its message pane, where a refresh shows its progress.
    CStatusBar status;
};

class DataViews : public devicereadout::DeviceReadout {
protected:
    programviewtest::HostFrame* MakeFrame() override { return new DataViewFrame; }
    void SetUp() override;
    void TearDown() override;

    DataViewFrame& Views() { return *static_cast<DataViewFrame*>(frame); }
    // Shows the page of `view` and writes it as "<class>-<state>.png" among the artefacts.
    void Shot(CWnd* view, const char* className, const std::string& state);
    // The next file dialog takes `path` and is confirmed.
    void ChooseFile(const std::string& path);

    CCreateContext context;
};

} // namespace dataviewtest
