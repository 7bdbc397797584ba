// The form-view base on the tests' own template: its enable state reaches every window inside
// it, a font reaches them all, and its initial update needs the application, the document and
// the program view.
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include "AppTestSupport.h"
#include "LayoutTestResource.h"
#include "LayoutWindows.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/gdi/CFont.h"

#include <gtest/gtest.h>

#include <memory>

using namespace layouttest;

namespace {

class FormViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame.Open());
        form = new TestForm; // deletes itself with its window
        ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &frame, 59648));
        // A control inside a child window of the form, as group windows hold them.
        ASSERT_TRUE(box.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 100, 200, 160), form, 200));
        ASSERT_TRUE(nested.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 25), &box, 201));
    }
    void TearDown() override {
        nested.DestroyWindow();
        box.DestroyWindow();
        form->DestroyWindow();
        frame.DestroyWindow();
    }
    std::vector<CWnd*> inside() { return {form->GetDlgItem(IDC_LAYOUT_EDIT), form->GetDlgItem(IDC_LAYOUT_BUTTON), &box, &nested}; }

    LayoutFrame frame;
    TestForm* form = nullptr;
    CWnd box;
    CEdit nested;
};

TEST_F(FormViewTest, EnableStateReachesNestedControls) {
    for (BOOL enable : {FALSE, TRUE}) {
        SCOPED_TRACE(enable);
        form->EnableWindow(enable);
        for (CWnd* window : inside()) {
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->IsWindowEnabled() != FALSE, enable != FALSE) << window->GetDlgCtrlID();
        }
    }
}

TEST_F(FormViewTest, AFontReachesEveryWindowInside) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    form->SetFontToDescendants(&font);
    for (CWnd* window : inside())
        EXPECT_EQ(window->GetFont() != nullptr ? window->GetFont()->GetSafeHandle() : nullptr, font.GetSafeHandle())
            << window->GetDlgCtrlID();
}

TEST_F(FormViewTest, InitialUpdateNeedsApplicationDocumentAndProgramView) {
    struct Row {
        const char* what;
        bool application;
        bool document;
        bool view;
        const char* failure; // null: the class library's initial update runs
    };
    const Row rows[] = {
        {"no application", false, false, false, "CVARDOScrollFormView::Initialize - Failed to get main application"},
        {"no document", true, false, false, "CVARDOScrollFormView::Initialize - Failed to get main document"},
        {"no program view", true, true, false, "CVARDOScrollFormView::Initialize - Failed to get main view"},
        {"all three", true, true, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<CVARDOManagerApp> app = row.application ? std::make_unique<CVARDOManagerApp>() : nullptr;
        CVARDOManagerDoc document;
        CVARDOManagerView view;
        document.m_bAutoDelete = FALSE; // the test owns it
        if (app)
            app->SetDocument(row.document ? &document : nullptr);
        if (row.view)
            document.AddView(&view);
        form->updates = 0;
        apptest::LogCapture log;
        form->OnInitialUpdate();
        const std::string lines = log.Lines();
        if (row.failure != nullptr) {
            EXPECT_NE(lines.find(row.failure), std::string::npos) << lines;
            EXPECT_NE(lines.find("CVARDOScrollFormView::OnInitialUpdate - Failed to initialise form view"),
                      std::string::npos);
            EXPECT_EQ(form->updates, 0);
        } else {
            EXPECT_EQ(lines.find("Failed"), std::string::npos) << lines;
            EXPECT_EQ(form->updates, 1);
        }
        if (row.view)
            document.RemoveView(&view);
        if (app)
            app->SetDocument(nullptr);
    }
}

} // namespace
