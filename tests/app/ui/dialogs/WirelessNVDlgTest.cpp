// The receiver dialog's page of network variables, as a child of the main frame over the
// connected document: which IDs each selection lists and how the wireless ones are named.
#include "ConnectedFrame.h"

#include "ProgramHandlers.h"

#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/wireless/NYXWirelessNVDlg.h"

#include "afxwin/testing/WindowTesting.h"

#include "../framework/UiTestProgram.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each test starts from a receiver that holds four variable IDs and one known device, then opens
// the page itself, so a test can still change the simulated receiver before the page exists.
class NYXWirelessNVDlgTest : public dialogstest::ConnectedFrame {
protected:
    void SetUp() override {
        ConnectedFrame::SetUp();
        // The device's table: 16-byte rows with the ID first.
        sim::Bytes table;
        // The ID goes in low byte first: 1500 is 0x05DC, so its row starts 0xDC, 0x05, and the
        // other 14 bytes stay zero. IDs above 255 are needed to show that both bytes are read.
        for (std::uint16_t id : {1500, 2013, 6000, 6001}) {
            sim::Bytes row(16, 0);
            row[0] = static_cast<std::uint8_t>(id);
            row[1] = static_cast<std::uint8_t>(id >> 8);
            table.insert(table.end(), row.begin(), row.end());
        }
        device.WithState([&](sim::DeviceState& state) { state.records[sim::kNetworkTableRecord] = table; });
        // The known list is shared with the simulated receiver, so it is replaced under the
        // receiver's lock. The guard lasts to the end of SetUp and is gone before a test opens the
        // page.
        std::lock_guard guard(installed.receiver->lock);
        installed.receiver->known = {sim::KnownRecord(sim::KnownDevice::Named(5, 2001, "Kessel"))};
    }
    // A null connection is a valid argument here and gives the disconnected page. A failed
    // ASSERT_TRUE leaves this helper but not the calling test.
    void Open(IVardoConnection* connection) {
        page = std::make_unique<NYXWirelessNVDlg>(connection, mainFrame);
        ASSERT_TRUE(page->Create(IDD_NYX_WIRELESS_NV_DLG, mainFrame));
        page->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The page is a child of mainFrame, so its window and object go before the base class
        // takes its part down. The pointer is null if a test never called Open.
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->DestroyWindow();
        page.reset();
        ConnectedFrame::TearDown();
    }
    void Read() { uitest::Click(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE)); }
    // A click on the check box's indicator, at its left.
    void Toggle(int id) {
        QWidget* box = afxwin::testing::WidgetOf(uitest::Item(page->m_hWnd, id));
        // The click goes through the widget like a user's, so the page's own handlers run, which
        // setting the check state directly would not ensure.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    CString Status() { return uitest::TextOf(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_STATUS)); }
    // ID and name of each row.
    std::vector<std::pair<std::string, std::string>> Shown() {
        std::vector<std::pair<std::string, std::string>> rows;
        for (long i = 0; i < page->GetGrid().GetRowCount(); ++i) {
            // Column 2 holds the ID and column 1 the name; the pair puts the ID first.
            CTroviListXRow row(page->GetGrid().GetRow(i));
            rows.emplace_back(std::string(row.GetValue(2)), std::string(row.GetValue(1)));
        }
        return rows;
    }

    std::unique_ptr<NYXWirelessNVDlg> page;
};

using Rows = std::vector<std::pair<std::string, std::string>>;

TEST_F(NYXWirelessNVDlgTest, TheWirelessSelectionNamesEachVariableAfterItsDevice) {
    Open(doc.GetConnection());
    EXPECT_EQ(::SendMessage(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_SHOW_WIRELESS_NVS), BM_GETCHECK, 0, 0),
              BST_CHECKED);
    Read();
    // 6000 is still listed under the wireless selection while 6001 is not, and a variable with no
    // device name shows "-".
    EXPECT_EQ(Shown(), (Rows{{"1500", "-"}, {"2013", "Kessel"}, {"6000", "-"}}));
    EXPECT_EQ(Status(), "Daten erfolgreich gelesen");
    uitest::Shot(page->m_hWnd, "NYXWirelessNVDlg-wireless");
}

TEST_F(NYXWirelessNVDlgTest, TheStandardSelectionAloneListsTheIdsFrom6000On) {
    Open(doc.GetConnection());
    // The wireless box starts checked, so this click clears it; the next one sets the standard
    // box.
    Toggle(IDC_NYX_WIRELESS_SHOW_WIRELESS_NVS);
    Toggle(IDC_NYX_WIRELESS_SHOW_STANDARD_NVS);
    Read();
    EXPECT_EQ(Shown(), (Rows{{"6000", "-"}, {"6001", "-"}}));
}

TEST_F(NYXWirelessNVDlgTest, AWirelessVariableWithoutItsDeviceEndsTheReadingWithTheRowsSoFar) {
    {
        // The inner block releases the lock before the page is opened and reads.
        std::lock_guard guard(installed.receiver->lock);
        installed.receiver->known.clear();
    }
    Open(doc.GetConnection());
    Read();
    // 1500 is listed before the failure. 2013 needs the missing device and stops the loop, so 6000
    // behind it does not appear either.
    EXPECT_EQ(Shown(), (Rows{{"1500", "-"}}));
    EXPECT_EQ(Status(), "Daten konnten nicht gelesen werden");
}

TEST_F(NYXWirelessNVDlgTest, WithoutAConnectionTheReadButtonIsOff) {
    Open(nullptr);
    EXPECT_EQ(Status(), "Keine Verbindung");
    EXPECT_FALSE(::IsWindowEnabled(uitest::Item(page->m_hWnd, IDC_NYX_WIRELESS_READ_TABLE)));
}

} // namespace
