// The measured-data table over the simulated device's flash ring: two programs, a temperature
// channel logged hourly over the start of summer time, a channel with fewer samples and one
// without data. The read from the data tree's start-time dialog, the layout and cells of each
// tab, a read stopped with Escape, the exports as golden files and on the clipboard, a target
// that cannot be written, and channels the model drops while the table shows them.
#include "DataViewFixture.h"
#include "LockedFile.h"

#include "FlashChunkWriter.h"

#include "afxwin/controls/HeaderCodes.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "app/records/CVARDOChannel.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "app/ui/dataviews/CVARDOGraphicCtrl.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/dataviews/CVARDOGrahicTooltypWnd.h"
#include "afxwin/gdi/CDC.h"
#include <QDir>
#include <QImage>
#include "com/CComVariant.h"
#include "zukcommon/CDateTime.h"

#include <QAbstractButton>
#include <QTest>
#include <cmath>
#include <fstream>

namespace dataviewtest {
namespace {

// Device time: seconds since 1 January 1980, OLE date 29221.
constexpr double kDeviceEpoch = 29221.0;
// The ids do not follow the order of display: AddEntry puts 21 at x 0 and 20 at x 1, so the
// temperature's columns come before the short channel's.
constexpr std::uint16_t kTemperatureId = 21;
constexpr std::uint16_t kShortId = 20;
constexpr std::uint16_t kEmptyId = 25;
constexpr std::uint16_t kSecondProgramId = 26;
// 48 hourly steps and both ends: hour 0 is 29.03. 00:00 and hour 48 is 31.03. 00:00.
constexpr int kHours = 49; // 29.03.2025 00:00 to 31.03.2025 00:00
constexpr int kShortSamples = 5;
constexpr int kSecondSamples = 3;

// Rounds rather than truncates, because a date with a time of day is a binary fraction and its
// product can land just under a whole second. 29.03.2025 is OLE date 45745, so (45745 - 29221) *
// 86400 = 1427673600, which fits 32 bits.
std::uint32_t DeviceTimeOf(double date) {
    return static_cast<std::uint32_t>(std::llround((date - kDeviceEpoch) * 86400.0));
}

// The inverse of DeviceTimeOf. Dividing by a double keeps the time of day: 3600 seconds give 1/24
// of a day.
double DateOf(std::uint32_t deviceTime) {
    return kDeviceEpoch + deviceTime / 86400.0;
}

// A click on a check or radio button as the user makes it.
void ClickButton(HWND dialog, int id) {
    // click() toggles a check box, so the result depends on the state the dialog opened with. The
    // cast is used unchecked: the id must name a button of the open dialog.
    qobject_cast<QAbstractButton*>(afxwin::testing::WidgetOf(::GetDlgItem(dialog, id)))->click();
}

// Binary mode keeps the line ends and makes the length the size on disk. A file that cannot be
// opened reads as an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Readies a connected document whose simulated device holds both a flash program and the records
// logged for it. Tests derive every expected time from `first`, which FillRing sets.
class TableView : public DataViews {
protected:
    void SetUp() override {
        DataViews::SetUp();
        // An ASSERT leaves only the function it stands in, so a failed base SetUp would run on
        // here without this check.
        ASSERT_FALSE(HasFatalFailure());
        // The connection has to stand before WriteFlashProgram, which sends the working table
        // through doc.m_pConnection.
        Connect();
        WriteFlashProgram();
        FillRing();
    }

    // Fills a local entry first, then lets the set create the COM entry and copies the values
    // across. `x` places the channel within its program and `z` picks the program, so z 0 and z 1
    // end up as two tabs. It returns void because the ASSERT macros need that.
    void AddEntry(CComPtr<IWorkingTableSet>& set, int type, std::uint16_t id, long x, long z) {
        CVARDOWorkTableEntry entry(type);
        CString text;
        text.Format("%u", id);
        entry.SetId(text);
        text.Format("Messung %u", id);
        entry.SetName(text);
        entry.SetXPosition(x);
        entry.SetYPosition(0);
        entry.SetZPosition(z);
        entry.SetLCDPosition(1);
        // A cycle of 60 minutes, the spacing at which FillRing logs its records.
        entry.SetTypeCycle("DEF_MINUTES");
        entry.SetCycle("60");
        entry.SetActive(1);
        entry.SetFlash(1);
        CComPtr<IWorkingTableEntry> server;
        ASSERT_EQ(set->Add(static_cast<WorkingTableType>(entry.getWorkTableType()), &server), S_OK);
        // The COM entry gets its firmware version before it is filled, and it is the same version
        // that FillWorkingTableEntry is given.
        ASSERT_EQ(server->put_FirmwareVersion(CComVariant(devicereadout::kFirmware)), S_OK);
        ASSERT_TRUE(entry.FillWorkingTableEntry(server, devicereadout::kFirmware));
    }

    // Writes four channels, though FillRing logs records for three of them only. kEmptyId is in
    // the program without a sample, which is what the \"Keine Daten\" button and the chart's
    // admission check are tested with.
    void WriteFlashProgram() {
        CComPtr<IWorkingTableSet> set;
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        // The types 4 and 1 match the third argument that FillRing passes to flashtest::Record for
        // the same ids; change them together.
        AddEntry(set, 4, kTemperatureId, 0, 0);
        AddEntry(set, 1, kShortId, 1, 0);
        AddEntry(set, 1, kEmptyId, 2, 0);
        AddEntry(set, 1, kSecondProgramId, 0, 1);
        CComVariant written;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
    }

    // One block an hour: the temperature every hour, the short channel in the first five and the
    // second program's channel in the first three.
    void FillRing() {
        first = DeviceTimeOf(COleDateTime(2025, 3, 29, 0, 0, 0).m_dt);
        // Held over the whole loop, so that whoever takes the same lock finds `blocks` and `times`
        // equally long.
        std::lock_guard guard(installed.flash->lock);
        for (int hour = 0; hour < kHours; ++hour) {
            // Counts plain seconds, so no hour is skipped or doubled when summer time starts: hour
            // 48 is first + 172800.
            const std::uint32_t time = first + static_cast<std::uint32_t>(hour) * 3600u;
            // Steps of 0.5 are exact in a float, so the cells can be compared as text. The values
            // run from 20.0 to 44.0 at hour 48.
            std::vector<sim::Bytes> records{
                flashtest::Record(time, kTemperatureId, 4, flashtest::FloatBytes(20.0f + 0.5f * hour))};
            // Gives 0, 1.25, 2.5, 3.75 and 5.0, all exact in binary as well.
            if (hour < kShortSamples)
                records.push_back(flashtest::Record(time, kShortId, 1, flashtest::FloatBytes(1.25f * hour)));
            if (hour < kSecondSamples)
                records.push_back(flashtest::Record(time, kSecondProgramId, 1, flashtest::FloatBytes(1.5f * hour)));
            flashtest::FlashChunkWriter writer;
            writer.AddRecords(records);
            const std::string chunk = writer.Take(0);
            // The first four bytes of the written chunk are left out of the stored block. The
            // block's time is pushed right after it, so that both lists share one index.
            installed.flash->blocks.emplace_back(chunk.begin() + 4, chunk.end());
            installed.flash->times.push_back(time);
        }
    }

    // The data tree's read with the start-time dialog answered at the ring's first record.
    void ReadFromDataTree() {
        // Queued before the read starts, since the read does not return until its modal dialog has
        // been answered.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND h) {
            auto* picker = static_cast<CDateTimeCtrl*>(CWnd::FromHandle(::GetDlgItem(h, IDC_VARDO_START_TIME)));
            picker->SetTime(COleDateTime(2025, 3, 29, 0, 0, 0));
            QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
        });
        // TRUE does not mean that the read ran to its end: the test that stops a read passes
        // through here too. IsReadStopped tells the two apart.
        ASSERT_TRUE(Table().ReadDataFromDataTree());
    }

    CVARDOTableFormView& Table() { return *Views().table; }
    CVARDOListCtrl& List() { return *Table().GetTable(); }
    // The buffer starts zeroed, so a column the header does not have gives an empty text. Headings
    // longer than the buffer would be cut.
    CString Header(int column) {
        char text[128] = {};
        HDITEM item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        List().GetHeaderCtrl()->GetItem(column, &item);
        return text;
    }
    // Builds the expected text with the date-time type itself, so the tests check which time a
    // cell shows and not how that type formats it.
    CString TimeText(int hour) {
        return zuk::CDateTime(DateOf(first + static_cast<std::uint32_t>(hour) * 3600u)).Format(1031, 0);
    }
    // A click on the header of `column`, as the list reports it to the view.
    void ClickHeader(int column) {
        // The notification goes straight to the view, without mouse input on the header. A column
        // click belongs to no row, hence item -1, and the column travels in iSubItem.
        NMLISTVIEW click{};
        click.hdr.hwndFrom = List().GetSafeHwnd();
        click.hdr.idFrom = IDC_VARDO_DATA_LIST;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        Table().SendMessage(WM_NOTIFY, IDC_VARDO_DATA_LIST, reinterpret_cast<LPARAM>(&click));
    }
    // The table's format dialog answered: `change` alters it before OK.
    void ExpectFormat(std::function<void(HWND)> change = {}) {
        // The lambda takes `change` by value because it runs after ExpectFormat has returned. An
        // empty function means that the dialog's defaults are confirmed as they stand.
        responder.ExpectDriven(
            afxwin::ModalKind::Dialog,
            [change](HWND h) {
                if (change)
                    change(h);
                QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
            },
            "Format");
    }
    // Returns the clipboard's text, or an empty string if the clipboard does not open or holds no
    // text.
    std::string ClipboardText() {
        std::string text;
        if (::OpenClipboard(nullptr)) {
            if (HANDLE block = ::GetClipboardData(CF_TEXT)) {
                const char* bytes = static_cast<const char*>(::GlobalLock(block));
                // Copied while the block is locked and the clipboard open, as the clipboard owns
                // the memory. The last byte is taken to be the terminator, which the next check
                // confirms, so the block must be exactly one byte longer than the text.
                text.assign(bytes, ::GlobalSize(block) - 1);
                EXPECT_EQ(bytes[text.size()], '\0');
                ::GlobalUnlock(block);
            }
            ::CloseClipboard();
        }
        return text;
    }
    // The model and the chart know a channel by device and id together: 21 becomes \"DEV1::21\".
    CString Key(std::uint16_t id) {
        CString key;
        key.Format("DEV1::%u", id);
        return key;
    }

    // Device time of the ring's first record in seconds; hour n lies at first + n * 3600.
    std::uint32_t first = 0;
    apptest::TempFolder folder{"vardo_table_export"};
};

// Follows one read through to the screen: tabs, headings, widths, check boxes and cells of the
// first program, the list of channels without data, then the same table after a switch to the
// second program.
TEST_F(TableView, TheDataTreesReadGivesATabPerProgramWithTheChannelsColumnsAndSamples) {
    ReadFromDataTree();
    ASSERT_EQ(Table().GetFolderTabs().GetItemCount(), 2);
    // The chart is cleared once by a completed read; a stopped read leaves this count at 0.
    EXPECT_EQ(Views().chart.removed, 1);
    ASSERT_NE(Table().GetTable(), nullptr);

    // Row number, time and value of the temperature, of the short channel, and the end column.
    auto* temperature = dynamic_cast<CVARDOChannel*>(Model().getChannelWithId(Key(kTemperatureId)));
    auto* shortChannel = dynamic_cast<CVARDOChannel*>(Model().getChannelWithId(Key(kShortId)));
    ASSERT_NE(temperature, nullptr);
    ASSERT_NE(shortChannel, nullptr);
    // The headings are built from the model's own names and units. kEmptyId belongs to this
    // program too but gets no pair of columns.
    const struct {
        CString heading;
        int width;
    } columns[] = {{"", 30},
                   {"Datum Zeit", 105},
                   {temperature->GetName() + " [" + temperature->GetUnit() + "]", 100},
                   {"Datum Zeit", 105},
                   {shortChannel->GetName() + " [" + shortChannel->GetUnit() + "]", 100},
                   {"", 30}};
    ASSERT_EQ(List().GetColumnCount(), 6);
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(Header(column), columns[column].heading) << column;
        EXPECT_EQ(List().GetColumnWidth(column), columns[column].width) << column;
        // Only the row number and the value columns carry a box. State 1 is an unchecked box, 2 a
        // checked one and 0 a column without a box.
        EXPECT_EQ(List().GetHeaderCheckedState(column), column % 2 == 0 ? 1 : 0) << column;
    }
    // The longest channel sets the number of rows; the shorter one leaves its cells empty below
    // its last sample.
    ASSERT_EQ(List().GetItemCount(), kHours);
    for (int hour = 0; hour < kHours; ++hour) {
        EXPECT_EQ(List().GetItemText(hour, 0), CString(std::to_string(hour + 1).c_str()));
        EXPECT_EQ(List().GetItemText(hour, 1), TimeText(hour)) << hour;
        CString value;
        // Six decimals with a decimal comma: hour 3 is 20.0 + 1.5 and reads \"21,500000\".
        value.Format("%.6f", 20.0 + 0.5 * hour);
        value.Replace('.', ',');
        EXPECT_EQ(List().GetItemText(hour, 2), value) << hour;
        // The short channel's five samples fill rows 0 to 4. Time and value must both be empty
        // from row 5 on, not just the value.
        EXPECT_EQ(List().GetItemText(hour, 3).IsEmpty(), hour >= kShortSamples) << hour;
        EXPECT_EQ(List().GetItemText(hour, 4).IsEmpty(), hour >= kShortSamples) << hour;
    }
    // The short channel's last sample, 1.25 * 4.
    EXPECT_EQ(List().GetItemText(4, 4), "5,000000");
    // Over the change to summer time the hours run on by the device's clock.
    EXPECT_EQ(List().GetItemText(27, 1), TimeText(27));

    // "Keine Daten" lists the channel that logged nothing.
    CWnd* noData = Table().GetDlgItem(IDC_VARDO_TABLE_NO_DATA);
    ASSERT_NE(noData, nullptr);
    EXPECT_TRUE(noData->IsWindowEnabled());
    std::string listed;
    // Capturing `listed` by reference works because SendMessage below returns only after the
    // message box has been closed.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND h) {
        listed = devicereadout::MessageText(h);
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
    });
    Table().SendMessage(WM_COMMAND, IDC_VARDO_TABLE_NO_DATA | (BN_CLICKED << 16),
                        reinterpret_cast<LPARAM>(noData->GetSafeHwnd()));
    // The texts hold one byte per character, so the umlaut is written as the byte E4. The letter
    // after it is no hex digit and ends the escape.
    EXPECT_NE(listed.find("Kan\xE4le ohne Daten: "), std::string::npos) << listed;
    EXPECT_NE(listed.find("ID: 25, Name: Messung 25"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Messung 21"), std::string::npos) << listed;
    Shot(&Table(), "CVARDOTableFormView", "program1");

    // The second tab: its one channel, three rows, nothing without data.
    Table().GetFolderTabs().SetCurSel(1);
    // The view learns of the other tab through this notification, which is sent here in the tab
    // control's name after the selection is set.
    NMHDR selected{Table().GetFolderTabs().GetSafeHwnd(), IDC_VARDO_TABLE_FOLDER_TABS,
                   CVARDOFolderTabCtrl::kSelectionChanged};
    Table().SendMessage(WM_NOTIFY, IDC_VARDO_TABLE_FOLDER_TABS, reinterpret_cast<LPARAM>(&selected));
    // Row number, time, value and end column: one channel gives 3 + 1 columns.
    EXPECT_EQ(List().GetColumnCount(), 4);
    EXPECT_EQ(List().GetItemCount(), kSecondSamples);
    EXPECT_EQ(List().GetItemText(2, 2), "3,000000");
    // The button follows the shown program: each channel of the second one has samples, so there
    // is nothing to list.
    EXPECT_FALSE(noData->IsWindowEnabled());
    Shot(&Table(), "CVARDOTableFormView", "program2");
}

// Escape on the read animation while the device is slow with a flash block: the stop comes from
// another thread than the read's, as the animation's own thread sends it.
TEST_F(TableView, EscapeDuringADelayedBlockStopsTheReadWithTheTableEmpty) {
    CVARDOTableFormView* table = &Table();
    // The handler runs while the read is waiting for this reply, so the stop arrives in the middle
    // of the read and not before or after it.
    device.SetHandler(11, [table](const sim::SimFrame&, sim::DeviceState&) {
        table->ReadStop();
        // The reply carries 0xFFFF, which is -1 in 16 bits, and no data.
        return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(-1), {}});
    });
    ReadFromDataTree();
    EXPECT_TRUE(Table().IsReadStopped());
    // Neither tabs nor columns are set up for a stopped read, so no half-filled program can be
    // seen.
    EXPECT_EQ(Table().GetFolderTabs().GetItemCount(), 0);
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(List().GetColumnCount(), 0);
    EXPECT_EQ(Views().chart.removed, 0) << "nothing else is refreshed";
}

// The steps build on each other: no library, a complete one, then one with a gap. After each step
// the texts show whether the update took place as a whole or not at all.
TEST_F(TableView, TheLanguageLibrarysTextsReachTheButtonsAndTheTimeHeadings) {
    ReadFromDataTree();
    EXPECT_FALSE(Table().UpdateAllPages(nullptr));
    CString text;
    Table().GetDlgItemText(IDC_VARDO_TABLE_READ, text);
    EXPECT_EQ(text, "Einlesen") << "nothing changes without a library";
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(Table().UpdateAllPages(english));
    // The library's texts name their own string ids, so a button that loads the wrong string shows
    // up by number.
    const struct {
        UINT id;
        const char* text;
    } buttons[] = {{IDC_VARDO_TABLE_READ, "en-33391"},
                   {IDC_VARDO_TABLE_COPY, "en-33392"},
                   {IDC_VARDO_TABLE_SAVE, "en-33393"},
                   {IDC_VARDO_TABLE_REMOVE, "en-33394"}};
    for (const auto& button : buttons) {
        Table().GetDlgItemText(button.id, text);
        EXPECT_EQ(text, button.text);
    }
    // A time heading is joined from two strings with a blank between them, and each channel's time
    // column gets it.
    EXPECT_EQ(Header(1), "en-33099 en-33100");
    EXPECT_EQ(Header(3), "en-33099 en-33100");
    EXPECT_NE(Header(2), "en-33099 en-33100") << "the value headings keep their texts";
    ::FreeLibrary(english);
    // A library without the reset button's text changes nothing.
    HINSTANCE gap = ::LoadLibrary(GAP_LANGUAGE_LIBRARY);
    ASSERT_NE(gap, nullptr);
    // Puts a German text back first. The button would otherwise still read English from the step
    // before, and a partial update could not be told from none.
    Table().SetDlgItemText(IDC_VARDO_TABLE_READ, "Einlesen");
    EXPECT_FALSE(Table().UpdateAllPages(gap));
    Table().GetDlgItemText(IDC_VARDO_TABLE_READ, text);
    EXPECT_EQ(text, "Einlesen");
    // Still the text of the complete library: the failed update leaves the headings alone as well.
    EXPECT_EQ(Header(1), "en-33099 en-33100");
    ::FreeLibrary(gap);
}

// The second program's table (one channel, three samples) with the box of column 0 checked.
class TableExport : public TableView {
protected:
    void SetUp() override {
        TableView::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ReadFromDataTree();
        // The program is chosen by the id stored with the second tab, without a tab notification.
        ASSERT_TRUE(Table().ViewProgramWithId(Table().GetFolderTabs().GetItemProgramId(1)));
        // Checking the box over the row numbers checks the channel's box too, as the states below
        // show. The save button is enabled by then.
        ClickHeader(0);
        ASSERT_EQ(List().GetHeaderCheckedState(0), 2);
        ASSERT_EQ(List().GetHeaderCheckedState(2), 2);
        ASSERT_TRUE(Table().GetDlgItem(IDC_VARDO_TABLE_SAVE)->IsWindowEnabled());
    }
    // SendMessage returns only when the whole save is done. Answers for the format dialog, the
    // file dialog and any message box must therefore be queued before this call.
    void Save(const std::string& path) {
        Table().SendMessage(WM_COMMAND, IDC_VARDO_TABLE_SAVE | (BN_CLICKED << 16), 0);
    }
};

// Runs the same save with three settings of the format dialog and compares the written file byte
// for byte, line ends included.
TEST_F(TableExport, SaveWritesTheGoldenFiles) {
    const struct {
        const char* golden;
        std::function<void(HWND)> change;
    } cases[] = {
        {"table_defaults.txt", {}},
        {"table_point.txt", [](HWND h) { ClickButton(h, IDC_VARDO_EXPORT_POINT); }},
        {"table_no_header_lines.txt",
         [](HWND h) {
             // The three boxes are on by default, so one click each turns them off and drops the
             // ID, name and unit lines.
             for (int id : {IDC_VARDO_EXPORT_ID, IDC_VARDO_EXPORT_NAME, IDC_VARDO_EXPORT_UNIT})
                 ClickButton(h, id);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string path = folder.Path(c.golden);
        ExpectFormat(c.change);
        ChooseFile(path);
        Save(path);
        std::string golden = Bytes(std::string(GOLDEN_DIR) + "/" + c.golden);
        // The time texts come from the date-time type; the golden files hold them as "<hour n>".
        for (int hour = 0; hour < kSecondSamples; ++hour) {
            const std::string mark = "<hour " + std::to_string(hour) + ">";
            // Replaces each occurrence and searches from the start again. This ends because a time
            // text never contains the mark it replaces.
            for (std::size_t at = golden.find(mark); at != std::string::npos; at = golden.find(mark))
                golden.replace(at, mark.size(), std::string(TimeText(hour)));
        }
        EXPECT_EQ(Bytes(path), golden);
    }
    // The setting keeps the folder with a slash at its end and without the file name.
    EXPECT_EQ(app.GetProfileString("Settings", "LastSaveTableDir", ""), CString(folder.Path().c_str()) + "/");
}

TEST_F(TableExport, CopyPutsTheLineFeedTextOnTheClipboard) {
    ExpectFormat();
    Table().SendMessage(WM_COMMAND, IDC_VARDO_TABLE_COPY | (BN_CLICKED << 16), 0);
    // A tab follows every cell, the last one of a line included. The unit stays empty here and is
    // filled in from the channel further down.
    std::string expected = "ID\t26\t\nEinheit\t[]\t\nName\tMessung 26\t\nDatum Zeit\tWert\t\n";
    for (int hour = 0; hour < kSecondSamples; ++hour) {
        CString value;
        value.Format("%.6f", 1.5 * hour);
        value.Replace('.', ',');
        expected += std::string(TimeText(hour)) + "\t" + std::string(value) + "\t\n";
    }
    auto* channel = dynamic_cast<CVARDOChannel*>(Model().getChannelWithId(Key(kSecondProgramId)));
    ASSERT_NE(channel, nullptr);
    const std::string unitLine = "Einheit\t[" + std::string(channel->GetUnit()) + "]\t\n";
    // Replaces the whole unit line, so the expected text follows whatever unit the model gives the
    // channel.
    expected.replace(expected.find("Einheit\t[]\t\n"), std::string("Einheit\t[]\t\n").size(), unitLine);
    EXPECT_EQ(ClipboardText(), expected);
}

// A failed save must leave three traces only: the old content, a message that names the path, and
// no remembered folder.
TEST_F(TableExport, ATargetThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    const std::string path = folder.Path("locked.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk and the
    // file is free before LockedFile takes it.
    std::ofstream(path, std::ios::binary) << "alt";
    LockedFile lock(path);
    ASSERT_TRUE(lock.Locked());
    ExpectFormat();
    ChooseFile(path);
    // The file exists, so the question about overwriting comes first. Only after Yes does the
    // write fail and the second dialog appear.
    responder.ExpectMessageBox(IDYES, "bereits vorhanden");
    std::string shown;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND h) {
        shown = devicereadout::MessageText(h);
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
    });
    Save(path);
    EXPECT_EQ(Bytes(path), "alt");
    EXPECT_NE(shown.find(path), std::string::npos) << shown;
    EXPECT_EQ(app.GetProfileString("Settings", "LastSaveTableDir", ""), "") << "no folder after a failed save";
}

// The model drops the shown channels: the program read-out replaces the programs, and the data
// tree's "Gelesene Daten löschen" removes them. Afterwards the table neither shows nor exports
// them, and nothing reads the freed channels (the address sanitizer build checks this).
TEST_F(TableView, ChannelsTheModelDropsLeaveTheTable) {
    ReadFromDataTree();
    ASSERT_EQ(List().GetItemCount(), kHours);
    // Checks the columns, so that the copy further down has a selection it could export.
    ClickHeader(0);
    CVARDOExportText before(CVARDOExportText::LineEnd::Lf);
    before.AddLine("vorher");
    // Marks the clipboard with a known text. A copy that wrote even an empty block would be
    // noticed.
    ASSERT_TRUE(before.PutOnClipboard(nullptr, "memory"));
    // The program read-out replaces the device's programs: the shown channels are gone.
    Model().RemoveAllPrograms();
    // Forces a repaint while the rows of the dropped channels are still listed, so that the
    // drawing code meets them.
    Table().RedrawWindow();
    Table().UpdateWindow();
    ExpectFormat();
    Table().SendMessage(WM_COMMAND, IDC_VARDO_TABLE_COPY | (BN_CLICKED << 16), 0);
    EXPECT_EQ(ClipboardText(), "vorher\n") << "a copy of channels that are gone touches nothing";
    // Refilling succeeds although there is nothing left to fill in; the cells just come out empty.
    ASSERT_TRUE(Table().FillListCtrlWithValues());
    EXPECT_EQ(List().GetItemText(0, 2), "") << "the dropped channels fill nothing";
    Shot(&Table(), "CVARDOTableFormView", "dropped");
}

// The chart over the temperature read from the flash ring: two days from 29.03.2025 00:00 at 6-hour
// ticks, the value axis widened from 20..44 to 17..47, the curve through the samples, the
// day line at 30.03.2025 and the yellow summer-time line from its start at 02:00 on. Then the
// program read-out drops the channel: the chart forgets its id and draws only the empty plot.
TEST_F(TableView, TheChartDrawsTheReadChannelAndDropsItWhenTheModelDoes) {
    // The chart gets its channel by id from the model behind the document, so the read has to come
    // first.
    ReadFromDataTree();
    auto* temperature = dynamic_cast<CVARDOChannel*>(Model().getChannelWithId(Key(kTemperatureId)));
    ASSERT_NE(temperature, nullptr);
    CVARDOGraphicCtrl chart(&Table());
    chart.SetDocument(&doc);
    // The plot is 500 by 300 pixels. Two days across and 30 degrees up give the whole-number
    // scales that the pixel checks below rely on.
    chart.m_rectPlot = CRect(60, 40, 560, 340);
    chart.AddChannel(Key(kTemperatureId));
    chart.SetSelectedChannel(Key(kTemperatureId));
    QImage image(640, 420, QImage::Format_ARGB32_Premultiplied);
    auto draw = [&] {
        // Each drawing starts on a fresh background, so the second one cannot show remains of the
        // first.
        image.fill(QColor(212, 208, 200));
        CDC dc;
        dc.BeginOn(&image);
        chart.Redraw(&dc);
    };
    draw();
    QDir().mkpath(ZUK_ARTEFACT_DIR);
    image.save(QString(ZUK_ARTEFACT_DIR) + "/CVARDOGraphicCtrl-temperature.png");

    // The range is checked after drawing. The tolerance of 1e-6 days is just under a tenth of a
    // second.
    EXPECT_NEAR(chart.GetViewStart(), COleDateTime(2025, 3, 29, 0, 0, 0).m_dt, 1e-6);
    EXPECT_NEAR(chart.GetViewEnd(), COleDateTime(2025, 3, 31, 0, 0, 0).m_dt, 1e-6);
    EXPECT_EQ(chart.GetZoomLevel(), 3);
    // The samples span 24 degrees, and the axis adds 3 at either end: 20 - 3 and 44 + 3.
    EXPECT_DOUBLE_EQ(chart.GetValueMinimum(), 17.0);
    EXPECT_DOUBLE_EQ(chart.GetValueMaximum(), 47.0);
    // Masks out the alpha byte, so that a pixel compares with a plain 0xRRGGBB number.
    auto at = [&](int x, int y) { return image.pixelColor(x, y).rgb() & 0xFFFFFF; };
    const COLORREF curve = temperature->GetColor();
    // 250 pixels a day, 10 pixels a degree: 10:00 (25.0 degrees) lies at 164, 260.
    EXPECT_EQ(at(164, 260), QColor(GetRValue(curve), GetGValue(curve), GetBValue(curve)).rgb() & 0xFFFFFF);
    // At x 200 the curve runs near y 243 and the closest 6-hour ticks are at 185 and 247, so this
    // point is clear of them.
    EXPECT_EQ(at(200, 200), 0xFFFFFFu) << "the plot is white between its lines";
    EXPECT_EQ(at(200, 40), 0x000000u) << "the plot's black frame";
    // Midnight after the first day lies at 60 + 250 = 310.
    EXPECT_EQ(at(310, 115), 0x323232u) << "the major line of 30.03.2025 00:00";
    EXPECT_EQ(at(450, 340), 0xFFFF00u) << "summer time on the bottom edge";
    // x 320 is 10 pixels after midnight, not quite 01:00; 02:00 lies near x 331.
    EXPECT_NE(at(320, 340), 0xFFFF00u) << "no summer time before 02:00";

    // Only x selects the sample: y 200 is far from the curve. By the axis x 164 is about 09:59,
    // and the read-out gives the sample's own time, 10:00:00.
    const CString readout = chart.GetReadoutText(CPoint(164, 200));
    EXPECT_EQ(readout.Find(temperature->GetName() + " - 29.03.2025 10:00:00 "), 0) << readout.GetString();
    // The 3 counts the blank and the two brackets around the unit.
    EXPECT_EQ(readout.Right(temperature->GetUnit().GetLength() + 3), " [" + temperature->GetUnit() + "]");
    EXPECT_EQ(chart.GetReadoutText(CPoint(600, 200)), "") << "off the plot";

    Model().RemoveAllPrograms();
    // Has the range worked out anew. After the next drawing the dropped id and the selection are
    // gone from the chart.
    chart.InvalidateViewRange();
    draw();
    EXPECT_TRUE(chart.GetChannelIds().empty());
    EXPECT_EQ(chart.GetSelectedChannel(), "");
    EXPECT_EQ(at(164, 260), 0xFFFFFFu) << "nothing is drawn of the dropped channel";
    EXPECT_EQ(chart.GetReadoutText(CPoint(164, 200)), "");
}

// The chart view as a page beside the table, on the channels read from the flash ring.
class ChartView : public TableView {
protected:
    // The page is created, initialised and made active before the read, so it takes part in the
    // read like the table does.
    void SetUp() override {
        TableView::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        DataViewFrame& views = Views();
        ASSERT_NE(views.pages.CreatePane("Grafik", RUNTIME_CLASS(CVARDOGraphicFormView), &context, nullptr), nullptr);
        // The new pane is the last tab, hence the count minus one.
        chart = static_cast<CVARDOGraphicFormView*>(views.pages.GetTabWnd(views.pages.GetTabsNum() - 1));
        static_cast<CView*>(chart)->OnInitialUpdate();
        views.pages.SetActivePane(views.pages.GetTabIndex(chart), FALSE);
        ReadFromDataTree();
    }
    // True only if all four buttons are enabled; a single disabled one makes it false.
    bool ButtonsEnabled() {
        for (int id :
             {IDC_VARDO_GRAPHIC_VIEW, IDC_VARDO_GRAPHIC_COPY, IDC_VARDO_GRAPHIC_SAVE, IDC_VARDO_GRAPHIC_REMOVE})
            if (!chart->GetDlgItem(id)->IsWindowEnabled())
                return false;
        return true;
    }
    int Accepted(const CString& id) {
        // Starts at -1, a value that no test expects, so a check that never sets its result fails
        // either comparison.
        int accepted = -1;
        chart->CheckObjectId(id, &accepted);
        return accepted;
    }

    CVARDOGraphicFormView* chart = nullptr;
};

// Separates two rules: CheckObjectId says whether a channel may be dropped on the chart, while
// AddChannel carries it out and is less strict about missing samples.
TEST_F(ChartView, ChannelsOfShownTypesWithSamplesAreAdmittedOnceAndAddedWithTheirRow) {
    auto* shortChannel = dynamic_cast<CVARDOChannel*>(Model().getChannelWithId(Key(kShortId)));
    ASSERT_NE(shortChannel, nullptr);
    EXPECT_FALSE(ButtonsEnabled()) << "nothing shown yet";
    const struct {
        CString id;
        int accepted;
    } cases[] = {{Key(kTemperatureId), 1}, {Key(kEmptyId), 0}, {"DEV1::999", 0}, {"OTHER::21", 0}, {"21", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Accepted(c.id), c.accepted) << c.id.GetString();
    // The type is changed on the model's channel after the read, so its samples are there and only
    // the type can be the reason for the refusal.
    shortChannel->SetType("def_read_mbus");
    EXPECT_EQ(Accepted(Key(kShortId)), 0) << "M-Bus readings are never shown";
    // AddChannel applies the type rule itself, so a caller that skips CheckObjectId cannot add the
    // channel either.
    chart->AddChannel(Key(kShortId));
    EXPECT_EQ(chart->GetChannelList()->GetItemCount(), 0);

    chart->AddChannel(Key(kTemperatureId));
    EXPECT_EQ(Accepted(Key(kTemperatureId)), 0) << "shown already";
    chart->AddChannel(Key(kEmptyId));
    CVARDOListCtrl& list = *chart->GetChannelList();
    ASSERT_EQ(list.GetItemCount(), 2) << "a channel without samples is added when asked to";
    EXPECT_EQ(list.GetItemText(0, 0), " Messung 21");
    EXPECT_EQ(list.GetItemText(0, 1), "---");
    // Each row keeps its channel's full key, which ties the list to the chart.
    EXPECT_EQ(list.GetItemID(1), Key(kEmptyId));
    EXPECT_EQ(chart->GetChart().GetSelectedChannel(), Key(kEmptyId)) << "the newest is read out";
    EXPECT_TRUE(ButtonsEnabled());
    Shot(chart, "CVARDOGraphicFormView", "temperature");

    // Clears the list and the chart together, and the buttons follow.
    chart->Remove();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(chart->GetChart().GetChannelIds().empty());
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_EQ(Accepted(Key(kTemperatureId)), 1) << "admitted again once removed";
}

TEST_F(ChartView, SaveWritesABitmapOfTheCaptureAndATargetThatCannotBeWrittenKeepsTheOldFile) {
    chart->AddChannel(Key(kTemperatureId));
    const CRect capture = chart->GetCaptureRect();
    CRect client;
    chart->GetClientRect(&client);
    EXPECT_EQ(capture.Width(), client.Width());
    CRect button;
    chart->GetDlgItem(IDC_VARDO_GRAPHIC_VIEW)->GetWindowRect(&button);
    EXPECT_EQ(capture.top, button.Height() + 5) << "the view button's height and 5 pixels below the top";
    EXPECT_EQ(capture.bottom, client.bottom);
    // The plot begins at 38 pixels plus the button's height, 33 below the upper edge of the
    // capture.
    EXPECT_EQ(chart->GetChart().m_rectPlot.top, button.Height() + 3 + 35);
    const std::string path = folder.Path("chart.bmp");
    // Three million bytes are more than the bitmap needs, so a save that overwrote without
    // shortening the file would leave a tail behind.
    std::ofstream(path, std::ios::binary) << std::string(3000000, 'x');
    ChooseFile(path);
    responder.ExpectMessageBox(IDYES, "bereits vorhanden");
    chart->SendMessage(WM_COMMAND, IDC_VARDO_GRAPHIC_SAVE | (BN_CLICKED << 16), 0);
    const std::string bytes = Bytes(path);
    // 14 bytes of file header and 40 of info header; the reads at fixed offsets below need at
    // least these.
    ASSERT_GE(bytes.size(), 54u);
    // Reads two bytes, low byte first. Going through an unsigned byte keeps values from 0x80 up
    // from being sign-extended and spoiling the upper bits.
    auto word = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
    };
    auto dword = [&](std::size_t at) { return word(at) | word(at + 2) << 16; };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(dword(2), bytes.size()) << "14 + the block: the longer old file is replaced whole";
    EXPECT_EQ(dword(10), 54u) << "no colour table at 32 bits";
    EXPECT_EQ(word(28), 32u);
    // Loading the file with Qt's reader checks the pixels' layout as well, not only the header
    // fields.
    const QImage written(QString::fromStdString(path));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.width(), capture.Width());
    EXPECT_EQ(written.height(), capture.Height());
    // The caller owns this block. WriteDIB only reads it, and the test frees it afterwards.
    HGLOBAL dib = chart->GetGraphicHandleDIB();
    ASSERT_NE(dib, nullptr);
    const std::string kept = folder.Path("kept.bmp");
    std::ofstream(kept, std::ios::binary) << "alt";
    LockedFile lock(kept);
    ASSERT_TRUE(lock.Locked());
    std::string shown;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND h) {
        shown = devicereadout::MessageText(h);
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(h, IDOK)), Qt::LeftButton);
    });
    // Called directly, WriteDIB asks no question about overwriting; only the error message is
    // expected here.
    EXPECT_FALSE(chart->WriteDIB(kept.c_str(), dib));
    ::GlobalFree(dib);
    EXPECT_EQ(Bytes(kept), "alt");
    EXPECT_NE(shown.find(kept), std::string::npos) << shown;
    EXPECT_FALSE(chart->WriteDIB(kept.c_str(), nullptr)) << "no block, nothing written";
}

TEST_F(ChartView, CopyPutsTheCaptureOnTheClipboard) {
    chart->AddChannel(Key(kTemperatureId));
    chart->SendMessage(WM_COMMAND, IDC_VARDO_GRAPHIC_COPY | (BN_CLICKED << 16), 0);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    auto bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    // The size is read while the clipboard is still open, because the bitmap belongs to it. `got`
    // stays 0 without a bitmap, so the checks can wait until the clipboard is closed again.
    BITMAP shape{};
    const int got = bitmap != nullptr ? CBitmap::FromHandle(bitmap)->GetBitmap(&shape) : 0;
    ::CloseClipboard();
    ASSERT_NE(got, 0);
    const CRect capture = chart->GetCaptureRect();
    EXPECT_EQ(shape.bmWidth, capture.Width());
    EXPECT_EQ(shape.bmHeight, capture.Height());
}

// The counterpart of the table's language test: the buttons and the channel list's two headings
// change only when a library is given.
TEST_F(ChartView, TheLanguageLibrarysTextsReachTheButtonsAndTheColumnHeadings) {
    chart->AddChannel(Key(kTemperatureId));
    EXPECT_FALSE(chart->UpdateAllPages(nullptr));
    CString text;
    chart->GetDlgItemText(IDC_VARDO_GRAPHIC_VIEW, text);
    EXPECT_EQ(text, "Ansicht") << "nothing changes without a library";
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(chart->UpdateAllPages(english));
    const struct {
        UINT id;
        const char* text;
    } buttons[] = {{IDC_VARDO_GRAPHIC_VIEW, "en-33395"},
                   {IDC_VARDO_GRAPHIC_COPY, "en-33392"},
                   {IDC_VARDO_GRAPHIC_SAVE, "en-33393"},
                   {IDC_VARDO_GRAPHIC_REMOVE, "en-33394"}};
    for (const auto& button : buttons) {
        chart->GetDlgItemText(button.id, text);
        EXPECT_EQ(text, button.text);
    }
    for (int column = 0; column < 2; ++column) {
        char heading[64] = {};
        HDITEM item{};
        item.mask = HDI_TEXT;
        item.pszText = heading;
        item.cchTextMax = sizeof heading;
        chart->GetChannelList()->GetHeaderCtrl()->GetItem(column, &item);
        EXPECT_STREQ(heading, column == 0 ? "en-33094" : "en-33095");
    }
    ::FreeLibrary(english);
}

TEST_F(ChartView, TheTipShowsTheReadOutWhereTheMouseRestsAndGoesOnALargerMoveOrAKey) {
    chart->AddChannel(Key(kTemperatureId));
    const CRect plot = chart->GetChart().m_rectPlot;
    // A quarter of the way across two days is noon on 29.03.2025, the day expected in the
    // read-out.
    const CPoint at(plot.left + plot.Width() / 4, plot.CenterPoint().y);
    CPoint screen = at;
    chart->ClientToScreen(&screen);
    // The cursor is placed in screen coordinates, while the mouse messages to the chart carry
    // client coordinates of the same point.
    afxwin::testing::InjectedCursor cursor(screen);
    CVARDOGrahicTooltypWnd& tip = chart->GetChart().GetTooltip();
    // Sends one move and then lets messages run until the tip appears, for at most 5 seconds.
    auto rest = [&] {
        chart->SendMessage(WM_MOUSEMOVE, 0, MAKELONG(at.x, at.y));
        return afxwin::testing::RunUntil([&] { return tip.IsShown() != FALSE; }, 5000);
    };
    ASSERT_TRUE(rest()) << "shown on the first tick after the mouse stops";
    ASSERT_NE(chart->GetChart().GetCrossHairCursor(), nullptr);
    EXPECT_EQ(::GetCursor(), chart->GetChart().GetCrossHairCursor()) << "the cross-hair over the plot";
    const CString text = tip.GetText();
    EXPECT_EQ(text, chart->GetChart().GetReadoutText(at));
    EXPECT_EQ(text.Find("Messung 21 - 29.03.2025 "), 0) << text.GetString();
    EXPECT_TRUE(tip.IsWindowVisible());
    afxwin::testing::SaveScreenshot(tip.m_hWnd, "CVARDOGrahicTooltypWnd");
    char className[64] = {};
    ::GetClassName(tip.m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, "CVARDOGrahicTooltypWnd");
    WNDCLASS tipClass{};
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), className, &tipClass));
    EXPECT_EQ(tipClass.style, static_cast<UINT>(CS_SAVEBITS | CS_DBLCLKS));
    EXPECT_EQ(tipClass.hCursor, ::LoadCursor(nullptr, IDC_ARROW)) << "the arrow over the tip";
    EXPECT_NE(tipClass.hbrBackground, nullptr);
    // dx counts from the point of rest and not from the last move, so moveTo(2) and then moveTo(3)
    // are 2 and 3 pixels away, not 5. The point is converted because a mouse message carries
    // coordinates of the window that receives it.
    auto moveTo = [&](int dx) {
        CPoint point(screen.x + dx, screen.y);
        tip.ScreenToClient(&point);
        tip.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(point.x, point.y));
    };
    moveTo(2);
    EXPECT_TRUE(tip.IsShown()) << "2 pixels keep it";
    moveTo(3);
    EXPECT_FALSE(tip.IsShown()) << "3 pixels hide it";
    EXPECT_FALSE(tip.IsWindowVisible());
    // The same point again arms nothing new: the mouse must come to rest elsewhere first.
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELONG(at.x + 5, at.y));
    ASSERT_TRUE(rest());
    // The key goes to the chart view, not to the tip.
    QTest::keyClick(afxwin::testing::WidgetOf(chart->m_hWnd), Qt::Key_A);
    EXPECT_FALSE(tip.IsShown()) << "a key hides it";
}

TEST_F(ChartView, NearTheScreensRightEdgeTheTipStandsLeftOfThePointElseRightOfIt) {
    chart->AddChannel(Key(kTemperatureId));
    CVARDOGrahicTooltypWnd& tip = chart->GetChart().GetTooltip();
    const CRect plot = chart->GetChart().m_rectPlot;
    // The tip's box: the text ± 4 pixels across, placed 10 right of the point or, where it would
    // leave the screen, its own width to the left.
    auto boxAt = [&](CPoint at) {
        CPoint screen = at;
        chart->ClientToScreen(&screen);
        afxwin::testing::InjectedCursor cursor(screen);
        chart->SendMessage(WM_MOUSEMOVE, 0, MAKELONG(at.x, at.y));
        // EXPECT instead of ASSERT, because an ASSERT cannot stand in a lambda that returns a
        // value.
        EXPECT_TRUE(afxwin::testing::RunUntil([&] { return tip.IsShown() != FALSE; }, 5000));
        CRect box;
        tip.GetWindowRect(&box);
        // Hides the tip, so that the next wait cannot be met by the one still showing.
        tip.Hide();
        return std::make_pair(screen, box);
    };
    const auto [left, leftBox] = boxAt(CPoint(plot.left + 5, plot.CenterPoint().y));
    // The text starts 10 to the right of the point and the box 4 before the text: the point's x
    // plus 6.
    EXPECT_EQ(leftBox.left, left.x - 4 + 10);
    CClientDC dc(chart);
    const int screenWidth = dc.GetDeviceCaps(HORZRES);
    const CPoint at(plot.right - 5, plot.CenterPoint().y + 1);
    CPoint screen = at;
    chart->ClientToScreen(&screen);
    CWnd* top = chart->GetTopLevelParent();
    CRect frame;
    top->GetWindowRect(&frame);
    // Moves the whole window sideways until the point is 20 pixels from the screen's right edge. A
    // box that starts 6 to the right of it would have just 14 pixels. The zero size is ignored
    // because of SWP_NOSIZE.
    top->SetWindowPos(nullptr, frame.left + screenWidth - 20 - screen.x, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const auto [right, rightBox] = boxAt(at);
    // Makes sure that the window really went there; the check of the box means nothing otherwise.
    ASSERT_EQ(right.x, screenWidth - 20);
    EXPECT_EQ(rightBox.right, right.x - 4) << "moved left by its own width";
}

// What reaches the chart view while the tip passes a click on to it.
WNDPROC g_chartProc = nullptr;
// Message number of the last button press seen, 0 for none.
UINT g_chartClick = 0;
LPARAM g_chartClickAt = 0;

// Notes button presses and passes every message on to the view's own procedure, so the view
// behaves as usual. A window procedure has no room for a context, hence the globals.
LRESULT RecordingChartProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        g_chartClick = message;
        g_chartClickAt = lParam;
    }
    return ::CallWindowProc(g_chartProc, hWnd, message, wParam, lParam);
}

TEST_F(ChartView, AClickOnTheTipHidesItAndReachesTheChartAtItsOwnPoint) {
    chart->AddChannel(Key(kTemperatureId));
    const CRect plot = chart->GetChart().m_rectPlot;
    const CPoint at(plot.left + plot.Width() / 3, plot.CenterPoint().y);
    CPoint screen = at;
    chart->ClientToScreen(&screen);
    afxwin::testing::InjectedCursor cursor(screen);
    CVARDOGrahicTooltypWnd& tip = chart->GetChart().GetTooltip();
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELONG(at.x, at.y));
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return tip.IsShown() != FALSE; }, 5000));
    g_chartProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(chart->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingChartProc)));
    ASSERT_NE(g_chartProc, nullptr);
    // Reset only after the tip is up, so that nothing but the click below is counted.
    g_chartClick = 0;
    MSG click{tip.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(3, 4), 0, {}};
    // Handed over directly, without the message loop. The view's own procedure is put back
    // straight afterwards and ahead of the ASSERT, which could otherwise leave the recorder
    // installed.
    tip.PreTranslateMessage(&click);
    ::SetWindowLongPtr(chart->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_chartProc));
    EXPECT_FALSE(tip.IsShown());
    EXPECT_FALSE(tip.IsWindowVisible());
    ASSERT_EQ(g_chartClick, static_cast<UINT>(WM_RBUTTONDOWN));
    // The same spot seen from the chart: from the tip's client area to the screen and on to the
    // chart's client area. The hidden tip keeps its position, so this still works after the click.
    CPoint expected(3, 4);
    tip.ClientToScreen(&expected);
    chart->ScreenToClient(&expected);
    // LOWORD is unsigned; the cast to short brings back the sign of a coordinate left of or above
    // the client area.
    EXPECT_EQ(static_cast<short>(LOWORD(g_chartClickAt)), expected.x);
    EXPECT_EQ(static_cast<short>(HIWORD(g_chartClickAt)), expected.y);
}

} // namespace
} // namespace dataviewtest
