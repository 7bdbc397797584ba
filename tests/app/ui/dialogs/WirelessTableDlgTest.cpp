// The receiver dialog's known-device page over the connected document and the simulated
// receiver: the heard devices up to the first with ID 0, then the known-device table, each row
// with its state text and colour, key text and send cycle, the panel of the last row, the cycles
// in minutes or seconds, and the protocol filter.
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/NYXWirelessTableDlg.h"

#include "afxwin/testing/WindowTesting.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include "../framework/UiTestProgram.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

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

class NYXWirelessTableDlgTest : public dialogstest::ConnectedFrame {
protected:
    void SetUp() override {
        ConnectedFrame::SetUp();
        std::lock_guard guard(installed.receiver->lock);
        installed.receiver->heard = {sim::HeardRecord(101, 1, 5, {0xA1, 0xA2, 0xA3, 0xA4}, "", 0, 75),
                                     sim::HeardRecord(102, 2, 7, {0xB1, 0xB2}, "", 0, 30),
                                     sim::HeardRecord(0, 1, 0, {}, ""),
                                     sim::HeardRecord(103, 1, 0, {0xC1}, "")};
        sim::KnownDevice meter = Known(12, 2, "Zaehler", 2, 900, 90, "00112233445566778899AABBCCDDEEFF");
        meter.offsets = {-3, 0, 7, 0};
        meter.factors = {500, 1234, 1000, -2};
        installed.receiver->known = {
            sim::KnownRecord(Known(11, 1, "Fenster", 1, 600, 120)),
            sim::KnownRecord(meter),
            sim::KnownRecord(Known(13, 3, "Licht", 0x80 | 0x08 | 2, 61, 0))};
    }
    void TearDown() override {
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->DestroyWindow();
        page.reset();
        ConnectedFrame::TearDown();
    }
    void Open() {
        page = std::make_unique<NYXWirelessTableDlg>(doc.GetConnection(), mainFrame);
        ASSERT_TRUE(page->Create(IDD_NYX_WIRELESS_TABLE_DLG, mainFrame));
        page->ShowWindow(SW_SHOW);
    }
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
    long StateColour(long index) {
        CComVariant colour;
        EXPECT_EQ(CTroviListXRow::GetIndexed(page->GetGrid().GetRow(index), DISPID_TROVIROW_BKCOLOR, 5, colour),
                  S_OK);
        return SUCCEEDED(colour.ChangeType(VT_I4)) ? colour.lVal : -2;
    }
    std::string Text(int id) { return std::string(uitest::TextOf(uitest::Item(page->m_hWnd, id))); }
    bool Checked(int id) { return ::SendMessage(uitest::Item(page->m_hWnd, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) { return ::IsWindowEnabled(uitest::Item(page->m_hWnd, id)) != FALSE; }
    void Toggle(int id) {
        QWidget* box = afxwin::testing::WidgetOf(uitest::Item(page->m_hWnd, id));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    std::unique_ptr<NYXWirelessTableDlg> page;
};

using DeviceTable = std::vector<std::vector<std::string>>;

TEST_F(NYXWirelessTableDlgTest, TheHeardDevicesUpToIdZeroComeFirstThenTheKnownOnes) {
    Open();
    EXPECT_EQ(Rows({0, 1, 3, 5, 6, 7}),
              (DeviceTable{{"101", "", "enOcean", "Neu", "Schl\xFCssel nicht ben\xF6tigt", "1 min 15 sec"},
                     {"102", "", "wMbus", "Neu", "Schl\xFCssel nicht gesetzt / Setzen", "0 min 30 sec"},
                     {"11", "Fenster", "enOcean", "Aktiv", "Schl\xFCssel nicht ben\xF6tigt", "10 min 0 sec"},
                     {"12", "Zaehler", "wMbus", "Aktiv/Flash", "Schl\xFCssel gesetzt / Bearbeiten", "15 min 0 sec"},
                     {"13", "Licht", "Zigbee", "Aktiv/Flash", "Schl\xFCssel nicht ben\xF6tigt", "1 min 1 sec"}}));
    EXPECT_EQ(Rows({12}), (DeviceTable{{"0"}, {"0"}, {"1"}, {"1"}, {"1"}})) << "the rows' origin";
    const std::vector<long> colours{StateColour(0), StateColour(2), StateColour(3)};
    EXPECT_EQ(colours, (std::vector<long>{Color_YELLOW, Color_LIGHTCYAN, Color_LIGHTGREEN}));

    // The data bytes' scaling of each row, kept beside the grid.
    const NYXWirelessTableDlg::DataByteScaling* heard = page->ScalingOf(0);
    const NYXWirelessTableDlg::DataByteScaling* meter = page->ScalingOf(3);
    ASSERT_NE(heard, nullptr);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(heard->factors, (std::array<std::int16_t, 4>{1000, 1000, 1000, 1000}));
    EXPECT_EQ(heard->offsets, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(meter->factors, (std::array<std::int16_t, 4>{500, 1234, 1000, -2}));
    EXPECT_EQ(meter->offsets, (std::array<std::int16_t, 4>{-3, 0, 7, 0}));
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
    for (const Case& c : {Case{2, "2", false, false, true}, Case{3, "90", true, true, true},
                          Case{0, "0", false, false, false}}) {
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
    Toggle(IDC_NYX_WIRELESS_SHOW_ENOCEAN);
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    EXPECT_EQ(Rows({0}), (DeviceTable{{"102"}, {"12"}, {"13"}}));
    EXPECT_EQ(Text(IDC_NYX_WIRELESS_STATUS), "Daten erfolgreich gelesen");
    Toggle(IDC_NYX_WIRELESS_SHOW_HEARD);
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    EXPECT_EQ(Rows({0}), (DeviceTable{{"12"}, {"13"}}));
}

} // namespace
