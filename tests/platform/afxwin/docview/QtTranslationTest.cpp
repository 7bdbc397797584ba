// German throughout once the application object exists: Qt's standard buttons, the file
// dialog's buttons, and the layer's message boxes with the buttons their MB_ flags ask for, in
// the desktop's order, under a title bar without minimise and maximise buttons.
#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/MessageBox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Qt's own texts come from this catalogue; where it is not installed, the tests of those texts are
// skipped rather than failed.
bool HasGermanQt() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm");
}

// The texts of the buttons in view, left to right, without their mnemonic marks.
QStringList ButtonRow(const QWidget& window) {
    // Hidden buttons are left out, since a dialog may hold some it does not show.
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible())
            buttons.push_back(button);
    // findChildren follows the object tree, not the screen, so the buttons are sorted by their x.
    // Global coordinates are needed because buttons may have different parents.
    std::sort(buttons.begin(), buttons.end(), [](const QPushButton* left, const QPushButton* right) {
        return left->mapToGlobal(QPoint()).x() < right->mapToGlobal(QPoint()).x();
    });
    QStringList row;
    // text() returns a copy, so "&Ja" becomes "Ja" in the list and the button keeps its mnemonic.
    for (const QPushButton* button : buttons)
        row << button->text().remove('&');
    return row;
}

// A button's text without its mnemonic mark.
QString Label(const QDialogButtonBox& box, QDialogButtonBox::StandardButton which) {
    // button() returns null for a button the box was not built with, so callers ask only for those
    // they passed in.
    return box.button(which)->text().remove('&');
}

TEST(QtTranslationTest, StandardButtonsReadGermanOnceTheApplicationStarts) {
    if (!HasGermanQt())
        GTEST_SKIP() << "Qt's German translation is not installed (package qt6-translations-l10n)";
    // Built before CWinApp, as the English half of the comparison: without it a system already in
    // German would pass the test unnoticed.
    QDialogButtonBox before(QDialogButtonBox::Cancel);
    EXPECT_EQ(Label(before, QDialogButtonBox::Cancel), "Cancel") << "English before the application";

    CWinApp app("Sprache");
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(Label(buttons, QDialogButtonBox::Cancel), "Abbrechen");
    EXPECT_EQ(Label(buttons, QDialogButtonBox::Close), QString::fromUtf8("Schlie\u00DFen"));
}

// pressed has to be one of the texts in row: if no button matches, nothing is clicked and the
// modal box stays open.
struct BoxCase {
    UINT type;
    QStringList row; // left to right
    QString pressed;
    int answer;
};

const BoxCase kBoxCases[] = {
    {MB_OK, {"OK"}, "OK", IDOK},
    {MB_OKCANCEL, {"OK", "Abbrechen"}, "Abbrechen", IDCANCEL},
    {MB_YESNO | MB_ICONQUESTION, {"Ja", "Nein"}, "Nein", IDNO},
    {MB_YESNOCANCEL | MB_ICONEXCLAMATION, {"Ja", "Nein", "Abbrechen"}, "Ja", IDYES},
    {MB_RETRYCANCEL | MB_ICONHAND, {"Wiederholen", "Abbrechen"}, "Wiederholen", IDRETRY},
    {MB_ABORTRETRYIGNORE, {"Wiederholen", "Ignorieren", "Abbrechen"}, "Ignorieren", IDIGNORE},
};

TEST(QtTranslationTest, MessageBoxesShowTheGermanButtonsTheirFlagsAskFor) {
    CWinApp app("Meldungen");
    const afxwin::testing::LiveMessageBoxes live;
    for (const BoxCase& box : kBoxCases) {
        SCOPED_TRACE(box.row.join(" ").toStdString());
        // Registered before the call, because MessageBox does not return until the box closes; the
        // handler checks the box and then clicks it shut. box can be captured by reference, as the
        // handler runs within the same pass of the loop.
        afxwin::testing::OnNextMessageBox([&box](QMessageBox& shown) {
            EXPECT_EQ(ButtonRow(shown), box.row);
            const Qt::WindowFlags flags = shown.windowFlags();
            // Qt picks the title bar's buttons itself unless this flag is set.
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            for (const QLabel* label : shown.findChildren<QLabel*>())
                EXPECT_EQ(label->frameShape(), QFrame::NoFrame) << "a frame around " << label->text().toStdString();
            for (QAbstractButton* button : shown.buttons())
                if (button->text().remove('&') == box.pressed)
                    button->click();
        });
        EXPECT_EQ(::MessageBox(nullptr, "Wirklich?", "Frage", box.type), box.answer);
    }
}

TEST(QtTranslationTest, TheFileDialogsButtonsReadGerman) {
    if (!HasGermanQt())
        GTEST_SKIP() << "Qt's German translation is not installed (package qt6-translations-l10n)";
    CWinApp app("Dateien");
    afxwin::testing::ModalResponder responder;
    // Filled while the dialog is open and read after DoModal has returned.
    QStringList row;
    responder.ExpectDriven(afxwin::ModalKind::FileDialog, [&row](HWND dialog) {
        // The row is read before EndDialog, because ButtonRow counts only visible buttons.
        row = ButtonRow(*afxwin::testing::WidgetOf(dialog));
        ::EndDialog(dialog, IDCANCEL);
    });
    CFileDialog open(TRUE, "txt", nullptr, OFN_FILEMUSTEXIST, "Texte (*.txt)|*.txt||");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_TRUE(row.contains(QString::fromUtf8("\u00D6ffnen"))) << row.join(", ").toStdString();
    EXPECT_TRUE(row.contains("Abbrechen")) << row.join(", ").toStdString();
}

} // namespace
