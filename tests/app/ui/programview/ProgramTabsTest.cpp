// The program tool bar in the host frame, the view's programs with their tabs, and the printing
// of the current program on the PDF printer.
#include "ProgramViewFixture.h"
#include "../framework/UiTestProgram.h"

#include <QTest>

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/document/CVARDODrawInputTableItem.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/window/CCmdUI.h"
#include "zukcommon/CDateTime.h"
#include "PdfPages.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDialogButtonBox>

#include <string>
#include <vector>

namespace {

using programviewtest::ProgramTabsHost;

class ProgramToolBarTest : public ProgramTabsHost {};

TEST_F(ProgramToolBarTest, TheStripTakesTheFirstPlaceAndFollowsTheFramesWidth) {
    ASSERT_EQ(ProgramToolBar().GetCount(), 4);
    // The IDs are written as numbers, so a changed value behind a resource symbol fails here
    // instead of being followed silently.
    EXPECT_EQ(ProgramToolBar().GetItemID(0), 33389u);
    EXPECT_TRUE(ProgramToolBar().GetButtonStyle(0) & TBBS_SEPARATOR);
    // An ordinary separator has the ID 0. Item 0 has the separator style as well, but carries an
    // ID of its own because it is the place kept for the strip.
    EXPECT_EQ(ProgramToolBar().GetItemID(1), 0u);
    EXPECT_EQ(ProgramToolBar().GetItemID(2), 33825u);
    EXPECT_EQ(ProgramToolBar().GetItemID(3), 32941u);
    EXPECT_EQ(ProgramToolBar().GetButtonTip(2), "Programme Eigenschaften");
    EXPECT_EQ(ProgramToolBar().GetButtonTip(3), "Anweisung suchen...");

    ASSERT_TRUE(::IsWindow(tabs().m_hWnd));
    EXPECT_EQ(tabs().GetDlgCtrlID(), 1326);
    EXPECT_EQ(tabs().GetParent(), &ProgramToolBar());
    EXPECT_EQ(view->GetFolderTabCtrl(), &tabs());

    // Of the width handed in, 60 units stay free for what follows the strip: 500 gives a strip of
    // 440. The separator item beneath is widened by the same call, which is what moves the buttons
    // to the right.
    ASSERT_TRUE(ProgramToolBar().ResizeFolderTabCtrl(500));
    CRect strip = uitest::RectIn(&ProgramToolBar(), &tabs());
    EXPECT_EQ(strip.Width(), 440);
    EXPECT_EQ(strip.Height(), 20);
    CRect place;
    ProgramToolBar().GetItemRect(0, &place);
    EXPECT_EQ(place.Width(), 440);
    // The two buttons behind the strip stay on the bar, one after the other.
    CRect bar, properties, find;
    ProgramToolBar().GetClientRect(&bar);
    ProgramToolBar().GetItemRect(2, &properties);
    ProgramToolBar().GetItemRect(3, &find);
    // Strictly greater, because the plain separator, item 1, lies between the strip's place and
    // this button. The two buttons may touch, hence the weaker comparison for the next one.
    EXPECT_GT(properties.left, place.right);
    EXPECT_GT(properties.Width(), 0);
    EXPECT_GE(find.left, properties.right);
    EXPECT_LE(find.right, bar.right);

    // A bar that was constructed but never created has no strip window, and resizing must report
    // that by its return value.
    CVARDOProgramToolBar bare;
    EXPECT_FALSE(bare.ResizeFolderTabCtrl(500)) << "no strip window";
}

// Made before the program has its application, the bar says what it could not find.
TEST(ProgramToolBarAlone, MadeWithoutTheApplicationItSaysWhatIsMissing) {
    // A precondition, not a result: the line looked for is logged only while no application object
    // exists. For the same reason this test does without the fixture, which makes one.
    ASSERT_EQ(CVARDOManagerApp::Running(), nullptr);
    // The bar logs from its constructor, so the capture must be declared before the bar.
    apptest::LogCapture log;
    CVARDOProgramToolBar bar;
    EXPECT_NE(log.Lines().find("CVARDOProgramToolBar::Initialize - Failed to get main application"), std::string::npos)
        << log.Lines();
}

class ProgramSheetsTest : public ProgramTabsHost {};

// AddProgram fills the collection without making tabs, while CreateProgram with TRUE also makes
// one. That is why the test ends up with four programs but two tabs.
TEST_F(ProgramSheetsTest, ANewProgramTakesTheFirstGapAndTheCurrentTab) {
    AddProgram("1", "Heizung");
    AddProgram("2", "Lueftung");
    AddProgram("4", "Licht");
    CString position;
    // An empty position asks the view to choose one, and the choice is written back into the
    // argument. With 1, 2 and 4 taken, the first gap is 3, and the default name follows from it.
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
    // The position is already taken, so no program is made and the count stays at 4. The tab is
    // appended at index 1 behind "Programm 3", so here the tabs stand in the order they were made
    // and not by position.
    ASSERT_TRUE(view->CreateProgram(position, TRUE));
    EXPECT_EQ(programs().GetProgramCount(), 4);
    EXPECT_EQ(tabs().GetItemText(1), "Lueftung");
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "2");
    view->SelectFirstProgramItem();
    EXPECT_EQ(view->GetActiveFolderTabItem(), 0);
}

// The search for a free position runs from 1 to 16. When it finds none the position stays empty,
// and CreateProgram gives up before it touches the collection or the strip.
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
    // This view has no window and no frame around it, hence no tab strip to find.
    CVARDOManagerView bare;
    CString position = "5";
    apptest::LogCapture log;
    // The missing strip is noticed before a program is added, so the failed call leaves the
    // collection empty and the same position can be used again below.
    EXPECT_FALSE(bare.CreateProgram(position, TRUE));
    EXPECT_NE(log.Lines().find("CVARDOManagerView::CreateProgram - Invalid table control"), std::string::npos);
    EXPECT_EQ(bare.GetWorkTableCollection()->GetProgramCount(), 0);
    // With FALSE no tab is wanted, so the missing strip does not matter and the program is made in
    // the collection alone.
    EXPECT_TRUE(bare.CreateProgram(position, FALSE));
    ASSERT_NE(bare.GetWorkTableCollection()->GetProgramWithPosition("5"), nullptr);
    EXPECT_EQ(bare.GetWorkTableCollection()->GetProgramWithPosition("5")->GetName(), "Programm 5");
    // Without a strip the getters answer with -1, an empty text and null rather than failing; the
    // program at position 5 exists but is not selected.
    EXPECT_EQ(bare.GetActiveFolderTabItem(), -1);
    EXPECT_EQ(bare.GetActiveFolderTabItemPosition(), "");
    EXPECT_EQ(bare.GetSelectedProgram(), nullptr);
}

TEST_F(ProgramSheetsTest, RemovingProgramsTakesTheirTabsAlong) {
    AddProgram("1", "Heizung");
    CVARDOWorkTable* second = AddProgram("2", "Lueftung");
    for (const char* position : {"1", "2"}) {
        CString text = position;
        // Both programs exist already, so these calls just add their tabs. The tab made last is
        // current, which makes "Lueftung" the program that the removal below works on.
        ASSERT_TRUE(view->CreateProgram(text, TRUE));
    }
    // Copied before the removal, because `second` must not be used once its program is gone.
    const CString secondId = second->GetUniqueId();
    // One answer is queued for each confirmation, and it has to be queued before the call that
    // opens the dialog.
    responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL);
    // A declined confirmation also returns TRUE, so the return value alone does not tell whether a
    // program was removed; the collection has to be asked.
    EXPECT_TRUE(view->RemoveSelectedProgram()) << "not confirmed: nothing to do";
    EXPECT_NE(programs().GetProgramWithId(secondId), nullptr);
    responder.Expect(afxwin::ModalKind::Dialog, IDOK);
    EXPECT_TRUE(view->RemoveSelectedProgram());
    EXPECT_EQ(programs().GetProgramWithId(secondId), nullptr);
    ASSERT_EQ(tabs().GetItemCount(), 1);
    EXPECT_EQ(tabs().GetItemText(0), "Heizung");
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "1");

    // Unlike the removal of one program, this asks for no confirmation, so no answer is queued.
    EXPECT_TRUE(view->RemoveAllProgramsFromView());
    EXPECT_EQ(programs().GetProgramCount(), 0);
    EXPECT_EQ(tabs().GetItemCount(), 0);
    EXPECT_EQ(view->GetActiveFolderTabItem(), -1);
    EXPECT_EQ(view->GetSelectedProgram(), nullptr);
}

// The print dialog answered with the PDF printer writing into `pdf`.
void ChoosePdf(afxwin::testing::ModalResponder& responder, const QString& pdf) {
    // This only registers the handler. It runs later, while the print dialog is open, and
    // therefore takes its own copy of `pdf`, since the caller's reference need not be alive by
    // then.
    responder.ExpectDriven(
        afxwin::ModalKind::Dialog,
        [pdf](HWND dialog) {
            // The window layer's dialog wraps Qt's own print dialog. Its controls are found by the
            // object names Qt gives them, so a Qt that names them differently stops at the null
            // checks below.
            auto* qt = afxwin::testing::WidgetOf(dialog)->findChild<QPrintDialog*>();
            ASSERT_NE(qt, nullptr);
            // The file printer of the dialog's printer list, writing where the test reads.
            auto* printers = qt->findChild<QComboBox*>("printers");
            ASSERT_NE(printers, nullptr);
            // Relies on the file printer being the last entry of the list, behind whatever
            // printers the machine has.
            printers->setCurrentIndex(printers->count() - 1);
            auto* file = qt->findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            file->setText(pdf);
            auto* buttons = qt->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            // Accepting the dialog ends the modal loop and lets the print command go on.
            buttons->button(QDialogButtonBox::Ok)->click();
        },
        "Drucken");
}

class ProgramPrintingTest : public ProgramTabsHost {
protected:
    void SetUp() override {
        // The base set-up comes first, as it builds the frame, the view and the strip the printing
        // works on.
        ProgramTabsHost::SetUp();
        // An invalid folder would give the printer a path it cannot write to, and the tests would
        // then fail far from the cause.
        ASSERT_TRUE(folder.isValid());
    }
    // A program of `entries` temperature inputs filled row by row, shown on the current tab.
    CVARDOWorkTable* ShowProgram(int entries) {
        // The name and the priority "3" reappear in the page header, where the empty-page test
        // looks for them.
        CVARDOWorkTable* shown = AddProgram("1", "Heizung", "3");
        // The entries run from left to right in rows of eight. Index 16 gets the ID 17, column 0
        // and row 2, printed as "17 (1, C)"; index 103 gets the ID 104, column 7 and row 12,
        // printed as "104 (8, M)".
        for (int index = 0; index < entries; ++index) {
            auto* entry =
                new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
            CString id;
            id.Format("%i", index + 1);
            entry->SetId(id);
            entry->SetName("Temp");
            // The literal is split because C is a hex digit: written as one string, the escape
            // would run on and swallow the letter. The byte is the degree sign in the program's
            // 8-bit text.
            entry->SetUnit("\xb0"
                           "C");
            entry->SetXPosition(index % 8);
            entry->SetYPosition(index / 8);
            entry->SetCycle("15");
            entry->SetTypeCycle("DEF_MINUTES");
            entry->SetMicroCycle("0");
            entry->SetTypeMicroCycle("DEF_SECONDS");
            // Alternates, so that a sheet with at least two entries prints both "Ja" and "Nein".
            entry->SetActive(index % 2 == 0 ? 1 : 0);
            EXPECT_TRUE(shown->AddEntry(entry));
        }
        CString position = "1";
        // The program is in the collection already; this call gives it a tab and makes it current,
        // and the print command prints the current one.
        EXPECT_TRUE(view->CreateProgram(position, TRUE));
        return shown;
    }
    QString Print() {
        // A number that grows with each print gives each one a fresh file, so a test cannot read
        // the pages of an earlier print by mistake.
        const QString pdf = folder.filePath(QString("programm-%1.pdf").arg(++m_prints));
        // Must come before the command: SendMessage does not return until the handler is done, and
        // the dialog opens and is answered inside that call. Afterwards the file can be read.
        ChoosePdf(responder, pdf);
        frame->SendMessage(WM_COMMAND, ID_VARDO_PRINT_CURRENT_PROGRAM);
        return pdf;
    }
    // The layout option keeps the cells of a printed row on one line of text, and the final dash
    // sends the text to standard output, where it is picked up.
    QString Text(const QString& pdf) { return afxwin::testing::RunTool("pdftotext", {"-layout", pdf, "-"}); }

    QTemporaryDir folder;
    int m_prints = 0;
};

TEST_F(ProgramPrintingTest, AnEmptyProgramPrintsOnePageWithHeaderHeadingsAndFooter) {
    ShowProgram(0);
    const QString pdf = Print();
    // Having no rows must not mean having no pages: the header, the headings and the footer are
    // still printed.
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
    // The sheet has 8 columns and 13 rows, so 104 entries fill it completely. This is the longest
    // table a single program can print.
    ShowProgram(104);
    const QString pdf = Print();
    ASSERT_EQ(afxwin::testing::PdfPageCount(pdf), 1);
    const QString text = Text(pdf);
    EXPECT_TRUE(text.contains("Seite 1 von 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("17 (1, C)")) << "table ID, column + 1, row letter";
    EXPECT_TRUE(text.contains("104 (8, M)"));
    // The cycle is stored as a number and a type name, and printed as one cell with the short
    // unit: "15" with DEF_MINUTES becomes "15 [min]".
    EXPECT_TRUE(text.contains("15 [min]"));
    EXPECT_TRUE(text.contains("0 [s]"));
    EXPECT_TRUE(text.contains("Ja"));
    EXPECT_TRUE(text.contains("Nein"));
    // The picture is saved for a person to look at. The one thing checked about it is that the
    // page can be rendered at all.
    const QImage page = afxwin::testing::RenderPdfPage(pdf, 1, 100);
    ASSERT_FALSE(page.isNull());
    page.save(QString::fromStdString(afxwin::testing::ArtefactFolder()) + "/ProgramPrinting-full-sheet.png");
}

TEST(ProgramTablePrinting, ColumnsShareTheWidthByTheirWeightsAndPagesCountOverlappingRows) {
    // The widths are whole multiples of 17, with the weights 1, 3, 5, 5, 2, 3, 2, 2, 2, 3, 2 and
    // 4, which add up to 34. 580 divided by 34 is 17 after rounding down, and 34 times 17 is 578,
    // so 2 units are left over.
    const std::array<int, 12> widths = CVARDOFolderTabCtrl::ColumnWidths(580);
    EXPECT_EQ(widths, (std::array<int, 12>{17, 51, 85, 85, 34, 51, 34, 34, 34, 51, 34, 68}));
    int sum = 0;
    for (int width : widths)
        sum += width;
    EXPECT_EQ(sum, 578) << "the last column leaves 2";
    // Each row adds 7 units; the row that passes the page height opens the next page, which
    // starts counting with that row's full 8.
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(0, 0, 70), 1);
    // Ten rows add 10 times 7, exactly the page height of 70, and still fit. The eleventh would
    // reach 77 and opens page 2, so the first row there has the index 10.
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(10, 0, 70), 1);
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(11, 0, 70), 2);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(11, 0, 70, 1), 0);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(11, 0, 70, 2), 10);
    // Page 2 counts 8 for row 10 and 7 for each of the rows 11 to 18, which makes 64. One more row
    // would give 71 and pass 70, so 19 rows need two pages and 20 rows need three, the third
    // starting at row 19.
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(19, 0, 70), 2);
    EXPECT_EQ(CVARDOFolderTabCtrl::CountPages(20, 0, 70), 3);
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(20, 0, 70, 3), 19);
    // A page past the end starts at the row count itself, so a loop from there to the last row
    // does nothing.
    EXPECT_EQ(CVARDOFolderTabCtrl::FirstRowOfPage(20, 0, 70, 4), 20) << "no such page: no rows";
}

// The program view's commands as the frame routes them, and the rebuild from the model.
class ProgramCommandsTest : public ProgramTabsHost {
protected:
    void SetUp() override {
        ProgramTabsHost::SetUp();
    }
    BOOL Enabled(UINT command) {
        CCmdUI state;
        state.m_nID = command;
        // TRUE disables a command nobody handles, so a missing handler reads as disabled here and
        // not as enabled by default.
        state.DoUpdate(view, TRUE);
        return state.m_bEnabled;
    }
    // The document's drawn objects of one object type, in list order.
    std::vector<CVARDODrawObject*> ObjectsOfType(const char* type) {
        // The pointers belong to the document. They are good until the boxes are rebuilt or
        // removed, so a test must collect them again after that.
        std::vector<CVARDODrawObject*> found;
        // GetNext hands out the current object and moves the position on, which becomes null after
        // the last one; that is why the loop header has no step of its own.
        for (POSITION at = doc.GetObjects()->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* object = doc.GetObjects()->GetNext(at);
            if (object->GetObjectType() == type)
                found.push_back(object);
        }
        return found;
    }
    // The colour the view shows in the upper band of the box, left of its middle, with the box
    // scrolled into the window: the band holds no text while the box shows no value.
    QRgb BandColour(const CVARDODrawObject* box) {
        const CRect rect = box->GetPosition();
        // Scrolling comes before the conversion below, because the device coordinates of the point
        // depend on the scroll position.
        view->CenterOnPoint(rect.CenterPoint().x, rect.CenterPoint().y);
        // Logical y grows upwards in this view, so 8 units into the box from its upper edge is top
        // minus 8.
        CPoint point(rect.left + rect.Width() / 4, rect.top - 8);
        {
            CClientDC dc(view);
            // OnPrepareDC gives the context the view's mapping and scroll origin; without it
            // LPtoDP would convert with the default mapping and miss the box. The block releases
            // the context before the view is painted.
            view->OnPrepareDC(&dc, nullptr);
            dc.LPtoDP(&point);
        }
        // Paints at once, so the picture taken next shows the present tab and scroll position and
        // not an earlier state.
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const QImage shown = afxwin::testing::ClientWidgetOf(view->m_hWnd)->grab().toImage();
        // A point outside the picture has no pixel to read, so a box that was not scrolled into
        // sight is reported by its table ID.
        EXPECT_TRUE(shown.rect().contains(point.x, point.y)) << box->GetTableId().GetString();
        // The alpha byte is cut off, which lets callers compare with plain RGB values.
        return shown.pixel(point.x, point.y) & 0xFFFFFF;
    }
    void OpenThreePrograms() {
        // Reading the file fills the collection alone. The tabs and boxes appear with the rebuild
        // that follows, so both steps are needed before a test looks at the sheet.
        ASSERT_TRUE(
            programs().OpenFromFile(ZUK_SOURCE_DIR "/tests/app/ui/programview/fixtures/three-programs.qvt", TRUE));
        ASSERT_TRUE(view->UpdateAllPrograms());
    }
    CVARDOWorkTableEntry* AddEntry(CVARDOWorkTable* to, const char* tableId, int x, int y) {
        // The entry gets no program ID and no z position here. The rebuild fills in both, which
        // the rebuild test checks.
        auto* entry = new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_MBUS"));
        entry->SetId(tableId);
        entry->SetName(CString("Zaehler ") + tableId);
        entry->SetXPosition(x);
        entry->SetYPosition(y);
        EXPECT_TRUE(to->AddEntry(entry));
        return entry;
    }
};

TEST_F(ProgramCommandsTest, AFirstProgramAnsweredYesHoldsTheThirtyTwoStandardInputs) {
    // The first program brings up a question, and IDOK is its "yes"; the answer must be waiting
    // before the command is sent.
    responder.Expect(afxwin::ModalKind::Dialog, IDOK);
    frame->SendMessage(WM_COMMAND, ID_VARDO_INSERT_NEW_PROGRAM);
    ASSERT_EQ(programs().GetProgramCount(), 1);
    CVARDOWorkTable* first = programs().GetProgramWithPosition("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Programm 1");
    ASSERT_EQ(first->GetEntryCount(), 32);
    // One unit per row of the standard program, indexed by y.
    const char* units[] = {"\xb0"
                           "C",
                           "V", "kWh", "I/O"};
    // The cells count row by row, eight to a row. Cell 10, for example, is x 2 and y 1: ID "11",
    // name "Anweisung_3", address "2" and unit "V". The ID counts through the sheet, while name
    // and address start again in each row.
    for (int cell = 0; cell < 32; ++cell) {
        const int x = cell % 8;
        const int y = cell / 8;
        CVARDOWorkTableEntry* entry = first->getEntryWithXYZPosition(x, y, 0);
        ASSERT_NE(entry, nullptr) << cell;
        CString id, name, address;
        id.Format("%i", cell + 1);
        name.Format("Anweisung_%i", x + 1);
        address.Format("%i", x);
        EXPECT_EQ(entry->GetId(), id) << cell;
        EXPECT_EQ(entry->GetName(), name) << cell;
        EXPECT_EQ(entry->GetAddress(), address) << cell;
        EXPECT_EQ(entry->GetUnit(), units[y]) << cell;
        EXPECT_EQ(entry->GetTypeCycle(), "DEF_MINUTES");
        EXPECT_EQ(entry->GetCycle(), "15");
        EXPECT_FALSE(entry->IsActive());
        // The entry in the collection and the box in the document are separate objects joined by
        // their IDs, so the box's values are checked on their own.
        CVARDODrawObject* box = doc.GetObjectWithTableId(id);
        ASSERT_NE(dynamic_cast<CVARDODrawInputTableItem*>(box), nullptr) << cell;
        EXPECT_EQ(box->GetName(), name);
        EXPECT_EQ(box->GetXPosition(), x);
        EXPECT_EQ(box->GetYPosition(), y);
        EXPECT_EQ(box->GetCellNumber(), cell);
        EXPECT_EQ(box->GetPosition(), view->GetCellRect(cell));
        // Two empty rectangles would also pass the comparison above, so the cell must be shown to
        // have a real place.
        EXPECT_NE(box->GetPosition(), CRect());
        EXPECT_EQ(box->GetUnit(), units[y]);
        EXPECT_EQ(box->GetAddressText(), address);
        EXPECT_TRUE(box->HasPen() && box->HasBrush()) << "a typed box is drawn whole";
    }
    // Row index 4 is the row lettered E, the first one below the four standard rows.
    EXPECT_EQ(first->getEntryWithXYZPosition(0, 4, 0), nullptr) << "rows E to M stay empty";
    EXPECT_EQ(ObjectsOfType("TABLE_CELL").size(), 22u) << "the first program brings the head cells";
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "1");
}

TEST_F(ProgramCommandsTest, AFirstProgramAnsweredNoIsEmptyAndTheNextTakesTheGap) {
    responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL);
    frame->SendMessage(WM_COMMAND, ID_VARDO_INSERT_NEW_PROGRAM);
    ASSERT_NE(programs().GetProgramWithPosition("1"), nullptr);
    EXPECT_EQ(programs().GetProgramWithPosition("1")->GetName(), "Programm 1");
    EXPECT_EQ(programs().GetProgramWithPosition("1")->GetEntryCount(), 0);
    ASSERT_EQ(tabs().GetItemCount(), 1);
    EXPECT_EQ(ObjectsOfType("TABLE_CELL").size(), 22u);

    AddProgram("2", "Lueftung");
    AddProgram("4", "Licht");
    // No answer is queued this time, as the question comes with the first program only. Positions
    // 1, 2 and 4 are taken, so the new program goes to 3.
    frame->SendMessage(WM_COMMAND, ID_VARDO_INSERT_NEW_PROGRAM);
    ASSERT_NE(programs().GetProgramWithPosition("3"), nullptr);
    EXPECT_EQ(programs().GetProgramWithPosition("3")->GetName(), "Programm 3");
    EXPECT_EQ(tabs().GetItemCount(), 2) << "programs without a tab stay without one";
    EXPECT_TRUE(Enabled(ID_VARDO_INSERT_NEW_PROGRAM));
    // With positions 1 to 4 in use, these twelve bring the collection to 16 programs, still
    // without tabs for the added ones.
    for (int number = 5; number <= 16; ++number) {
        CString position;
        position.Format("%i", number);
        AddProgram(position, "P");
    }
    // The command's state goes by the tabs, so the rebuild has to give the added programs theirs
    // before the limit shows.
    ASSERT_TRUE(view->UpdateAllPrograms());
    EXPECT_EQ(tabs().GetItemCount(), 16);
    EXPECT_FALSE(Enabled(ID_VARDO_INSERT_NEW_PROGRAM)) << "16 tabs";
}

// "Ansicht/Eigenschaften..." edits the current sheet or its selection: without a tab there is
// nothing to edit, and the menu says so.
TEST_F(ProgramCommandsTest, ThePropertiesCommandWaitsForAProgramTab) {
    EXPECT_FALSE(Enabled(ID_VARDO_PROPERTIES));
    AddProgram("1", "Heizung");
    // The added program has no tab until this rebuild, and the command is enabled by the tab.
    ASSERT_TRUE(view->UpdateAllPrograms());
    ASSERT_EQ(tabs().GetItemCount(), 1);
    EXPECT_TRUE(Enabled(ID_VARDO_PROPERTIES));
}

TEST_F(ProgramCommandsTest, TheRebuildGivesATabPerProgramAndABoxPerEntryOnTheSheet) {
    CVARDOWorkTable* heating = AddProgram("1", "Heizung");
    CVARDOWorkTable* air = AddProgram("2", "Lueftung");
    CVARDOWorkTable* light = AddProgram("5", "Licht");
    AddEntry(heating, "1", 0, 0);
    AddEntry(air, "2", 3, 1);
    AddEntry(light, "3", 7, 12);
    CVARDOWorkTableEntry* off = AddEntry(light, "4", 1, 1);
    // The rows run from 0 to 12, so 13 is the first one below the sheet.
    off->SetYPosition(13);
    apptest::LogCapture log;
    // An entry off the sheet does not fail the rebuild: it gets a log line and no box, and the
    // others are built as usual.
    ASSERT_TRUE(view->UpdateAllPrograms());
    EXPECT_NE(log.Lines().find("CVARDOManagerView::UpdateAllPrograms - Entry with table ID: 4 lies off the sheet"),
              std::string::npos);
    ASSERT_EQ(tabs().GetItemCount(), 3);
    EXPECT_EQ(tabs().GetItemText(0), "Heizung");
    EXPECT_EQ(tabs().GetItemText(1), "Lueftung");
    EXPECT_EQ(tabs().GetItemText(2), "Licht");
    // The programs were at the positions 1, 2 and 5. The rebuild numbers the tabs without gaps, so
    // the last one has position 3.
    EXPECT_EQ(tabs().GetItemPosition(2), "3") << "the positions close up";
    EXPECT_EQ(view->GetActiveFolderTabItem(), 2) << "the last tab made is current";
    view->SelectFirstProgramItem();
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "1");

    CVARDODrawObject* box = doc.GetObjectWithTableId("3");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetXPosition(), 7);
    EXPECT_EQ(box->GetYPosition(), 12);
    // The z position is the index of the program's tab, here 2 for the third one. It is what
    // separates boxes that share a cell on different sheets.
    EXPECT_EQ(box->GetZPosition(), 2);
    EXPECT_EQ(box->GetName(), "Zaehler 3");
    EXPECT_EQ(light->GetEntryWithTableId("3")->GetProgramId(), light->GetUniqueId());
    // The rebuild writes the z position and the program ID into the entry as well, so entry and
    // box agree on the sheet.
    EXPECT_EQ(light->GetEntryWithTableId("3")->GetZPosition(), 2);
    EXPECT_EQ(doc.GetObjectWithTableId("4"), nullptr) << "off the sheet";
    EXPECT_NE(doc.GetObjectWithTableId("2"), nullptr);

    // Removing a program rebuilds the rest.
    const CString airId = air->GetUniqueId();
    // Works with a copied ID, since `air` must not be used after this call.
    EXPECT_TRUE(view->RemoveProgramWithId(airId));
    EXPECT_EQ(tabs().GetItemCount(), 2);
    EXPECT_EQ(doc.GetObjectWithTableId("2"), nullptr);
    // The box is looked up again instead of through `box`, because the rebuild after the removal
    // makes that earlier pointer unreliable.
    EXPECT_NE(doc.GetObjectWithTableId("3"), nullptr);
}

TEST_F(ProgramCommandsTest, TheDeviceTitleNamesTheShownDevice) {
    apptest::LogCapture log;
    // With no device set the title cannot be made, and the call says so by its result and a log
    // line.
    EXPECT_FALSE(view->CreateDeviceTitleInProgramView());
    EXPECT_NE(log.Lines().find("CVARDOManagerView::CreateDeviceTitleInProgramView - Invalid connected device"),
              std::string::npos);
    CVARDOManagerView::Device device(new CVARDOTroviBox);
    device->SetName("Heizzentrale");
    view->SetConnectedTroviBox(device);
    EXPECT_TRUE(view->CreateDeviceTitleInProgramView());
    EXPECT_EQ(view->m_strDeviceTitle, "Heizzentrale");
    const std::vector<CVARDODrawObject*> titles = ObjectsOfType("TABLE_TITLE");
    ASSERT_EQ(titles.size(), 1u);
    // Together the two casts pin the title's type: a table item, but not the input kind that
    // stands for an entry.
    ASSERT_NE(dynamic_cast<CVARDODrawTableItem*>(titles[0]), nullptr);
    EXPECT_EQ(dynamic_cast<CVARDODrawInputTableItem*>(titles[0]), nullptr);
    EXPECT_EQ(titles[0]->GetName(), "Ger\xe4t: \"Heizzentrale\"");
    // The sheet's own cells have the numbers 0 to 103, so 104 is the first number after them and
    // names the title strip.
    EXPECT_EQ(titles[0]->GetCellNumber(), 104);
    // The title strip, drawn a little inside it.
    const CRect strip = view->GetCellRect(104);
    ASSERT_NE(strip, CRect());
    // The title is inset by 5 at the left and top and by 10 at the right and bottom. Since y grows
    // upwards, moving inwards means lowering the top and raising the bottom.
    EXPECT_EQ(titles[0]->GetPosition(), CRect(strip.left + 5, strip.top - 5, strip.right - 10, strip.bottom + 10));
    // Takes the device away from the view again before TearDown destroys the window.
    view->SetConnectedTroviBox(CVARDOManagerView::Device());
}

// A box for a type still to be chosen is drawn without outline and fill until its first
// property sheet is confirmed; a typed box has both.
// A program file with three programs, read into the view's collection through the model.
TEST_F(ProgramCommandsTest, AProgramFileRebuildsIntoItsTabsAndBoxes) {
    OpenThreePrograms();
    ASSERT_EQ(tabs().GetItemCount(), 3);
    EXPECT_EQ(tabs().GetItemText(0), "Heizung");
    // Split after the escape, because the f that follows is a hex digit and would be read as part
    // of it. The same goes for the name ending in "d" in the table below.
    EXPECT_EQ(tabs().GetItemText(1), "L\xfc"
                                     "ftung");
    EXPECT_EQ(tabs().GetItemText(2), "Warmwasser");
    EXPECT_EQ(tabs().GetItemProgramId(1), programs().GetProgramWithPosition("2")->GetUniqueId());
    EXPECT_EQ(view->GetActiveFolderTabItem(), 2);
    view->SelectFirstProgramItem();
    EXPECT_EQ(view->GetActiveFolderTabItem(), 0);

    // The expected boxes, with z as the index of the program's tab. The entries 11 and 31 share
    // cell 0 on different sheets, and 22 sits in the last cell: 7 plus 8 times 12 is 103.
    const struct {
        const char* tableId;
        int x, y, z;
        const char* name;
    } boxes[] = {{"11", 0, 0, 0, "W\xe4rmez\xe4hler Haus A"},
                 {"12", 1, 0, 0,
                  "Leistung gesamt aus Z\xe4hlern Nord und S\xfc"
                  "d"},
                 {"13", 0, 1, 0, "Nachtabsenkung"},
                 {"21", 3, 2, 1, "Pumpe"},
                 {"22", 7, 12, 1, "St\xf6rmeldung"},
                 {"31", 0, 0, 2, "Vorlauf"}};
    // Turns a z index into the program's position, which counts from 1: z 2 is position "3".
    const char* const positions[] = {"1", "2", "3"};
    for (const auto& expected : boxes) {
        CVARDODrawObject* box = doc.GetObjectWithTableId(expected.tableId);
        ASSERT_NE(box, nullptr) << expected.tableId;
        EXPECT_EQ(box->GetObjectType(), "TYPE_INPUT");
        EXPECT_EQ(box->GetXPosition(), expected.x) << expected.tableId;
        EXPECT_EQ(box->GetYPosition(), expected.y) << expected.tableId;
        EXPECT_EQ(box->GetZPosition(), expected.z) << expected.tableId;
        EXPECT_EQ(box->GetName(), expected.name) << "a long name stays whole";
        // The collection searches its programs for the table ID, so the caller need not know which
        // one holds the entry.
        const CVARDOWorkTableEntry* entry = programs().getEntryWithTableId(expected.tableId);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(box->GetId(), entry->GetUniqueId()) << "box and entry are tied by the unique ID";
        EXPECT_NE(dynamic_cast<CVARDODrawInputTableItem*>(box), nullptr) << expected.tableId;
        const int cell = expected.x + 8 * expected.y;
        EXPECT_EQ(box->GetCellNumber(), cell) << expected.tableId;
        EXPECT_EQ(box->GetPosition(), view->GetCellRect(cell)) << expected.tableId;
        EXPECT_EQ(box->GetTableId(), expected.tableId);
        EXPECT_EQ(box->GetProgramId(), programs().GetProgramWithPosition(positions[expected.z])->GetUniqueId());
        EXPECT_EQ(box->GetUnit(), entry->GetUnit()) << expected.tableId;
        EXPECT_EQ(box->GetAddressText(), entry->GetAddress()) << expected.tableId;
        // The double negation turns the box's flag into a plain true or false, so that another
        // non-zero value would still equal the entry's true.
        EXPECT_EQ(!!box->IsActive(), entry->IsActive()) << expected.tableId;
        EXPECT_EQ(!!box->IsFlash(), entry->IsFlash()) << expected.tableId;
        // Made a std::string so that the text is compared; two character pointers would be
        // compared by address.
        EXPECT_EQ(!!box->IsReferenced(), std::string(expected.tableId) == "11") << "only 11 is referenced";
    }
    CVARDODrawObject* meter = doc.GetObjectWithTableId("11");
    EXPECT_EQ(meter->GetUnit(), "kWh");
    EXPECT_EQ(meter->GetAddressText(), "12345678");
    EXPECT_TRUE(meter->IsActive() && meter->IsFlash());
    EXPECT_FALSE(doc.GetObjectWithTableId("13")->IsActive());
    // The loop proves that the six boxes exist; this proves that there are no others.
    EXPECT_EQ(ObjectsOfType("TYPE_INPUT").size(), std::size(boxes));
    EXPECT_EQ(ObjectsOfType("TABLE_CELL").size(), 22u);

    // The user's click on the second tab makes it current.
    const CPoint middle = tabs().GetItemRect(1).CenterPoint();
    // A real mouse event on the strip's widget, so the strip's own hit test and the change of tab
    // are covered too, not just the selection call.
    QTest::mouseClick(afxwin::testing::ClientWidgetOf(tabs().m_hWnd), Qt::LeftButton, {}, QPoint(middle.x, middle.y));
    EXPECT_EQ(view->GetActiveFolderTabItemPosition(), "2");
    EXPECT_EQ(view->GetSelectedProgram(), programs().GetProgramWithPosition("2"));
    // Only the boxes of the second program are drawn: filled by their state, the others' cells
    // show the paper.
    const COLORREF paper = view->GetPaperColor();
    // A COLORREF keeps red in its lowest byte and a QRgb keeps blue there, so the colour is put
    // together channel by channel. The mask drops the alpha, as BandColour does.
    const QRgb paperRgb = qRgb(GetRValue(paper), GetGValue(paper), GetBValue(paper)) & 0xFFFFFF;
    for (const auto& expected : boxes) {
        const QRgb band = BandColour(doc.GetObjectWithTableId(expected.tableId));
        // z 1 is the second tab, the current one. Its boxes 21 and 22 may have one of three fills,
        // depending on their state; where the boxes of the other programs lie, no box may be seen.
        if (expected.z == 1)
            EXPECT_TRUE(band == 0xFAFAFA || band == 0xE1E1E1 || band == 0xC0C0C0)
                << expected.tableId << std::hex << " " << band;
        else
            EXPECT_EQ(band, paperRgb) << expected.tableId;
    }
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "ProgramTabs-three-programs");
}

// Every entry of the program file becomes a filled server entry of one working-table set; an
// entry that cannot fill its server entry gives none, with the logged line.
TEST_F(ProgramCommandsTest, EntriesBecomeFilledServerEntriesOfTheWorkingTableSet) {
    // The device server's classes, as the build registered them.
    apptest::ScopedConfigHome servers(apptest::ScopedConfigHome::BuildRegistrations);
    // The entries are taken straight from the collection, so no rebuild follows and there are no
    // tabs or boxes in this test.
    ASSERT_TRUE(programs().OpenFromFile(ZUK_SOURCE_DIR "/tests/app/ui/programview/fixtures/three-programs.qvt", TRUE));
    CComPtr<IWorkingTableSet> set;
    // The class is found through the registrations set up above, which therefore have to stay in
    // place while the test runs.
    ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    int firmware = 2517;
    const char* const tableIds[] = {"11", "12", "13", "21", "22", "31"};
    for (const char* tableId : tableIds) {
        CVARDOWorkTableEntry* entry = programs().getEntryWithTableId(tableId);
        ASSERT_NE(entry, nullptr) << tableId;
        // The call makes the server entry, fills it from the program's entry and leaves it in the
        // set, which is why the count below reaches six without a separate add.
        CComPtr<IWorkingTableEntry> server = view->CreateAndFillWorkingTableEntry(set, entry, 0, &firmware);
        ASSERT_TRUE(server) << tableId;
        CComBSTR name;
        ASSERT_EQ(server->get_Name(&name), S_OK);
        // The device keeps 18 characters of a name.
        EXPECT_EQ(com::Cp1252FromBstr(name), entry->GetName().Left(18).GetString()) << tableId;
        CComVariant id;
        ASSERT_EQ(server->get_ID(&id), S_OK);
        // The variant's type is up to the server, so it is converted before lVal is read; another
        // type would leave lVal meaningless.
        ASSERT_EQ(id.ChangeType(VT_I4), S_OK);
        EXPECT_EQ(id.lVal, atol(tableId));
    }
    CComVariant count;
    ASSERT_EQ(set->get_Count(&count), S_OK);
    ASSERT_EQ(count.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(count.lVal, 6);

    CVARDOWorkTableEntry* broken = programs().getEntryWithTableId("31");
    // The ID "0" is what makes the filling fail. The entry's other values are untouched, so
    // nothing else can be the reason.
    broken->SetId("0");
    apptest::LogCapture log;
    // Failure shows as an empty pointer.
    EXPECT_FALSE(view->CreateAndFillWorkingTableEntry(set, broken, 1, &firmware));
    EXPECT_NE(log.Lines().find("CVARDOManagerView::CreateAndFillWorkingTableEntry - WriteToWorkTable failed"),
              std::string::npos);
}

// The boxes of all sheets become one working-table set, in the boxes' order, each server entry
// filled from its entry; a box whose entry is gone ends the walk with its line. The channels'
// walk gives every box and entry the device's MAC address and leaves the set in the document.
TEST_F(ProgramCommandsTest, TheBoxesOfAllSheetsBecomeOneWorkingTableSet) {
    apptest::ScopedConfigHome servers(apptest::ScopedConfigHome::BuildRegistrations);
    // This walk goes over the boxes of the sheets, so the programs must have been rebuilt and not
    // just read.
    OpenThreePrograms();
    // Here the firmware version is not an argument: the view takes it from its connected unit, so
    // it must be set before the walk.
    view->ConnectedUnit().m_nFirmwareVersion = 2517;
    CComPtr<IWorkingTableSet> set;
    ASSERT_TRUE(view->CreateWorkingTableSetFromFolderTabs(set));
    ASSERT_TRUE(set);
    const std::vector<CVARDODrawObject*> boxes = ObjectsOfType("TYPE_INPUT");
    ASSERT_EQ(boxes.size(), 6u);
    CComVariant count;
    ASSERT_EQ(set->get_Count(&count), S_OK);
    ASSERT_EQ(count.ChangeType(VT_I4), S_OK);
    ASSERT_EQ(count.lVal, 6);
    for (size_t index = 0; index < boxes.size(); ++index) {
        const CVARDOWorkTableEntry* entry = programs().getEntryWithTableId(boxes[index]->GetTableId());
        ASSERT_NE(entry, nullptr);
        CComPtr<IWorkingTableEntry> server;
        // The set counts from 0 like the vector. The cast gives the variant a definite integer
        // type, which a size_t index would not.
        ASSERT_EQ(set->GetAt(CComVariant(static_cast<long>(index)), &server), S_OK);
        ASSERT_TRUE(server) << index;
        CComVariant id;
        ASSERT_EQ(server->get_ID(&id), S_OK);
        ASSERT_EQ(id.ChangeType(VT_I4), S_OK);
        EXPECT_EQ(id.lVal, atol(entry->GetId())) << "in the boxes' order";
        CComBSTR name;
        ASSERT_EQ(server->get_Name(&name), S_OK);
        EXPECT_EQ(com::Cp1252FromBstr(name), entry->GetName().Left(18).GetString());
        CComVariant x, y, z, lcd;
        // The call fills four values at once; the last is fetched because the signature asks for
        // it and is not checked.
        ASSERT_EQ(server->GetGraphicsPos(&x, &y, &z, &lcd), S_OK);
        ASSERT_EQ(x.ChangeType(VT_I4), S_OK);
        ASSERT_EQ(y.ChangeType(VT_I4), S_OK);
        ASSERT_EQ(z.ChangeType(VT_I4), S_OK);
        EXPECT_EQ(x.lVal, entry->GetXPosition()) << entry->GetId().GetString();
        EXPECT_EQ(y.lVal, entry->GetYPosition()) << entry->GetId().GetString();
        EXPECT_EQ(z.lVal, entry->GetZPosition()) << entry->GetId().GetString();
        // A start value of -1 counts as set in the comparisons below, so a getter that left it
        // alone would be caught at an entry that is not active.
        LONG active = -1;
        LONG flash = -1;
        ASSERT_EQ(server->get_Active(&active), S_OK);
        ASSERT_EQ(server->get_Flash(&flash), S_OK);
        EXPECT_EQ(active != 0, entry->IsActive()) << entry->GetId().GetString();
        EXPECT_EQ(flash != 0, entry->IsFlash()) << entry->GetId().GetString();
    }

    // The channels' walk: its device and the device's MAC address are checked first.
    CVARDOManagerView::Device device(new CVARDOTroviBox);
    ASSERT_TRUE(device->Initialize());
    // The first round has no device, the second has one whose MAC address is still missing. Each
    // round captures its own log, so a line from the first cannot satisfy the second.
    for (const bool withDevice : {false, true}) {
        view->SetConnectedTroviBox(withDevice ? device : CVARDOManagerView::Device());
        apptest::LogCapture log;
        EXPECT_FALSE(view->CreateChannelsFromFolderTabs());
        EXPECT_NE(log.Lines().find(withDevice ? "CVARDOManagerView::CreateChannelsFromFolderTabs - Invalid device MAC Id"
                                              : "CVARDOManagerView::CreateChannelsFromFolderTabs - Invalid connected device"),
                  std::string::npos);
    }
    // The order matters: the configuration collection has to be initialised before its TCP/IP part
    // is there to take the address.
    ASSERT_TRUE(device->GetConfigurationCollection()->Initialize());
    ASSERT_NE(device->GetConfigurationCollection()->GetTcpIp().get(), nullptr);
    device->GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00:0A:3B:11:22:33");
    ASSERT_TRUE(view->CreateChannelsFromFolderTabs());
    CComPtr<IWorkingTableSet> kept = doc.GetWorkingTableSet();
    ASSERT_TRUE(kept);
    // `set` still holds the result of the first walk, so a different pointer shows that the
    // channels' walk built a new set rather than filling the old one.
    EXPECT_NE(kept.p, set.p) << "a set of its own";
    CComVariant keptCount;
    ASSERT_EQ(kept->get_Count(&keptCount), S_OK);
    ASSERT_EQ(keptCount.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(keptCount.lVal, 6);
    // The boxes collected earlier can still be used, as neither walk rebuilds the sheets.
    for (CVARDODrawObject* box : boxes) {
        EXPECT_EQ(box->GetDeviceMacId(), "00:0A:3B:11:22:33");
        EXPECT_EQ(programs().getEntryWithTableId(box->GetTableId())->GetTroviboxMacId(), "00:0A:3B:11:22:33");
    }
    view->SetConnectedTroviBox(CVARDOManagerView::Device());

    // Removes the entry from its program but leaves its box on the sheet, since no rebuild
    // follows. The next walk therefore meets a box without an entry.
    ASSERT_TRUE(programs().RemoveEntryWithTableId("22"));
    apptest::LogCapture log;
    // One box without an entry fails the whole call, although the other five could still be
    // filled.
    EXPECT_FALSE(view->CreateWorkingTableSetFromFolderTabs(set));
    EXPECT_NE(
        log.Lines().find("CVARDOManagerView::CreateWorkingTableSetFromFolderTabs - Failed to get program enty with ID: 22"),
        std::string::npos);
}

} // namespace
