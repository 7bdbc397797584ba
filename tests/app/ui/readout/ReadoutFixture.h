// The program view's read-out half against the simulated device through the real device server:
// a document holding the server's connection to the simulator, a view (without a window) showing
// that document with the model's device as the connected one, and a main frame and project tree
// that record what the read-out asks of them. The modal responder answers every message box.
#pragma once

#include "DeviceHandlers.h"
#include "ApiCoreHandlers.h"

#include "AppTestSupport.h"
#include "LogCapture.h"
#include "ProgramViewHost.h"

#include "afxwin/testing/ModalResponder.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "com/CComPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace readouttest {

class ReadoutTree : public CVARDOProjectTreeView {
public:
    BOOL ReplaceDevice(NYXAutoRelease<CVARDOTroviBox> device) override {
        replaced.push_back(device.get());
        return TRUE;
    }
    std::vector<CVARDOTroviBox*> replaced;
};

class ReadoutFrame : public CMainFrame {
public:
    using CMainFrame::m_pDoc;
    using CMainFrame::m_pView;
    CVARDOProjectTreeView* GetNetworkTreeView() override { return &tree; }
    ReadoutTree tree;
};

using ReadoutDoc = programviewtest::FixtureDoc;

class ReadoutView : public CVARDOManagerView {
public:
    using CVARDOManagerView::m_pDoc;
};

class Readout : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The document's connection to the simulated device, made through the server's root object;
    // the view then holds the model's device as the connected one, at firmware `firmware`.
    void Connect(int firmware = 2517);
    // The payloads the device received with `code`, in order.
    std::vector<sim::Bytes> Received(std::uint16_t code) const;
    // The next message dialog answered with `answer`; its text is added to `shown`.
    void AnswerMessage(INT_PTR answer);
    std::vector<std::string> shown;
    CVARDOTroviBox& Model() { return *model.get(); }

    // First, so that everything below reads and writes the test's own registry store.
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    CVARDOManagerApp app;
    ReadoutDoc doc;
    ReadoutFrame frame;
    ReadoutView view;
    NYXAutoRelease<CVARDOTroviBox> model;
    afxwin::testing::ModalResponder responder;
};

// Bytes of a text, without its terminator.
sim::Bytes Text(const std::string& text);

} // namespace readouttest
