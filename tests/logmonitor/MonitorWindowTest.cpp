// The monitor as a program in this process, offscreen: its frame with tool bar, level combo and
// colour status bar, lines arriving as WM_COPYDATA and shown newest first on the 310 ms tick,
// the level filter, a selection freezing the view, the fonts, the buffer dialog's range, the
// buffer cut, clearing, saving, the window's placement and the about box's width.
#include "CMainFrame.h"
#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeDoc.h"
#include "CZukVediduzUdororeView.h"
#include "Resource.h"
#include "afxwin/docview/CPreviewView.h"
#include "afxwin/docview/FrameworkStrings.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/testing/ModalResponder.h"
#include "PdfPages.h"
#include "TitleBarRoom.h"
#include "afxwin/testing/WindowTesting.h"
#include "zukcommon/CRegistryKey.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <thread>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::RunUntil;

// The level is padded or cut to 10 characters, so the text starts after 26 + 10 = 36 bytes. A text
// of one character thus already passes the 36 bytes that are shown as plain text.
std::string WindowLoggerLine(const std::string& level, const std::string& text) {
    std::string column = level;
    column.resize(10, ' ');
    return "17.12.2026 11:05:49 04711 " + column + text;
}

// Puts the path into Qt's file-name field, then accepts as Qt's Save does.
void TypeAndAccept(HWND dialog, const std::string& path) {
    auto* edit = afxwin::testing::WidgetOf(dialog)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A failed ASSERT returns from this function only; the dialog would then stay open without
    // being accepted.
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromStdString(path));
    // QFileDialog::accept is protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(afxwin::testing::WidgetOf(dialog)->findChild<QFileDialog*>(), "accept");
}

// Runs a whole monitor for each test: SetUp writes the registry values and starts it, TearDown
// closes it. Tests call Stop() and Start() themselves where they need a restart, with the registry
// carrying the state from one run to the next. Lines go in through Post() and come out through
// Shows(), which runs the event loop until the tick has drawn them.
class MonitorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The base key and the window name must stand before Start(), since the monitor takes its
        // title from them.
        zuk::CRegistryKey::set_BaseKey("Software\\BRELVIN\\ZQ");
        zuk::CRegistryKey monitoring("Monitoring");
        monitoring.set("WindowName", "MonitorTest");
        Start();
    }
    void TearDown() override { Stop(); }

    // An ASSERT here ends Start() but not the test that called it, so `frame` may still be null
    // afterwards.
    void Start() {
        app = std::make_unique<CZukVediduzUdororeApp>();
        ASSERT_TRUE(app->InitInstance());
        frame = app->MainFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(RunUntil([this] { return afxwin::testing::WidgetOf(frame->m_hWnd)->isVisible(); }, 5000));
    }
    void Stop() {
        // A test that has already stopped the monitor can still go through TearDown.
        if (app == nullptr)
            return;
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->SendMessage(WM_CLOSE);
        // Work posted by the close runs while the application object still exists; app.reset()
        // comes after it.
        EXPECT_TRUE(afxwin::testing::RunPosted()) << "the close's posted work";
        app->ExitInstance();
        app.reset();
        // The pointer does not own the frame and would dangle once the application is gone.
        frame = nullptr;
    }
    CZukVediduzUdororeDoc* Document() const { return dynamic_cast<CZukVediduzUdororeDoc*>(frame->GetActiveDocument()); }
    // Null while another kind of view is active, as during the print preview.
    CZukVediduzUdororeView* View() const { return dynamic_cast<CZukVediduzUdororeView*>(frame->GetActiveView()); }
    void Post(const std::string& message) const {
        // The message travels with its length and no closing NUL, so an empty string arrives as 0
        // bytes. SendMessage returns after the frame has handled it, so the data need live no
        // longer than this call.
        COPYDATASTRUCT data{7, static_cast<DWORD>(message.size()), const_cast<char*>(message.data())};
        EXPECT_EQ(frame->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
    }
    CString Text() const {
        CString text;
        View()->GetWindowText(text);
        return text;
    }
    // Waits for the 310 ms tick to bring `part` into the view.
    bool Shows(const char* part) const {
        // Returns false after 3 seconds without the text, which leaves room for several ticks.
        return RunUntil([&] { return Text().Find(part) >= 0; }, 3000);
    }
    void Command(UINT id) const { frame->SendMessage(WM_COMMAND, id, 0); }
    void ChooseLevel(int level) const {
        // SetCurSel does not notify the parent, so the CBN_SELCHANGE that a user's choice would
        // cause is sent by hand. The index is the level itself: 3 is ERROR, 6 is INFO.
        frame->ToolBar().LevelCombo().SetCurSel(level);
        frame->ToolBar().SendMessage(WM_COMMAND, MAKELONG(ID_LEVEL_COMBO, CBN_SELCHANGE),
                                     reinterpret_cast<LPARAM>(frame->ToolBar().LevelCombo().m_hWnd));
    }

    std::unique_ptr<CZukVediduzUdororeApp> app;
    // Valid between Start() and Stop() only.
    CMainFrame* frame = nullptr;
};

TEST_F(MonitorWindowTest, TheFrameShowsItsBarsAndTheLinesNewestFirst) {
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CString("MonitorTest"));
    CRect window;
    frame->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 500);
    EXPECT_EQ(window.Height(), 410);
    EXPECT_EQ(frame->ToolBar().GetCount(), 15);
    CString level;
    frame->ToolBar().LevelCombo().GetLBText(frame->ToolBar().LevelCombo().GetCurSel(), level);
    EXPECT_EQ(level, CString("INFO"));
    EXPECT_EQ(frame->StatusBar().GetCount(), 3);
    EXPECT_EQ(frame->StatusBar().PaneInfo(CMainFrame::kReceivePane)->textOn, CString("rcv"));

    Post(WindowLoggerLine("INFO:", "first"));
    Post(WindowLoggerLine("WARNING:", "second"));
    Post("");
    ASSERT_TRUE(Shows("second"));
    // Both texts start at the same column of their lines, so their distance is the length of the
    // newer line: 9 for the time, 10 for the level, 6 for "second" and 2 for CR LF make 27.
    EXPECT_EQ(Text().Find("first"), Text().Find("second") + 27) << "newest first, one line each";
    EXPECT_TRUE(Text().Find("11:05:49 WARNING:  second") >= 0) << "time, level and text";
    EXPECT_EQ(Text().Left(2), CString("\r\n")) << "the empty message is the newest line";
    ASSERT_TRUE(
        RunUntil([this] { return frame->StatusBar().PaneInfo(CMainFrame::kClockPane)->textOn.GetLength() == 8; }, 3000))
        << "the clock shows HH:MM:SS";
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), CString("Bereit"));
    CRect bar;
    CRect last;
    frame->StatusBar().GetClientRect(&bar);
    frame->StatusBar().GetItemRect(CMainFrame::kReceivePane, &last);
    // The grip's room is a scroll bar's width, and 2 more pixels stay free at the edge.
    EXPECT_EQ(last.right, bar.right - GetSystemMetrics(SM_CXVSCROLL) - 2) << "the size grip has a room of its own";
    EXPECT_EQ(last.Width(), 26) << "20 pixels of text between the pane's borders";
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "logmonitor-frame").empty());
    // Maximised, the frame has no size grip: the last pane reaches the edge.
    frame->ShowWindow(SW_MAXIMIZE);
    EXPECT_TRUE(RunUntil(
        [&] {
            // Both rectangles are read anew on each try, because the bar may be laid out some time
            // after ShowWindow returns.
            frame->StatusBar().GetClientRect(&bar);
            frame->StatusBar().GetItemRect(CMainFrame::kReceivePane, &last);
            return frame->IsZoomed() && last.right == bar.right;
        },
        3000));
    frame->ShowWindow(SW_RESTORE);
}

// The items of `menu` and its pop-ups that have no status-bar prompt (the text before the line
// break) in the monitor's strings or the framework's, each as "id text".
void CollectItemsWithoutPrompt(CMenu& menu, std::string& lacking, std::size_t& items) {
    for (UINT position = 0; position < menu.GetMenuItemCount(); ++position) {
        // Only an item that opens a pop-up has a sub-menu. The pop-up's own title is not counted;
        // its items are, at any depth.
        if (CMenu* popup = menu.GetSubMenu(static_cast<int>(position))) {
            CollectItemsWithoutPrompt(*popup, lacking, items);
            continue;
        }
        const UINT id = menu.GetMenuItemID(static_cast<int>(position));
        // Separators have the id 0 and need no prompt.
        if (id == 0)
            continue;
        ++items;
        CString text;
        CString prompt;
        menu.GetMenuString(position, text, MF_BYPOSITION);
        afxwin::LoadFrameworkString(prompt, id);
        // A string that starts with the line break has only its second part, the tool tip, and
        // counts as lacking. IsEmpty() is asked first, so that prompt[0] is read only where there
        // is a character.
        if (prompt.IsEmpty() || prompt[0] == '\n')
            lacking += std::to_string(id) + " " + static_cast<const char*>(text) + "\n";
    }
}

TEST_F(MonitorWindowTest, EveryMenuItemHasItsStatusBarPrompt) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::string lacking;
    std::size_t items = 0;
    CollectItemsWithoutPrompt(menu, lacking, items);
    // The count shows that the walk reached the items; an empty menu would lack nothing either. It
    // changes with each item added to or taken from the menu.
    EXPECT_EQ(items, 18u);
    // Comparing the text instead of a number makes a failure list the items concerned.
    EXPECT_EQ(lacking, "");
}

TEST_F(MonitorWindowTest, TheLevelComboWritesThePriorityAndFiltersLaterLines) {
    ChooseLevel(3);
    DWORD stored = 0;
    zuk::CRegistryKey monitoring("Monitoring");
    ASSERT_TRUE(monitoring.get("WindowPriority", stored));
    EXPECT_EQ(stored, 3u);
    Post(WindowLoggerLine("WARNING:", "hidden"));
    Post(WindowLoggerLine("ERROR:", "shown"));
    // "shown" was posted after "hidden", so once it is in the view the earlier line has had its
    // chance too. Without this wait the next check would pass on a view not yet refreshed.
    ASSERT_TRUE(Shows("shown"));
    EXPECT_LT(Text().Find("hidden"), 0);
}

TEST_F(MonitorWindowTest, AStoredPriorityOutsideTheLevelsIsInfoForComboAndFilter) {
    // The value is written while no monitor runs, so that the next start has to read it.
    Stop();
    // As a signed 32-bit number this is -1, below every level; as unsigned it lies far above 7.
    // Either way it must fall back to 6.
    zuk::CRegistryKey("Monitoring").set("WindowPriority", static_cast<DWORD>(4294967295u));
    Start();
    EXPECT_EQ(frame->ToolBar().LevelCombo().GetCurSel(), 6);
    EXPECT_EQ(Document()->LevelThreshold(), 6);
    Post(WindowLoggerLine("INFO:", "kept"));
    EXPECT_TRUE(Shows("kept"));
}

TEST_F(MonitorWindowTest, ASelectionFreezesTheViewUntilItIsGone) {
    Post(WindowLoggerLine("INFO:", "before"));
    ASSERT_TRUE(Shows("before"));
    // Any selection that is not empty will do; these are the first five characters of the newest
    // line.
    View()->GetRichEditCtrl().SetSel(0, 5);
    Post(WindowLoggerLine("INFO:", "during"));
    afxwin::testing::NothingHappensFor(800); // two refresh ticks would show the line
    // Even the explicit command must respect the selection, not just the timer.
    Command(ID_REFRESH);
    EXPECT_LT(Text().Find("during"), 0);
    // Start equal to end is a bare caret, which lifts the freeze.
    View()->GetRichEditCtrl().SetSel(0, 0);
    Command(ID_REFRESH);
    // Read without waiting: the command itself fetches the pending text, and the line held back
    // during the selection was kept.
    EXPECT_GE(Text().Find("during"), 0);
}

// The receive indicator's 25 ms timer runs only while lines come in: at idle it rests, a line
// from a receiver thread wakes it without the 310 ms tick, and lines still show in order.
TEST_F(MonitorWindowTest, TheIndicatorTimerRestsAtIdleAndWakesWithTheNextLine) {
    // The start may leave the timer running for a moment, so the test first waits for it to rest.
    ASSERT_TRUE(RunUntil([this] { return !frame->PendingTimerRunning(); }, 3000));
    afxwin::testing::NothingHappensFor(700); // two refresh ticks of 310 ms
    EXPECT_FALSE(frame->PendingTimerRunning()) << "no tick while nothing arrives";

    // With the refresh tick stopped, only the document's notice can start the timer again.
    frame->KillTimer(CMainFrame::kRefreshTimer);
    // The indicator may rest in either state, so the test looks for a change and not for a fixed
    // value.
    const bool before = frame->ReceiveState();
    // join() blocks the window's thread, so AddMessage has to return without that thread's help;
    // if it waited for the window, the test would hang here. The 4 is the length of "eins".
    std::thread([this] { Document()->AddMessage("eins", 4); }).join();
    EXPECT_TRUE(RunUntil([&] { return frame->ReceiveState() != before; }, 3000)) << "the indicator flips";
    // The tick is needed again, as it brings the following lines into the view.
    frame->SetTimer(CMainFrame::kRefreshTimer, CMainFrame::kRefreshPeriod, nullptr);

    std::thread([this] {
        // Each word has four letters, matching the length passed below. One thread sends them in
        // turn, so their order is fixed.
        for (const char* line : {"zwei", "drei", "vier"})
            Document()->AddMessage(line, 4);
    }).join();
    ASSERT_TRUE(Shows("vier"));
    const CString text = Text();
    EXPECT_LT(text.Find("vier"), text.Find("drei"));
    EXPECT_LT(text.Find("drei"), text.Find("zwei"));
    EXPECT_LT(text.Find("zwei"), text.Find("eins"));
    EXPECT_TRUE(RunUntil([this] { return !frame->PendingTimerRunning(); }, 3000)) << "and rests again";
}

// The view is read-only, yet its caret moves as in any edit: Ctrl+End to the end of the text,
// Shift with the arrows and Home selecting from there.
TEST_F(MonitorWindowTest, CtrlEndAndShiftSelectionWorkInTheViewsText) {
    Post(WindowLoggerLine("INFO:", "older"));
    Post(WindowLoggerLine("INFO:", "newer"));
    ASSERT_TRUE(Shows("older"));
    CRichEditCtrl& edit = View()->GetRichEditCtrl();
    View()->SetFocus();
    QWidget* text = afxwin::testing::WidgetOf(View()->m_hWnd);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    long start = -1;
    long end = -1;
    edit.GetSel(start, end);
    // The caret's place behind the last CR LF, used below as the fixed end of the selection.
    const long last = start;
    EXPECT_GT(last, 0) << "Ctrl+End moves the caret";
    EXPECT_EQ(end, start);
    QTest::keyClick(text, Qt::Key_Right);
    edit.GetSel(start, end);
    EXPECT_EQ(start, last) << "the caret stands after the last line: nothing further right";
    // The caret stands on the empty line after the last CR LF, so Up takes it to the last line
    // with text and Home to that line's start. The anchor stays at `last`.
    QTest::keyClick(text, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_Home, Qt::ShiftModifier);
    edit.GetSel(start, end);
    EXPECT_EQ(end, last);
    EXPECT_LT(start, end) << "Shift with Up and Home selects the last line";
    // The newest line is on top, so the last line is the one posted first.
    EXPECT_GE(edit.GetSelText().Find("older"), 0);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0) << "Ctrl+Home goes back to the newest line and drops the selection";
}

TEST_F(MonitorWindowTest, ClearingEmptiesTheViewAndTheBufferBoundsIt) {
    Document()->SetMessageBufferSize(1000);
    for (int i = 0; i < 100; ++i)
        Post(WindowLoggerLine("INFO:", "line " + std::to_string(i)));
    ASSERT_TRUE(Shows("line 99"));
    // The text may grow a fifth beyond the buffer before it is cut, here to 1000 + 200. The 100
    // lines have 27 or 28 characters each, about 2800 in all, so a cut must have happened.
    EXPECT_LE(View()->GetRichEditCtrl().GetTextLength(), 1200);
    Command(ID_CLEAR_MESSAGES);
    // Checked at once: clearing does not wait for a tick.
    EXPECT_TRUE(Text().IsEmpty());
    // A line after the clearing shows that the view still takes new text.
    Post(WindowLoggerLine("INFO:", "afterwards"));
    EXPECT_TRUE(Shows("afterwards"));
}

TEST_F(MonitorWindowTest, NormalFontIsDarkGreyAndTheSizeRuleGives195TwipsForTenPoints) {
    EXPECT_EQ(View()->Font().color, RGB(0, 0, 128));
    Command(ID_NORMAL_FONT);
    CHARFORMAT format{};
    // The control tells the version of the structure by its size, so this is set before the call.
    format.cbSize = sizeof format;
    View()->GetRichEditCtrl().GetDefaultCharFormat(format);
    EXPECT_EQ(format.crTextColor, RGB(50, 50, 50));
    // Ten points at 96 dpi are 13.3 pixels. Taken as 13 whole pixels of 1440 / 96 = 15 twips each
    // they give 195, where ten exact points would be 200.
    EXPECT_EQ(CZukVediduzUdororeView::TwipsOf(10, 96), 195);
    LOGFONT semibold{};
    // A negative height is the character height in pixels: 13 pixels at 96 dpi are 9.75 points,
    // which come back as 10.
    semibold.lfHeight = -13;
    semibold.lfWeight = 600;
    const auto chosen = CZukVediduzUdororeView::FromChosenFont(semibold, RGB(1, 2, 3), 96);
    // A weight of 600 is heavier than normal but does not count as bold here.
    EXPECT_EQ(chosen.bold, 0);
    EXPECT_EQ(chosen.size, 10);
}

TEST_F(MonitorWindowTest, TheBufferDialogRefusesValuesOutsideItsRange) {
    ModalResponder responder;
    // The function runs while the dialog is open, inside the Command() call below, so it has to be
    // registered first. It must also close the dialog, or Command() would not return.
    responder.ExpectDriven(ModalKind::Dialog, [&responder](HWND dialog) {
        // One below the smallest and one above the largest accepted value, 50 and 2000000.
        for (const char* refused : {"49", "2000001"}) {
            // Announced before OK is sent, since the message box opens and is answered within that
            // SendMessage.
            responder.ExpectMessageBox(IDOK, "zwischen 50 und 2000000");
            CWnd::FromHandle(dialog)->SetDlgItemText(IDC_BUFFER_SIZE, refused);
            ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(::IsWindowVisible(dialog)) << refused;
        }
        // The upper limit itself is accepted, and this OK ends the dialog.
        CWnd::FromHandle(dialog)->SetDlgItemText(IDC_BUFFER_SIZE, "2000000");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(ID_BUFFER_SIZE);
    EXPECT_EQ(Document()->MessageBufferSize(), 2000000);
}

TEST_F(MonitorWindowTest, TheAboutBoxIsWideEnoughForItsCaptionInTheTitleBar) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        CRect window;
        ::GetWindowRect(dialog, &window);
        // The two escaped bytes are "ü" in UTF-8. The literal is split after them because "b" and
        // "e" are hexadecimal digits and would otherwise be read as part of the escape.
        EXPECT_GE(window.Width(), testsupport::TitleBarWidthNeeded(QString::fromUtf8("Info \xC3\xBC"
                                                                                     "ber Dudovadodedozir")));
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(ID_APP_ABOUT);
}

TEST_F(MonitorWindowTest, AFailedSaveIsToldAndTheLastGoodPathStays) {
    QTemporaryDir folder;
    const std::string good = (folder.path() + "/log.txt").toStdString();
    // The folder "missing" is never created, so opening this file fails.
    const std::string bad = (folder.path() + "/missing/log.txt").toStdString();
    ModalResponder responder;
    Post(WindowLoggerLine("INFO:", "saved"));
    ASSERT_TRUE(Shows("saved"));
    // The document has no file name yet, so the plain Save command asks for one.
    responder.ExpectDriven(ModalKind::FileDialog, [&good](HWND dialog) { TypeAndAccept(dialog, good); });
    Command(ID_FILE_SAVE);
    ASSERT_EQ(Document()->FileName(), CString(good.c_str()));
    std::ifstream written(good, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // The file holds exactly the view's text, in the same order, newest line first.
    EXPECT_EQ(content, std::string(Text()));
    EXPECT_EQ(content.substr(content.size() - 2), "\r\n") << "CR LF as shown";

    responder.ExpectDriven(ModalKind::FileDialog, [&bad](HWND dialog) { TypeAndAccept(dialog, bad); });
    // The box must name the path that failed. It is expected after the file dialog, in the order
    // in which the two open.
    responder.ExpectMessageBox(IDOK, bad);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(Document()->FileName(), CString(good.c_str())) << "the failed path is not taken";

    // Empty text to the known file asks first; No keeps the file.
    Command(ID_CLEAR_MESSAGES);
    responder.ExpectMessageBox(IDNO, "keine Daten");
    // The name is known now, so no file dialog is expected, only the question.
    Command(ID_FILE_SAVE);
    // An unchanged size shows that the file was not emptied before the question was answered.
    EXPECT_EQ(QFileInfo(QString::fromStdString(good)).size(), static_cast<qint64>(content.size()));
}

TEST_F(MonitorWindowTest, ClosingWritesThePlacementAndTheNextStartRestoresIt) {
    // MoveWindow takes width and height, CRect the right and lower edges: 120 + 640 = 760 and 80 +
    // 480 = 560. The size differs from the 500 by 410 of a first start, so a default cannot pass
    // for the restored one.
    frame->MoveWindow(120, 80, 640, 480);
    Stop();
    Start();
    CRect window;
    frame->GetWindowRect(&window);
    EXPECT_EQ(window, CRect(120, 80, 760, 560));
}

TEST_F(MonitorWindowTest, ThePrintPreviewShowsTheTextsPagesAndClosesBackToTheView) {
    for (int i = 0; i < 120; ++i)
        Post(WindowLoggerLine("INFO:", "page line " + std::to_string(i)));
    ASSERT_TRUE(Shows("page line 119"));
    // Kept now, because View() gives null once the preview is the active view.
    CZukVediduzUdororeView* view = View();
    Command(ID_FILE_PRINT_PREVIEW);
    auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->GetPageCount(), 2u) << "120 lines take more than one page";
    EXPECT_TRUE(afxwin::testing::RunPosted()) << "the preview's pages are laid out";
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "logmonitor-preview").empty());
    QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(preview->m_hWnd, AFX_ID_PREVIEW_CLOSE)), Qt::LeftButton);
    // The same view object must come back, not a new one with the same text.
    ASSERT_TRUE(RunUntil([&] { return frame->GetActiveView() == view; }, 3000));
}

// Printing writes the view's text newest first in the font's colour, within the page's margins.
TEST_F(MonitorWindowTest, PrintingPutsTheLinesOnPagesWithinTheMargins) {
    for (int i = 0; i < 120; ++i)
        Post(WindowLoggerLine("INFO:", "print line " + std::to_string(i)));
    ASSERT_TRUE(Shows("print line 119"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath("protokoll.pdf");
    {
        ModalResponder responder;
        responder.ExpectDriven(
            ModalKind::Dialog,
            [&pdf](HWND dialog) {
                // The dialog's printer writes the PDF; the dialog closes as its print button does.
                auto* qt = afxwin::testing::WidgetOf(dialog)->findChild<QPrintDialog*>();
                ASSERT_NE(qt, nullptr);
                // Output to a PDF file makes the test independent of an installed printer.
                qt->printer()->setOutputFormat(QPrinter::PdfFormat);
                qt->printer()->setOutputFileName(pdf);
                qt->done(QDialog::Accepted);
            },
            "Drucken");
        // Dialog and printing both run within this call, so the file can be read right after it.
        Command(ID_FILE_PRINT);
    }
    const int pages = afxwin::testing::PdfPageCount(pdf);
    ASSERT_GE(pages, 2) << "120 lines take more than one page";
    // Page 1 only, with its layout kept; the last "-" sends the text to standard output.
    const QString first = afxwin::testing::RunTool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    EXPECT_TRUE(first.trimmed().startsWith("11:05:49 INFO:")) << first.left(80).toStdString();
    EXPECT_LT(first.indexOf("print line 119"), first.indexOf("print line 118")) << "newest first";
    // The oldest line belongs to the last page.
    EXPECT_FALSE(first.contains("print line 0\n"));

    // Page 1 at 50 dpi: text in the default dark blue inside the margins (1.25 inches at the
    // sides, 1 inch above and below), the margins blank.
    const QImage page = afxwin::testing::RenderPdfPage(pdf, 1, 50);
    ASSERT_FALSE(page.isNull());
    // At 50 dpi the side margins are 1.25 x 50 = 62.5, rounded to 63 pixels, and the upper and
    // lower ones 50.
    const QRect text(63, 50, page.width() - 2 * 63, page.height() - 2 * 50);
    int inked = 0;
    int outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // Near-white pixels count as paper, so that faint traces of smoothing are not taken
            // for ink.
            if (afxwin::testing::ColourDistance(page.pixelColor(x, y), Qt::white) < 60)
                continue;
            // Two pixels of tolerance on each side allow for rounding and for smoothed glyph
            // edges. Beyond them ink of any colour counts as outside.
            if (!text.adjusted(-2, -2, 2, 2).contains(x, y))
                ++outside;
            else if (const QColor ink = page.pixelColor(x, y);
                     ink.blue() - ink.red() > 40 && ink.blue() - ink.green() > 40)
                ++inked; // the dark blue, lightened where the small text is smoothed
        }
    EXPECT_GT(inked, 200) << "the lines in the font's colour";
    EXPECT_EQ(outside, 0) << "nothing in the margins";
    page.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/logmonitor-print-page1.png"));
}

// The colour status bar's panes as the frame sets them up, and its settings on a pane of its own.
TEST_F(MonitorWindowTest, StatusPanesShowTheirStatesColoursAndContent) {
    XStatusBar& bar = frame->StatusBar();
    // The receive pane in both states, by a pixel inside it.
    const auto paneColour = [&bar](int pane) {
        CRect rect;
        bar.GetItemRect(pane, &rect);
        const QImage shot = afxwin::testing::WidgetOf(bar.m_hWnd)->grab().toImage();
        // Three pixels in from the corner lie past the border, where the background shows.
        return shot.pixelColor(rect.left + 3, rect.top + 3);
    };
    // The style is set directly here, so the colours are checked without any line coming in.
    bar.SetStyle(CMainFrame::kReceivePane, SBPS_NORMAL);
    ASSERT_TRUE(RunUntil([&] { return paneColour(CMainFrame::kReceivePane) == QColor(0, 255, 0); }, 2000))
        << "on: green background";
    bar.SetStyle(CMainFrame::kReceivePane, SBPS_DISABLED);
    ASSERT_TRUE(RunUntil([&] { return paneColour(CMainFrame::kReceivePane) == QColor(0, 0, 255); }, 2000))
        << "off: blue background";

    // Defaults: the off text is the menu colour halved; progress content has one control.
    bar.SetFgColor(CMainFrame::kClockPane, RGB(1, 2, 3), static_cast<COLORREF>(-1));
    const COLORREF menu = GetSysColor(COLOR_MENU);
    EXPECT_EQ(bar.PaneInfo(CMainFrame::kClockPane)->fgOff,
              RGB(GetRValue(menu) / 2, GetGValue(menu) / 2, GetBValue(menu) / 2));
    bar.SetMode(CMainFrame::kClockPane, XPaneInfo::ModeProgress);
    // A borrowed pointer, good for the comparison below; the change to text content destroys the
    // control.
    CProgressCtrl* progress = bar.PaneInfo(CMainFrame::kClockPane)->progress.get();
    ASSERT_NE(progress, nullptr);
    bar.SetMode(CMainFrame::kClockPane, XPaneInfo::ModeProgress | XPaneInfo::SmoothProgress);
    EXPECT_EQ(bar.PaneInfo(CMainFrame::kClockPane)->progress.get(), progress) << "created once";
    // Saved with the progress mode and its smooth flag, which the restore further down must bring
    // back.
    bar.SavePane(CMainFrame::kClockPane);
    bar.SetMode(CMainFrame::kClockPane, XPaneInfo::ModeText | XPaneInfo::ScrollHorizontal);
    EXPECT_EQ(bar.PaneInfo(CMainFrame::kClockPane)->progress, nullptr) << "text content destroys it";
    ASSERT_TRUE(RunUntil([&] { return bar.AnimationRunning(); }, 2000)) << "a scrolling pane animates";
    bar.RestorePane(CMainFrame::kClockPane);
    EXPECT_EQ(bar.PaneInfo(CMainFrame::kClockPane)->mode, XPaneInfo::ModeProgress | XPaneInfo::SmoothProgress);
    EXPECT_EQ(bar.PaneInfo(CMainFrame::kClockPane)->progress, nullptr) << "a copy has no control of its own";
    // No pane scrolls any more, so the animation has to stop by itself.
    ASSERT_TRUE(RunUntil([&] { return !bar.AnimationRunning(); }, 2000));
    CRect pane;
    bar.GetItemRect(CMainFrame::kReceivePane, &pane);
    EXPECT_EQ(bar.HitTest(pane.CenterPoint()), CMainFrame::kReceivePane);
    // A point outside the bar belongs to no pane.
    EXPECT_EQ(bar.HitTest(CPoint(-5, -5)), -1);
}

} // namespace
