// Dialogs and message boxes over the main window: owned by it (its transient child, so the
// window system keeps them above it), centred on it unless their template or their
// WM_INITDIALOG placed them, and, modal, the main window takes no input while they wait.
#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/BrowseForFolder.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

constexpr UINT kPressId = 1200;

// A template at (x, y) in dialog units, 0 and 0 when it gives no place.
afxwin::DialogResource NoticeTemplate(short x, short y) {
    static const afxwin::DialogItemResource items[] = {
        {"Static", "Hinweis", 1000, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 7, 120, 8, nullptr, 0},
        {"Button", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 77, 30, 50, 14, nullptr, 0},
    };
    return afxwin::DialogResource{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  0,
                                  x,
                                  y,
                                  134,
                                  51,
                                  "Hinweis",
                                  "MS Shell Dlg",
                                  8,
                                  400,
                                  0,
                                  items,
                                  std::size(items)};
}

class NoticeDialog : public CDialog {
public:
    NoticeDialog(CWnd* owner, afxwin::DialogResource place, CPoint movedTo = CPoint(-1, -1))
        : CDialog(UINT(0), owner), m_template(place), m_movedTo(movedTo) {}

protected:
    const afxwin::DialogResource* FindTemplate() const override { return &m_template; }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_movedTo.x >= 0)
            SetWindowPos(nullptr, m_movedTo.x, m_movedTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

private:
    afxwin::DialogResource m_template;
    CPoint m_movedTo;
};

// A modal dialog that, once it runs, asks a question of its own through the program's message
// box, and ends when it has the answer.
class AskingDialog : public NoticeDialog {
public:
    AskingDialog() : NoticeDialog(nullptr, NoticeTemplate(0, 0)) {}
    bool boxOverDialog = false;

protected:
    BOOL OnInitDialog() override {
        NoticeDialog::OnInitDialog();
        QTimer::singleShot(0, [this] {
            afxwin::testing::OnNextMessageBox([this](QMessageBox& box) {
                boxOverDialog = box.windowHandle()->transientParent() == WidgetOf(m_hWnd)->windowHandle();
                box.buttons().front()->click();
            });
            AfxMessageBox("W\xE4hrend des Dialogs", MB_OK);
            EndDialog(IDOK);
        });
        return TRUE;
    }
};

// The main window with a button that counts its clicks.
class MainWindow : public CWnd {
public:
    int presses = 0;

protected:
    void OnPress() { ++presses; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
ON_BN_CLICKED(kPressId, OnPress)
END_MESSAGE_MAP()

CPoint CentreOf(HWND hWnd) {
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    return rect.CenterPoint();
}

CPoint CentreOf(const QWidget& widget) {
    const QRect frame = widget.geometry();
    return CPoint(frame.center().x(), frame.center().y());
}

class ModalOwnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "Hauptfenster", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 120, 90, 520, 380,
                                    nullptr, nullptr));
        ASSERT_TRUE(
            m_press.Create("Los", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 34), &m_main, kPressId));
        m_app.m_pMainWnd = &m_main;
    }
    void TearDown() override { m_app.m_pMainWnd = nullptr; }

    // A window over the main window: its transient child, centred on it within a few pixels.
    void ExpectOwnedAndCentred(QWidget& shown) {
        ASSERT_NE(shown.windowHandle(), nullptr);
        EXPECT_EQ(shown.windowHandle()->transientParent(), WidgetOf(m_main.m_hWnd)->windowHandle());
        // Only a dialog's owner reaches the window manager (WM_TRANSIENT_FOR on X11): a plain
        // window may be buried under the owner it holds.
        EXPECT_EQ(shown.windowHandle()->type(), Qt::Dialog);
        const CSize offset = CentreOf(shown) - CentreOf(m_main.m_hWnd);
        EXPECT_LE(std::abs(offset.cx), kSlack) << "centre off by " << offset.cx << ", " << offset.cy;
        EXPECT_LE(std::abs(offset.cy), kSlack) << "centre off by " << offset.cx << ", " << offset.cy;
    }
    // ... and, modal, it holds the main window, which refuses a click.
    void ExpectOwnedAndModal(QWidget& shown) {
        ExpectOwnedAndCentred(shown);
        EXPECT_TRUE(shown.isModal());
        QTest::mouseClick(WidgetOf(m_press.m_hWnd), Qt::LeftButton);
        EXPECT_EQ(m_main.presses, 0) << "the main window took a click while a modal window waited";
    }

    static constexpr int kSlack = 4;
    CWinApp m_app{"Besitzer"};
    MainWindow m_main;
    CButton m_press;
};

TEST_F(ModalOwnerTest, AModalDialogIsOwnedCentredAndHoldsTheMainWindow) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [this](HWND dialog) {
        ExpectOwnedAndModal(*WidgetOf(dialog));
        ::EndDialog(dialog, IDOK);
    });
    EXPECT_EQ(NoticeDialog(nullptr, NoticeTemplate(0, 0)).DoModal(), IDOK);
    QTest::mouseClick(WidgetOf(m_press.m_hWnd), Qt::LeftButton);
    EXPECT_EQ(m_main.presses, 1) << "the main window takes input again once the dialog has gone";
}

TEST_F(ModalOwnerTest, TheFolderBrowserWithoutOwnerStandsOverTheMainWindow) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FolderDialog, [this](HWND browser) {
        ExpectOwnedAndCentred(*WidgetOf(browser));
        QTest::mouseClick(WidgetOf(m_press.m_hWnd), Qt::LeftButton);
        EXPECT_EQ(m_main.presses, 0) << "the main window took a click while the browser waited";
        ::SendMessage(browser, WM_COMMAND, IDCANCEL, 0);
    });
    BROWSEINFO info{nullptr, nullptr, nullptr, "Verzeichnis w\xE4hlen", 0, nullptr, 0, 0};
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
}

TEST_F(ModalOwnerTest, AModelessDialogWithoutParentBelongsToTheMainWindow) {
    NoticeDialog dialog(nullptr, NoticeTemplate(0, 0));
    ASSERT_TRUE(dialog.Create(UINT(0), nullptr));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.GetOwner(), &m_main);
    ExpectOwnedAndCentred(*WidgetOf(dialog.m_hWnd));
    QTest::mouseClick(WidgetOf(m_press.m_hWnd), Qt::LeftButton);
    EXPECT_EQ(m_main.presses, 1) << "a modeless dialog leaves the main window its input";
}

TEST_F(ModalOwnerTest, ATemplatesPlaceAndWhereInitDialogPutsTheDialogStand) {
    ModalResponder responder;
    CRect main;
    m_main.GetWindowRect(&main);
    CRect placed;
    const auto keepPlace = [&placed](HWND dialog) {
        ::GetWindowRect(dialog, &placed);
        ::EndDialog(dialog, IDOK);
    };
    responder.ExpectDriven(ModalKind::Dialog, keepPlace);
    NoticeDialog(&m_main, NoticeTemplate(20, 10)).DoModal();
    EXPECT_GT(placed.left, main.left) << "a template's place is relative to the owner";
    EXPECT_LT(placed.left, main.left + 60);
    EXPECT_GT(placed.top, main.top);
    EXPECT_LT(placed.top, main.top + 40);

    responder.ExpectDriven(ModalKind::Dialog, keepPlace);
    NoticeDialog(&m_main, NoticeTemplate(0, 0), CPoint(30, 40)).DoModal();
    EXPECT_EQ(placed.TopLeft(), CPoint(30, 40));
}

TEST_F(ModalOwnerTest, MessageBoxesStandOverTheMainWindowOrTheDialogThatHoldsIt) {
    const afxwin::testing::LiveMessageBoxes live;
    const auto checkAndAnswer = [this](QMessageBox& box) {
        ExpectOwnedAndModal(box);
        box.buttons().front()->click();
    };
    afxwin::testing::OnNextMessageBox(checkAndAnswer);
    EXPECT_EQ(::MessageBox(nullptr, "Ohne Fenster", "Hinweis", MB_OK), IDOK) << "no window given: the main window";
    afxwin::testing::OnNextMessageBox(checkAndAnswer);
    EXPECT_EQ(AfxMessageBox("Vom Programm", MB_OK), IDOK);

    // A box asked for while a modal dialog holds the main window comes up over that dialog.
    AskingDialog asking;
    EXPECT_EQ(asking.DoModal(), IDOK);
    EXPECT_TRUE(asking.boxOverDialog);
}

} // namespace
