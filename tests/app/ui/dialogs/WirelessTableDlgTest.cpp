// The receiver dialog's known-device page over the connected document and the simulated
// receiver: the heard devices up to the first with ID 0, then the known-device table, each row
// with its state text and colour, key text and send cycle, the panel of the last row, the cycles
// in minutes or seconds, and the protocol filter; the panel stored into the row the selection
// leaves, with its colours, the check-box rules, the write into the simulated receiver, the
// context menu's deletion and the entry dialog.
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/wireless/NYXWirelessTableDlg.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include "../framework/UiTestProgram.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a device whose second number follows from its ID (11 gives 2011), so devices with
// different IDs differ there too. Cycles are in seconds; the measuring cycle is fixed at 60, which
// the panel shows as 1 minute.
sim::KnownDevice Known(std::uint16_t id, std::uint8_t protocol, const char* name, std::uint8_t status,
                       std::uint16_t sendCycle, std::uint16_t saveCycle, std::string key = std::string()) {
    sim::KnownDevice device = sim::KnownDevice::Named(id, static_cast<std::uint16_t>(2000 + id), name);
    device.protocol = protocol;
    device.status = status;
    device.sendCycle = sendCycle;
    device.saveCycle = saveCycle;
    device.measureCycle = 60;
    device.key = std::move(key);
    device.address = {0x01, 0x02, 0x03, 0x04};
    return device;
}

using afxwin::ModalKind;

// The page with its grid's right-click handler in reach: the test names the row the grid reports.
class TablePage : public NYXWirelessTableDlg {
public:
    using NYXWirelessTableDlg::NYXWirelessTableDlg;
    // As the grid does it: the row selected first, then the click reported; the menu's command is
    // posted to the page, as a chosen menu item's is.
    void RightClick(long row) {
        // The order matters: selecting the row first makes the panel and the selection agree with
        // the row that the click handler is told about.
        GetGrid().SetSelectedRow(row);
        BOOL result = FALSE;
        OnItemRightClick(row, 0, 0, 0, &result);
        // The chosen command has only been posted at this point. Handling the events here carries
        // it out, with any dialog it opens, before RightClick returns.
        QApplication::processEvents();
    }
};

class NYXWirelessTableDlgTest : public dialogstest::ConnectedFrame {
protected:
    void SetUp() override {
        ConnectedFrame::SetUp();
        std::lock_guard guard(installed.receiver->lock);
        // The entry with ID 0 ends the heard list. 103 stands behind it to show that reading stops
        // there and does not just skip the empty entry.
        installed.receiver->heard = {sim::HeardRecord(101, 1, 5, {0xA1, 0xA2, 0xA3, 0xA4}, "", 0, 75),
                                     sim::HeardRecord(102, 2, 7, {0xB1, 0xB2}, "", 0, 30),
                                     sim::HeardRecord(0, 1, 0, {}, ""), sim::HeardRecord(103, 1, 0, {0xC1}, "")};
        // A save cycle of 90 seconds is no whole number of minutes, which the test of the cycles
        // needs. The key text has 32 characters, but the record has room for 16 bytes, so the
        // device holds the first half.
        sim::KnownDevice meter = Known(12, 2, "Zaehler", 2, 900, 90, "00112233445566778899AABBCCDDEEFF");
        meter.offsets = {-3, 0, 7, 0};
        meter.factors = {500, 1234, 1000, -2};
        // The status of "Licht" is 0x8A: state 2 with bits 7 and 3. Bit 3 belongs to no check box
        // and serves to show that storing the panel preserves it.
        installed.receiver->known = {sim::KnownRecord(Known(11, 1, "Fenster", 1, 600, 120)), sim::KnownRecord(meter),
                                     sim::KnownRecord(Known(13, 3, "Licht", 0x80 | 0x08 | 2, 61, 0))};
    }
    void TearDown() override {
        // The window goes before the object, and both before the frame that is the page's parent.
        // A test that never opened the page has a null pointer here.
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->DestroyWindow();
        page.reset();
        ConnectedFrame::TearDown();
    }
    void Open() {
        // Creating the page also makes it read the receiver, so a test must change the simulated
        // lists before calling Open or read again afterwards.
        page = std::make_unique<TablePage>(doc.GetConnection(), mainFrame);
        ASSERT_TRUE(page->Create(IDD_NYX_WIRELESS_TABLE_DLG, mainFrame));
        page->ShowWindow(SW_SHOW);
    }
    // Gives the cells of the chosen columns for each row, in the order the columns are passed:
    // Rows({5, 14})[4] is the state text and the status of the fifth row.
    std::vector<std::vector<std::string>> Rows(std::initializer_list<long> columns) {
        std::vector<std::vector<std::string>> rows;
        for (long i = 0; i < page->GetGrid().GetRowCount(); ++i) {
            CTroviListXRow row(page->GetGrid().GetRow(i));
            std::vector<std::string> cells;
            for (long column : columns)
                cells.emplace_back(std::string(row.GetValue(column)));
            rows.push_back(cells);
        }
        return rows;
    }
    long StateColour(long index) { return CellColour(index, 5); }
    std::string Text(int id) { return std::string(uitest::TextOf(uitest::Item(page->m_hWnd, id))); }
    bool Checked(int id) { return ::SendMessage(uitest::Item(page->m_hWnd, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) { return ::IsWindowEnabled(uitest::Item(page->m_hWnd, id)) != FALSE; }
    void Toggle(int id) {
        QWidget* box = afxwin::testing::WidgetOf(uitest::Item(page->m_hWnd, id));
        // Six pixels from the left lies on the indicator, and the mouse click runs the page's
        // handler that keeps the boxes consistent with each other.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    long CellColour(long index, long column) {
        // The grid hands the row out with a reference of the caller's.
        const CTroviListXRow row(page->GetGrid().GetRow(index));
        CComVariant colour;
        // The background colour is a property indexed by column, so it is read through the row's
        // dispatch interface by its ID. It arrives as a variant and is converted to a 32-bit
        // integer before use.
        EXPECT_EQ(CTroviListXRow::GetIndexed(row.Get(), DISPID_TROVIROW_BKCOLOR, column, colour), S_OK);
        return SUCCEEDED(colour.ChangeType(VT_I4)) ? colour.lVal : -2;
    }
    // A selection as the grid reports it: the panel then shows the row.
    void Select(long index) {
        // Changing the selection also stores the panel into the row that is left. Tests use a
        // Select on another row as the step that saves an edit.
        ASSERT_TRUE(page->GetGrid().SetSelectedRow(index));
        CTroviListXRow row(page->GetGrid().GetRow(index));
        ASSERT_EQ(Text(IDC_NYX_WIRELESS_ENTRY_ID), std::string(row.GetValue(0))) << "the panel shows row " << index;
    }
    // Sets the text at once, without key events.
    void SetText(int id, const char* text) { CWnd::FromHandle(uitest::Item(page->m_hWnd, id))->SetWindowText(text); }
    // "Anweisungen schreiben", its question confirmed.
    void Write() {
        // The responder is local, so the request list starts empty and front() is the question of
        // this write. It is queued before the click because the box opens inside the click.
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDOK, "Konfigurationstablle");
        uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_WRITE_TABLE));
        ASSERT_FALSE(responder.Requests().empty());
        EXPECT_EQ(std::string(responder.Requests().front().caption), "Achtung! Alle Daten werden gel\xF6scht!");
    }
    // The records decoded into devices, for checks on single values. HeldRecords gives the raw
    // bytes, for checks that nothing at all has changed.
    std::vector<sim::KnownDevice> HeldKnown() {
        std::lock_guard guard(installed.receiver->lock);
        std::vector<sim::KnownDevice> devices;
        for (const sim::Bytes& record : installed.receiver->known)
            devices.push_back(sim::KnownFromRecord(record));
        return devices;
    }
    std::vector<sim::Bytes> HeldRecords() {
        std::lock_guard guard(installed.receiver->lock);
        return installed.receiver->known;
    }

    std::unique_ptr<TablePage> page;
};

using DeviceTable = std::vector<std::vector<std::string>>;

TEST_F(NYXWirelessTableDlgTest, TheHeardDevicesUpToIdZeroComeFirstThenTheKnownOnes) {
    Open();
    // The columns are ID, name, protocol, state, key text and send cycle. 75 seconds show as "1
    // min 15 sec" and 900 as "15 min 0 sec". Only the wMbus rows speak of setting or editing a
    // key; the others need none.
    EXPECT_EQ(
        Rows({0, 1, 3, 5, 6, 7}),
        (DeviceTable{{"101", "", "enOcean", "Neu", "Schl\xFCssel nicht ben\xF6tigt", "1 min 15 sec"},
                     {"102", "", "wMbus", "Neu", "Schl\xFCssel nicht gesetzt / Setzen", "0 min 30 sec"},
                     {"11", "Fenster", "enOcean", "Aktiv", "Schl\xFCssel nicht ben\xF6tigt", "10 min 0 sec"},
                     {"12", "Zaehler", "wMbus", "Aktiv/Flash", "Schl\xFCssel gesetzt / Bearbeiten", "15 min 0 sec"},
                     {"13", "Licht", "Zigbee", "Aktiv/Flash", "Schl\xFCssel nicht ben\xF6tigt", "1 min 1 sec"}}));
    EXPECT_EQ(Rows({12}), (DeviceTable{{"0"}, {"0"}, {"1"}, {"1"}, {"1"}})) << "the rows' origin";
    const std::vector<long> colours{StateColour(0), StateColour(2), StateColour(3)};
    // The state decides the colour: yellow for "Neu", light cyan for "Aktiv", light green for
    // "Aktiv/Flash".
    EXPECT_EQ(colours, (std::vector<long>{Color_YELLOW, Color_LIGHTCYAN, Color_LIGHTGREEN}));

    // The data bytes' scaling of each row, kept beside the grid.
    const NYXWirelessTableDlg::DataByteScaling* heard = page->ScalingOf(0);
    // Index 3 is the meter: two heard rows come first, then "Fenster" at 2. The scaling is looked
    // up by grid row, not by device ID.
    const NYXWirelessTableDlg::DataByteScaling* meter = page->ScalingOf(3);
    ASSERT_NE(heard, nullptr);
    ASSERT_NE(meter, nullptr);
    // A heard device has no scaling of its own yet and starts with the neutral one: factors count
    // in thousandths, so 1000 is 1.000, and the offsets are 0.
    EXPECT_EQ(heard->factors, (std::array<std::int16_t, 4>{1000, 1000, 1000, 1000}));
    EXPECT_EQ(heard->offsets, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(meter->factors, (std::array<std::int16_t, 4>{500, 1234, 1000, -2}));
    EXPECT_EQ(meter->offsets, (std::array<std::int16_t, 4>{-3, 0, 7, 0}));
    // Five rows have the indexes 0 to 4; an index past the end gives null.
    EXPECT_EQ(page->ScalingOf(5), nullptr);

    // The panel shows the last row: state 2 with bit 7, no save cycle.
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_ENTRY_ID), "13");
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_ENTRY_NAME), "Licht");
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATE_TEXT), "Aktiv/Flash");
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_SEND_CYCLE), "1 min 1 sec");
    EXPECT_TRUE(Checked(IDC_NYX_WIRELESS_STORE_IN_FLASH));
    EXPECT_TRUE(Checked(IDC_NYX_WIRELESS_ACTIVATE));
    EXPECT_TRUE(Checked(IDC_NYX_WIRELESS_CREATE_NVS));
    EXPECT_TRUE(Enabled(IDC_NYX_WIRELESS_SAVE_CYCLE));
    // 0 divides evenly by 60, so a missing save cycle is shown as 0 minutes and not in seconds.
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_SAVE_CYCLE), "0");
    EXPECT_TRUE(Checked(IDC_NYX_WIRELESS_SAVE_MINUTES));
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_MEASURE_CYCLE), "1");
    uitest::Shot(page->m_hWnd, "NYXWirelessTableDlg-read");
}

TEST_F(NYXWirelessTableDlgTest, TheCyclesShowInMinutesUnlessTheyAreNoWholeNumberOfThem) {
    Open();
    struct Case {
        long row;
        const char* saveCycle;
        bool inSeconds;
        bool saveEnabled, measureEnabled;
    };
    // "Fenster" saves every 120 seconds, shown as 2 minutes, but is not in flash, so its save
    // cycle is disabled. The meter's 90 seconds stay in seconds. The heard device is not active,
    // so both cycles are disabled.
    for (const Case& c :
         {Case{2, "2", false, false, true}, Case{3, "90", true, true, true}, Case{0, "0", false, false, false}}) {
        // The panel is filled directly, without moving the selection.
        page->ShowEntryDetails(c.row);
        EXPECT_EQ(Text(IDC_NYX_WIRELESS_SAVE_CYCLE), c.saveCycle) << c.row;
        EXPECT_EQ(Checked(IDC_NYX_WIRELESS_SAVE_SECONDS), c.inSeconds) << c.row;
        EXPECT_EQ(Checked(IDC_NYX_WIRELESS_SAVE_MINUTES), !c.inSeconds) << c.row;
        EXPECT_EQ(Enabled(IDC_NYX_WIRELESS_SAVE_CYCLE), c.saveEnabled) << c.row;
        EXPECT_EQ(Enabled(IDC_NYX_WIRELESS_MEASURE_MINUTES), c.measureEnabled) << c.row;
    }
}

TEST_F(NYXWirelessTableDlgTest, AnUncheckedProtocolIsLeftOutOfTheNextRead) {
    Open();
    // The box by itself does not change the list; the rows go when the table is read again.
    Toggle(IDC_NYX_WIRELESS_SHOW_ENOCEAN);
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    // 101 and 11 are the EnOcean devices, one heard and one known, so the filter works on both
    // parts of the list.
    EXPECT_EQ(Rows({0}), (DeviceTable{{"102"}, {"12"}, {"13"}}));
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATUS), "Daten erfolgreich gelesen");
    Toggle(IDC_NYX_WIRELESS_SHOW_HEARD);
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    // The EnOcean filter is still in force, so switching off the heard devices removes just 102.
    EXPECT_EQ(Rows({0}), (DeviceTable{{"12"}, {"13"}}));
}

TEST_F(NYXWirelessTableDlgTest, AnActivatedHeardDeviceIsStoredWhenTheSelectionMovesAndWrittenIntoTheTable) {
    Open();
    // Taken before the edit, to show later that the write leaves the existing records alone byte
    // for byte.
    const std::vector<sim::Bytes> before = HeldRecords();
    Select(0);
    Toggle(IDC_NYX_WIRELESS_ACTIVATE);
    SetText(IDC_NYX_WIRELESS_ENTRY_NAME, "Fenster2");
    // The panel shows minutes here, so 3 is stored as 180 seconds in column 13.
    SetText(IDC_NYX_WIRELESS_MEASURE_CYCLE, "3");
    // The edit reaches the grid row only when the selection moves away from it; until then it
    // exists in the panel alone.
    Select(1);
    EXPECT_EQ(Rows({0, 1, 5, 13, 14})[0], (std::vector<std::string>{"101", "Fenster2", "Aktiv", "180", "1"}));
    EXPECT_EQ(StateColour(0), Color_LIGHTCYAN);
    // The name, the cycle and the state have changed, so the row is marked. The state cell keeps
    // its own colour, which is why columns 0 and 17 are checked here and column 5 separately.
    EXPECT_EQ(CellColour(0, 0), Color_LEMONCHIFFON);
    EXPECT_EQ(CellColour(0, 17), Color_LEMONCHIFFON);
    EXPECT_NE(CellColour(1, 0), Color_LEMONCHIFFON) << "the row left alone";

    Write();
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATUS), "Daten erfolgreich geschrieben.");
    const std::vector<sim::Bytes> after = HeldRecords();
    // Three known devices and the one just activated. The heard device 102 was not activated and
    // is not written.
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(std::vector<sim::Bytes>(after.begin(), after.begin() + 3), before) << "the known records unchanged";
    const sim::KnownDevice adopted = sim::KnownFromRecord(after[3]);
    EXPECT_EQ(adopted.id, 101);
    EXPECT_EQ(adopted.protocol, 1);
    EXPECT_EQ(adopted.name, "Fenster2");
    EXPECT_EQ(adopted.measureCycle, 180);
    EXPECT_EQ(adopted.saveCycle, 0);
    EXPECT_EQ(adopted.status, 1);
    // The device heard four address bytes, but the record's field may be longer. The expected
    // value is filled up with zeros to the field's size.
    sim::Bytes heardAddress(adopted.address.size(), 0);
    // The temporary list lives until the end of this statement, so its iterator is valid for the
    // copy.
    std::copy_n(sim::Bytes{0xA1, 0xA2, 0xA3, 0xA4}.begin(), 4, heardAddress.begin());
    EXPECT_EQ(adopted.address, heardAddress) << "the address as the device heard it";
    EXPECT_EQ(adopted.factors, (std::array<std::int16_t, 4>{1000, 1000, 1000, 1000}));
    uitest::Shot(page->m_hWnd, "NYXWirelessTableDlg-adopted");
}

TEST_F(NYXWirelessTableDlgTest, AnActiveRowWithoutANameTurnsCoral) {
    Open();
    Select(2);
    // "Fenster" is active, and an active device needs a name. The missing one is marked in the row
    // when the selection moves on.
    SetText(IDC_NYX_WIRELESS_ENTRY_NAME, "");
    Select(3);
    EXPECT_EQ(CellColour(2, 0), Color_CORAL);
    EXPECT_EQ(CellColour(2, 5), Color_LIGHTCYAN) << "the state cell keeps its colour";
}

TEST_F(NYXWirelessTableDlgTest, TheCheckBoxesFollowEachOtherAndTheStatusKeepsBitsThreeToSix) {
    Open();
    // The last row: "Licht", state 2 with bits 7 and 3.
    struct Step {
        int box;
        bool activate, inFlash, nvs, saveEnabled, measureEnabled;
    };
    // The steps build on each other, starting with the three boxes checked. Clearing "activate"
    // clears the other two; setting the variables box sets "activate" again; setting the flash box
    // enables the save cycle; clearing it disables that cycle but leaves the device active;
    // clearing the variables box leaves "activate" set.
    for (const Step& step : {Step{IDC_NYX_WIRELESS_ACTIVATE, false, false, false, false, false},
                             Step{IDC_NYX_WIRELESS_CREATE_NVS, true, false, true, false, true},
                             Step{IDC_NYX_WIRELESS_STORE_IN_FLASH, true, true, true, true, true},
                             Step{IDC_NYX_WIRELESS_STORE_IN_FLASH, true, false, true, false, true},
                             Step{IDC_NYX_WIRELESS_CREATE_NVS, true, false, false, false, true}}) {
        Toggle(step.box);
        EXPECT_EQ(Checked(IDC_NYX_WIRELESS_ACTIVATE), step.activate) << step.box;
        EXPECT_EQ(Checked(IDC_NYX_WIRELESS_STORE_IN_FLASH), step.inFlash) << step.box;
        EXPECT_EQ(Checked(IDC_NYX_WIRELESS_CREATE_NVS), step.nvs) << step.box;
        EXPECT_EQ(Enabled(IDC_NYX_WIRELESS_SAVE_SECONDS), step.saveEnabled) << step.box;
        EXPECT_EQ(Enabled(IDC_NYX_WIRELESS_MEASURE_CYCLE), step.measureEnabled) << step.box;
    }
    Toggle(IDC_NYX_WIRELESS_ACTIVATE);
    EXPECT_FALSE(Enabled(IDC_NYX_WIRELESS_MEASURE_CYCLE));
    // The return value tells whether the row was changed by storing, so the same call right
    // afterwards gives false.
    EXPECT_TRUE(page->StoreEntryDetails());
    // The status goes from 0x8A to 8: the state and bit 7 are cleared, while bit 3, which the
    // panel does not show, is carried over.
    EXPECT_EQ(Rows({5, 14})[4], (std::vector<std::string>{"Neu", "8"}));
    EXPECT_FALSE(page->StoreEntryDetails()) << "stored again, nothing changes";
}

// The panel of the shown row is stored before writing, so edits of a row the selection never
// left reach the device too.
TEST_F(NYXWirelessTableDlgTest, WritingStoresTheShownRowFirstAndAFilteredEntryGoesBackUnchanged) {
    Open();
    Toggle(IDC_NYX_WIRELESS_SHOW_ENOCEAN);
    // After this read "Fenster" is no longer in the grid, yet the receiver still has it. Writing
    // the listed rows alone would delete it.
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    ASSERT_EQ(Rows({0}), (DeviceTable{{"102"}, {"12"}, {"13"}}));
    const sim::Bytes fenster = HeldRecords()[0];
    // The edits go to "Licht", the last row, which the panel shows after a read. The selection is
    // deliberately not moved before the write.
    SetText(IDC_NYX_WIRELESS_ENTRY_NAME, "Lampe");
    SetText(IDC_NYX_WIRELESS_SAVE_CYCLE, "2");
    Write();
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATUS), "Daten erfolgreich geschrieben.");
    const std::vector<sim::KnownDevice> held = HeldKnown();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(HeldRecords()[0], fenster) << "the EnOcean entry that was not listed";
    EXPECT_EQ(held[2].name, "Lampe");
    // The panel shows this cycle in minutes, so the typed 2 comes back as 120 seconds.
    EXPECT_EQ(held[2].saveCycle, 120);
    // The device was already active and in flash, so editing its name and cycle must leave the
    // status bits as they were.
    EXPECT_EQ(held[2].status, 0x80 | 0x08 | 2);
}

// A key holding a zero byte before later bytes (about one key in sixteen), read from the device
// and written back unedited, leaves the device the same 16 key bytes.
TEST_F(NYXWirelessTableDlgTest, AKeyWithAZeroByteGoesBackWhole) {
    // The length is given because the key contains a zero byte: built from the literal alone, the
    // string would end after two bytes.
    const std::string key("\x11\x22\x00\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF", 16);
    {
        std::lock_guard guard(installed.receiver->lock);
        installed.receiver->known = {sim::KnownRecord(Known(21, 2, "Gas", 2, 900, 90, key))};
    }
    const auto heldKey = [&] {
        // The key takes up bytes 49 to 64 of the record; the end position 65 is not included.
        // at(0) throws if the list is empty, where [0] would be undefined.
        const sim::Bytes record = HeldRecords().at(0);
        return std::string(record.begin() + 49, record.begin() + 65);
    };
    // Checks the starting point first: the record built for the test must itself hold the full
    // key, or the comparison at the end would prove nothing.
    ASSERT_EQ(heldKey(), key);
    Open();
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    Write();
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATUS), "Daten erfolgreich geschrieben.");
    ASSERT_EQ(HeldRecords().size(), 1u);
    EXPECT_EQ(heldKey(), key);
}

TEST_F(NYXWirelessTableDlgTest, ARefusedBlockIsReportedAsAFailedWrite) {
    Open();
    {
        std::lock_guard guard(installed.receiver->lock);
        // 76 is the request that carries the table's blocks. It is refused only after Open, so the
        // page has read its rows normally.
        installed.receiver->refusing.insert(76);
    }
    const std::vector<sim::Bytes> before = HeldRecords();
    Write();
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATUS), "Schreiben Fehlgeschlagen!");
    // The receiver must still hold its old records, so a refused write has not cleared or
    // shortened the table.
    EXPECT_EQ(HeldRecords(), before);
}

TEST_F(NYXWirelessTableDlgTest, TheContextMenusDeletionLeavesTheEntryOutOfTheNextWrite) {
    Open();
    {
        afxwin::testing::ModalResponder responder;
        // The responder lives in this block only, so it is gone when Write sets up its own.
        responder.Expect(ModalKind::PopupMenu, ID_NYX_WIRELESS_DELETE_ENTRY);
        // Row 3 is the meter with ID 12.
        page->RightClick(3);
        ASSERT_EQ(responder.Requests().size(), 1u);
        EXPECT_EQ(responder.Requests()[0].kind, ModalKind::PopupMenu);
    }
    // The entry disappears from the grid at once, but the receiver keeps it until the table is
    // written.
    EXPECT_EQ(Rows({0}), (DeviceTable{{"101"}, {"102"}, {"11"}, {"13"}}));
    Write();
    const std::vector<sim::KnownDevice> held = HeldKnown();
    // 11 and 13 remain. The heard devices 101 and 102 are listed too, but were never activated and
    // so are not written.
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].id, 11);
    EXPECT_EQ(held[1].id, 13);
}

// The entry dialog from "Eintrag ändern" on the row the right click named.
class NYXWirelessReceiverChangeKeyTest : public NYXWirelessTableDlgTest {
protected:
    void ChangeEntry(long row, const std::function<void(HWND)>& drive) {
        afxwin::testing::ModalResponder responder;
        // Two modal steps happen within one RightClick: the menu is answered with the command, and
        // the posted command then opens the entry dialog. Both answers are queued in that order
        // before the click.
        responder.Expect(ModalKind::PopupMenu, ID_NYX_WIRELESS_CHANGE_ENTRY);
        responder.ExpectDriven(ModalKind::Dialog, drive, "Eintrag \xE4ndern");
        page->RightClick(row);
    }
    // Static helpers on the dialog's handle, because these controls belong to the entry dialog and
    // not to the page.
    static std::string Field(HWND dialog, int id) { return std::string(uitest::TextOf(uitest::Item(dialog, id))); }
    static void Type(HWND dialog, int id, const char* text) {
        CWnd::FromHandle(uitest::Item(dialog, id))->SetWindowText(text);
    }
    static bool FieldEnabled(HWND dialog, int id) { return ::IsWindowEnabled(uitest::Item(dialog, id)) != FALSE; }
    static char Mask(HWND dialog) {
        // An edit control reports the character it shows in place of the text; 0 means that the
        // text is shown in the clear.
        return static_cast<char>(
            ::SendMessage(uitest::Item(dialog, IDC_NYX_WIRELESS_CK_KEY), EM_GETPASSWORDCHAR, 0, 0));
    }
};

TEST_F(NYXWirelessReceiverChangeKeyTest, AHeardDeviceOpensEmptyAndItsNewScalingReachesTheDevice) {
    Open();
    ChangeEntry(0, [&](HWND dialog) {
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_ID), "101");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_DEVICE_TYPE), "not yet");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_PROTOCOL), "enOcean");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_STATE), "Neu");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_KEY), "");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_EVENT_ID), "");
        // Factors are held in thousandths and shown with three decimals, so 1000 reads "1.000".
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_FACTOR1), "1.000");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_OFFSET4), "0.000");
        EXPECT_FALSE(FieldEnabled(dialog, IDC_NYX_WIRELESS_CK_KEY)) << "an EnOcean entry's key";
        EXPECT_TRUE(FieldEnabled(dialog, IDC_NYX_WIRELESS_CK_FACTOR2));
        Type(dialog, IDC_NYX_WIRELESS_CK_FACTOR1, "0.5");
        Type(dialog, IDC_NYX_WIRELESS_CK_FACTOR2, "1.2345");
        // The four inputs cover different cases: a short fraction, a fourth decimal that is cut
        // off (1.2345 gives 1234), a value that binary rounding would spoil, and a negative
        // offset.
        Type(dialog, IDC_NYX_WIRELESS_CK_FACTOR3, "4.095");
        Type(dialog, IDC_NYX_WIRELESS_CK_OFFSET1, "-3.7");
        uitest::Shot(dialog, "NYXWirelessReceiverChangeKey-heard");
        uitest::Click(uitest::Item(dialog, IDOK));
    });
    const NYXWirelessTableDlg::DataByteScaling* scaling = page->ScalingOf(0);
    ASSERT_NE(scaling, nullptr);
    // 4.095 is 4095 thousandths, where its double, times 1000 and cut, would give 4094.
    EXPECT_EQ(scaling->factors, (std::array<std::int16_t, 4>{500, 1234, 4095, 1000}));
    // Offsets are whole numbers and are cut towards zero: -3.7 gives -3, where rounding down would
    // give -4.
    EXPECT_EQ(scaling->offsets, (std::array<std::int16_t, 4>{-3, 0, 0, 0}));
    Select(0);
    // A heard device is written only once it is active, so the new scaling alone would not reach
    // the receiver.
    Toggle(IDC_NYX_WIRELESS_ACTIVATE);
    SetText(IDC_NYX_WIRELESS_ENTRY_NAME, "Neu1");
    Select(1);
    Write();
    const std::vector<sim::KnownDevice> held = HeldKnown();
    // The adopted device follows the three known ones, so it is at index 3.
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(held[3].factors, (std::array<std::int16_t, 4>{500, 1234, 4095, 1000}));
    EXPECT_EQ(held[3].offsets, (std::array<std::int16_t, 4>{-3, 0, 0, 0}));
}

TEST_F(NYXWirelessReceiverChangeKeyTest, AnOutOfRangeFactorIsRefusedAndCancelLeavesTheRow) {
    Open();
    ChangeEntry(4, [&](HWND dialog) {
        // A second responder for the boxes that open while the entry dialog is being driven. Both
        // refusals are queued in the order in which the two attempts cause them.
        afxwin::testing::ModalResponder refusals;
        refusals.ExpectMessageBox(IDOK, "Der Faktor von Data_byte_2 muss zwischen -32.768 und 32.767 liegen.");
        refusals.ExpectMessageBox(IDOK, "Der Offset von Data_byte_3 muss zwischen -32768 und 32767 liegen.");
        // 40 would be 40000 thousandths, more than the 32767 a signed 16-bit factor can hold.
        Type(dialog, IDC_NYX_WIRELESS_CK_FACTOR2, "40");
        uitest::Click(uitest::Item(dialog, IDOK));
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "the dialog stays open";
        Type(dialog, IDC_NYX_WIRELESS_CK_FACTOR2, "32.767");
        // The factor is now exactly at its upper limit and accepted, so the second refusal comes
        // from the offset, which is one above its limit.
        Type(dialog, IDC_NYX_WIRELESS_CK_OFFSET3, "32768");
        uitest::Click(uitest::Item(dialog, IDOK));
        EXPECT_TRUE(::IsWindowVisible(dialog));
        // A key is typed as well before cancelling, to show that neither it nor the accepted
        // factor reaches the row.
        Type(dialog, IDC_NYX_WIRELESS_CK_KEY, "0011");
        uitest::Click(uitest::Item(dialog, IDCANCEL));
    });
    EXPECT_EQ(Rows({11})[4], std::vector<std::string>{""});
    EXPECT_EQ(page->ScalingOf(4)->factors, (std::array<std::int16_t, 4>{1000, 1000, 1000, 1000}));
}

TEST_F(NYXWirelessReceiverChangeKeyTest, AWirelessMbusEntrysKeyShowsMaskedUntilAskedAndItsDataBytesAreFixed) {
    Open();
    ChangeEntry(3, [&](HWND dialog) {
        // The test data has 32 characters, but the record keeps 16 bytes, so the field shows the
        // first 16.
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_KEY), "0011223344556677") << "the key as the device holds it";
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_FACTOR1), "0.500");
        EXPECT_EQ(Field(dialog, IDC_NYX_WIRELESS_CK_OFFSET1), "-3.000");
        // For this protocol the scaling is shown but cannot be edited, while the key can: the
        // reverse of an EnOcean entry.
        EXPECT_FALSE(FieldEnabled(dialog, IDC_NYX_WIRELESS_CK_FACTOR1));
        EXPECT_FALSE(FieldEnabled(dialog, IDC_NYX_WIRELESS_CK_OFFSET4));
        EXPECT_TRUE(FieldEnabled(dialog, IDC_NYX_WIRELESS_CK_KEY));
        EXPECT_EQ(Mask(dialog), '*');
        uitest::Click(uitest::Item(dialog, IDC_NYX_WIRELESS_CK_SHOW_KEY));
        EXPECT_EQ(Mask(dialog), 0);
        uitest::Shot(dialog, "NYXWirelessReceiverChangeKey-shown-key");
        // The second click masks the key again, so the box works in both directions.
        uitest::Click(uitest::Item(dialog, IDC_NYX_WIRELESS_CK_SHOW_KEY));
        EXPECT_EQ(Mask(dialog), '*');
        Type(dialog, IDC_NYX_WIRELESS_CK_KEY, "AB");
        uitest::Click(uitest::Item(dialog, IDOK));
    });
    // OK puts the new key into column 11 of the grid row. Nothing is written to the receiver in
    // this test.
    EXPECT_EQ(Rows({11})[3], std::vector<std::string>{"AB"});
}

} // namespace
