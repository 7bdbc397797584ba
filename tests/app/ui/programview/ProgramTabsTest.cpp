// The program tool bar in the host frame, the view's programs with their tabs, and the printing
// of the current program on the PDF printer.
#include "ProgramTabsFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "zukcommon/CDateTime.h"
#include "PdfPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDialogButtonBox>

namespace {

using programviewtest::ProgramTabsHost;

class ProgramToolBarTest : public ProgramTabsHost {};

TEST_F(ProgramToolBarTest, TheStripTakesTheFirstPlaceAndFollowsTheFramesWidth) {
    ASSERT_EQ(toolBar.GetCount(), 4);
    EXPECT_EQ(toolBar.GetItemID(0), 33389u);
    EXPECT_TRUE(toolBar.GetButtonStyle(0) & TBBS_SEPARATOR);
    EXPECT_EQ(toolBar.GetItemID(1), 0u);
    EXPECT_EQ(toolBar.GetItemID(2), 33825u);
    EXPECT_EQ(toolBar.GetItemID(3), 32941u);
    EXPECT_EQ(toolBar.GetButtonTip(2), "Programme Eigenschaften");
    EXPECT_EQ(toolBar.GetButtonTip(3), "Anweisung suchen...");

    ASSERT_TRUE(::IsWindow(tabs().m_hWnd));
    EXPECT_EQ(tabs().GetDlgCtrlID(), 1326);
    EXPECT_EQ(tabs().GetParent(), &toolBar);
    EXPECT_EQ(view->GetFolderTabCtrl(), &tabs());

    ASSERT_TRUE(toolBar.ResizeFolderTabCtrl(500));
    CRect strip = uitest::RectIn(&toolBar, &tabs());
    EXPECT_EQ(strip.Width(), 440);
    EXPECT_EQ(strip.Height(), 20);
    CRect place;
    toolBar.GetItemRect(0, &place);
    EXPECT_EQ(place.Width(), 440);

    CVARDOProgramToolBar bare;
    EXPECT_FALSE(bare.ResizeFolderTabCtrl(500)) << "no strip window";
}

class ProgramSheetsTest : public ProgramTabsHost {};

TEST_F(ProgramSheetsTest, ANewProgramTakesTheFirstGapAndTheCurrentTab) {
    AddProgram("1", "Heizung");
    AddProgram("2", "Lueftung");
    AddProgram("4", "Licht");
    CString position;
    ASSERT_TRUE(view->CreateProgram(position, TRUE));
    EXPECT_EQ(position, "3");
    CVARDOWorkTable* created = programs().GetProgramWithPosition("3");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), "Programm 3");
    EXPECT_EQ(programs().GetProgramCount(), 4);
    ASSERT_EQ(tabs().GetItemCount(), 1);
    EXPECT_EQ(tabs().GetItemText(0), "Programm 3");
    EXPECT_EQ(view->GetActiveFolderTabItem(), 0);
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "3");
    EXPECT_EQ(view->GetActiveFolderTabItemProgramId(), created->GetUniqueId());
    EXPECT_EQ(view->GetSelectedProgram(), created);

    // An existing program gets its tab under its own name; the last tab made is current.
    position = "2";
    ASSERT_TRUE(view->CreateProgram(position, TRUE));
    EXPECT_EQ(programs().GetProgramCount(), 4);
    EXPECT_EQ(tabs().GetItemText(1), "Lueftung");
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "2");
    view->SelectFirstProgramItem();
    EXPECT_EQ(view->GetActiveFolderTabItem(), 0);
}

TEST_F(ProgramSheetsTest, SixteenProgramsLeaveNoPosition) {
    for (int number = 1; number <= 16; ++number) {
        CString position;
        position.Format("%i", number);
        AddProgram(position, "P");
    }
    apptest::LogCapture log;
    CString position;
    EXPECT_FALSE(view->CreateProgram(position, TRUE));
    EXPECT_NE(log.Lines().find("CVARDOManagerView::CreateProgram - Empty program position"), std::string::npos);
    EXPECT_EQ(programs().GetProgramCount(), 16);
    EXPECT_EQ(tabs().GetItemCount(), 0);
}

TEST_F(ProgramSheetsTest, WithoutAStripOnlyTheHiddenProgramIsMade) {
    CVARDOManagerView bare;
    CString position = "5";
    apptest::LogCapture log;
    EXPECT_FALSE(bare.CreateProgram(position, TRUE));
    EXPECT_NE(log.Lines().find("CVARDOManagerView::CreateProgram - Invalid table control"), std::string::npos);
    EXPECT_EQ(bare.GetWorkTableCollection()->GetProgramCount(), 0);
    EXPECT_TRUE(bare.CreateProgram(position, FALSE));
    ASSERT_NE(bare.GetWorkTableCollection()->GetProgramWithPosition("5"), nullptr);
    EXPECT_EQ(bare.GetWorkTableCollection()->GetProgramWithPosition("5")->GetName(), "Programm 5");
    EXPECT_EQ(bare.GetActiveFolderTabItem(), -1);
    EXPECT_EQ(bare.GetActiveFolderTabItemPosition(), "");
    EXPECT_EQ(bare.GetSelectedProgram(), nullptr);
}

TEST_F(ProgramSheetsTest, RemovingProgramsTakesTheirTabsAlong) {
    AddProgram("1", "Heizung");
    CVARDOWorkTable* second = AddProgram("2", "Lueftung");
    for (const char* position : {"1", "2"}) {
        CString text = position;
        ASSERT_TRUE(view->CreateProgram(text, TRUE));
    }
    EXPECT_TRUE(view->RemoveSelectedProgram());
    EXPECT_EQ(programs().GetProgramWithId(second->GetUniqueId()), nullptr);
    ASSERT_EQ(tabs().GetItemCount(), 1);
    EXPECT_EQ(tabs().GetItemText(0), "Heizung");
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "1");

    EXPECT_TRUE(view->RemoveAllProgramsFromView());
    EXPECT_EQ(programs().GetProgramCount(), 0);
    EXPECT_EQ(tabs().GetItemCount(), 0);
    EXPECT_EQ(view->GetActiveFolderTabItem(), -1);
    EXPECT_EQ(view->GetSelectedProgram(), nullptr);
}

// The print dialog answered with the PDF printer writing into `pdf`.
void ChoosePdf(afxwin::testing::ModalResponder& responder, const QString& pdf) {
    responder.ExpectDriven(
        afxwin::ModalKind::Dialog,
        [pdf](HWND dialog) {
            auto* qt = afxwin::testing::WidgetOf(dialog)->findChild<QPrintDialog*>();
            ASSERT_NE(qt, nullptr);
            // The file printer of the dialog's printer list, writing where the test reads.
            auto* printers = qt->findChild<QComboBox*>("printers");
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->count() - 1);
            auto* file = qt->findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            file->setText(pdf);
            auto* buttons = qt->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            buttons->button(QDialogButtonBox::Ok)->click();
        },
        "Drucken");
}

class ProgramPrintingTest : public ProgramTabsHost {
protected:
    void SetUp() override {
        NYXVardoGlobalData::CreateInstance();
        ProgramTabsHost::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    // A program of `entries` temperature inputs filled row by row, shown on the current tab.
    CVARDOWorkTable* ShowProgram(int entries) {
        CVARDOWorkTable* shown = AddProgram("1", "Heizung", "3");
        for (int index = 0; index < entries; ++index) {
            auto* entry = new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
            CString id;
            id.Format("%i", index + 1);
            entry->SetId(id);
            entry->SetName("Temp");
            entry->SetUnit("\xb0" "C");
            entry->SetXPosition(index % 8);
            entry->SetYPosition(index / 8);
            entry->SetCycle("15");
            entry->SetTypeCycle("DEF_MINUTES");
            entry->SetMicroCycle("0");
            entry->SetTypeMicroCycle("DEF_SECONDS");
            entry->SetActive(index % 2 == 0 ? 1 : 0);
            EXPECT_TRUE(shown->AddEntry(entry));
        }
        CString position = "1";
        EXPECT_TRUE(view->CreateProgram(position, TRUE));
        return shown;
    }
    QString Print() {
        const QString pdf = folder.filePath(QString("programm-%1.pdf").arg(++m_prints));
        ChoosePdf(responder, pdf);
        frame->SendMessage(WM_COMMAND, ID_VARDO_PRINT_CURRENT_PROGRAM);
        return pdf;
    }
    QString Text(const QString& pdf) { return afxwin::testing::RunTool("pdftotext", {"-layout", pdf, "-"}); }

    QTemporaryDir folder;
    int m_prints = 0;
};

TEST_F(ProgramPrintingTest, AnEmptyProgramPrintsOnePageWithHeaderHeadingsAndFooter) {
    ShowProgram(0);
    const QString pdf = Print();
    ASSERT_EQ(afxwin::testing::PdfPageCount(pdf), 1);
    const QString text = Text(pdf);
    EXPECT_TRUE(text.contains(QString::fromLatin1("Programm: \"Heizung\" Priorit\xe4t:\"3\""))) << text.toStdString();
    for (const char* heading : {"Nr.", "ID (X, Y)", "Name", "Typ", "Adresse", "Einheit", "Aktiv", "Flash", "S-Ram",
                                "Speichern", "Messen", "Startzeit"})
        EXPECT_TRUE(text.contains(heading)) << heading;
    EXPECT_TRUE(text.contains("Seite 1 von 1")) << text.toStdString();
}

// A sheet holds at most 104 entries; overlapping rows of 7 units fit them on one A4 page.
TEST_F(ProgramPrintingTest, AFullSheetPrintsEveryRowOnOnePage) {
    ShowProgram(104);
    const QString pdf = Print();
    ASSERT_EQ(afxwin::testing::PdfPageCount(pdf), 1);
    const QString text = Text(pdf);
    EXPECT_TRUE(text.contains("Seite 1 von 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("17 (1, C)")) << "table ID, column + 1, row letter";
    EXPECT_TRUE(text.contains("104 (8, M)"));
    EXPECT_TRUE(text.contains("15 [min]"));
    EXPECT_TRUE(text.contains("0 [s]"));
    EXPECT_TRUE(text.contains("Ja"));
    EXPECT_TRUE(text.contains("Nein"));
    const QImage page = afxwin::testing::RenderPdfPage(pdf, 1, 100);
    ASSERT_FALSE(page.isNull());
    page.save(QString::fromStdString(afxwin::testing::ArtefactFolder()) + "/ProgramPrinting-full-sheet.png");
}

TEST(ProgramTablePrinting, ColumnsShareTheWidthByTheirWeightsAndPagesCountOverlappingRows) {
    const std::array<int, 12> widths = CVARDOFolderTabCtrl::ColumnWidths(580);
    EXPECT_EQ(widths, (std::array<int, 12>{17, 51, 85, 85, 34, 51, 34, 34, 34, 51, 34, 68}));
    int sum = 0;
    for (int width : widths)
        sum += width;
    EXPECT_EQ(sum, 578) << "the last column leaves 2";
    // Each row adds 7 units; the row that passes the page height opens the next page, which
    // starts counting with that row's full 8.
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(0, 0, 70), 1);
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(10, 0, 70), 1);
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(11, 0, 70), 2);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(11, 0, 70, 1), 0);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(11, 0, 70, 2), 10);
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(19, 0, 70), 2);
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(20, 0, 70), 3);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(20, 0, 70, 3), 19);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(20, 0, 70, 4), 20) << "no such page: no rows";
}

} // namespace
