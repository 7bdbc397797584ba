// Dialogs built from their templates and run modally through the modal responder: the dialog
// manager's keys (Tab, arrows in a group, mnemonics, Enter, Esc), the default button, data
// exchange with its range prompt, the modal loop's idle messages and the focus rule.
#include "DialogsResource.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/CPropertyPage.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/MessageBox.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// Runs dialogs through the whole modal cycle: a test sets members, registers with a ModalResponder
// what is to happen, and calls DoModal, which creates the window and lets the registered function
// drive it by keys and messages. Results come back as DoModal's return value, as members filled by
// the data exchange, and as counters raised by handlers. Expectations must be registered before
// the call that opens the window, because that call returns only when the window has ended. Later
// tests cover fonts, pictures, pickers, owners and nested dialogs.
class ConnectionDialog : public CDialog {
public:
    ConnectionDialog() : CDialog(IDD_NAV) {}

    // These starting values are what the first load writes into the controls; the tests compare
    // against them, for example 502 for a port that Cancel must leave alone.
    CString m_name = "Zentrale";
    int m_active = BST_CHECKED;
    // Zero-based position in the radio group that starts at IDC_TCP: 0 is TCP, 1 serial, 2 modem.
    int m_kind = 0;
    int m_port = 502;
    double m_factor = 0.5;
    int m_protocol = 1;
    int m_tests = 0;
    int m_idle = 0;
    // This switch and the two after it choose a variant of the dialog. They are read while the
    // window starts or idles, so a test sets them before DoModal.
    BOOL m_initResult = TRUE;
    bool m_endOnIdle = false;
    bool m_nameOff = false;

protected:
    // Serves both directions: loading the controls from the members and saving them back. A field
    // that fails while saving ends the exchange, so the order of the lines decides which members
    // have already changed: with port 8080 and factor "1,5", m_port is 8080 afterwards and
    // m_factor keeps its old value. Each range or length check follows the exchange of its own
    // field, because a failed check returns the focus to the control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 16);
        DDX_Check(pDX, IDC_ACTIVE, m_active);
        DDX_Radio(pDX, IDC_TCP, m_kind);
        DDX_Text(pDX, IDC_PORT, m_port);
        DDV_MinMaxInt(pDX, m_port, 0, 65535);
        DDX_Text(pDX, IDC_FACTOR, m_factor);
        DDX_CBIndex(pDX, IDC_KIND, m_protocol);
    }
    BOOL OnInitDialog() override {
        // The base class comes first: it loads the members into the controls, so what follows
        // works on filled fields.
        CDialog::OnInitDialog();
        if (!m_initResult)
            GotoDlgCtrl(GetDlgItem(IDC_PORT));
        if (m_nameOff)
            GetDlgItem(IDC_NAME)->EnableWindow(FALSE);
        // TRUE lets the dialog manager focus the first tab stop; FALSE says that the focus was
        // already set here, on the port field.
        return m_initResult;
    }
    void OnTest() { ++m_tests; }
    // The modal loop sends this message when its queue is empty. FALSE asks for no further idle
    // message until another message has arrived.
    LRESULT OnKickIdle(WPARAM, LPARAM) {
        ++m_idle;
        if (m_endOnIdle)
            EndDialog(7);
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ConnectionDialog, CDialog)
ON_BN_CLICKED(IDC_TEST, OnTest)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

HWND Item(HWND dialog, int id) {
    return ::GetDlgItem(dialog, id);
}

// A key as the user presses it: to the window that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The focus is looked up anew at each call, so a run of presses follows it from control to
    // control. Some window must have the focus.
    QTest::keyClick(WidgetOf(::GetFocus()), key, modifiers);
}

void Type(HWND control, const char* text) {
    // Replaces the whole text at once without key messages, so neither the focus nor the dialog
    // manager is involved.
    CWnd::FromHandle(control)->SetWindowText(text);
}

TEST(DialogTest, TabArrowsAndMnemonicsMoveAsTheDialogManagerDoes) {
    ConnectionDialog dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_EQ(::GetFocus(), Item(h, IDC_NAME)) << "the first tab stop has the focus";
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int focused;
        };
        // Each step starts where the one before it ended, so the order of the rows matters. The
        // first Tab leaves the name field, and the arrow rows run TCP, serial, modem, back to TCP
        // and, with Up, to modem again. One wrong row therefore makes later rows fail too.
        const Step steps[] = {
            {Qt::Key_Tab, Qt::NoModifier, IDC_ACTIVE},
            {Qt::Key_Tab, Qt::NoModifier, IDC_TCP},     // into the group, on its checked button
            {Qt::Key_Down, Qt::NoModifier, IDC_SERIAL}, // arrows move inside the group ...
            {Qt::Key_Down, Qt::NoModifier, IDC_MODEM},
            {Qt::Key_Down, Qt::NoModifier, IDC_TCP}, // ... and wrap in it
            {Qt::Key_Up, Qt::NoModifier, IDC_MODEM},
            {Qt::Key_Tab, Qt::NoModifier, IDC_PORT},
            {Qt::Key_Tab, Qt::NoModifier, IDC_FACTOR},
            {Qt::Key_Backtab, Qt::ShiftModifier, IDC_PORT},
            {Qt::Key_Tab, Qt::NoModifier, IDC_FACTOR},
            {Qt::Key_Tab, Qt::NoModifier, IDC_KIND},
            {Qt::Key_Tab, Qt::NoModifier, IDC_TEST},
            {Qt::Key_Tab, Qt::NoModifier, IDOK},
            {Qt::Key_Tab, Qt::NoModifier, IDCANCEL},
            {Qt::Key_Tab, Qt::NoModifier, IDC_NAME}, // wraps to the first
            {Qt::Key_P, Qt::AltModifier, IDC_PORT},  // a label's mnemonic: the field after it
            {Qt::Key_N, Qt::AltModifier, IDC_NAME},
        };
        for (const Step& step : steps) {
            Press(step.key, step.modifiers);
            EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), step.focused) << "after key " << step.key;
        }
        // The last arrow ended on modem, and leaving the group by Tab does not change the check.
        EXPECT_EQ(::SendMessage(Item(h, IDC_MODEM), BM_GETCHECK, 0, 0), BST_CHECKED) << "arrows check radios";
        EXPECT_EQ(::SendMessage(Item(h, IDC_TCP), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        Press(Qt::Key_A, Qt::AltModifier); // a check box's mnemonic focuses and toggles it
        EXPECT_EQ(::GetFocus(), Item(h, IDC_ACTIVE));
        // m_active was loaded as BST_CHECKED, so one toggle leaves it unchecked; the saved member
        // is compared after DoModal.
        EXPECT_EQ(::SendMessage(Item(h, IDC_ACTIVE), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        afxwin::testing::SaveScreenshot(h, "dialog-navigation");
        Press(Qt::Key_Return); // Enter in an edit: the default button, OK
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_kind, 2) << "the modem radio was exchanged";
    EXPECT_EQ(dialog.m_active, BST_UNCHECKED);
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window goes when DoModal returns";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/dialog-navigation.png")));
}

TEST(DialogTest, EscapeCancelsWithoutExchangeAndAPushButtonsMnemonicPressesIt) {
    ConnectionDialog dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        Type(Item(h, IDC_PORT), "99");
        // Presses the test button without ending the dialog, so the Escape that follows still
        // finds it open and m_tests becomes 1.
        Press(Qt::Key_V, Qt::AltModifier);
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_tests, 1);
    EXPECT_EQ(dialog.m_port, 502) << "Cancel keeps the members";
}

TEST(DialogTest, AFailedRangeExchangeShowsItsPromptKeepsTheDialogAndReturnsTheFocus) {
    ConnectionDialog dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&dialog, &responder](HWND h) {
        // Both prompts are registered before the keys that cause them, as each message box opens
        // and is answered inside the Press call. The first belongs to the port 70000, the second
        // to the factor "1,5".
        responder.ExpectMessageBox(IDOK, "zwischen 0 und 65535");
        responder.ExpectMessageBox(IDOK, "Bitte geben Sie eine Zahl ein.");
        Type(Item(h, IDC_PORT), "70000");
        Press(Qt::Key_Return);
        EXPECT_TRUE(::IsWindowVisible(h)) << "the dialog stays open";
        EXPECT_EQ(::GetFocus(), Item(h, IDC_PORT)) << "the focus is back on the field";
        // EM_GETSEL packs the start into the low word and the end into the high word: 0 to 5
        // covers all five characters of "70000".
        EXPECT_EQ(::SendMessage(Item(h, IDC_PORT), EM_GETSEL, 0, 0), MAKELONG(0, 5)) << "its text selected";
        EXPECT_EQ(dialog.m_name, "Zentrale");
        Type(Item(h, IDC_PORT), "8080");
        // The comma makes this no number for the exchange, which takes a point as the decimal
        // sign; "2.25" further down passes.
        Type(Item(h, IDC_FACTOR), "1,5");
        Press(Qt::Key_Return);
        EXPECT_EQ(::GetFocus(), Item(h, IDC_FACTOR));
        EXPECT_EQ(dialog.m_port, 8080) << "fields before the failing one are taken";
        Type(Item(h, IDC_FACTOR), "2.25");
        EXPECT_EQ(::SendMessage(Item(h, IDC_NAME), EM_GETLIMITTEXT, 0, 0), 16) << "the length check limits its edit";
        Type(Item(h, IDC_NAME), "Keller");
        // The third Enter finds each field valid, so this time OK saves everything and closes the
        // dialog.
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Keller");
    EXPECT_DOUBLE_EQ(dialog.m_factor, 2.25);
}

TEST(DialogTest, LoadingWritesTheMembersIntoTheControls) {
    ConnectionDialog dialog;
    // 0.1 has no exact binary form; the field must still show the short "0.1" and not a long run
    // of digits.
    dialog.m_factor = 0.1;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&dialog](HWND h) {
        CString text;
        CWnd::FromHandle(Item(h, IDC_FACTOR))->GetWindowText(text);
        EXPECT_EQ(text, "0.1");
        CWnd::FromHandle(Item(h, IDC_PORT))->GetWindowText(text);
        EXPECT_EQ(text, "502");
        EXPECT_EQ(::SendMessage(Item(h, IDC_TCP), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(::SendMessage(Item(h, IDC_KIND), CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(::SendMessage(Item(h, IDC_ACTIVE), BM_GETCHECK, 0, 0), BST_CHECKED);
        // Loading again sets only texts that differ: the caret of an unchanged field stays, so a
        // dialog that exchanges on each change does not move it under the user's typing.
        ::SendMessage(Item(h, IDC_PORT), EM_SETSEL, 2, 2);
        // Only the factor differs from what its field shows, so the reload should rewrite that
        // field alone and leave the caret in the port field at position 2.
        dialog.m_factor = 0.5;
        dialog.UpdateData(FALSE);
        EXPECT_EQ(::SendMessage(Item(h, IDC_PORT), EM_GETSEL, 0, 0), MAKELONG(2, 2));
        CWnd::FromHandle(Item(h, IDC_FACTOR))->GetWindowText(text);
        EXPECT_EQ(text, "0.5");
        ::SendMessage(h, WM_CLOSE, 0, 0); // closing is cancelling
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DialogTest, TheDefaultIdMovesTheDefaultFrameAndTakesEnter) {
    ConnectionDialog dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&dialog](HWND h) {
        // The low word is the default button's id, the high word the flag that says there is one.
        EXPECT_EQ(dialog.GetDefID(), MAKELONG(IDOK, DC_HASDEFID));
        dialog.SetDefID(IDC_TEST);
        EXPECT_EQ(dialog.GetDefID(), MAKELONG(IDC_TEST, DC_HASDEFID));
        EXPECT_TRUE(::SendMessage(Item(h, IDC_TEST), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        EXPECT_TRUE(::SendMessage(Item(h, IDOK), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
        Press(Qt::Key_Return);
        // The focus is still in the name edit, so Enter goes to the default id, which is now the
        // test button. Its handler only counts, and the dialog stays open.
        EXPECT_EQ(dialog.m_tests, 1) << "Enter pressed the new default button";
        // The focused push button shows the default frame; leaving the buttons gives it back.
        const auto framed = [&](int id) {
            // Tells whether a button currently draws the default frame. That is separate from the
            // default id: the frame moves with the focus while the id set above remains IDC_TEST.
            return (::SendMessage(Item(h, id), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
        };
        dialog.GotoDlgCtrl(CWnd::FromHandle(Item(h, IDCANCEL)));
        EXPECT_TRUE(framed(IDCANCEL));
        EXPECT_FALSE(framed(IDC_TEST));
        // An edit is no push button, so the frame returns to the button of the default id.
        dialog.GotoDlgCtrl(CWnd::FromHandle(Item(h, IDC_FACTOR)));
        EXPECT_FALSE(framed(IDCANCEL));
        EXPECT_TRUE(framed(IDC_TEST));
        dialog.GotoDlgCtrl(CWnd::FromHandle(Item(h, IDCANCEL)));
        Press(Qt::Key_Return); // on a push button Enter presses that button
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DialogTest, OnInitDialogReturningFalseKeepsItsOwnFocus) {
    ConnectionDialog dialog;
    dialog.m_initResult = FALSE;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        // The port field is not the first tab stop, so the focus can be here only because the
        // choice made in OnInitDialog was kept.
        EXPECT_EQ(::GetFocus(), Item(h, IDC_PORT));
        ::EndDialog(h, 42);
    });
    // The number given to EndDialog comes back unchanged as DoModal's result.
    EXPECT_EQ(dialog.DoModal(), 42);
}

TEST(DialogTest, TheFirstTabStopIsSoughtAfterOnInitDialogSoADisabledOneGetsNoFocus) {
    ConnectionDialog dialog;
    // OnInitDialog disables the name field. Had the tab stop been chosen before that, the focus
    // would be on a disabled control; the check box is the next one in line.
    dialog.m_nameOff = true;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_EQ(::GetFocus(), Item(h, IDC_ACTIVE));
        ::EndDialog(h, 42);
    });
    EXPECT_EQ(dialog.DoModal(), 42);
}

// As the window system does, a modal dialog takes the activation from its owner when it shows,
// and the keyboard goes to its first tab stop without a click into it.
TEST(DialogTest, AShownModalDialogIsActiveWithTheKeyboardOnItsFirstTabStop) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 260, 120, nullptr,
                               nullptr));
    // Gives the owner the activation first, so that the dialog has to take it from another window.
    owner.SetActiveWindow();
    CDialog dialog(IDD_NAV, &owner);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        EXPECT_EQ(::GetActiveWindow(), h);
        // Qt can report the focus later than ::GetFocus does, so this waits for up to 5000 ms. The
        // result of the wait is not used; the two expectations below decide.
        afxwin::testing::RunUntil([&] { return QApplication::focusWidget() == WidgetOf(Item(h, IDC_NAME)); }, 5000);
        EXPECT_EQ(QApplication::activeWindow(), WidgetOf(h));
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Item(h, IDC_NAME)));
        ::EndDialog(h, 42);
    });
    EXPECT_EQ(dialog.DoModal(), 42);
    owner.DestroyWindow();
}

TEST(DialogTest, TheModalLoopRunsTheQueueThenSendsIdleMessages) {
    ConnectionDialog dialog;
    // Without this the dialog would stay open, since the driving function only posts a command and
    // returns.
    dialog.m_endOnIdle = true;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        ::PostMessage(h, WM_COMMAND, MAKELONG(IDC_TEST, BN_CLICKED), reinterpret_cast<LPARAM>(Item(h, IDC_TEST)));
    });
    // 7 is what the idle handler passes to EndDialog, which shows that the idle message, and not
    // the posted command, ended the dialog.
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(dialog.m_tests, 1) << "the queued command ran before the loop went idle";
    // The first idle message already ends the loop, so no second one follows.
    EXPECT_EQ(dialog.m_idle, 1);
}

TEST(DialogTest, AnAnswerWithoutDrivingEndsTheDialogWithIt) {
    ConnectionDialog dialog;
    ModalResponder responder;
    // No function drives this dialog: the responder answers with IDOK itself, for a dialog whose
    // caption is "Verbindung".
    responder.Expect(ModalKind::Dialog, IDOK, "Verbindung");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(responder.Requests().size(), 1u);
    EXPECT_EQ(responder.Requests()[0].caption, "Verbindung");
}

// Each answered window is kept as a picture of it as it came up, named after the test and the
// window's template, or its class for a window without one.
TEST(DialogTest, AnsweredWindowsAreWrittenAsScreenshotsNamedAfterTestAndTemplate) {
    const QString base = QString::fromStdString(afxwin::testing::ArtefactFolder()) +
                         "/DialogTest.AnsweredWindowsAreWrittenAsScreenshotsNamedAfterTestAndTemplate-";
    // The pictures in the order of the three DoModal calls: the first run of the template, its
    // second run with "-2" added so that it does not replace the first, and the sheet, which is
    // named by its class.
    const QString names[] = {base + "100.png", base + "100-2.png", base + "CPropertySheet.png"};
    // Pictures left by an earlier run are removed first; otherwise the check for existence would
    // pass on old files.
    for (const QString& name : names)
        QFile::remove(name);
    ConnectionDialog dialog;
    CPropertySheet sheet("Eigenschaften");
    CPropertyPage page(IDD_PAGE_A);
    sheet.AddPage(&page);
    CSize dialogSize;
    {
        ModalResponder responder;
        // This run is driven because the window's rectangle can be read only while the window
        // exists; the size is compared with the first picture later.
        responder.ExpectDriven(ModalKind::Dialog, [&dialogSize](HWND h) {
            CRect rect;
            ::GetWindowRect(h, &rect);
            dialogSize = rect.Size();
            ::EndDialog(h, IDOK);
        });
        responder.Expect(ModalKind::Dialog, IDCANCEL);
        responder.Expect(ModalKind::Dialog, IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    }
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
    const QImage shot(names[0]);
    // The picture covers the whole window rectangle, not only the client area.
    EXPECT_EQ(shot.size(), QSize(dialogSize.cx, dialogSize.cy));
    // The dialog's face, not an empty picture: its controls and texts differ from its background.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y));
    // An empty picture would give a single colour, so more than three need something drawn on the
    // face.
    EXPECT_GT(colours.size(), 3);
}

TEST(DialogTest, AModelessDialogIsCreatedInitialisedAndEndedByEndDialog) {
    ConnectionDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_NAV));
    dialog.ShowWindow(SW_SHOW);
    // Create alone runs OnInitDialog and sets the focus; no modal loop is needed for it.
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_NAME));
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_TCP, IDC_MODEM), IDC_TCP);
    // Checks one button of the range and clears the others, so the query after it finds exactly
    // the serial one.
    dialog.CheckRadioButton(IDC_TCP, IDC_MODEM, IDC_SERIAL);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_TCP, IDC_MODEM), IDC_SERIAL);
    // The cast only carries the bits of -7 through the UINT parameter. The final TRUE has them
    // read as signed, so the field shows "-7"; read back as unsigned below, the same text is
    // refused and translated becomes FALSE.
    dialog.SetDlgItemInt(IDC_PORT, static_cast<UINT>(-7), TRUE);
    BOOL translated = FALSE;
    EXPECT_EQ(static_cast<int>(dialog.GetDlgItemInt(IDC_PORT, &translated, TRUE)), -7);
    EXPECT_TRUE(translated);
    dialog.GetDlgItemInt(IDC_PORT, &translated, FALSE);
    EXPECT_FALSE(translated) << "a negative number is no unsigned one";
    dialog.NextDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_ACTIVE));
    dialog.PrevDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_NAME));
    // For a modeless dialog this only hides the window. It still exists, so DestroyWindow has to
    // follow and must succeed.
    dialog.EndDialog(IDOK);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.DestroyWindow());
}

TEST(DialogTest, MessageBoxesAnswerThroughTheResponderWithTheirStyle) {
    ModalResponder responder;
    // Answers are used in the order they are registered: IDNO goes to the first box and IDRETRY to
    // the second, for which no text is asked.
    responder.ExpectMessageBox(IDNO, "Speichern?");
    responder.ExpectMessageBox(IDRETRY);
    EXPECT_EQ(AfxMessageBox("Speichern?", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(::MessageBox(nullptr, "Verbindung verloren", "Fehler", MB_RETRYCANCEL | MB_ICONHAND), IDRETRY);
    ASSERT_EQ(responder.Requests().size(), 2u);
    // The style arrives whole, with buttons, icon and default button still combined in one value.
    EXPECT_EQ(responder.Requests()[0].style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(responder.Requests()[1].caption, "Fehler");
}

// A message box the responder answers has no window of its own; the responder draws it as it
// would have been shown, with its text and buttons, one picture for each box.
TEST(DialogTest, EachAnsweredMessageBoxIsKeptAsAPicture) {
    ModalResponder responder;
    responder.ExpectMessageBox(IDNO);
    responder.ExpectMessageBox(IDOK);
    EXPECT_EQ(::MessageBox(nullptr, "Programme speichern?", "Frage", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(::MessageBox(nullptr, "Fertig.", "Hinweis", MB_OK), IDOK);
    ASSERT_EQ(responder.Screenshots().size(), 2u);
    // Two boxes in one test need two names, or the second picture would overwrite the first.
    EXPECT_NE(responder.Screenshots()[0], responder.Screenshots()[1]);
    const QImage question(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/" +
                                                 responder.Screenshots()[0] + ".png"));
    ASSERT_FALSE(question.isNull());
    const QImage notice(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/" +
                                               responder.Screenshots()[1] + ".png"));
    ASSERT_FALSE(notice.isNull());
    // Two buttons and an icon make the question the wider box, and neither is one flat colour.
    EXPECT_GT(question.width(), notice.width());
    for (const QImage* picture : {&question, &notice}) {
        std::set<QRgb> colours;
        // Every second pixel in both directions is sampled, a quarter of the picture, which is
        // enough to tell drawn text from a flat area.
        for (int y = 0; y < picture->height(); y += 2)
            for (int x = 0; x < picture->width(); x += 2)
                colours.insert(picture->pixel(x, y));
        EXPECT_GT(colours.size(), 2u);
    }
}

// The font a widget shows its text in, as the screen resolves it.
std::tuple<QString, int, int> Shown(const QFont& font) {
    // QFontInfo describes the font really matched on this system, while QFont holds only what was
    // asked for. Two differing requests that end in the same font therefore compare as equal.
    const QFontInfo info(font);
    return {info.family(), info.pixelSize(), info.weight()};
}

// Menus, message boxes and dialogs show their texts in one font: the dialogs' GUI font, never
// the desktop's own.
TEST(DialogTest, MenusMessageBoxesAndDialogsShareOneFont) {
    ConnectionDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_NAV));
    // The name field stands for the dialog's font; menu bar, drop-down menu and message box are
    // measured against it.
    const auto dialogFont = Shown(WidgetOf(Item(dialog.m_hWnd, IDC_NAME))->font());

    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr));
    HMENU bar = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    ::AppendMenu(file, MF_STRING, 100, "&Speichern\tStrg+S");
    ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Datei");
    ASSERT_TRUE(::SetMenu(frame.m_hWnd, bar));
    // The Qt menu bar exists because of the SetMenu call above, so it can be looked up only after
    // it.
    auto* menuBar = WidgetOf(frame.m_hWnd)->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_FALSE(menuBar->actions().isEmpty());
    EXPECT_EQ(Shown(menuBar->font()), dialogFont);
    EXPECT_EQ(Shown(menuBar->actions()[0]->menu()->font()), dialogFont);

    // A message box nobody answers in its place: shown for real, looked at, closed.
    std::optional<std::tuple<QString, int, int>> boxFont;
    // MessageBox blocks in its own event loop until it is answered, so the box can be examined
    // only from a timer that fires inside that loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible())
                continue;
            // The object name that QMessageBox gives to the label of its main text.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                boxFont = Shown(label->font());
            box->grab().save(QString::fromStdString(afxwin::testing::ArtefactFolder()) + "/MessageBoxFont.png");
            // Closes the box and lets the blocked MessageBox call return. The font and the picture
            // must be taken before this.
            box->buttons().front()->click();
        }
    });
    poll.start(10);
    QTimer::singleShot(5000, [] { // a box that never showed ends the test's wait all the same
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // With no answerer set, the next message box opens as a real window.
    afxwin::ModalPoint::SetAnswerer({});
    ::MessageBox(frame.m_hWnd, "Verbindung verloren", "Fehler", MB_OK | MB_ICONHAND);
    // An answerer is set again at once: left empty, message boxes of later tests would open for
    // real and block them.
    afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
    poll.stop();
    ASSERT_TRUE(boxFont.has_value()) << "the message box showed";
    EXPECT_EQ(*boxFont, dialogFont);
    dialog.DestroyWindow();
    frame.DestroyWindow();
}

// The start-time dialog: a date that may be none and a time of day, both in pickers.
class StartTimeDialog : public CDialog {
public:
    // The two members have different types, so the exchange is tried with both COleDateTime and
    // CTime.
    StartTimeDialog() : CDialog(IDD_START_TIME) {}
    COleDateTime m_date;
    CTime m_time;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_DateTimeCtrl(pDX, IDC_START_DATE, m_date);
        DDX_DateTimeCtrl(pDX, IDC_START_TIME, m_time);
    }
};

QDateTimeEdit* PickerOf(HWND dialog, int id) {
    // Gives null when the control's widget is no QDateTimeEdit, which the test checks before using
    // the date picker.
    return qobject_cast<QDateTimeEdit*>(WidgetOf(Item(dialog, id)));
}

TEST(DialogTest, DateAndTimePickersExchangeTheirValues) {
    StartTimeDialog dialog;
    dialog.m_date = COleDateTime(2026, 3, 14, 0, 0, 0);
    dialog.m_time = CTime(2026, 3, 14, 6, 30, 0);
    ModalResponder responder;
    responder.ExpectDriven(
        ModalKind::Dialog,
        [](HWND h) {
            ASSERT_NE(PickerOf(h, IDC_START_DATE), nullptr);
            EXPECT_EQ(PickerOf(h, IDC_START_DATE)->date(), QDate(2026, 3, 14)) << "loading shows the members";
            EXPECT_EQ(PickerOf(h, IDC_START_TIME)->time(), QTime(6, 30));
            // The new values are set on the Qt pickers and not through messages, so finding 1
            // April and 7:45 in the members shows that saving reads what the user sees.
            PickerOf(h, IDC_START_DATE)->setDate(QDate(2026, 4, 1));
            PickerOf(h, IDC_START_TIME)->setTime(QTime(7, 45));
            afxwin::testing::SaveScreenshot(h, "dialog-start-time");
            ::SendMessage(h, WM_COMMAND, IDOK, 0);
        },
        "Gemessene Daten einlesen");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_date.GetYear(), 2026);
    EXPECT_EQ(dialog.m_date.GetMonth(), 4);
    EXPECT_EQ(dialog.m_date.GetDay(), 1);
    EXPECT_EQ(dialog.m_time.GetHour(), 7);
    EXPECT_EQ(dialog.m_time.GetMinute(), 45);

    // A date that is none shows as none and comes back as none.
    dialog.m_date.SetStatus(COleDateTime::null);
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        // The picker reports GDT_NONE instead of filling in a date, and the IDOK that follows must
        // not turn this into a real date.
        SYSTEMTIME shown{};
        EXPECT_EQ(::SendMessage(Item(h, IDC_START_DATE), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)),
                  GDT_NONE);
        ::SendMessage(h, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_date.GetStatus(), COleDateTime::null);
}

// A read-only edit without a frame is coloured as a static wherever it sits: on a tool bar or
// any other window as in a dialog, in the button face, not as a white field.
TEST(DialogTest, AReadOnlyEditShowsTheButtonFaceOutsideADialogToo) {
    // A plain window and no dialog, so the colour cannot come from a dialog's own handling.
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, nullptr, "Leiste", WS_POPUP | WS_VISIBLE, 0, 0, 200, 30, nullptr, nullptr));
    CWnd label;
    // ES_RIGHT keeps the text at the right end of the 60 pixel wide field, so the pixel at (2,
    // 10), near the left edge at half height, shows pure background.
    ASSERT_TRUE(label.CreateEx(0, "Edit", "Filter:", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_RIGHT, 4, 4, 60, 20,
                               bar.m_hWnd, reinterpret_cast<HMENU>(7)));
    const QImage shown = WidgetOf(label.m_hWnd)->grab().toImage();
    shown.save(QString::fromStdString(afxwin::testing::ArtefactFolder()) + "/ReadOnlyEditOnAWindow.png");
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    EXPECT_EQ(shown.pixelColor(2, 10), QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    bar.DestroyWindow();
}

// A window that counts the clicks of its buttons.
class ClickedOwner : public CWnd {
public:
    int m_clicks = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        // The high word of wParam holds the notification code. Returning TRUE marks the command as
        // handled, whatever it was.
        if (HIWORD(wParam) == BN_CLICKED)
            ++m_clicks;
        return TRUE;
    }
};

// Win32 greys nothing of the window a modal dialog disables: the owner looks as it did and only
// refuses the user's input until the dialog ends.
TEST(DialogTest, AModalDialogLeavesItsOwnerDrawnAsItWasAndRefusesItsInputOnly) {
    ClickedOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 260, 120, nullptr,
                               nullptr));
    CWnd button;
    ASSERT_TRUE(button.CreateEx(0, "Button", "Senden", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 90, 24,
                                owner.m_hWnd, reinterpret_cast<HMENU>(5)));
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "Edit", "Zentrale", WS_CHILD | WS_VISIBLE, 10, 44, 140, 22,
                              owner.m_hWnd, reinterpret_cast<HMENU>(6)));
    // Taken while the owner is still enabled and has both children; the picture made under the
    // dialog must match it pixel for pixel.
    const QImage before = WidgetOf(owner.m_hWnd)->grab().toImage();

    CDialog dialog(IDD_NAV, &owner);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        afxwin::testing::SaveScreenshot(owner.m_hWnd, "ModalOwnerWhileDisabled");
        EXPECT_TRUE(WidgetOf(owner.m_hWnd)->grab().toImage() == before) << "the disabled owner looks as it did";
        // The events go straight to the owner's child widgets, so nothing but the disabling of the
        // owner can hold them back.
        QTest::mouseClick(WidgetOf(button.m_hWnd), Qt::LeftButton);
        QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_X);
        EXPECT_EQ(owner.m_clicks, 0) << "the owner takes no click while the dialog runs";
        ::SendMessage(h, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "Zentrale") << "nor any key";

    EXPECT_TRUE(owner.IsWindowEnabled());
    // The same click as before now counts, which shows that the earlier zero came from the
    // disabled owner and not from a click that missed.
    QTest::mouseClick(WidgetOf(button.m_hWnd), Qt::LeftButton);
    EXPECT_EQ(owner.m_clicks, 1) << "after the dialog the owner takes clicks again";
    owner.DestroyWindow();
}

} // namespace

namespace {

// A dialog inside another, as an instruction editor sits in its page: it counts the keys its
// PreTranslateMessage sees and where Enter and Esc end.
class EmbeddedDialog : public CDialog {
public:
    EmbeddedDialog() : CDialog(IDD_CHILD) {}
    int m_keys = 0;
    int m_oks = 0;
    int m_cancels = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // Only key presses are counted, not releases or characters, so one Press adds one. The
        // base call must follow, as it does the dialog's key handling.
        if (pMsg->message == WM_KEYDOWN)
            ++m_keys;
        return CDialog::PreTranslateMessage(pMsg);
    }
    // Neither this nor OnCancel calls the base class, so Enter and Esc are counted and the inner
    // dialog stays open for the next key.
    void OnOK() override { ++m_oks; }
    void OnCancel() override { ++m_cancels; }
};

} // namespace

TEST(DialogTest, EnterAndEscInADialogInsideAnotherEndAtTheInnerOneWhileTabRunsTheOuterOrder) {
    ConnectionDialog host;
    ASSERT_TRUE(host.Create(IDD_NAV));
    host.ShowWindow(SW_SHOW);
    EmbeddedDialog inner;
    ASSERT_TRUE(inner.Create(IDD_CHILD, &host));
    // Moves the inner dialog to x = 240 in the host and shows it; SWP_NOSIZE has the two zeros for
    // the size ignored.
    inner.SetWindowPos(nullptr, 240, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    inner.GotoDlgCtrl(inner.GetDlgItem(IDC_CHILD_FIRST));
    ASSERT_EQ(::GetFocus(), Item(inner.m_hWnd, IDC_CHILD_FIRST));

    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_EQ(inner.m_oks, 1);
    EXPECT_EQ(inner.m_cancels, 1);
    EXPECT_TRUE(host.IsWindowVisible()) << "the outer dialog saw neither key";
    // Enter did not press a button of the host either.
    EXPECT_EQ(host.m_tests, 0);

    Press(Qt::Key_Tab);
    EXPECT_EQ(::GetFocus(), Item(inner.m_hWnd, IDC_CHILD_SECOND));
    Press(Qt::Key_Tab);
    EXPECT_EQ(::GetFocus(), Item(host.m_hWnd, IDC_NAME)) << "the outer order goes on past the inner dialog";
    // Return, Escape and two Tabs make four. The second Tab counts as well, since the focus was
    // still inside when it was pressed.
    EXPECT_EQ(inner.m_keys, 4) << "each key reached the inner dialog first";

    // The focus is now on the host's name field, so this key passes the inner dialog by and
    // cancels the host, which as a modeless dialog is only hidden.
    Press(Qt::Key_Escape);
    EXPECT_EQ(inner.m_cancels, 1) << "outside the inner dialog Esc is the outer one's";
    EXPECT_FALSE(host.IsWindowVisible());
    // The child goes before its parent: destroying the host first would take the inner window with
    // it.
    inner.DestroyWindow();
    host.DestroyWindow();
}
