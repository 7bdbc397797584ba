// The progress window on its own, as the program's windows use it: made modal over the
// application's main window, cancelled by Escape or by a release over its Cancel button while
// it pumps the queue.
#include "controls/progress/CProgressWnd.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/RegisterWndClass.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

constexpr int kCancelButton = 10;

class ProgressWnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "Hauptfenster", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CRect(0, 0, 500, 300), nullptr, 0));
        app.m_pMainWnd = &main;
    }
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
    }

    // Queues the key on the window, as a key press waits in the queue during a long operation.
    static void QueueKey(HWND window, int key) {
        QCoreApplication::postEvent(WidgetOf(window), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }
    // Queues a left-button release over the middle of `target` alone, with no press before it:
    // the button itself makes no click of it.
    static void QueueRelease(HWND target) {
        QWidget* widget = WidgetOf(target);
        const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, middle, widget->mapToGlobal(middle),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    CWinApp app{"Fortschritt"};
    CWnd main;
};

TEST_F(ProgressWnd, GoModalDisablesTheMainWindowUntilEscapeClosesIt) {
    CProgressWnd progress;
    ASSERT_TRUE(progress.GoModal("Kopieren"));
    ASSERT_NE(progress.m_hWnd, nullptr);
    EXPECT_NE(::GetDlgItem(progress.m_hWnd, kCancelButton), nullptr) << "a modal window can be cancelled";
    EXPECT_FALSE(main.IsWindowEnabled());
    EXPECT_TRUE(progress.IsWindowEnabled());
    progress.SetPos(40);

    QueueKey(progress.m_hWnd, Qt::Key_A);
    progress.PeekAndPump(TRUE);
    EXPECT_FALSE(progress.Cancelled()) << "another key";
    EXPECT_EQ(::GetFocus(), progress.m_hWnd) << "the modal window takes the focus";

    QueueKey(progress.m_hWnd, Qt::Key_Escape);
    progress.PeekAndPump(TRUE);
    EXPECT_TRUE(progress.Cancelled());
    ASSERT_TRUE(RunUntil([&] { return progress.m_hWnd == nullptr; }, 5000)) << "a cancel closes a modal window";
    EXPECT_TRUE(main.IsWindowEnabled()) << "the main window is enabled again";
}

TEST_F(ProgressWnd, EscapeCancelsOnlyWhenAskedAndAPlainWindowOnlyHides) {
    CProgressWnd progress;
    ASSERT_TRUE(progress.Create(nullptr, "Lesen", FALSE, TRUE));
    EXPECT_TRUE(main.IsWindowEnabled()) << "a plain window leaves the main window alone";
    QueueKey(progress.m_hWnd, Qt::Key_Escape);
    progress.PeekAndPump(FALSE);
    EXPECT_FALSE(progress.Cancelled());

    QueueRelease(::GetDlgItem(progress.m_hWnd, kCancelButton));
    progress.PeekAndPump(FALSE);
    EXPECT_FALSE(progress.Cancelled()) << "a release alone is no click of a plain window's button";

    QueueKey(progress.m_hWnd, Qt::Key_Escape);
    progress.PeekAndPump(TRUE);
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_FALSE(progress.IsWindowVisible());
    AfxPeekAndPump();
    EXPECT_NE(progress.m_hWnd, nullptr) << "a plain window stays";
}

TEST_F(ProgressWnd, AReleaseOverTheModalCancelButtonCancels) {
    CProgressWnd progress;
    ASSERT_TRUE(progress.GoModal());
    QueueRelease(main.m_hWnd);
    progress.PeekAndPump(FALSE);
    EXPECT_FALSE(progress.Cancelled()) << "a release elsewhere";

    QueueRelease(::GetDlgItem(progress.m_hWnd, kCancelButton));
    progress.PeekAndPump(FALSE);
    EXPECT_TRUE(progress.Cancelled());
    ASSERT_TRUE(RunUntil([&] { return progress.m_hWnd == nullptr; }, 5000));
    EXPECT_TRUE(main.IsWindowEnabled());
}

} // namespace
