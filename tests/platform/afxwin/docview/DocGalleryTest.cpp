// The document gallery driven offscreen: its frame from the resource script, commands routed
// to the active view, the document and the application, idle updates of the bars, the recent
// files in the File menu, the bars' state in the profile, and closing a modified document.
#include "DocGalleryResource.h"
#include "GalleryApp.h"
#include "GalleryDoc.h"
#include "GalleryForm.h"
#include "GalleryFrame.h"
#include "GalleryView.h"
#include "afxwin/docview/CRecentFileList.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Menu.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

// A second top-level frame beside the main one, with a tool bar of its own whose document
// button its own update handler rules.
class SecondFrame : public CFrameWnd {
public:
    CToolBar toolBar;
    BOOL docEnabled = TRUE;
    int updates = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return toolBar.CreateEx(this) && toolBar.LoadToolBar(IDR_MAINFRAME) ? 0 : -1;
    }
    void OnUpdateTestDoc(CCmdUI* pCmdUI) {
        ++updates;
        pCmdUI->Enable(docEnabled);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SecondFrame, CFrameWnd)
ON_WM_CREATE()
ON_UPDATE_COMMAND_UI(ID_TEST_DOC, OnUpdateTestDoc)
END_MESSAGE_MAP()

class DocGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        profile = (folder.path() + "/galerie.ini").toStdString();
        Start();
    }
    void TearDown() override { Stop(); }

    void Start() {
        app = std::make_unique<GalleryApp>(profile.c_str());
        ASSERT_TRUE(app->InitInstance());
        frame = dynamic_cast<GalleryFrame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        frame->MoveWindow(0, 0, 640, 420);
        ASSERT_TRUE(RunUntil([this] { return WidgetOf(frame->m_hWnd)->isVisible(); }, 5000));
    }
    void Stop() {
        if (app == nullptr)
            return;
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->DestroyWindow();
        EXPECT_TRUE(afxwin::testing::RunPosted()); // the quit the frame posted goes with its app
        app->ExitInstance();
        app.reset();
        frame = nullptr;
    }
    GalleryDoc* Document() const { return dynamic_cast<GalleryDoc*>(frame->GetActiveDocument()); }
    GalleryView* MainView() const { return dynamic_cast<GalleryView*>(frame->splitter.GetPane(0, 0)); }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    QToolBar* ToolBarWidget() const { return qobject_cast<QToolBar*>(WidgetOf(frame->toolBar.m_hWnd)); }
    QWidget* ButtonWidget(UINT id) const {
        CRect rect;
        frame->toolBar.GetItemRect(frame->toolBar.CommandToIndex(id), &rect);
        return ToolBarWidget()->childAt(rect.CenterPoint().x, rect.CenterPoint().y);
    }
    // A child's rectangle in the client coordinates of `parent`.
    static CRect RectIn(const CWnd& child, const CWnd& parent) {
        CRect rect;
        child.GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }
    HMENU FileMenu() const { return ::GetSubMenu(::GetMenu(frame->m_hWnd), 0); }
    CString MenuText(HMENU menu, int position) const {
        char text[256] = {};
        ::GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        return text;
    }
    std::string NewFile(const char* name) const {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Galerie");
        return path.toStdString();
    }

    QTemporaryDir folder;
    std::string profile;
    std::unique_ptr<GalleryApp> app;
    GalleryFrame* frame = nullptr;
};

TEST_F(DocGalleryTest, TheFrameComesFromTheResourceScriptWithItsBarsSplitterAndTabs) {
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString("Unbenannt - Dokumentgalerie"));
    auto* menuBar = WidgetOf(frame->m_hWnd)->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->actions().size(), 3);
    EXPECT_EQ(menuBar->actions()[0]->text(), QString("&Datei"));

    // Tool bar: the resource's nine items, the zoom combo on the last slot, tips from the strings.
    EXPECT_EQ(frame->toolBar.GetCount(), 9);
    EXPECT_EQ(frame->toolBar.GetItemID(3), static_cast<UINT>(ID_TEST_VIEW));
    EXPECT_EQ(frame->toolBar.GetButtonTip(frame->toolBar.CommandToIndex(ID_FILE_OPEN)), CString("\xD6"
                                                                                                "ffnen"));
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    frame->toolBar.GetButtonInfo(GalleryFrame::kZoomIndex, id, style, image);
    EXPECT_EQ(id, static_cast<UINT>(ID_ZOOM));
    EXPECT_EQ(style, static_cast<UINT>(TBBS_SEPARATOR));
    EXPECT_EQ(image, GalleryFrame::kZoomWidth);
    CRect slot;
    frame->toolBar.GetItemRect(GalleryFrame::kZoomIndex, &slot);
    const CRect combo = RectIn(frame->zoom, frame->toolBar);
    EXPECT_EQ(combo.left, slot.left);
    EXPECT_EQ(combo.Width(), GalleryFrame::kZoomWidth);
    EXPECT_EQ(frame->zoom.GetCurSel(), 2);

    // Status bar: the message pane, the progress pane holding its bar, the indicators.
    EXPECT_EQ(frame->statusBar.GetCount(), 4);
    EXPECT_EQ(frame->statusBar.GetPaneText(3), CString("UF"));
    CRect pane;
    frame->statusBar.GetItemRect(GalleryFrame::kProgressPane, &pane);
    const CRect bar = RectIn(frame->progress, frame->statusBar);
    EXPECT_EQ(bar.left, pane.left);
    EXPECT_EQ(bar.Width(), pane.Width());

    // The bars frame the splitter: tool bar at the top, status bar at the bottom.
    CRect client;
    frame->GetClientRect(&client);
    const CRect toolRect = RectIn(frame->toolBar, *frame);
    const CRect statusRect = RectIn(frame->statusBar, *frame);
    const CRect splitterRect = RectIn(frame->splitter, *frame);
    EXPECT_EQ(toolRect.top, 0);
    EXPECT_EQ(splitterRect.top, toolRect.bottom);
    EXPECT_EQ(splitterRect.bottom, statusRect.top);
    EXPECT_EQ(statusRect.bottom, client.bottom);
    EXPECT_EQ(frame->splitter.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);

    // Splitter panes by id; the right pane is the tab window of two views of the document.
    EXPECT_EQ(frame->splitter.IdFromRowCol(0, 1), AFX_IDW_PANE_FIRST + 1);
    ASSERT_NE(MainView(), nullptr);
    EXPECT_EQ(frame->splitter.GetPane(0, 1), static_cast<CWnd*>(&frame->tabs));
    EXPECT_EQ(frame->tabs.GetTabsNum(), 3);
    EXPECT_EQ(frame->GetActiveView(), MainView());
    EXPECT_EQ(MainView()->GetDocument(), Document());
    EXPECT_EQ(frame->tabViews[1]->GetDocument(), Document());
    EXPECT_EQ(MainView()->initialUpdates, 1);
    EXPECT_EQ(frame->tabViews[0]->initialUpdates, 1);
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "docview-gallery-frame").empty());
}

TEST_F(DocGalleryTest, CommandsGoToTheActiveViewThenItsDocumentThenTheApplication) {
    app->log.clear();
    Command(ID_TEST_VIEW);
    Command(ID_TEST_DOC);
    Command(ID_TEST_APP);
    Command(ID_TEST_SHARED);
    Command(ID_TEST_UNHANDLED);
    frame->SetActiveView(frame->tabViews[1]);
    Command(ID_TEST_VIEW);
    Command(ID_TEST_SHARED);
    frame->SetActiveView(nullptr);
    Command(ID_TEST_VIEW); // no view, and so no document either: nobody has it
    Command(ID_TEST_SHARED);
    const std::vector<std::string> expected = {"view Ansicht",        "document",     "application",
                                               "view shared Ansicht", "view Karte B", "view shared Karte B",
                                               "application shared"};
    EXPECT_EQ(app->log, expected);
}

TEST_F(DocGalleryTest, FocusMakesAViewTheActiveOneAndAToolBarClickReachesIt) {
    frame->tabs.SetActiveTab(0);
    frame->tabViews[0]->SetFocus();
    EXPECT_EQ(frame->GetActiveView(), frame->tabViews[0]);
    app->log.clear();
    QWidget* button = ButtonWidget(ID_TEST_VIEW);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(RunUntil([this] { return !app->log.empty(); }, 5000));
    EXPECT_EQ(app->log, std::vector<std::string>{"view Karte A"});
}

TEST_F(DocGalleryTest, IdleUpdatesEnableButtonsAndSetPaneTextsFromTheUpdateHandlers) {
    Document()->docCommandEnabled = false;
    app->OnIdle(0);
    EXPECT_FALSE(frame->toolBar.IsButtonEnabled(ID_TEST_DOC));
    EXPECT_TRUE(frame->toolBar.IsButtonEnabled(ID_TEST_VIEW));
    EXPECT_FALSE(frame->toolBar.IsButtonEnabled(ID_TEST_UNHANDLED)); // nobody handles it
    EXPECT_EQ(frame->statusBar.GetPaneText(2), CString("Befehle: 0"));
    // A disabled command does not run, from the menu or an accelerator.
    app->log.clear();
    Command(ID_TEST_DOC);
    EXPECT_TRUE(app->log.empty());

    Document()->docCommandEnabled = true;
    Command(ID_TEST_APP);
    app->OnIdle(0);
    EXPECT_TRUE(frame->toolBar.IsButtonEnabled(ID_TEST_DOC));
    EXPECT_EQ(frame->statusBar.GetPaneText(2), CString("Befehle: 1"));
    // The loop's idle pass does the same.
    Command(ID_TEST_APP);
    EXPECT_TRUE(RunUntil(
        [this] {
            app->OnIdle(0);
            return frame->statusBar.GetPaneText(2) == CString("Befehle: 2");
        },
        5000));
}

// A pane that the program fills itself has no update handler: an idle pass leaves it as it is
// (a disabled pane would show no text).
TEST_F(DocGalleryTest, APaneWithoutAnUpdateHandlerKeepsItsTextThroughIdle) {
    frame->statusBar.SetPaneInfo(GalleryFrame::kProgressPane, ID_TEST_UNHANDLED, SBPS_NORMAL, 80);
    frame->statusBar.SetPaneText(GalleryFrame::kProgressPane, "12:00:00");
    app->OnIdle(0);
    EXPECT_EQ(frame->statusBar.GetPaneText(GalleryFrame::kProgressPane), CString("12:00:00"));
    EXPECT_EQ(frame->statusBar.GetPaneStyle(GalleryFrame::kProgressPane) & SBPS_DISABLED, 0u);
}

// Each idle pass asks every button and pane for its state again. The state a bar already shows
// changes nothing: a repaint would wake the loop into the next pass, and so on for ever.
TEST_F(DocGalleryTest, AnIdleFrameRepaintsNothingAndKeepsItsHeapAfterItsFirstIdlePass) {
    const auto idlePass = [this] {
        app->OnIdle(0);
        app->OnIdle(1);
        QCoreApplication::processEvents(); // the paints the pass asked for
    };
    for (int pass = 0; pass < 3; ++pass)
        idlePass();
    afxwin::testing::PaintCounter paints(frame->m_hWnd);
    const std::size_t heap = mallinfo2().uordblks;
    for (int pass = 0; pass < 300; ++pass)
        idlePass();
    EXPECT_EQ(paints.Count(), 0);
    const std::size_t after = mallinfo2().uordblks;
    EXPECT_LT(after > heap ? after - heap : 0, 16u * 1024u) << "bytes the idle passes kept";

    // A state that changes still reaches its button.
    Document()->docCommandEnabled = false;
    idlePass();
    EXPECT_FALSE(frame->toolBar.IsButtonEnabled(ID_TEST_DOC));
    EXPECT_FALSE(ButtonWidget(ID_TEST_DOC)->isEnabled());
    EXPECT_GT(paints.Count(), 0);
}

TEST_F(DocGalleryTest, IdleUpdatesReachTheBarsOfEveryTopLevelFrame) {
    auto* second = new SecondFrame; // deletes itself with its window
    ASSERT_TRUE(second->Create(nullptr, "Zweites Fenster"));
    second->ShowWindow(SW_SHOW);
    second->RecalcLayout();
    ASSERT_TRUE(RunUntil([second] { return WidgetOf(second->toolBar.m_hWnd)->isVisible(); }, 5000));
    second->docEnabled = FALSE;
    Document()->docCommandEnabled = true;
    app->OnIdle(0);
    EXPECT_GT(second->updates, 0);
    EXPECT_FALSE(second->toolBar.IsButtonEnabled(ID_TEST_DOC));
    EXPECT_TRUE(frame->toolBar.IsButtonEnabled(ID_TEST_DOC)); // each frame asks its own handlers
    EXPECT_FALSE(second->toolBar.IsButtonEnabled(ID_TEST_UNHANDLED));
    second->docEnabled = TRUE;
    app->OnIdle(0);
    EXPECT_TRUE(second->toolBar.IsButtonEnabled(ID_TEST_DOC));
    second->DestroyWindow();
    app->OnIdle(0); // the frame that went is not asked
}

TEST_F(DocGalleryTest, TheMessagePaneShowsPromptsAndTheIdleMessage) {
    EXPECT_TRUE(RunUntil([this] { return frame->statusBar.GetPaneText(0) == CString("Bereit"); }, 5000));
    frame->SetMessageText(ID_TEST_VIEW);
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("Ein Befehl der Ansicht"));
    frame->SetMessageText("Eigener Text");
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("Eigener Text"));
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("Bereit"));
    // The program's table lacks "Bereit" and the standard prompts: the class library has them.
    frame->SetMessageText(ID_EDIT_PASTE);
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("F\xFCgt den Inhalt der Zwischenablage ein"));
    frame->SetMessageText(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("\xC4ndert die Druckeroptionen"));
    // Fly-by: hovering a button shows its prompt.
    QToolBar* bar = ToolBarWidget();
    for (QAction* action : bar->actions())
        if (bar->widgetForAction(action) == ButtonWidget(ID_TEST_DOC))
            action->hover();
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("Ein Befehl des Dokuments"));
    // Off the bar the prompt ends.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("Bereit"));
}

QMenu* OpenFileMenu(HWND frame) {
    auto* bar = WidgetOf(frame)->findChild<QMenuBar*>();
    if (bar == nullptr || bar->actions().isEmpty())
        return nullptr;
    QMenu* file = bar->actions()[0]->menu();
    file->popup(WidgetOf(frame)->mapToGlobal(QPoint(0, 20)));
    return RunUntil([file] { return file->isVisible(); }, 3000) ? file : nullptr;
}

// Highlighting a menu item shows its prompt; when the menu closes the message line says "Bereit"
// again, as it did before the menu opened.
TEST_F(DocGalleryTest, AMenuItemShowsItsPromptUntilTheMenuClosesThenTheIdleMessage) {
    ASSERT_TRUE(RunUntil([this] { return frame->statusBar.GetPaneText(0) == CString("Bereit"); }, 5000));
    QMenu* file = OpenFileMenu(frame->m_hWnd);
    ASSERT_NE(file, nullptr);
    file->actions()[0]->hover();
    CString prompt;
    frame->GetMessageString(ID_FILE_NEW, prompt);
    ASSERT_FALSE(prompt.IsEmpty());
    EXPECT_EQ(frame->statusBar.GetPaneText(0), prompt);
    file->actions()[3]->hover(); // a separator shows nothing
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString(""));
    file->actions()[0]->hover();
    file->hide();
    EXPECT_EQ(frame->statusBar.GetPaneText(0), CString("Bereit"));
}

// The ink columns of one row of an image, as runs [first, last] of columns holding dark pixels,
// runs closer than `gap` joined.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, const QRect& row, int gap) {
    std::vector<std::pair<int, int>> runs;
    for (int x = row.left(); x <= row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink)
            continue;
        if (!runs.empty() && x - runs.back().second <= gap)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// The text after a tab is the accelerator: it stands apart from the item's text, in a column of
// its own that every item of the menu shares.
TEST_F(DocGalleryTest, MenuAcceleratorsStandInAColumnOfTheirOwn) {
    QMenu* file = OpenFileMenu(frame->m_hWnd);
    ASSERT_NE(file, nullptr);
    const QImage image = file->grab().toImage();
    image.save(QString::fromStdString(afxwin::testing::ArtefactFolder()) + "/DocGalleryFileMenu.png");
    std::vector<int> columns;
    for (int item : {0, 2}) { // "Neu  Strg+N" and "Speichern  Strg+S"
        const auto runs = InkRuns(image, file->actionGeometry(file->actions()[item]), 6);
        ASSERT_EQ(runs.size(), 2u) << "text and accelerator apart, item " << item;
        columns.push_back(runs[1].first);
    }
    EXPECT_EQ(columns[0], columns[1]) << "both accelerators begin in the same column";
    file->hide();
}

TEST_F(DocGalleryTest, TheOpenButtonsArrowNotifiesTheFrameWhichTracksItsMenu) {
    afxwin::testing::ModalResponder responder;
    responder.Expect(afxwin::ModalKind::PopupMenu, ID_FILE_NEW);
    CRect rect;
    frame->toolBar.GetItemRect(frame->toolBar.CommandToIndex(ID_FILE_OPEN), &rect);
    QWidget* arrow = ToolBarWidget()->childAt(rect.right + 4, rect.CenterPoint().y);
    ASSERT_NE(qobject_cast<QToolButton*>(arrow), nullptr);
    EXPECT_EQ(qobject_cast<QToolButton*>(arrow)->arrowType(), Qt::DownArrow);
    const int before = Document()->newCount;
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_TRUE(RunUntil([&] { return Document()->newCount == before + 1; }, 5000));
    EXPECT_EQ(frame->droppedDownCommand, static_cast<UINT>(ID_FILE_OPEN));
}

TEST_F(DocGalleryTest, OpenedFilesGrowTheRecentListInTheFileMenuAndInTheProfile) {
    // Without files the menu's own item stands, disabled.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FileMenu()), 0);
    EXPECT_EQ(MenuText(FileMenu(), 4), CString("Letzte Datei"));
    EXPECT_TRUE(::GetMenuState(FileMenu(), 4, MF_BYPOSITION) & MF_GRAYED);

    const std::string first = NewFile("erste.gal");
    const std::string second = NewFile("zweite.gal");
    ASSERT_NE(app->OpenDocumentFile(first.c_str()), nullptr);
    ASSERT_NE(app->OpenDocumentFile(second.c_str()), nullptr);
    EXPECT_EQ(Document()->openedPath, CString(second.c_str()));
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString("zweite.gal - Dokumentgalerie"));

    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FileMenu()), 0);
    EXPECT_EQ(MenuText(FileMenu(), 4), CString(("&1 " + second).c_str()));
    EXPECT_EQ(MenuText(FileMenu(), 5), CString(("&2 " + first).c_str()));
    EXPECT_EQ(::GetMenuItemID(FileMenu(), 5), static_cast<UINT>(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(MenuText(FileMenu(), 7), CString("&Beenden"));
    // Updating again keeps one item per file.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FileMenu()), 0);
    EXPECT_EQ(::GetMenuItemCount(FileMenu()), 8);

    // The second entry's command opens that file again and puts it first.
    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(Document()->openedPath, CString(first.c_str()));
    EXPECT_EQ((*app->m_pRecentFileList)[0], CString(first.c_str()));

    // The list outlives the program in its profile.
    Stop();
    Start();
    ASSERT_EQ(app->m_pRecentFileList->GetSize(), 2);
    EXPECT_EQ((*app->m_pRecentFileList)[0], CString(first.c_str()));
    EXPECT_EQ((*app->m_pRecentFileList)[1], CString(second.c_str()));
}

TEST_F(DocGalleryTest, AHiddenToolBarStaysHiddenThroughTheProfile) {
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(frame->toolBar.IsVisible());
    EXPECT_EQ(RectIn(frame->splitter, *frame).top, 0); // the pane took the bar's place
    HMENU viewMenu = ::GetSubMenu(::GetMenu(frame->m_hWnd), 1);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(viewMenu), 0);
    EXPECT_FALSE(::GetMenuState(viewMenu, ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(::GetMenuState(viewMenu, ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_CHECKED);
    frame->SaveBarState("Leisten");

    Stop();
    Start();
    EXPECT_FALSE(frame->toolBar.IsVisible());
    EXPECT_TRUE(frame->statusBar.IsVisible());
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(frame->toolBar.IsVisible());
}

TEST_F(DocGalleryTest, ClosingAModifiedDocumentAsksAndCancelKeepsTheFrame) {
    Document()->SetModifiedFlag();
    {
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDCANCEL, "speichern");
        frame->SendMessage(WM_CLOSE);
    }
    ASSERT_EQ(app->m_pMainWnd, frame);
    EXPECT_TRUE(Document()->IsModified());
    {
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDNO, "speichern");
        frame->SendMessage(WM_CLOSE);
    }
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    frame = nullptr;
}

TEST_F(DocGalleryTest, SplitterColumnsTakeTheirIdealWidthAndTabsSwitchTheirPages) {
    frame->splitter.SetColumnInfo(0, 150, 20);
    frame->splitter.RecalcLayout();
    int current = 0;
    int minimum = 0;
    frame->splitter.GetColumnInfo(0, current, minimum);
    EXPECT_EQ(current, 150);
    EXPECT_EQ(minimum, 20);

    EXPECT_EQ(frame->tabs.GetActiveTab(), 0);
    EXPECT_TRUE(frame->tabViews[0]->IsWindowVisible());
    EXPECT_FALSE(frame->tabViews[1]->IsWindowVisible());
    auto* tabBar = WidgetOf(frame->tabs.m_hWnd)->findChild<QTabBar*>();
    ASSERT_NE(tabBar, nullptr);
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(1).center());
    EXPECT_EQ(frame->tabs.GetActiveTab(), 1);
    EXPECT_TRUE(frame->tabViews[1]->IsWindowVisible());
    EXPECT_FALSE(frame->tabViews[0]->IsWindowVisible());
    frame->tabs.ShowTab(0, FALSE);
    EXPECT_FALSE(frame->tabs.IsTabVisible(0));
    EXPECT_EQ(frame->tabs.GetVisibleTabsNum(), 2);
    frame->tabs.SetTabLabel(1, "Neue Karte");
    CString label;
    EXPECT_TRUE(frame->tabs.GetTabLabel(1, label));
    EXPECT_EQ(label, CString("Neue Karte"));
    EXPECT_EQ(frame->tabs.GetTabFromHwnd(frame->tabViews[1]->m_hWnd), 1);
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "docview-gallery-tabs").empty());
}

TEST_F(DocGalleryTest, AFormViewHoldsItsTemplatesControlsAndShowsTheDocument) {
    GalleryForm* form = frame->form;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDocument(), frame->tabViews[0]->GetDocument());
    EXPECT_EQ(form->GetParent(), static_cast<CWnd*>(&frame->tabs));
    EXPECT_FALSE(form->GetStyle() & WS_CAPTION);
    CWnd* name = form->GetDlgItem(IDC_FORM_NAME);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetClassName(), CString("Edit"));
    CString text;
    form->GetDlgItem(IDC_FORM_APPLY)->GetWindowText(text);
    EXPECT_EQ(text, CString("\xDC"
                            "bernehmen"));
    frame->tabs.SetActiveTab(2);
    EXPECT_TRUE(form->IsWindowVisible());
    CRect page;
    form->GetClientRect(&page);
    CRect tabs;
    frame->tabs.GetClientRect(&tabs);
    EXPECT_EQ(page.Width(), tabs.Width()); // the page fills the tab window
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "docview-gallery-form").empty());
}

// The initial update exchanges the fields into the controls, and UpdateData reads them back, as
// a dialog's exchange does.
TEST_F(DocGalleryTest, AFormViewExchangesItsFieldsWithItsControls) {
    GalleryForm* form = frame->form;
    ASSERT_NE(form, nullptr);
    form->OnInitialUpdate();
    CString text;
    form->GetDlgItemText(IDC_FORM_NAME, text);
    EXPECT_EQ(text, CString("Zentrale"));
    form->SetDlgItemText(IDC_FORM_NAME, "Keller");
    EXPECT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(form->m_strName, CString("Keller"));
}

} // namespace

// A document without a save of its own writes nothing through the framework's save: its file
// keeps its bytes (it is not made afresh, empty), the document stays modified, and closing its
// frame with "Ja" to saving keeps the frame.
TEST_F(DocGalleryTest, TheBaseSaveRefusesAndLeavesTheFileAsItWas) {
    const std::string path = NewFile("galerie.txt");
    Document()->SetPathName(path.c_str(), FALSE);
    Document()->SetModifiedFlag(TRUE);
    Command(ID_FILE_SAVE);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Galerie"));
    EXPECT_TRUE(Document()->IsModified());

    afxwin::testing::ModalResponder responder;
    responder.ExpectMessageBox(IDYES, "galerie.txt");
    frame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd)) << "a save that failed keeps the frame";
    Document()->SetModifiedFlag(FALSE);
}
