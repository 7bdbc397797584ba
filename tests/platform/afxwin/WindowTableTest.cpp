// The layer's window table after windows go: no record, no widget and no timer of a destroyed
// window stays behind (a pop-up a control owns included, and a window destroyed from the
// program's idle time, outside any Qt event), and the children lists follow a window that
// moves to another parent.
#include "afxwin/controls/CToolTipCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::WindowTable;

constexpr UINT kEditId = 1001;

const afxwin::DialogResource& NoteTemplate() {
    static const afxwin::DialogItemResource items[] = {
        {"Static", "Name:", 1000, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 9, 40, 8, nullptr, 0},
        {"Edit", "", kEditId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 50, 7, 100, 14, nullptr, 0},
        {"Button", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 50, 30, 50, 14, nullptr, 0},
        {"Button", "Abbrechen", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 104, 30, 50, 14, nullptr, 0},
    };
    static const afxwin::DialogResource dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                               0,
                                               0,
                                               0,
                                               160,
                                               50,
                                               "Notiz",
                                               "MS Shell Dlg",
                                               8,
                                               400,
                                               0,
                                               items,
                                               std::size(items)};
    return dialog;
}

// A modal dialog that ends as soon as it is up; its edit has a tooltip control of its own and
// a timer, as the program's dialogs have.
class NoteDialog : public CDialog {
public:
    explicit NoteDialog(CWnd* owner) : CDialog(UINT(0), owner) {}

protected:
    const afxwin::DialogResource* FindTemplate() const override { return &NoteTemplate(); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_tip.Create(GetDlgItem(kEditId));
        SetTimer(7, 1000, nullptr);
        EndDialog(IDOK);
        return TRUE;
    }

private:
    CToolTipCtrl m_tip;
};

struct Sizes {
    std::size_t windows;
    std::size_t widgets;
    std::size_t timers;
    bool operator==(const Sizes&) const = default;
};

Sizes Now() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Sizes{WindowTable::Instance().Count(), static_cast<std::size_t>(QApplication::allWidgets().size()),
                 afxwin::WindowTimerCount()};
}

std::ostream& operator<<(std::ostream& out, const Sizes& sizes) {
    return out << sizes.windows << " windows, " << sizes.widgets << " widgets, " << sizes.timers << " timers";
}

class WindowTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300,
                                     nullptr, nullptr));
    }
    CWnd m_owner;
};

TEST_F(WindowTableTest, DestroyedDialogsLeaveTheTablesAsTheyWere) {
    NoteDialog(&m_owner).DoModal(); // the first pass makes what the layer keeps for good
    const Sizes before = Now();
    for (int i = 0; i < 20; ++i) {
        NoteDialog(&m_owner).DoModal();
        CDialog modeless;
        ASSERT_TRUE(afxwin::DialogBuilder::Create(modeless, NoteTemplate(), &m_owner, false));
        CToolTipCtrl tip; // a pop-up owned by one of the dialog's controls goes with the dialog
        ASSERT_TRUE(tip.Create(modeless.GetDlgItem(kEditId)));
        modeless.SetTimer(3, 500, nullptr);
        modeless.ShowWindow(SW_SHOW);
        modeless.DestroyWindow();
        EXPECT_FALSE(::IsWindow(tip.m_hWnd));
    }
    EXPECT_EQ(Now(), before);
}

// The program's idle time runs outside any Qt event: a window closed from there goes too.
class ClosingApp : public CWinApp {
public:
    ClosingApp() : CWinApp("Tabelle") {}
    CDialog* closing = nullptr;
    BOOL OnIdle(LONG lCount) override {
        CWinApp::OnIdle(lCount);
        if (closing != nullptr) {
            closing->DestroyWindow();
            closing = nullptr;
            return TRUE;
        }
        if (lCount >= 2)
            PostQuitMessage(0);
        return lCount < 2;
    }
};

TEST_F(WindowTableTest, AWindowDestroyedInTheIdleTimeLosesItsWidget) {
    ClosingApp app;
    const Sizes before = Now();
    CDialog dialog;
    ASSERT_TRUE(afxwin::DialogBuilder::Create(dialog, NoteTemplate(), &m_owner, false));
    app.closing = &dialog;
    app.Run();
    EXPECT_FALSE(::IsWindow(dialog.m_hWnd));
    EXPECT_EQ(QApplication::allWidgets().size(), static_cast<qsizetype>(before.widgets))
        << "without a Qt event the loop must still delete the widget of a destroyed window";
    EXPECT_EQ(Now(), before);
}

TEST_F(WindowTableTest, ChildrenFollowTheirNewParent) {
    CWnd first;
    CWnd second;
    CWnd child;
    ASSERT_TRUE(first.Create(nullptr, "Erster", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_owner, 1));
    ASSERT_TRUE(second.Create(nullptr, "Zweiter", WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 100), &m_owner, 2));
    ASSERT_TRUE(child.Create(nullptr, "Kind", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &first, 3));
    child.SetParent(&second);
    EXPECT_EQ(WindowTable::Instance().Children(first.m_hWnd), std::vector<HWND>{});
    EXPECT_EQ(WindowTable::Instance().Children(second.m_hWnd), std::vector<HWND>{child.m_hWnd});
    EXPECT_EQ(second.GetDlgItem(3), &child);
    first.DestroyWindow();
    EXPECT_TRUE(::IsWindow(child.m_hWnd));
    EXPECT_EQ(WindowTable::Instance().Children(m_owner.m_hWnd), std::vector<HWND>{second.m_hWnd});
}

} // namespace
