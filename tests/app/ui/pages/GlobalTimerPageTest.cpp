// The global timer page in the configuration form view over the simulated device (521, 534, 535,
// 524 and 522 read the tables, 421, 434, 435, 424 and 422 write them): the column, layout and
// date rules, the first read with its order, the editing rules through the grids' events, the
// whole-table checks, the write, the reset, a failed read and the exchange with timer files.
#include "PagesFixture.h"

#include "GlobalTimerTestSupport.h"

#include "AppTestSupport.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/pages/config/CVARDOGlobalTimerPropPage.h"

#include "afxwin/ole/EventSinkMap.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <QFileDialog>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace pagestest {
namespace {

using Page = CVARDOGlobalTimerPropPage;
using timertest::At;

constexpr int kTimerPage = 7;
constexpr std::uint16_t kReads[] = {521, 534, 535, 524, 522};
constexpr std::uint16_t kWrites[] = {421, 434, 435, 424, 422};
// The server moves the table's second and third blocks only for tables that reach them.
const std::vector<std::size_t> kShortTable{1, 0, 0, 1, 1};
constexpr int kButtons[] = {IDC_VARDO_GTIMER_FILL, IDC_VARDO_GTIMER_READ, IDC_VARDO_GTIMER_IMPORT,
                            IDC_VARDO_GTIMER_EXPORT, IDC_VARDO_GTIMER_RESET};

TEST(GlobalTimerRules, ColumnWidthsLayoutAndTheNextSpecialDay) {
    const auto week = Page::WeekColumnWidths(500);
    EXPECT_EQ(week[0], 30);
    EXPECT_EQ(week[1], 40);
    EXPECT_EQ(week[2], 70);
    EXPECT_EQ(week[4], 50);
    EXPECT_EQ(week[16], 20);
    EXPECT_EQ(week[17], 28) << "490 less the others less 2";
    EXPECT_EQ(Page::DayColumnWidths(300), (std::array<int, 6>{14, 71, 71, 42, 42, 43}));

    const CRect first(0, 0, 1000, 400), firstWeek(12, 16, 670, 320), firstDay(672, 16, 1000, 320);
    const auto grown = Page::PageLayout(first, firstWeek, firstDay, CRect(0, 0, 1100, 500));
    EXPECT_EQ(grown.week, CRect(12, 16, 770, 420));
    EXPECT_EQ(grown.day, CRect(772, 16, 1100, 420));
    EXPECT_EQ(grown.import, CRect(12, 425, 92, 450));
    EXPECT_EQ(grown.exportFile, CRect(97, 425, 177, 450));
    EXPECT_EQ(grown.reset, CRect(690, 425, 770, 450));
    EXPECT_EQ(grown.sort, CRect(605, 425, 685, 450));
    EXPECT_EQ(grown.fill, CRect(1020, 425, 1100, 450));
    EXPECT_EQ(grown.read, CRect(935, 425, 1015, 450));
    const auto shrunk = Page::PageLayout(first, firstWeek, firstDay, CRect(0, 0, 500, 300));
    EXPECT_EQ(shrunk.week, firstWeek) << "never smaller than at first";
    EXPECT_EQ(shrunk.day, firstDay);

    struct Case {
        int year, month, day;
        int nextYear, nextMonth, nextDay;
    };
    for (const Case& c : {Case{2026, 12, 31, 2027, 1, 1}, Case{2027, 2, 28, 2027, 3, 1}, Case{2027, 4, 30, 2027, 5, 1},
                          Case{2028, 2, 28, 2028, 2, 29}, Case{2027, 1, 31, 2027, 2, 1}, Case{2027, 6, 15, 2027, 6, 16}}) {
        const zuk::CDateTime next = Page::NextSpecialDay(At(c.year, c.month, c.day));
        EXPECT_EQ(next.GetYear() * 10000 + next.GetMonth() * 100 + next.GetDay(),
                  c.nextYear * 10000 + c.nextMonth * 100 + c.nextDay)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

class TimerPages : public ConfigPages {
protected:
    Page& Open() {
        page = &Show<Page>(kTimerPage);
        return *page;
    }
    // The device's tables as a write of these lines left them.
    void StoreOnDevice(CVARDOGlobalTimer& table) {
        CComVariant result;
        ASSERT_EQ(doc.m_pConnection->SetGlobalTimerTable(table.GetWeekGlobalTimerTable(), &result), S_OK);
        SAFEARRAY* dates = nullptr;
        SAFEARRAY* codes = nullptr;
        ASSERT_TRUE(table.GetDayTimerTableAsSafeArrays(&dates, &codes));
        ASSERT_EQ(doc.m_pConnection->SetGlobalTimerDays(dates, codes, &result), S_OK);
        SafeArrayDestroy(dates);
        SafeArrayDestroy(codes);
    }
    // Heizung 65021 at 12:00 and 06:00, Licht 65020 at 18:00, and four special days, in this
    // device order.
    void StoreMixedOrder() {
        CVARDOGlobalTimer table;
        table.AddWeekValueConfig(timertest::WeekLine({"1", 65021, "21.5", At(1899, 12, 30, 12), "Heizung", 1}));
        table.AddWeekValueConfig(timertest::WeekLine({"2", 65021, "19.0", At(1899, 12, 30, 6), "Heizung", 1}));
        table.AddWeekValueConfig(timertest::WeekLine({"3", 65020, "1.0", At(1899, 12, 30, 18), "Licht", 2}));
        table.AddDayValueConfig(timertest::DayLine({"1", 6, At(2027, 12, 24)}));
        table.AddDayValueConfig(timertest::DayLine({"2", 6, At(2027, 1, 1)}));
        table.AddDayValueConfig(timertest::DayLine({"3", 7, At(2027, 1, 6)}));
        table.AddDayValueConfig(timertest::DayLine({"4", 6, At(2028, 1, 1)}));
        StoreOnDevice(table);
    }
    std::size_t Count(std::uint16_t code) const { return Received(code).size(); }
    std::vector<std::size_t> Counts(const std::uint16_t (&codes)[5]) const {
        std::vector<std::size_t> counts;
        for (std::uint16_t code : codes)
            counts.push_back(Count(code));
        return counts;
    }
    CString Cell(CTroviListX& grid, long row, long column) {
        CTroviListXRow shown(grid.GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    CString Week(long row, long column) { return Cell(page->GetWeekGrid(), row, column); }
    CString Day(long row, long column) { return Cell(page->GetDayGrid(), row, column); }
    // One grid event with its arguments in call order and the result flag; the flag after.
    bool Fire(int grid, DISPID event, std::vector<CComVariant> args = {}) {
        VARIANT_BOOL flag = VARIANT_FALSE;
        CComVariant result;
        result.vt = VT_BYREF | VT_BOOL;
        result.pboolVal = &flag;
        std::vector<CComVariant> reversed{result};
        reversed.insert(reversed.end(), args.rbegin(), args.rend());
        DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        afxwin::DispatchControlEvent(*page, static_cast<UINT>(grid), event, params);
        reversed[0].vt = VT_EMPTY;
        return flag != VARIANT_FALSE;
    }
    // An edit of a cell as the grid ends it: the cell holds the new value, then the event.
    bool Edit(int grid, long row, long column, const CComVariant& value) {
        CTroviListXRow shown((grid == IDC_VARDO_GTIMER_WEEK_GRID ? page->GetWeekGrid() : page->GetDayGrid()).GetRow(row));
        if (shown.IsValid())
            shown.SetValue(column, value);
        return Fire(grid, DISPID_TROVILISTXEV_ITEMEDITEND, {CComVariant(static_cast<int>(row)),
                                                             CComVariant(static_cast<int>(column)), value});
    }
    bool NewWeekLine() { return Fire(IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYNEW); }
    bool NewDayLine() { return Fire(IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYNEW); }
    bool Flag(CTroviListX& grid, long row, long column) {
        CComVariant cell = CTroviListXRow(grid.GetRow(row)).GetCell(column);
        return SUCCEEDED(cell.ChangeType(VT_BOOL)) && cell.boolVal != VARIANT_FALSE;
    }
    static CComVariant Omitted() {
        CComVariant omitted;
        omitted.vt = VT_ERROR;
        omitted.scode = DISP_E_PARAMNOTFOUND;
        return omitted;
    }
    static CComVariant Bool(bool set) {
        CComVariant value;
        value.vt = VT_BOOL;
        value.boolVal = set ? VARIANT_TRUE : VARIANT_FALSE;
        return value;
    }
    static CComVariant Date(const zuk::CDateTime& date) {
        CComVariant value;
        value.vt = VT_DATE;
        value.date = date.GetDATE();
        return value;
    }
    void ChooseFile(const std::string& path) {
        responder.ExpectDriven(afxwin::ModalKind::FileDialog, [path](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QString::fromStdString(path));
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    void CancelFile() {
        responder.ExpectDriven(afxwin::ModalKind::FileDialog, [](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            QMetaObject::invokeMethod(dialog, "reject");
        });
    }
    CVARDOGlobalTimer& Record() { return *model->GetConfigurationCollection()->GetGlobalTimer(); }
    Page* page = nullptr;
};

TEST_F(TimerPages, BelowFirmware2032TheListsAreEmptyReadOnlyAndTheDeviceIsNotAsked) {
    Connect(2031);
    Open();
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), 0);
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), 0);
    EXPECT_TRUE(page->GetWeekGrid().GetReadOnly());
    EXPECT_TRUE(page->GetDayGrid().GetReadOnly());
    for (int id : kButtons)
        EXPECT_FALSE(Enabled(*page, id)) << id;
    EXPECT_TRUE(Received(521).empty());
}

TEST_F(TimerPages, TheDeviceOrderShowsSortedIsReadOnceAndExports) {
    Connect(2032);
    StoreMixedOrder();
    // Wide enough for the whole page in the picture.
    frame->SetWindowPos(nullptr, 0, 0, 1500, 760, SWP_NOZORDER);
    Open();
    EXPECT_EQ(Counts(kReads), kShortTable);
    ASSERT_EQ(page->GetWeekGrid().GetRowCount(), 3);
    const struct {
        const char *number, *timer, *name;
        int hour;
    } week[] = {{"1", "65020", "Licht", 18}, {"2", "65021", "Heizung", 6}, {"3", "65021", "Heizung", 12}};
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(Week(row, 0), week[row].number);
        EXPECT_EQ(Week(row, 1), week[row].timer);
        EXPECT_EQ(Week(row, 2), week[row].name);
        CComVariant time = CTroviListXRow(page->GetWeekGrid().GetRow(row)).GetCell(4);
        ASSERT_EQ(time.ChangeType(VT_DATE), S_OK);
        EXPECT_EQ(zuk::CDateTime(time.date).GetHour(), week[row].hour) << row;
    }
    const int days[] = {20270101, 20270106, 20271224, 20280101};
    ASSERT_EQ(page->GetDayGrid().GetRowCount(), 4);
    for (long row = 0; row < 4; ++row) {
        CComVariant date = CTroviListXRow(page->GetDayGrid().GetRow(row)).GetCell(1);
        ASSERT_EQ(date.ChangeType(VT_DATE), S_OK);
        const zuk::CDateTime shown(date.date);
        EXPECT_EQ(shown.GetYear() * 10000 + shown.GetMonth() * 100 + shown.GetDay(), days[row]) << row;
    }
    EXPECT_EQ(Day(2, 2), "Wie Sonntag");
    EXPECT_EQ(Day(1, 2), "Wie T1");
    EXPECT_FALSE(page->GetWeekGrid().GetReadOnly());
    EXPECT_TRUE(Enabled(*page, IDC_VARDO_GTIMER_SORT));
    EXPECT_TRUE(Enabled(*page, IDC_VARDO_GTIMER_EXPORT));
    Shot(Sheet(), "CVARDOGlobalTimerPropPage-sorted");

    Show<CPropertyPage>(1);
    Open();
    EXPECT_EQ(Counts(kReads), kShortTable) << "read once, then kept";

    const auto sent = Counts(kWrites);
    const std::string out = std::string(ZUK_ARTEFACT_DIR) + "/CVARDOGlobalTimerPropPage-export.gtt";
    std::remove(out.c_str());
    ChooseFile(out);
    Click(*page, IDC_VARDO_GTIMER_EXPORT);
    CVARDOGlobalTimer written;
    ASSERT_TRUE(written.OpenFromFile(out.c_str()));
    ASSERT_EQ(written.GetWeekTimerCount(), 3);
    EXPECT_EQ(written.GetWeekValueConfigWithIndex("1")->GetName(), "Licht");
    EXPECT_EQ(written.GetDayTimerCount(), 4);
    EXPECT_EQ(app->GetProfileString("Settings", "LastSaveGlobalTimerInFileDir", ""), CString(ZUK_ARTEFACT_DIR));
    EXPECT_EQ(app->GetProfileString("Settings", "LastOpenGlobalTimerFromFileDir", ""), "");
    EXPECT_EQ(Counts(kWrites), sent) << "the export sends nothing";
    {
        const std::string nowhere = out + "/timer.gtt"; // beneath a file: cannot be written
        apptest::LogCapture log;
        ChooseFile(nowhere);
        responder.Expect(afxwin::ModalKind::Dialog, IDOK);
        Click(*page, IDC_VARDO_GTIMER_EXPORT);
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find("CVARDOManagerView::ExportTemplate - Failed to save selected program in file: " + nowhere),
                  std::string::npos)
            << lines;
        EXPECT_NE(lines.find("CVARDOGlobalTimerPropPage::OnButtonExport - Failed to export global timer table in file"),
                  std::string::npos);
        EXPECT_EQ(app->GetProfileString("Settings", "LastSaveGlobalTimerInFileDir", ""), CString(ZUK_ARTEFACT_DIR));
    }

    // The exported file imports as the same lines.
    ChooseFile(out);
    Click(*page, IDC_VARDO_GTIMER_IMPORT);
    ASSERT_EQ(page->GetWeekGrid().GetRowCount(), 3);
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(Week(row, 1), week[row].timer);
        EXPECT_EQ(Week(row, 2), week[row].name);
    }
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), 4);
    EXPECT_EQ(app->GetProfileString("Settings", "LastOpenGlobalTimerFromFileDir", ""), CString(ZUK_ARTEFACT_DIR));
}

TEST_F(TimerPages, EditingFollowsTheRulesOfBothLists) {
    Connect(2032);
    Open();
    ASSERT_EQ(page->GetWeekGrid().GetRowCount(), 0);
    // An empty week list refuses a special day silently.
    EXPECT_TRUE(NewDayLine());
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), 0);
    EXPECT_TRUE(shown.empty());

    EXPECT_TRUE(NewWeekLine()) << "the page adds the row itself";
    EXPECT_EQ(Week(0, 0), "1");
    EXPECT_EQ(Week(0, 1), "65020");
    EXPECT_EQ(Week(0, 2), "NN_1");
    EXPECT_EQ(Week(0, 3), "0");
    EXPECT_TRUE(page->IsModified());
    // After 65030 comes 65031 with that timer's name; after 65039 comes 65039.
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 0, 1, CComVariant(65031)));
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 0, 2, CComVariant("Pumpe")));
    NewWeekLine();
    EXPECT_EQ(Week(1, 1), "65032");
    EXPECT_EQ(Week(1, 2), "NN_2");
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 1, CComVariant(65030)));
    NewWeekLine();
    EXPECT_EQ(Week(2, 1), "65031");
    EXPECT_EQ(Week(2, 2), "Pumpe");
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 2, 1, CComVariant(65039)));
    NewWeekLine();
    EXPECT_EQ(Week(3, 1), "65039");

    // IDs outside the range are refused with the range; an ID in use brings its name.
    for (int refused : {65019, 65040}) {
        AnswerMessage(IDCANCEL);
        EXPECT_TRUE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 1, CComVariant(refused)));
        EXPECT_EQ(Week(1, 1), "65030") << "the old value back";
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Ihre Eingabe im Feld \"ID:\" ist ung\xfcltig. Bitte erneut eingeben  (65020 ... 65039).");
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 1, CComVariant(65031)));
    EXPECT_EQ(Week(1, 2), "Pumpe");
    // A rename renames the whole timer, in the list as well.
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 2, CComVariant("Kessel")));
    EXPECT_EQ(Week(0, 2), "Kessel");
    EXPECT_EQ(Week(2, 2), "Pumpe") << "another timer";

    // One time twice in a timer needs a shared day to clash.
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 0, 5, Bool(true)));  // Monday
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 10, Bool(true))); // Saturday
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 4, Date(At(1899, 12, 30, 7))));
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 0, 4, Date(At(1899, 12, 30, 7)))) << "disjoint days";
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 5, Bool(true))) << "flags are not checked at edit time";
    AnswerMessage(IDCANCEL);
    EXPECT_TRUE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 1, 4, Date(At(1899, 12, 30, 7))));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], "Es existiert bereits ein Eintrag mit dem gleichem Zeit. Bitte w\xe4hlen Sie einen anderen Zeit "
                        "f\xfcr den Eintrag.");

    // Special days: the next after the last, a date clash, start and end exclusive.
    EXPECT_TRUE(NewDayLine());
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_DAY_GRID, 0, 1, Date(At(2027, 12, 31))));
    EXPECT_TRUE(NewDayLine());
    CComVariant next = CTroviListXRow(page->GetDayGrid().GetRow(1)).GetCell(1);
    ASSERT_EQ(next.ChangeType(VT_DATE), S_OK);
    EXPECT_EQ(zuk::CDateTime(next.date).GetYear(), 2028);
    EXPECT_EQ(Day(1, 2), "Wie Montag");
    AnswerMessage(IDCANCEL);
    EXPECT_TRUE(Edit(IDC_VARDO_GTIMER_DAY_GRID, 1, 1, Date(At(2027, 12, 31, 15))));
    EXPECT_EQ(shown.back(), "Es existiert bereits ein Eintrag mit dem gleichem Datum. Bitte w\xe4hlen Sie einen anderen "
                            "Datum f\xfcr den Eintrag.");
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_DAY_GRID, 0, 5, Bool(true)));
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_DAY_GRID, 0, 4, Bool(true)));
    EXPECT_FALSE(Flag(page->GetDayGrid(), 0, 5)) << "Start clears Ende";
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_DAY_GRID, 0, 2, CComVariant("Wie T3")));
    // A text that is no day type (the grid's strict list lets none through) leaves the type.
    EXPECT_FALSE(Fire(IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ITEMEDITEND,
                      {CComVariant(0), CComVariant(2), CComVariant("Wie nichts")}));
    // The copy of a "Start" day is an "Ende" day, as the grid's copy leaves it.
    CTroviListXRow copy(page->GetDayGrid().AddRow(Omitted(), Omitted()));
    for (long column = 0; column < 6; ++column)
        copy.SetValue(column, CTroviListXRow(page->GetDayGrid().GetRow(0)).GetCell(column));
    EXPECT_FALSE(Fire(IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYCOPYEND, {CComVariant(2)}));
    EXPECT_EQ(Day(2, 0), "3");
    EXPECT_EQ(Day(2, 2), "Wie T3");
    EXPECT_FALSE(Flag(page->GetDayGrid(), 2, 4));
    EXPECT_TRUE(Flag(page->GetDayGrid(), 2, 5));
    EXPECT_EQ(page->GetDayCount(), 3);

    // Deleting three rows asks three times; "Nein" keeps its row.
    for (INT_PTR answer : {IDOK, IDCANCEL, IDOK})
        AnswerMessage(answer);
    const std::size_t before = shown.size();
    for (int row : {3, 2, 1})
        EXPECT_TRUE(Fire(IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, {CComVariant(row)}));
    EXPECT_EQ(shown.size(), before + 3);
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), 2);
    EXPECT_EQ(page->GetWeekCount(), 2);
    EXPECT_EQ(Week(1, 0), "2");
    EXPECT_EQ(Week(1, 1), "65039");
}

TEST_F(TimerPages, TheListsStopAtTheirLimitsAndACopyThereIsRemovedAgain) {
    Connect(2032);
    Open();
    for (int line = 0; line < Page::kMaxWeekRows - 1; ++line)
        ASSERT_TRUE(NewWeekLine());
    // A copy counts as soon as the grid made it: at 149 lines it would fill the list.
    ASSERT_TRUE(CTroviListXRow(page->GetWeekGrid().AddRow(Omitted(), Omitted())).IsValid());
    AnswerMessage(IDCANCEL);
    EXPECT_TRUE(Fire(IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYCOPYEND,
                     {CComVariant(Page::kMaxWeekRows - 1)}));
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), Page::kMaxWeekRows - 1);
    ASSERT_EQ(shown.size(), 1u);
    shown.clear();
    ASSERT_TRUE(NewWeekLine());
    AnswerMessage(IDCANCEL);
    EXPECT_TRUE(NewWeekLine());
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), Page::kMaxWeekRows);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "F\xfcr weitere Eintr\xe4ge ist kein Platz mehr vorhanden!");
    CTroviListXRow copy(page->GetWeekGrid().AddRow(Omitted(), Omitted()));
    ASSERT_TRUE(copy.IsValid());
    AnswerMessage(IDCANCEL);
    EXPECT_TRUE(Fire(IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYCOPYEND, {CComVariant(Page::kMaxWeekRows)}));
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), Page::kMaxWeekRows);
    EXPECT_EQ(page->GetWeekCount(), Page::kMaxWeekRows);
    EXPECT_EQ(Week(Page::kMaxWeekRows - 1, 0), "150");
    EXPECT_EQ(shown.size(), 2u);

    for (int line = 0; line < Page::kMaxDayRows; ++line)
        ASSERT_TRUE(NewDayLine());
    AnswerMessage(IDCANCEL);
    EXPECT_TRUE(NewDayLine());
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), Page::kMaxDayRows);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(TimerPages, TheChecksStopTheWriteAndTheExportAndAnEditGoesOutOnce) {
    Connect(2032);
    StoreMixedOrder();
    Open();
    const auto sent = Counts(kWrites);
    // Heizung at 06:00 and 12:00 on Monday: 12:00 moves to 06:00 while Monday is off, then
    // Monday is ticked again, which no edit-time rule looks at.
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 2, 5, Bool(false)));
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 2, 4, Date(At(1899, 12, 30, 6))));
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 2, 5, Bool(true)));
    ASSERT_TRUE(shown.empty());
    AnswerMessage(IDCANCEL);
    Click(*page, IDC_VARDO_GTIMER_FILL);
    AnswerMessage(IDCANCEL);
    Click(*page, IDC_VARDO_GTIMER_EXPORT);
    const std::string weekClash = "Bitte passen Sie die Zeiten f\xfcr alle Zeilen des Zeitprogramms \"Heizung\" an. "
                                  "Innerhalb eines Zeitprogramms darf sich die selbe Zeit nicht wiederholen.";
    EXPECT_EQ(shown, (std::vector<std::string>{weekClash, weekClash})) << "the export stopped before its file dialog";
    EXPECT_EQ(Counts(kWrites), sent) << "nothing sent";

    // Apart again; then one date twice among the special days, at another time of day.
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 2, 4, Date(At(1899, 12, 30, 12))));
    const CString secondId = CTroviListXRow(page->GetDayGrid().GetRow(1)).GetRowId();
    page->GetDayValueConfigWithId(secondId)->SetDate(At(2027, 1, 1, 8));
    AnswerMessage(IDCANCEL);
    Click(*page, IDC_VARDO_GTIMER_FILL);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].rfind("In der Sondertagstabelle befindet sich ein doppeltes Datum (\"01.01.2027 ", 0), 0u)
        << shown[2];
    EXPECT_NE(shown[2].find("\"). Es darf nur je Eintrag je Datum vorhanden sein."), std::string::npos) << shown[2];
    EXPECT_EQ(Counts(kWrites), sent);

    // Cleared, the edit goes out once; a second press sends nothing.
    page->GetDayValueConfigWithId(secondId)->SetDate(At(2027, 1, 6));
    const std::size_t messages = shown.size();
    Click(*page, IDC_VARDO_GTIMER_FILL);
    EXPECT_EQ(shown.size(), messages);
    std::vector<std::size_t> once = sent;
    for (std::size_t i = 0; i < once.size(); ++i)
        once[i] += kShortTable[i];
    EXPECT_EQ(Counts(kWrites), once);
    EXPECT_FALSE(page->IsModified());
    Click(*page, IDC_VARDO_GTIMER_FILL);
    EXPECT_EQ(Counts(kWrites), once);

    // "Zurücksetzen" with "Ja" empties both lists; the next write clears the device's table.
    AnswerMessage(IDOK);
    Click(*page, IDC_VARDO_GTIMER_RESET);
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), 0);
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), 0);
    for (int id : {IDC_VARDO_GTIMER_EXPORT, IDC_VARDO_GTIMER_RESET, IDC_VARDO_GTIMER_SORT})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    Click(*page, IDC_VARDO_GTIMER_FILL);
    EXPECT_EQ(Count(421), once[0] + 1);
    ASSERT_TRUE(view.GetFromConnectedDeviceGlobalTimerSettings());
    EXPECT_EQ(Record().GetWeekTimerCount(), 0);
    EXPECT_EQ(Record().GetDayTimerCount(), 0);
}

// A timer page whose clash lookups throw once armed, as a check that cannot look.
class BlindTimerPage : public Page {
public:
    CVARDOWeekTimerValueConfig* GetWeekValueConfigWithTime(long timerId, const zuk::CDateTime& time,
                                                           const CString& index) const override {
        if (blindWeek)
            throw std::runtime_error("blind");
        return Page::GetWeekValueConfigWithTime(timerId, time, index);
    }
    CVARDODayTimerValueConfig* GetDayValueConfigWithDate(const zuk::CDateTime& date,
                                                         const CString& index) const override {
        if (blindDay)
            throw std::runtime_error("blind");
        return Page::GetDayValueConfigWithDate(date, index);
    }
    bool blindWeek = false, blindDay = false;
};
class BlindTimerForm : public CVARDOConfigFormView {
protected:
    CVARDOGlobalTimerPropPage* NewGlobalTimerPage() override { return new BlindTimerPage; }
};

// Before, a check that failed reported no conflict, and the table went out unchecked.
TEST_F(TimerPages, AFailedCheckStopsTheWriteAndTheExport) {
    auto* form = new BlindTimerForm; // goes with its window
    ASSERT_TRUE(form->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1100, 500), frame, 45590, &context));
    Connect(2032);
    StoreMixedOrder();
    form->GetSheet()->SetActivePage(kTimerPage);
    auto* blind = static_cast<BlindTimerPage*>(form->GetSheet()->GetPage(kTimerPage));
    page = blind;
    ASSERT_EQ(page->GetWeekGrid().GetRowCount(), 3);
    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 0, 3, CComVariant(2.5f)));
    const auto sent = Counts(kWrites);
    for (bool* blindness : {&blind->blindWeek, &blind->blindDay}) {
        *blindness = true;
        Click(*page, IDC_VARDO_GTIMER_FILL);
        Click(*page, IDC_VARDO_GTIMER_EXPORT); // no file dialog comes
        EXPECT_EQ(Counts(kWrites), sent);
        *blindness = false;
    }
    EXPECT_TRUE(shown.empty());
    Click(*page, IDC_VARDO_GTIMER_FILL);
    EXPECT_NE(Counts(kWrites), sent) << "seeing again, the page writes";
    form->DestroyWindow();
}

// Before, a read that failed half-way left the model's record empty, and the workspace saved it so.
TEST_F(TimerPages, AFailedReadKeepsTheRecordsAndThePagesLines) {
    Connect(2032);
    StoreMixedOrder();
    Open();
    ASSERT_EQ(Record().GetWeekTimerCount(), 3);
    device.InjectFault(521, {sim::FaultKind::CutConnection, 1, 0});
    Click(*page, IDC_VARDO_GTIMER_READ);
    EXPECT_EQ(Count(521), 2u) << "asked again";
    EXPECT_EQ(Record().GetWeekTimerCount(), 3);
    EXPECT_EQ(Record().GetDayTimerCount(), 4);
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), 3);
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), 4);
    EXPECT_EQ(Week(0, 2), "Licht");
    Shot(Sheet(), "CVARDOGlobalTimerPropPage-read-failed");

    // The same when the view refreshes the page from the device, over a new connection.
    Connect(2032);
    device.InjectFault(521, {sim::FaultKind::CutConnection, 1, 0});
    Open();
    EXPECT_EQ(Count(521), 3u);
    EXPECT_EQ(Record().GetWeekTimerCount(), 3);
    EXPECT_EQ(Record().GetDayTimerCount(), 4);
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), 3);
}

// Before, a cancelled import rebuilt the lists from the record and dropped the page's edits;
// week lines of other timer ids kept their numbers and shared one with a line of the range.
TEST_F(TimerPages, ImportReplacesTheListsNumbersForeignTimersAfterTheRangeAndACancelChangesNothing) {
    Connect(2032);
    Open();
    CVARDOGlobalTimer file;
    file.AddWeekValueConfig(timertest::WeekLine({"1", 65050, "3.0", At(1899, 12, 30, 8), "Fremd", 1}));
    file.AddWeekValueConfig(timertest::WeekLine({"2", 65021, "1.0", At(1899, 12, 30, 9), "Licht", 1}));
    file.AddWeekValueConfig(timertest::WeekLine({"3", 65020, "2.0", At(1899, 12, 30, 10), "Heizung", 1}));
    file.AddDayValueConfig(timertest::DayLine({"1", 2, At(2027, 5, 1)}));
    const std::string in = folder.Path("anlage.gtt");
    ASSERT_TRUE(file.SaveToFile(in.c_str()));
    ChooseFile(in);
    Click(*page, IDC_VARDO_GTIMER_IMPORT);
    ASSERT_EQ(page->GetWeekGrid().GetRowCount(), 3);
    EXPECT_EQ(Week(0, 2), "Heizung");
    EXPECT_EQ(Week(1, 2), "Licht");
    EXPECT_EQ(Week(2, 2), "Fremd") << "after the timers of the range";
    EXPECT_EQ(Week(2, 0), "3");
    EXPECT_NE(CTroviListXRow(page->GetWeekGrid().GetRow(1)).GetRowId(),
              CTroviListXRow(page->GetWeekGrid().GetRow(2)).GetRowId());
    EXPECT_EQ(page->GetDayGrid().GetRowCount(), 1);
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(app->GetProfileString("Settings", "LastOpenGlobalTimerFromFileDir", ""), CString(folder.Path().c_str()));

    EXPECT_FALSE(Edit(IDC_VARDO_GTIMER_WEEK_GRID, 0, 2, CComVariant("Kessel")));
    app->WriteProfileString("Settings", "LastOpenGlobalTimerFromFileDir", "/nirgends");
    CancelFile();
    Click(*page, IDC_VARDO_GTIMER_IMPORT);
    EXPECT_EQ(Week(0, 2), "Kessel") << "the edit stays";
    EXPECT_EQ(page->GetWeekGrid().GetRowCount(), 3);
    EXPECT_EQ(app->GetProfileString("Settings", "LastOpenGlobalTimerFromFileDir", ""), "/nirgends");
    EXPECT_EQ(app->GetProfileString("Settings", "LastSaveGlobalTimerInFileDir", ""), "");
}

} // namespace
} // namespace pagestest
