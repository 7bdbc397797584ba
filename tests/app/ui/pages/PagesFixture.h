// The program's main frame on the program's application object, its document connected through
// the real device server to the whole simulated device, a program view (without a window) that
// holds the workspace's device as the connected one, and the modal responder answering every
// dialog. The configuration form view is the frame's; its sheet's pages are driven as a user
// does.
#pragma once

#include "DeviceHandlers.h"
#include "ApiCoreHandlers.h"

#include "AppTestSupport.h"
#include "DocumentTestSupport.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/testing/ModalResponder.h"
#include "app/core/NYXAutoRelease.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/pages/config/CVARDOConfigPropSheet.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pagestest {

class PagesDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_bConnected;
    using CVARDOManagerDoc::m_pApp;
    using CVARDOManagerDoc::m_pProjectTreeView;
    using CVARDOManagerDoc::m_pConnection;
    using CVARDOManagerDoc::m_pMainFrame;
    using CVARDOManagerDoc::m_pVardo;
    using CVARDOManagerDoc::m_pView;
    using CVARDOManagerDoc::m_pWorkSpace;
};

class PagesView : public CVARDOManagerView {
public:
    using CVARDOManagerView::m_pDoc;
    // Counted for the options command, which restarts the backup timer.
    void StartSaveBackupTimer() override {
        ++backupTimerStarts;
        CVARDOManagerView::StartSaveBackupTimer();
    }
    int backupTimerStarts = 0;
    // The program files the view was asked to open, recorded and refused.
    bool OpenProgramFromFile(CString path) override {
        openedPrograms.emplace_back(path.GetString());
        return false;
    }
    std::vector<std::string> openedPrograms;
};

class ConfigPages : public ::testing::Test {
protected:
    // The edition of the program the test runs.
    virtual CVARDOManagerApp::Edition Edition() const { return CVARDOManagerApp::TBQ; }
    void SetUp() override;
    void TearDown() override;

    // The document's connection to the simulated device; the view holds the workspace's device
    // at `firmware`, a device not read in full. The device's firmware text gives the same number
    // ("V2.5.17" for 2517), followed by `options`.
    void Connect(int firmware = 2517, const char* options = "", const char* password = "");
    // The configuration form view of the frame and its sheet.
    CVARDOConfigFormView& Form();
    CVARDOConfigPropSheet& Sheet() { return *Form().GetSheet(); }
    // Activates page `index` of the sheet and gives it back, of the type the test names; the
    // page that is active already reloads as after a change of device in the project tree.
    template <class Page> Page& Show(int index) {
        if (Sheet().GetActiveIndex() == index)
            Form().UpdateActivePage(FALSE);
        else
            Sheet().SetActivePage(index);
        return *static_cast<Page*>(Sheet().GetPage(index));
    }
    // The payloads the device received with `code`, in order, and the simulator's record.
    std::vector<sim::Bytes> Received(std::uint16_t code) const;
    sim::Bytes Record(std::uint16_t code);
    // The next message dialog is answered with `answer`; its text goes to `shown`.
    void AnswerMessage(INT_PTR answer);
    // A button of the page clicked with the mouse.
    static void Click(CWnd& page, int id);
    // Text typed into a field of the page, after its old text is selected.
    static void Type(CWnd& page, int id, const char* text);
    // An entry of a list chosen as the user chooses it: the list tells its page.
    static void Choose(CWnd& page, int id, int index);
    static CString Text(CWnd& page, int id);
    static bool Enabled(CWnd& page, int id);
    // The page as the user sees it, as an artefact named after its class.
    void Shot(CWnd& window, const std::string& name);

    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations,
                                     apptest::ScopedConfigHome::SystemTimeZones};
    apptest::TempFolder folder{"pages"};
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    std::unique_ptr<CVARDOManagerApp> app;
    PagesDoc doc;
    PagesView view;
    CCreateContext context;
    CMainFrame* frame = nullptr; // goes with its window
    HWND frameWindow = nullptr;
    NYXAutoRelease<CVARDOTroviBox> model;
    NYXAutoRelease<CVARDOTroviBox> twin; // another device of the workspace
    std::vector<std::string> shown;
    afxwin::testing::ModalResponder responder;
};

} // namespace pagestest
