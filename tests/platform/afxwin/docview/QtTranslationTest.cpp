// Qt's own texts in German once the application object exists: a standard button of a Qt
// dialog, as the print dialog and message boxes show them.
#include "afxwin/docview/CWinApp.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A button's text without its mnemonic mark.
QString Label(const QDialogButtonBox& box, QDialogButtonBox::StandardButton which) {
    return box.button(which)->text().remove('&');
}

TEST(QtTranslationTest, StandardButtonsReadGermanOnceTheApplicationStarts) {
    const QString translation = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    if (!QFile::exists(translation))
        GTEST_SKIP() << "Qt's German translation is not installed (" << translation.toStdString()
                     << "; package qt6-translations-l10n)";
    QDialogButtonBox before(QDialogButtonBox::Cancel);
    EXPECT_EQ(Label(before, QDialogButtonBox::Cancel), "Cancel") << "English before the application";

    CWinApp app("Sprache");
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(Label(buttons, QDialogButtonBox::Cancel), "Abbrechen");
    EXPECT_EQ(Label(buttons, QDialogButtonBox::Close), QString::fromUtf8("Schlie\u00DFen"));
}

} // namespace
