// The receiver dialog's page of wireless readings over the connected document: the known-device
// table of the simulated receiver gives the columns, the simulated flash ring's EnOcean and
// wireless M-Bus records the rows, read through the server's flash range read.
#include "ConnectedFrame.h"

#include "FlashChunkWriter.h"

#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/wireless/NYXWirelessDataDlg.h"

#include "afx/COleDateTime.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"
#include "devicecom/typelib/TypeLibrary.h"
#include "zukcommon/CDateTime.h"

#include "../framework/UiTestProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Date values count days from 30 December 1899, whereas the device counts seconds from this day.
constexpr double kDeviceEpoch = 29221.0; // 1 January 1980 as a date value
constexpr std::uint16_t kWindowFlash = 2001;
constexpr std::uint16_t kMeterFlash = 2002;

// Turns a date value into device seconds: 29222.5 is 1.5 days after the epoch and gives 129600.
// Rounding matters, since a product just below a whole second would otherwise be cut to the second
// before.
std::uint32_t DeviceTimeOf(double date) {
    return static_cast<std::uint32_t>(std::llround((date - kDeviceEpoch) * 86400.0));
}

// An EnOcean 4BS telegram with data bytes DB0 to DB3 and its checksum.
sim::Bytes EnOceanTelegram(std::uint8_t db0) {
    // The data bytes stand highest first, as 0, 128, 100 and db0, while the page lists them from
    // DB0 upwards.
    sim::Bytes telegram{0xA5, 0x5A, 0x0B, 0x07, 0x00, 0x80, 0x64, db0, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00};
    unsigned sum = 0;
    // The sum leaves out the two leading bytes and the checksum itself, and only its low eight
    // bits are kept. With db0 at 200 the sum is 456, which is stored as 200.
    for (std::size_t i = 2; i < 13; ++i)
        sum += telegram[i];
    telegram[13] = static_cast<std::uint8_t>(sum);
    return telegram;
}

// A wireless M-Bus telegram with two data records: a volume (BCD) and a flow temperature.
sim::Bytes WMBusTelegram() {
    // Both values are stored with the lowest byte first: 78 56 34 12 is read as 12345678 and shown
    // as 12345.678 m^3, and 2D 01 is 301, shown as 30.1 degrees.
    sim::Bytes telegram{0x00, 0x44, 0x2D, 0x2C, 0x78, 0x56, 0x34, 0x12, 0x01, 0x07, 0x00, 0x00, 0x7A, 0x01,
                        0x00, 0x00, 0x00, 0x0C, 0x13, 0x78, 0x56, 0x34, 0x12, 0x02, 0x5A, 0x2D, 0x01};
    // The length byte does not count itself, so the 27 bytes give 26.
    telegram[0] = static_cast<std::uint8_t>(telegram.size() - 1);
    return telegram;
}

// Feeds the simulated receiver and flash ring, then reads them through the real page and compares
// the grid. SetUp defines the two known devices, from which the page makes its columns. Log adds
// records to the flash and has to run before OpenAndRead, which creates the page and clicks the
// read button. Headers, Cells and Status then turn the result into plain text. The simulated data
// is changed only under its lock.
class NYXWirelessDataDlgTest : public dialogstest::ConnectedFrame {
protected:
    void SetUp() override {
        ConnectedFrame::SetUp();
        sim::KnownDevice window = sim::KnownDevice::Named(21, kWindowFlash, "Fenster");
        // A raw byte is multiplied by its factor, divided by 1000 and moved by its offset. Factor
        // 1000 with offset 0 therefore leaves the other three bytes as they are.
        window.factors = {500, 1000, 1000, 1000};
        window.offsets = {-10, 0, 0, 0};
        sim::KnownDevice meter = sim::KnownDevice::Named(22, kMeterFlash, "Zaehler");
        meter.protocol = 2;
        std::lock_guard guard(installed.receiver->lock);
        installed.receiver->known = {sim::KnownRecord(window), sim::KnownRecord(meter)};
    }
    void TearDown() override {
        // The page sits on the document's connection and the main frame, so it goes before the
        // base class takes those down. A test that failed before opening it leaves the pointer
        // null.
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->DestroyWindow();
        page.reset();
        ConnectedFrame::TearDown();
    }
    // One block of records, each `secondsAgo` before now.
    void Log(const std::vector<std::pair<int, sim::Bytes>>& records) {
        std::vector<sim::Bytes> values;
        for (const auto& [secondsAgo, record] : records)
            values.push_back(record);
        flashtest::FlashChunkWriter writer;
        writer.AddRecords(values);
        const std::string chunk = writer.Take(0);
        std::lock_guard guard(installed.flash->lock);
        // The first four bytes of the chunk are not part of the block. Blocks and times are
        // parallel lists, so both must grow by one here.
        installed.flash->blocks.emplace_back(chunk.begin() + 4, chunk.end());
        // The block takes the time of its first record, so the list must not be empty and is given
        // oldest first.
        installed.flash->times.push_back(now - static_cast<std::uint32_t>(records.front().first));
    }
    sim::Bytes At(int secondsAgo, std::uint16_t id, std::uint8_t type, const sim::Bytes& telegram) const {
        return flashtest::Record(now - static_cast<std::uint32_t>(secondsAgo), id, type, telegram);
    }
    void OpenAndRead() {
        page = std::make_unique<NYXWirelessDataDlg>(doc.GetConnection(), mainFrame);
        ASSERT_TRUE(page->Create(IDD_NYX_WIRELESS_DATA_DLG, mainFrame));
        page->ShowWindow(SW_SHOW);
        uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    }
    std::vector<std::string> Headers() {
        std::vector<std::string> headers;
        for (long i = 0; i < page->GetGrid().GetColumnCount(); ++i) {
            IDispatch* column = page->GetGrid().GetColumn(i);
            CComVariant text = CTroviListXRow::GetPlain(column, DISPID_TROVICOLUMN_HEADERTEXT);
            // The column comes with a reference of its own, which is given back once the text has
            // been read.
            column->Release();
            headers.emplace_back(SUCCEEDED(text.ChangeType(VT_BSTR)) ? std::string(CString(text.bstrVal)) : "?");
        }
        return headers;
    }
    std::vector<std::vector<std::string>> Cells() {
        std::vector<std::vector<std::string>> rows;
        for (long i = 0; i < page->GetGrid().GetRowCount(); ++i) {
            CTroviListXRow row(page->GetGrid().GetRow(i));
            // Reads exactly three columns, the count and the two devices of SetUp, so it fits only
            // a grid with both devices known.
            rows.push_back({std::string(row.GetValue(0)), std::string(row.GetValue(1)), std::string(row.GetValue(2))});
        }
        return rows;
    }
    std::string Status() { return std::string(uitest::TextOf(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_STATUS))); }
    // The way back from device seconds to a date value, formatted for locale 1031, German, as the
    // grid shows it.
    std::string DateText(int secondsAgo) const {
        return std::string(zuk::CDateTime(kDeviceEpoch + (now - secondsAgo) / 86400.0).Format(1031, 0));
    }

    std::unique_ptr<NYXWirelessDataDlg> page;
    // One "now" for the records and for the texts expected of them: read twice, it could fall
    // on two sides of a second.
    const std::uint32_t now = DeviceTimeOf(COleDateTime::GetCurrentTime().m_dt);
};

TEST_F(NYXWirelessDataDlgTest, EachKnownDeviceHasAColumnOfItsReadingsInTheRange) {
    // Three records belong to the window and one to the meter. Each column fills from the top on
    // its own, so the grid has three rows and the meter's reading stands beside the window's
    // first, although their times differ.
    Log({{50, At(50, kWindowFlash, RUD_ENOCEAN, EnOceanTelegram(200))},
         {40, At(40, kMeterFlash, RUD_WMBUS, WMBusTelegram())},
         {30, At(30, kWindowFlash, RUD_ENOCEAN, EnOceanTelegram(10))},
         {20, At(20, kWindowFlash, RUD_ENOCEAN, EnOceanTelegram(0))}});
    OpenAndRead();
    EXPECT_EQ(Status(), "Daten erfolgreich gelesen");
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Anzahl", "Fenster (ID 21)", "Zaehler (ID 22)"}));
    const std::vector<std::vector<std::string>> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0][0], "0");
    EXPECT_EQ(cells[2][0], "2");
    // 200 x 500 / 1000 - 10; the other bytes 100, 128 and 0 unscaled.
    EXPECT_EQ(cells[0][1], "[" + DateText(50) + "] [90.000000] [100.000000] [128.000000] [0.000000]");
    // Cuts off the date up to the first bracket and compares the values alone: 10 x 500 / 1000 -
    // 10 is -5.
    EXPECT_EQ(cells[1][1].substr(cells[1][1].find(']') + 1), " [-5.000000] [100.000000] [128.000000] [0.000000]");
    EXPECT_EQ(cells[0][2], "[" + DateText(40) + "]   12345.678000 [m^3]    30.100000 [C, flow]   ")
        << "the two items of the telegram";
    EXPECT_EQ(cells[1][2], "");
    uitest::Shot(page->m_hWnd, "NYXWirelessDataDlg-read");
}

TEST_F(NYXWirelessDataDlgTest, AnEmptyKnownDeviceTableGivesOnlyTheCountColumn) {
    {
        // The inner block releases the lock before the page reads from the receiver.
        std::lock_guard guard(installed.receiver->lock);
        installed.receiver->known.clear();
    }
    // The record is in the flash, but its device is unknown, so it gets neither a column nor a
    // row.
    Log({{50, At(50, kWindowFlash, RUD_ENOCEAN, EnOceanTelegram(200))}});
    OpenAndRead();
    EXPECT_EQ(Headers(), std::vector<std::string>{"Anzahl"});
    EXPECT_EQ(page->GetGrid().GetRowCount(), 0);
    // If the columns were added without clearing the old ones, the count column would now appear
    // twice.
    uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE));
    EXPECT_EQ(Headers(), std::vector<std::string>{"Anzahl"}) << "a second reading rebuilds the columns";
}

} // namespace
