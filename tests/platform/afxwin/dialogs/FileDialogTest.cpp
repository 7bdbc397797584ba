// File dialogs over Qt's non-native dialog: a template extension beside it whose file-name
// edit follows the user's choice, the chosen path, the default extension, the replace prompt,
// several files at once, and the colour dialog answered through the responder.
#include "DialogsResource.h"
#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/dialogs/CFontDialog.h"
#include "afxwin/dialogs/FileViewLock.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFontDialog>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps the texts painted on it, so that a test reads what a widget shows.
class TextRecorder : public QPaintDevice {
public:
    // The size is reported through metric(); the tests pass the viewport's own size, so that
    // rendering finds a device as large as the widget.
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList Texts() const { return m_engine.texts; }

protected:
    // Qt asks a paint device for its geometry here. A fixed 96 dots per inch keeps text layout
    // independent of the screen the test runs on, and the base class answers for what is not
    // listed.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    // Draws nothing and keeps the text items QPainter hands over. It claims all features so that
    // QPainter passes the calls on directly rather than emulating what an engine lacks.
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // State changes, clipping included, are ignored: a text is recorded even where a clip
        // would hide it. A test that wants one row must therefore restrict what the widget paints.
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // One entry for each text item, in painting order and as painted, so a text the view has
        // shortened with an ellipsis does not match its full form.
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    QSize m_size;
    // Mutable because paintEngine() is const and yet has to return a pointer through which
    // QPainter changes the engine. The texts pile up for the recorder's lifetime, hence a new
    // recorder for each rendering.
    mutable Engine m_engine;
};

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// A dialog on the preview template: it watches the file-name edit as a derived dialog does.
class PreviewFileDialog : public CFileDialog {
public:
    // The folder pointer is stored below, not the text, so the caller's string must outlive the
    // dialog. The tests keep it in a local declared before the dialog.
    PreviewFileDialog(const char* folder, const char* name = nullptr)
        : CFileDialog(TRUE, "qvt", name, OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                      "Vorlagen (*.qvt)|*.qvt|Alle Dateien (*.*)|*.*||") {
        // OFN_ENABLETEMPLATE above takes effect through this name; the template has to be set
        // before DoModal.
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_PREVIEW);
        m_ofn.lpstrInitialDir = folder;
    }
    // Each text the file-name edit has had, oldest first; the last one is the name at the time of
    // looking.
    std::vector<CString> names;

protected:
    // Reached through the message map on each EN_CHANGE of the classic edit edt1. That edit is
    // hidden but still follows Qt's field, so keys typed there end up here.
    void OnChangeFileName() {
        CString name;
        GetDlgItemText(edt1, name);
        names.push_back(name);
        // Disabling OK is how a derived dialog refuses a name: "notiz.txt" ends in ".txt" and
        // disables it, "zweite.qvt" enables it again. The comparison is case-sensitive, and a name
        // shorter than four characters is compared whole and refused.
        GetDlgItem(IDOK)->EnableWindow(name.Right(4) == ".qvt");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PreviewFileDialog, CFileDialog)
ON_EN_CHANGE(edt1, OnChangeFileName)
END_MESSAGE_MAP()

class FileDialogTest : public ::testing::Test {
protected:
    // Two names match "*.qvt" and one does not, which the filter and refusal tests need. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"anlage.qvt", "notiz.txt", "zweite.qvt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
    // cleanPath gives forward slashes and no trailing one, so an expected path is simply this text
    // plus "/name". It returns a temporary: callers store it before handing its c_str() to
    // lpstrInitialDir.
    std::string Folder() const { return QDir::cleanPath(folder.path()).toStdString(); }

    // Types into Qt's file-name field as the user does, once the dialog is the active window, then
    // accepts as Qt's Open or Save does. The field has the focus from the start.
    static void TypeAndAccept(HWND dialog, const QString& text) {
        // "fileNameEdit" is the object name Qt's own dialog gives the field; a native dialog would
        // have no such child. The ASSERTs here leave this helper, not the test that called it.
        auto* edit = WidgetOf(dialog)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Focus counts only in an active window, and activation arrives through the event loop,
        // hence the wait of up to five seconds before the focus check.
        ASSERT_TRUE(QTest::qWaitForWindowActive(edit->window(), 5000));
        EXPECT_TRUE(edit->hasFocus()) << "the name field has the focus when the dialog opens";
        // Selecting everything makes the first key replace a proposed name or an earlier entry
        // instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // accept() is protected in QFileDialog, so it is invoked by name through the meta-object.
        // The call is no proof of success: a refused name leaves the dialog open, which the
        // callers check with IsWindowVisible.
        QMetaObject::invokeMethod(WidgetOf(dialog)->findChild<QFileDialog*>(), "accept");
    }

    // Opens a dialog on the folder with its detail view shown, hands the view over once it lists
    // everything in the folder, and closes the dialog.
    void ShowDetails(const std::function<void(QTreeView*)>& look) const {
        const std::string start = Folder();
        // Counted on disk before the dialog opens, so files a test adds must be in place before it
        // calls ShowDetails.
        const int entries =
            static_cast<int>(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
        // "*.*" lists every name, also one without a dot.
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
        dialog.m_ofn.lpstrInitialDir = start.c_str();
        ModalResponder responder;
        // The handler runs inside DoModal, so the references it captures are still alive when it
        // uses them.
        responder.ExpectDriven(ModalKind::FileDialog, [&look, entries](HWND h) {
            auto* files = WidgetOf(h)->findChild<QFileDialog*>();
            files->setViewMode(QFileDialog::Detail);
            auto* details = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(details, nullptr);
            // QFileSystemModel fills in its rows from another thread. Without waiting for the full
            // count, a test could measure or render a half-filled list.
            ASSERT_TRUE(afxwin::testing::RunUntil(
                [&] { return details->model()->rowCount(details->rootIndex()) == entries; }, 5000));
            // The view belongs to the open dialog and must not be kept beyond this call. An ASSERT
            // that fails inside the callback returns here, and the dialog is still closed.
            look(details);
            ::SendMessage(h, WM_CLOSE, 0, 0);
        });
        // Closing by WM_CLOSE counts as a cancel.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    QTemporaryDir folder;
};

TEST_F(FileDialogTest, ATemplateExtensionSitsBesideTheDialogAndSeesTheTypedName) {
    const std::string start = Folder();
    PreviewFileDialog dialog(start.c_str());
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&dialog](HWND h) {
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(h, IDC_PREVIEW_CHECK))) << "the template's own controls stay";
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(h, edt1))) << "the classic ones give way";
        // The filter string holds two pairs of label and pattern; the closing "||" must not add a
        // third, empty entry.
        EXPECT_EQ(WidgetOf(h)->findChild<QFileDialog*>()->nameFilters().size(), 2);
        // The file exists in the folder, so OFN_FILEMUSTEXIST cannot be the reason for the
        // refusal; what remains is the OK button that OnChangeFileName disabled.
        TypeAndAccept(h, QStringLiteral("notiz.txt"));
        EXPECT_TRUE(::IsWindowVisible(h)) << "a name the dialog disabled OK for is not taken";
        ASSERT_FALSE(dialog.names.empty());
        EXPECT_EQ(dialog.names.back(), "notiz.txt");
        afxwin::testing::SaveScreenshot(h, "file-dialog-template");
        ::SendMessage(h, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, TheDetailViewShowsSizeTypeAndDateWhole) {
    ShowDetails([](QTreeView* details) {
        QHeaderView* header = details->header();
        // QTreeView makes sizeHintForColumn protected while its base class has it public, hence
        // the base pointer.
        const QAbstractItemView* view = details; // the widest text of a column, measured as the view lays it out
        int shown = 0;
        for (int column = 0; column < header->count(); ++column) {
            // Column 0, the name, may be cut short; size, type and date may not.
            if (column > 0) {
                EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << "column " << column;
            }
            shown += header->sectionSize(column);
        }
        EXPECT_LE(shown, details->viewport()->width()) << "all columns side by side, nothing to scroll to";
    });
}

TEST_F(FileDialogTest, TheDetailViewWritesDatesAsTheProgramDoes) {
    QFile file(folder.filePath(QStringLiteral("anlage.qvt")));
    // ReadWrite keeps the byte written by SetUp, and setFileTime needs an open file. The time is
    // set before the dialog opens so that the model reads it on its first scan.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The hour 8 and minute 5 show the padding to "08:05", the 9 seconds must not appear, and
    // December is spelled differently in English and German, which exposes a date written with a
    // month name.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 19), QTime(8, 5, 9)), QFileDevice::FileModificationTime));
    file.close();
    ShowDetails([](QTreeView* details) {
        // The viewport is rendered without the header, so the recorded texts come from the rows
        // alone.
        TextRecorder drawn(details->viewport()->size());
        details->viewport()->render(&drawn);
        EXPECT_TRUE(drawn.Texts().contains(QStringLiteral("19.12.2026 08:05")))
            << drawn.Texts().join(" | ").toStdString();
        for (const QString& text : drawn.Texts())
            EXPECT_FALSE(text.contains(QStringLiteral("Dec"))) << text.toStdString();
    });
}

TEST_F(FileDialogTest, TheDetailViewWritesSizesAndTypesAsTheGermanShellDoes) {
    struct Entry {
        const char* name;
        qint64 size; // -1: a folder
        const char* sizeText;
        const char* typeText;
    };
    // The sizes sit at the edges of the units: 1023 is the last size in bytes and shows the
    // thousands separator, 1536 / 1024 gives 1,5 KB. 1048575 bytes would round to 1024,0 KB and so
    // must move up to 1,0 MB. The type takes the last suffix in capitals: "archiv.tar.gz" is GZ,
    // "gross.Bin" is BIN, and no suffix leaves plain "Datei".
    const Entry entries[] = {
        {"anlage.qvt", 1, "1 Bytes", "QVT-Datei"},
        {"archiv.tar.gz", 1023, "1.023 Bytes", "GZ-Datei"},
        {"protokoll", 1536, "1,5 KB", "Datei"},
        {"rand.dat", 1024 * 1024 - 1, "1,0 MB", "DAT-Datei"},
        {"gross.Bin", 3 * 1024 * 1024 / 2, "1,5 MB", "BIN-Datei"},
        {"Ordner", -1, nullptr, "Dateiordner"},
    };
    // "anlage.qvt" exists from SetUp and is truncated and sized anew, so the folder ends up with
    // eight entries: three from SetUp and five new ones.
    for (const Entry& entry : entries) {
        if (entry.size < 0) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(entry.name)));
            continue;
        }
        QFile file(folder.filePath(QString::fromLatin1(entry.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize() sets the length without writing content; the length is what the size column
        // reads.
        ASSERT_TRUE(file.resize(entry.size));
    }
    ShowDetails([&entries, this](QTreeView* details) {
        // The view must sit directly on the file system model: a proxy in between would make the
        // cast fail, and indexes of the source model would not fit the view.
        const auto* files = qobject_cast<const QFileSystemModel*>(details->model());
        ASSERT_NE(files, nullptr);
        for (const Entry& entry : entries) {
            const QModelIndex name = files->index(folder.filePath(QString::fromLatin1(entry.name)));
            // Joins the name cell in column 0 with the date cell in column 3 to get the rectangle
            // of the whole row.
            const QRect row = details->visualRect(name).united(details->visualRect(name.siblingAtColumn(3)));
            TextRecorder drawn(details->viewport()->size());
            // The region limits the paint event to this row, and the view paints just the rows it
            // touches. The count of three texts for a folder depends on that.
            details->viewport()->render(&drawn, QPoint(), QRegion(row));
            const QStringList texts = drawn.Texts();
            const std::string shown = texts.join(" | ").toStdString();
            EXPECT_TRUE(texts.contains(QString::fromLatin1(entry.typeText))) << entry.name << ": " << shown;
            if (entry.sizeText != nullptr)
                EXPECT_TRUE(texts.contains(QString::fromLatin1(entry.sizeText))) << entry.name << ": " << shown;
            else
                EXPECT_EQ(texts.size(), 3) << "a folder shows no size: " << shown; // name, type, date
        }
    });
}

// A derived dialog may hand the running dialog a copy of the structure: the result is written
// there, not into m_ofn. The lock leaves the view unable to change the file system.
TEST_F(FileDialogTest, TheDialogFillsTheStructureItIsHandedAndItsViewCanBeLocked) {
    const std::string start = Folder();
    PreviewFileDialog dialog(start.c_str(), "anlage.qvt");
    // A shallow copy: filter, folder and template name still point to the same texts as m_ofn. The
    // file buffer is replaced next, because a shared one would let the result show up in both
    // structures.
    OPENFILENAME copy = dialog.m_ofn;
    std::vector<char> buffer(1024, '\0');
    copy.lpstrFile = buffer.data();
    copy.nMaxFile = static_cast<DWORD>(buffer.size());
    // On entry the buffer carries the proposed name, on return the chosen path, so it has to be
    // filled before DoModal and outlive it.
    std::strcpy(buffer.data(), "anlage.qvt");
    // From here on the dialog works on the copy, which must stay alive until DoModal has returned.
    dialog.m_pOFN = &copy;
    EXPECT_FALSE(afxwin::LockFileView(nullptr));
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        auto* files = WidgetOf(h)->findChild<QFileDialog*>();
        // Checked before locking as well, so that the later check proves a change and not a
        // default.
        EXPECT_FALSE(files->findChild<QFileSystemModel*>()->isReadOnly());
        EXPECT_TRUE(afxwin::LockFileView(h));
        EXPECT_TRUE(files->findChild<QFileSystemModel*>()->isReadOnly());
        for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>())
            EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
        // The lock must not hinder choosing a file. The name ends in ".qvt", so OnChangeFileName
        // leaves OK enabled.
        TypeAndAccept(h, QStringLiteral("zweite.qvt")); // over the proposed name
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(buffer.data()), start + "/zweite.qvt");
    EXPECT_STREQ(dialog.m_ofn.lpstrFile, "anlage.qvt") << "the structure not handed over stays as it was";
}

// The dialog's file system model reads the folders it shows on a thread of its own: that thread
// ends with the dialog, not with the program.
TEST_F(FileDialogTest, TheFolderScanEndsWhenTheDialogCloses) {
    // Many files give the scan enough to do that it may still be busy when the handler closes the
    // dialog straight away.
    for (int file = 0; file < 2000; ++file)
        QFile(folder.filePath(QStringLiteral("daten-%1.txt").arg(file))).open(QIODevice::WriteOnly);
    const std::string start = Folder();
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    // A QPointer turns null when its object is destroyed. The handler first asserts that it was
    // set, so a null at the end means destroyed and not never found.
    QPointer<QFileSystemModel> model;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&model](HWND h) {
        model = WidgetOf(h)->findChild<QFileSystemModel*>();
        ASSERT_FALSE(model.isNull());
        ::SendMessage(h, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The CFileDialog object is still in scope here: the model has to go within DoModal, not with
    // the wrapper's destructor.
    EXPECT_TRUE(model.isNull()) << "the dialog's model and its scanning thread outlive the dialog";
}

TEST_F(FileDialogTest, ATemplateDialogReturnsTheChosenPath) {
    const std::string start = Folder();
    PreviewFileDialog dialog(start.c_str(), "anlage.qvt");
    ModalResponder responder;
    responder.Expect(ModalKind::FileDialog, IDOK, "anlage.qvt");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One path taken apart: the name keeps its extension, the extension comes without its dot, the
    // title without the extension, and the folder without a trailing slash.
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/anlage.qvt");
    EXPECT_EQ(dialog.GetFileName(), "anlage.qvt");
    EXPECT_EQ(dialog.GetFileExt(), "qvt");
    EXPECT_EQ(dialog.GetFileTitle(), "anlage");
    EXPECT_EQ(std::string(dialog.GetFolderPath()), start);
    // m_pOFN was not redirected in this test, so the result is written to the dialog's own
    // structure.
    EXPECT_EQ(std::string(dialog.m_ofn.lpstrFile), start + "/anlage.qvt");
}

TEST_F(FileDialogTest, SavingAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    const std::string start = Folder();
    CFileDialog dialog(FALSE, "txt", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "Texte (*.txt)|*.txt||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&responder](HWND h) {
        // The two answers are used in order: No to the first attempt, Yes to the second. The
        // prompt naming "notiz.txt" shows that the extension is added before the check for an
        // existing file, since only "notiz" is typed.
        responder.ExpectMessageBox(IDNO, "notiz.txt ist bereits vorhanden");
        responder.ExpectMessageBox(IDYES, "notiz.txt");
        CString title;
        CWnd::FromHandle(h)->GetWindowText(title);
        EXPECT_EQ(title, "Speichern unter");
        TypeAndAccept(h, QStringLiteral("notiz"));
        EXPECT_TRUE(::IsWindowVisible(h)) << "No keeps the dialog open";
        TypeAndAccept(h, QStringLiteral("notiz"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/notiz.txt");
}

// The save dialog of the "all files" exports: its default extension "*" and its proposed name
// "*.*" are patterns, never part of a file's name. OK on a pattern filters the list and keeps the
// dialog open; a name typed without an extension stays as typed.
TEST_F(FileDialogTest, APatternIsAFilterAndAWildcardDefaultExtensionIsNotAdded) {
    const std::string start = Folder();
    CFileDialog dialog(FALSE, "*", "*.*", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "Alle Dateien (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        // The wildcard decides, even for a pattern the dialog's filter list does not contain.
        TypeAndAccept(h, QStringLiteral("*.txt"));
        ASSERT_TRUE(::IsWindowVisible(h)) << "a pattern names no file";
        auto* files = WidgetOf(h)->findChild<QFileDialog*>();
        EXPECT_EQ(files->selectedNameFilter(), QStringLiteral("*.txt")); // shown without its details
        // The folder has "anlage.qvt" but no "anlage", so no replace prompt comes up, and none is
        // queued. An extension added by mistake would show in the path below.
        TypeAndAccept(h, QStringLiteral("anlage"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/anlage");
}

TEST_F(FileDialogTest, AMissingFileCancelsAndAMissingTemplateFails) {
    const std::string start = Folder();
    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
    open.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        TypeAndAccept(h, QStringLiteral("fehlt.qvt"));
        EXPECT_TRUE(::IsWindowVisible(h)) << "a file that must exist and does not is not taken";
        ::SendMessage(h, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(open.DoModal(), IDCANCEL);

    // No answer is queued for this dialog: with its template not found, DoModal has to return
    // before it asks for one.
    CFileDialog broken(TRUE, nullptr, nullptr, OFN_ENABLETEMPLATE);
    broken.m_ofn.lpTemplateName = MAKEINTRESOURCE(4711);
    EXPECT_EQ(broken.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, AnAnswerWithoutDrivingTakesTheProposedName) {
    const std::string start = Folder();
    CFileDialog dialog(TRUE, nullptr, "zweite.qvt", OFN_FILEMUSTEXIST, "Alle (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    // Nothing is typed here, and the bare proposed name still comes back as a full path in the
    // initial folder.
    responder.Expect(ModalKind::FileDialog, IDOK, "zweite.qvt");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), start + "/zweite.qvt");
}

TEST_F(FileDialogTest, SeveralFilesComeBackOneByOneUnderAFilterOfTwoPatterns) {
    const std::string start = Folder();
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                       "Vorlagen und Texte (*.qvt;*.txt)|*.qvt;*.txt|Alle Dateien (*.*)|*.*||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
        auto* qt = WidgetOf(h)->findChild<QFileDialog*>();
        // Qt reads patterns from the last parentheses, separated by spaces. The caller's label is
        // kept whole and Qt's form is appended, so "*.qvt;*.txt" appears a second time as "*.qvt
        // *.txt".
        EXPECT_EQ(qt->nameFilters().front(), QStringLiteral("Vorlagen und Texte (*.qvt;*.txt) (*.qvt *.txt)"));
        // To Qt "*.*" demands a dot in the name, so it is translated to "*".
        EXPECT_EQ(qt->nameFilters().back(), QStringLiteral("Alle Dateien (*.*) (*)"))
            << "every file, also one without an extension";
        auto* types = qt->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->itemText(0), QStringLiteral("Vorlagen und Texte (*.qvt;*.txt)"))
            << "shown as the caller wrote it";
        EXPECT_EQ(qt->fileMode(), QFileDialog::ExistingFiles);
        // The field as Qt's list leaves it when both files are picked there; typed by keys, Qt
        // would complete the first name while the window has no keyboard focus offscreen.
        auto* edit = qt->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // In a field for several files Qt takes each quoted part as one name, so both names need
        // their own quotes.
        edit->setText(QStringLiteral("\"anlage.qvt\" \"notiz.txt\""));
        QMetaObject::invokeMethod(qt, "accept");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> chosen;
    // GetNextPathName moves pos forward and sets it to null after the last file, which ends the
    // loop.
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
        chosen.emplace_back(dialog.GetNextPathName(pos));
    EXPECT_EQ(chosen, (std::vector<std::string>{start + "/anlage.qvt", start + "/notiz.txt"}));
    // The buffer holds the folder, then each name, each ended by a zero, and a second zero.
    const char* buffer = dialog.m_ofn.lpstrFile;
    EXPECT_EQ(std::string(buffer), start);
    // strlen stops at the zero that ends a part; one more step reaches the start of the next.
    buffer += std::strlen(buffer) + 1;
    EXPECT_STREQ(buffer, "anlage.qvt");
    buffer += std::strlen(buffer) + 1;
    EXPECT_STREQ(buffer, "notiz.txt");
    EXPECT_EQ(buffer[std::strlen(buffer) + 1], '\0');
}

// A caller's explorer-style hook, as the read-only file chooser has one: what it was told, in order.
struct HookRecord {
    std::vector<std::string> seen;
    std::string folder;
    HWND dialog = nullptr;
};
// The hook is a plain function pointer and can capture nothing, so its record is reached through
// this global. It must be set before the dialog opens and stay set until WM_DESTROY has passed,
// because the hook uses it unchecked.
HookRecord* g_hook = nullptr;

// hdlg is the child window made from the template, not the file dialog itself. Messages meant for
// the dialog go to its parent.
UINT_PTR RecordingHook(HWND hdlg, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        g_hook->dialog = ::GetParent(hdlg);
        // At WM_INITDIALOG lParam points to the caller's structure, so lCustData shows that the
        // right one arrived: 42 is recorded as "init 42".
        g_hook->seen.push_back("init " + std::to_string(reinterpret_cast<OPENFILENAME*>(lParam)->lCustData));
        ::SendMessage(g_hook->dialog, CDM_HIDECONTROL, IDC_PREVIEW_CHECK, 0);
        break;
    case WM_NOTIFY: {
        // OFNOTIFY begins with the NMHDR common to all notifications, whose code tells them apart.
        const auto* notify = reinterpret_cast<const OFNOTIFY*>(lParam);
        if (notify->hdr.code == CDN_INITDONE)
            g_hook->seen.push_back("initdone");
        if (notify->hdr.code == CDN_FOLDERCHANGE) {
            // Asked during the notification itself, so the answer proves that the new folder is
            // already in effect by then. The buffer's size travels in wParam.
            char folder[MAX_PATH] = {};
            ::SendMessage(notify->hdr.hwndFrom, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
            g_hook->folder = folder;
            g_hook->seen.push_back("folderchange");
        }
        break;
    }
    case WM_DESTROY:
        g_hook->seen.push_back("destroy");
        break;
    default:
        break;
    }
    // Zero tells the dialog to go on with its own handling.
    return 0;
}

TEST_F(FileDialogTest, TheSystemsOpenFunctionCallsTheHookAsAnExplorerDialogDoes) {
    const std::string start = Folder();
    HookRecord record;
    g_hook = &record;
    char file[MAX_PATH] = {};
    char title[MAX_PATH] = {};
    // Label and pattern alternate, each ended by a zero. The zero the compiler adds to the literal
    // closes the list as the second one in a row.
    static const char kFilter[] = "Vorlagen (*.qvt;*.txt)\0*.qvt;*.txt\0Alle Dateien\0*.*\0";
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = kFilter;
    // Filters are counted from 1; 0 would stand for a custom filter.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = start.c_str();
    ofn.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_EXPLORER | OFN_FILEMUSTEXIST;
    ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_PREVIEW);
    ofn.lpfnHook = &RecordingHook;
    ofn.lCustData = 42;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&record](HWND h) {
        // The hook stored this handle at WM_INITDIALOG, which therefore comes before the handler
        // gets the dialog.
        EXPECT_EQ(record.dialog, h) << "the hook's child sits in the file dialog";
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(h, IDC_PREVIEW_CHECK))) << "CDM_HIDECONTROL hid it";
        EXPECT_EQ(WidgetOf(h)->findChild<QFileDialog*>()->nameFilters().size(), 2);
        TypeAndAccept(h, QStringLiteral("zweite.qvt"));
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    // record is a local, so the global must not keep pointing to it once the test ends.
    g_hook = nullptr;
    EXPECT_EQ(std::string(file), start + "/zweite.qvt");
    EXPECT_STREQ(title, "zweite.qvt");
    // Compares the pointers, not the texts: the structure must not be left pointing to a
    // translated filter.
    EXPECT_EQ(ofn.lpstrFilter, kFilter) << "the caller's filter stays the caller's";
    EXPECT_EQ(record.folder, start);
    // Checked after the call has returned, since "destroy" arrives while the dialog closes. Typing
    // a bare name adds no second "folderchange".
    EXPECT_EQ(record.seen, (std::vector<std::string>{"init 42", "initdone", "folderchange", "destroy"}));
}

// The class's "|" filter, however it ends, is held as the structure holds a filter, so that the
// system's function, handed the class's structure as a derived dialog does, reads it whole.
TEST_F(FileDialogTest, TheClassHoldsItsFilterInTheStructuresFormForTheSystemsFunction) {
    static const char kTwoTypes[] = "Vorlagen (*.qvt)\0*.qvt\0Alle Dateien\0*.*\0"; // and the literal's own '\0'
    struct Case {
        const char* filter;
        std::string structure;
    };
    // The endings "||", "|" and none must give the same bytes. The length is passed to std::string
    // because the constructor would otherwise stop at the first zero; sizeof also counts the
    // literal's own, so both closing zeros belong to the expected text.
    const Case cases[] = {
        {"Vorlagen (*.qvt)|*.qvt|Alle Dateien|*.*||", std::string(kTwoTypes, sizeof kTwoTypes)},
        {"Vorlagen (*.qvt)|*.qvt|Alle Dateien|*.*|", std::string(kTwoTypes, sizeof kTwoTypes)},
        {"Vorlagen (*.qvt)|*.qvt|Alle Dateien|*.*", std::string(kTwoTypes, sizeof kTwoTypes)},
    };
    const std::string start = Folder();
    for (const Case& c : cases) {
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, c.filter);
        ASSERT_NE(dialog.m_ofn.lpstrFilter, nullptr);
        // Reads exactly as many bytes as expected, closing zeros included; a comparison as C
        // strings would end after the first label.
        EXPECT_EQ(std::string(dialog.m_ofn.lpstrFilter, c.structure.size()), c.structure) << c.filter;
        dialog.m_ofn.lpstrInitialDir = start.c_str();
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::FileDialog, [](HWND h) {
            // "Alle Dateien" names no pattern in its label, so just Qt's "(*)" is added to it.
            EXPECT_EQ(WidgetOf(h)->findChild<QFileDialog*>()->nameFilters(),
                      (QStringList{QStringLiteral("Vorlagen (*.qvt) (*.qvt)"), QStringLiteral("Alle Dateien (*)")}));
            ::SendMessage(h, WM_CLOSE, 0, 0);
        });
        EXPECT_FALSE(GetOpenFileName(&dialog.m_ofn));
    }
    EXPECT_EQ(CFileDialog(TRUE).m_ofn.lpstrFilter, nullptr) << "no filter, none in the structure";
}

TEST(ColorDialogTest, TheResponderChoosesTheColourOrCancels) {
    ModalResponder responder;
    // RGB(0, 0, 0) is the number 0, the same value that means cancel in the next answer. Chosen()
    // is what keeps the two apart.
    responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(RGB(0, 0, 0)));
    responder.Expect(ModalKind::ColorDialog, 0);
    CColorDialog dialog(RGB(10, 20, 30));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(0, 0, 0)) << "black is a colour, not a cancel";
    CColorDialog other(RGB(10, 20, 30));
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    // A cancelled dialog still reports the colour it was opened with.
    EXPECT_EQ(other.GetColor(), RGB(10, 20, 30));
}

TEST(FontDialogTest, TheInitialFontComesBackInPointsAndCancelKeepsIt) {
    LOGFONT initial{};
    // A negative height is the character height in pixels: 16 * 72 / 96 = 12 points.
    initial.lfHeight = -16; // 12 points at 96 dots per inch
    initial.lfWeight = FW_BOLD;
    initial.lfUnderline = 1;
    std::strcpy(initial.lfFaceName, "Liberation Sans");
    ModalResponder responder;
    responder.Expect(ModalKind::FontDialog, IDOK, "Liberation Sans");
    responder.Expect(ModalKind::FontDialog, IDCANCEL);
    CFontDialog dialog(&initial);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // GetSize counts in tenths of a point, so 12 points are 120.
    EXPECT_EQ(dialog.GetSize(), 120);
    EXPECT_EQ(dialog.GetFaceName(), "Liberation Sans");
    EXPECT_TRUE(dialog.IsBold());
    EXPECT_TRUE(dialog.IsUnderline());
    EXPECT_TRUE(dialog.m_cf.Flags & CF_INITTOLOGFONTSTRUCT);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The real dialog, with nobody answering for it: its effects offer the text colour, preset to
// the caller's, and OK hands the chosen one back.
TEST(FontDialogTest, TheEffectsChooseTheTextColour) {
    LOGFONT initial{};
    initial.lfHeight = -13;
    std::strcpy(initial.lfFaceName, "Liberation Sans");
    CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS);
    dialog.m_cf.rgbColors = RGB(0, 0, 128);
    QString preset;
    // The timer is set before DoModal, which blocks; it fires once the dialog's own event loop
    // runs, and by then the dialog is the active modal widget.
    QTimer::singleShot(0, [&preset] {
        auto* shown = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        auto* colors = shown->findChild<QComboBox*>(QStringLiteral("fontColor"));
        ASSERT_NE(colors, nullptr);
        // Read before the choice is changed, or it would show the new colour instead of the
        // preset.
        preset = colors->currentText();
        colors->setCurrentIndex(colors->findText(QStringLiteral("Rot")));
        shown->grab().save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/font-dialog-colour.png"));
        shown->accept();
    });
    // With no answerer the real dialog opens. Refuse is put back right after DoModal, ahead of the
    // checks, so that later tests do not open real dialogs.
    afxwin::ModalPoint::SetAnswerer(nullptr);
    const INT_PTR result = dialog.DoModal();
    afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(preset, QStringLiteral("Marineblau"));
    EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
}

// A rich edit's character format goes in and comes back: twips, bold and italic, pitch and
// family and face; without CF_EFFECTS neither underline nor colour is given back.
TEST(FontDialogTest, ACharacterFormatGoesInAndComesBackWithoutTheEffects) {
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    // The mask says which fields count. Italic is in the mask but not in dwEffects, which states
    // "not italic" rather than leaving it open.
    format.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR;
    format.dwEffects = CFE_BOLD | CFE_UNDERLINE;
    // A point is 20 twips: 280 / 20 = 14.
    format.yHeight = 280; // 14 points
    format.crTextColor = RGB(0, 0, 255);
    format.bPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(format.szFaceName, "Liberation Mono");
    ModalResponder responder;
    responder.Expect(ModalKind::FontDialog, IDOK, "Liberation Mono");
    CFontDialog dialog(format, CF_SCREENFONTS | CF_NOSCRIPTSEL);
    // 14 * 96 / 72 = 18.67, rounded to 19 and negative for character height.
    EXPECT_EQ(dialog.m_lf.lfHeight, -19) << "14 points at 96 dots per inch, rounded";
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CHARFORMAT back{};
    dialog.GetCharFormat(back);
    // Going back from the rounded 19 pixels would give 14.25 points or 285 twips, so the size must
    // not be derived from lfHeight.
    EXPECT_EQ(back.yHeight, 280);
    EXPECT_EQ(CString(back.szFaceName), "Liberation Mono");
    EXPECT_EQ(back.dwEffects, CFE_BOLD);
    EXPECT_EQ(back.bPitchAndFamily, FIXED_PITCH | FF_MODERN);
    // Fields the dialog did not offer stay out of the mask; a rich edit given this format then
    // leaves its colour and underline alone.
    EXPECT_FALSE(back.dwMask & (CFM_COLOR | CFM_UNDERLINE));
    EXPECT_TRUE((back.dwMask & (CFM_SIZE | CFM_FACE | CFM_BOLD | CFM_ITALIC)) ==
                (CFM_SIZE | CFM_FACE | CFM_BOLD | CFM_ITALIC));
}

// The real dialog without CF_EFFECTS and with CF_NOSCRIPTSEL shows neither the effects nor the
// script choice; a size chosen there comes back in twips.
TEST(FontDialogTest, WithoutEffectsAndScriptChoiceOnlyFaceStyleAndSizeAreOffered) {
    CHARFORMAT format{};
    format.dwMask = CFM_SIZE | CFM_FACE;
    format.yHeight = 200;
    std::strcpy(format.szFaceName, "Liberation Sans");
    CFontDialog dialog(format, CF_SCREENFONTS | CF_NOSCRIPTSEL);
    // Both start with values that fail the checks below, so a handler that never ran cannot pass
    // unnoticed.
    bool effectsShown = true;
    int listsShown = -1;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        effectsShown = false;
        // The effects are recognised as a visible group box holding a check box, whatever its
        // title.
        for (QGroupBox* group : shown->findChildren<QGroupBox*>())
            effectsShown = effectsShown || (group->isVisible() && group->findChild<QCheckBox*>() != nullptr);
        listsShown = 0;
        // Counts every visible combo box, so both the script list and a text colour list would be
        // noticed.
        for (QComboBox* list : shown->findChildren<QComboBox*>())
            listsShown += list->isVisible() ? 1 : 0;
        // Starts from the font shown and changes its size alone, so the face stays the caller's.
        QFont font = shown->currentFont();
        font.setPointSize(16);
        shown->setCurrentFont(font);
        shown->grab().save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/font-dialog-plain.png"));
        shown->accept();
    });
    afxwin::ModalPoint::SetAnswerer(nullptr);
    const INT_PTR result = dialog.DoModal();
    afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(effectsShown);
    EXPECT_EQ(listsShown, 0);
    CHARFORMAT back{};
    dialog.GetCharFormat(back);
    // 16 points * 20 = 320 twips, in place of the 200 handed in.
    EXPECT_EQ(back.yHeight, 320);
}

} // namespace
