// The template preview file dialog on template files the program's own template class wrote:
// typing a name loads the file's first template, OK and the count follow it, "Vorschau" widens
// the dialog and draws each entry's picture in its cell.
#include "UiTestProgram.h"
#include "afxwin/resource/ImageResources.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOFileReadOnlyDlg.h"
#include "app/ui/framework/CVARDOTemplatePreviewFileDlg.h"

#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

struct Placed {
    const char* type;
    long x;
    long y;
};
// A temperature and an M-Bus reading side by side, a calculator below, a timer in the last
// cell, and an entry of a type the program does not know.
constexpr Placed kEntries[] = {
    {"DEF_READ_TEMP", 0, 0}, {"DEF_READ_MBUS", 1, 0}, {"DEF_CALCULATOR", 2, 1}, {"DEF_TIMER", 7, 12}, {nullptr, 3, 2}};

class TemplatePreview : public ::testing::Test {
protected:
    void SetUp() override {
        NYXVardoGlobalData::CreateInstance();
        ASSERT_TRUE(folder.isValid());
        CVARDOTemplate written;
        ASSERT_TRUE(written.Initialize());
        written.SetName("Heizung");
        for (const Placed& placed : kEntries) {
            const int code = placed.type != nullptr ? NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(placed.type)
                                                    : 999; // no type of the program
            auto* entry = new CVARDOWorkTableEntry(code);
            entry->SetId(std::to_string(placed.x * 100 + placed.y).c_str());
            entry->SetXPosition(placed.x);
            entry->SetYPosition(placed.y);
            ASSERT_TRUE(written.AddEntry(entry));
        }
        ASSERT_TRUE(written.SaveToFile(Path("anlage.qwt").c_str()));
        QFile broken(folder.filePath(QStringLiteral("kaputt.qwt")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("kein XML");
    }
    void TearDown() override { NYXVardoGlobalData::ReleaseInstance(); }

    std::string Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    static CString Count(HWND dialog) { return uitest::TextOf(uitest::Item(dialog, IDC_VARDO_TEMPLATE_COUNT)); }
    static bool OkEnabled(HWND dialog) { return ::IsWindowEnabled(uitest::Item(dialog, IDOK)) != FALSE; }
    static int Width(HWND dialog) {
        CRect rect;
        ::GetWindowRect(dialog, &rect);
        return rect.Width();
    }
    // Types over the name field's text as the user does; the dialog follows at once.
    static void Type(HWND dialog, const char* name) {
        auto* edit = WidgetOf(dialog)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(name));
    }
    // The colour inside the picture of the cell, near its left edge below the label.
    static QRgb PictureColour(const QImage& preview, const CRect& cell) {
        return preview.pixel(cell.left + 2 + 1, cell.top + 1 + 14) & 0xFFFFFF;
    }
    static QColor MeanColour(const QImage& image, const QRect& area) {
        long long red = 0, green = 0, blue = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
        const long long count = std::max(1LL, static_cast<long long>(area.width()) * area.height());
        return QColor(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
    }
    // The cell shows the type's bitmap, which the preview draws one pixel narrower and two lower
    // than it is at the cell's picture place: in the mean its colours are the bitmap's.
    static void ExpectPictureOf(const QImage& preview, const CRect& cell, UINT bitmap, const char* what) {
        const QImage picture = afxwin::LoadResourceImage(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmap), RT_BITMAP);
        ASSERT_FALSE(picture.isNull()) << what;
        const QColor expected = MeanColour(picture, picture.rect());
        const QColor drawn =
            MeanColour(preview, QRect(cell.left + 2, cell.top + 1, picture.width() - 1, picture.height() - 2));
        for (const auto& [want, got] :
             {std::pair{expected.red(), drawn.red()}, std::pair{expected.green(), drawn.green()},
              std::pair{expected.blue(), drawn.blue()}})
            EXPECT_NEAR(got, want, 12) << what;
    }

    // Each row label "A" to "M" beside its row of the grid, each column label "1" to "8" over
    // its column: the label's middle lies within the cell it names.
    static void ExpectLabelsLineUp(HWND dialog, HWND previewWindow, CVARDOTemplateStatic& shown) {
        int labels = 0;
        for (CWnd* child = CWnd::FromHandle(dialog)->GetWindow(GW_CHILD); child != nullptr;
             child = child->GetWindow(GW_HWNDNEXT)) {
            const CString text = uitest::TextOf(child->m_hWnd);
            if (CString(child->GetClassName()) != "Static") // the count field shows digits too
                continue;
            const bool row = text.GetLength() == 1 && text[0] >= 'A' && text[0] <= 'M';
            const bool column = text.GetLength() == 1 && text[0] >= '1' && text[0] <= '8';
            if (!row && !column)
                continue;
            ++labels;
            CRect label;
            child->GetWindowRect(&label);
            CRect cell = shown.CellRect(row ? (text[0] - 'A') * CVARDOTemplateStatic::kColumns : text[0] - '1');
            CWnd::FromHandle(previewWindow)->ClientToScreen(&cell);
            const CPoint middle = label.CenterPoint();
            if (row)
                EXPECT_TRUE(middle.y >= cell.top && middle.y < cell.bottom) << text.GetString() << " at " << middle.y;
            else
                EXPECT_TRUE(middle.x >= cell.left && middle.x < cell.right) << text.GetString() << " at " << middle.x;
        }
        EXPECT_EQ(labels, CVARDOTemplateStatic::kRows + CVARDOTemplateStatic::kColumns);
    }

    QTemporaryDir folder;
};

TEST_F(TemplatePreview, TypingAFileLoadsItsTemplateAndVorschauShowsEachEntrysPicture) {
    uitest::TestProgram program;
    apptest::LogCapture log;
    const std::string start = folder.path().toStdString();
    CVARDOTemplatePreviewFileDlg dialog(TRUE, "qwt", nullptr, OFN_HIDEREADONLY, "Vorlagen (*.qwt)|*.qwt||");
    dialog.m_ofn.lpstrInitialDir = start.c_str();
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::FileDialog, [&](HWND h) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(h)->window(), 5000));
        EXPECT_EQ(Width(h), dialog.FullWidth() - CVARDOTemplatePreviewFileDlg::kPreviewAreaWidth)
            << "it opens with the preview out of sight";
        for (const int id : {IDC_VARDO_TEMPLATE_PREVIEW_CHECK, IDC_VARDO_TEMPLATE_COUNT})
            EXPECT_TRUE(::IsWindowVisible(uitest::Item(h, id))) << id << " stays beside the file view";

        Type(h, "anlage.qwt");
        EXPECT_TRUE(OkEnabled(h));
        EXPECT_EQ(Count(h), "5");

        uitest::Click(uitest::Item(h, IDC_VARDO_TEMPLATE_PREVIEW_CHECK));
        EXPECT_EQ(Width(h), dialog.FullWidth());
        ASSERT_TRUE(dialog.Preview().IsShowingPreview());
        const QImage preview = WidgetOf(uitest::Item(h, IDC_VARDO_TEMPLATE_PREVIEW))->grab().toImage();
        CVARDOTemplateStatic& shown = dialog.Preview();
        ExpectPictureOf(preview, shown.CellRect(0), IDB_DEF_READ_TEMP, "a reading's picture");
        ExpectPictureOf(preview, shown.CellRect(1), IDB_DEF_READ_MBUS, "a bus reading's picture");
        ExpectPictureOf(preview, shown.CellRect(8 + 2), IDB_DEF_CALCULATOR, "a calculator's picture");
        ExpectPictureOf(preview, shown.CellRect(12 * 8 + 7), IDB_DEF_TIMER, "a timer's picture");
        EXPECT_EQ(PictureColour(preview, shown.CellRect(2 * 8 + 3)), 0x000000u) << "a type without a picture";
        EXPECT_EQ(PictureColour(preview, shown.CellRect(5)), 0xFFFFFFu) << "an empty cell";
        ExpectLabelsLineUp(h, uitest::Item(h, IDC_VARDO_TEMPLATE_PREVIEW), shown);
        uitest::Shot(h, "CVARDOTemplatePreviewFileDlg-grid");

        uitest::Click(uitest::Item(h, IDC_VARDO_TEMPLATE_PREVIEW_CHECK));
        EXPECT_EQ(Width(h), dialog.FullWidth() - dialog.PreviewWidth() - 30);

        Type(h, "fehlt/anlage.qwt");
        EXPECT_FALSE(OkEnabled(h)) << "a folder that does not exist";
        EXPECT_EQ(Count(h), "");
        EXPECT_FALSE(dialog.Preview().IsShowingPreview()) << "the text in place of the grid";
        uitest::Shot(h, "CVARDOTemplatePreviewFileDlg-no-entries");

        Type(h, "kaputt.qwt");
        EXPECT_FALSE(OkEnabled(h)) << "a file that is no template";
        EXPECT_EQ(Count(h), "");

        Type(h, "anlage.qwt");
        EXPECT_TRUE(OkEnabled(h));
        QMetaObject::invokeMethod(WidgetOf(h)->findChild<QFileDialog*>(), "accept");
    });
    const WORD extension = dialog.m_ofn.nFileExtension;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), Path("anlage.qwt"));
    EXPECT_EQ(dialog.m_ofn.Flags, 0x21860u) << "its own flags in place of the caller's";
    EXPECT_EQ(dialog.m_ofn.nFileExtension, extension) << "the copy back keeps the extension offset";
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOTemplateStatic::LoadTemplate - Failed to open template from file"), std::string::npos);
}

// The control alone: the count of the loaded template, and nothing without one.
TEST_F(TemplatePreview, TheCountIsTheFirstTemplatesEntriesAndNoneWithoutATemplate) {
    uitest::TestProgram program;
    CVARDOTemplateStatic preview;
    EXPECT_EQ(preview.GetCountCommands(), 0);
    int index = -1;
    EXPECT_TRUE(preview.GetBitmapIndexFromCommandType(index, "def_read_mbus")) << "case ignored";
    EXPECT_GE(index, 0);
    EXPECT_FALSE(preview.GetBitmapIndexFromCommandType(index, "DEF_UNDEFINED"));
    ASSERT_TRUE(preview.LoadTemplate(Path("anlage.qwt").c_str()));
    EXPECT_EQ(preview.GetCountCommands(), 5);
    EXPECT_FALSE(preview.LoadTemplate(Path("kaputt.qwt").c_str()));
}

// The read-only chooser carries a preview of its own, ready to read the same files, which its
// dialog never shows.
TEST_F(TemplatePreview, TheReadOnlyChoosersPreviewReadsTemplateFilesWithoutAWindow) {
    uitest::TestProgram program;
    CVARDOFileReadOnlyDlg chooser(TRUE, nullptr, folder.path().toStdString().c_str(), nullptr, nullptr, 0, "qwt", 0);
    CVARDOTemplateStatic& preview = chooser.Preview();
    EXPECT_EQ(preview.m_hWnd, nullptr);
    ASSERT_TRUE(preview.LoadTemplate(Path("anlage.qwt").c_str()));
    EXPECT_EQ(preview.GetCountCommands(), 5);
    int index = -1;
    EXPECT_TRUE(preview.GetBitmapIndexFromCommandType(index, "DEF_TIMER"));
}

} // namespace
