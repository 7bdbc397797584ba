// The program frame's stand-in for the tests: offscreen, the program's application object and
// document, a host frame of the window layer with the program view as its client and the real
// program tool bar with its folder tab strip at the bottom, and the modal responder.
#pragma once

#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CVARDOProgramToolBar.h"
#include "app/ui/programview/CVARDOFolderTabCtrl.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "../framework/UiTestProgram.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace programviewtest {

class ProgramTabsHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame->Create(nullptr, "Programmierung", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500)));
        view = new CVARDOManagerView; // deleted with its window
        program.doc.AddView(view);
        ASSERT_TRUE(
            view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(toolBar.CreateEx(frame, TBSTYLE_FLAT,
                                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                         CBRS_SIZE_FIXED));
        ASSERT_TRUE(toolBar.LoadToolBar(IDR_VARDO_PROGRAM_TOOLBAR));
        ASSERT_TRUE(toolBar.CreateFolderTabCtrl(0, ID_VARDO_FOLDER_TAB_PLACE));
        frame->SetActiveView(view);
        frame->ShowWindow(SW_SHOW);
        frame->RecalcLayout();
        CRect client;
        frame->GetClientRect(&client);
        ASSERT_TRUE(toolBar.ResizeFolderTabCtrl(client.Width()));
    }
    void TearDown() override {
        frame->DestroyWindow();
        program.doc.RemoveView(view);
    }

    CVARDOFolderTabCtrl& tabs() { return toolBar.GetFolderTabCtrl(); }
    CVARDOWorkTableCollection& programs() { return *view->GetWorkTableCollection(); }
    // A program at `position` named `name`, owned by the view's collection.
    CVARDOWorkTable* AddProgram(const char* position, const char* name, const char* priority = "0") {
        auto* added = new CVARDOWorkTable(position, &programs());
        added->SetName(name);
        added->SetPriority(priority);
        EXPECT_TRUE(programs().AddProgram(added));
        return added;
    }

    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    afxwin::testing::ModalResponder responder;
    CFrameWnd* frame = new CFrameWnd; // deletes itself with its window
    CVARDOManagerView* view = nullptr;
    CVARDOProgramToolBar toolBar;
};

} // namespace programviewtest
