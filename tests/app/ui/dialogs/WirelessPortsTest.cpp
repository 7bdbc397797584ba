// The wireless receivers' port configuration over the connected document and the simulated
// receiver's port table: rows by port number, what "Comports setzen" leaves in the device, the
// refused typed texts and writes, and the wireless about box.
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"
#include "app/ui/dialogs/wireless/NYXWirelessAboutDlg.h"
#include "app/ui/dialogs/wireless/NYXWirelessComPortDlg.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include "../framework/UiTestProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using afxwin::ModalKind;

// Port 2 at position 0; the fifth byte of each entry is the device's own.
const sim::Bytes kDeviceTable{2, 2, 1, 0x61, 9, 1, 1, 0, 0x20, 7, 3, 3, 1, 0x12, 5};

// Control IDs of one table row, so that the same checks run over the three rows.
struct RowIds {
    int protocol, baud, format, active;
};
constexpr RowIds kMbus{IDC_NYX_WIRELESS_MBUS_PROTOCOL, IDC_NYX_WIRELESS_MBUS_BAUD, IDC_NYX_WIRELESS_MBUS_FORMAT,
                       IDC_NYX_WIRELESS_MBUS_ACTIVE};
constexpr RowIds kField1{IDC_NYX_WIRELESS_FIELD1_PROTOCOL, IDC_NYX_WIRELESS_FIELD1_BAUD,
                         IDC_NYX_WIRELESS_FIELD1_FORMAT, IDC_NYX_WIRELESS_FIELD1_ACTIVE};
constexpr RowIds kField2{IDC_NYX_WIRELESS_FIELD2_PROTOCOL, IDC_NYX_WIRELESS_FIELD2_BAUD,
                         IDC_NYX_WIRELESS_FIELD2_FORMAT, IDC_NYX_WIRELESS_FIELD2_ACTIVE};

class NYXWirelessComPortDlgTest : public dialogstest::ConnectedFrame {
protected:
    // The action runs with the receiver's lock held from start to end. Keep it short and do not
    // drive the dialog from inside it.
    void WithReceiver(const std::function<void(sim::WirelessReceiver&)>& action) {
        std::lock_guard guard(installed.receiver->lock);
        action(*installed.receiver);
    }
    sim::Bytes DeviceTable() {
        sim::Bytes table;
        // The table is copied out under the lock, so the comparison afterwards works on a
        // snapshot.
        WithReceiver([&](sim::WirelessReceiver& receiver) { table = receiver.portTable; });
        return table;
    }
    void OpenPorts(IVardoConnection* connection, const std::function<void(HWND)>& drive) {
        // DoModal does not return until the dialog closes, so the driver has to be registered
        // first. The driver must also end the dialog itself; the tests do so by pressing OK as
        // their last step.
        responder.ExpectDriven(ModalKind::Dialog, drive);
        NYXWirelessComPortDlg ports(connection);
        ports.DoModal();
    }
    void OpenPorts(const std::function<void(HWND)>& drive) { OpenPorts(doc.GetConnection(), drive); }
    // Gives protocol, baud rate and format as shown, then "an" or "aus" for the check box, so one
    // comparison covers a whole row.
    static std::vector<std::string> Row(HWND dialog, const RowIds& row) {
        std::vector<std::string> shown;
        for (int id : {row.protocol, row.baud, row.format})
            shown.emplace_back(uitest::TextOf(uitest::Item(dialog, id)));
        shown.emplace_back(::SendMessage(uitest::Item(dialog, row.active), BM_GETCHECK, 0, 0) == BST_CHECKED ? "an"
                                                                                                            : "aus");
        return shown;
    }
    static void Type(HWND dialog, int combo, const char* text) {
        // The window handle belongs to the combo box, but the typing has to reach the line edit
        // inside it. A combo box that is not editable has no line edit and fails the second
        // assertion.
        auto* box = qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(uitest::Item(dialog, combo)));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->lineEdit(), nullptr);
        // With the old text selected, the first key replaces it; otherwise "19200" would be added
        // to the text already there.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
    static CString Status(HWND dialog) { return uitest::TextOf(uitest::Item(dialog, IDC_NYX_WIRELESS_STATUS)); }
    static void Press(HWND dialog, int id) { uitest::Click(uitest::Item(dialog, id)); }
    // Counts the port tables that reached the receiver, including those it refused. That separates
    // a write stopped in the dialog (0) from one turned down by the device (1).
    int TablesSent() { return static_cast<int>(Received(73).size()); }
};

TEST_F(NYXWirelessComPortDlgTest, TheRowsFollowThePortNumbersAndGoBackWithTheDevicesOwnBytes) {
    // The table is set before the dialog opens, because the dialog reads it while opening: the
    // rows are checked without a press on the read button.
    WithReceiver([](sim::WirelessReceiver& receiver) { receiver.portTable = kDeviceTable; });
    OpenPorts([&](HWND dialog) {
        EXPECT_EQ(Row(dialog, kMbus), (std::vector<std::string>{"enOcean", "9600", "8N1", "aus"}));
        EXPECT_EQ(Row(dialog, kField1), (std::vector<std::string>{"wMbus", "115200", "8E1", "an"}));
        EXPECT_EQ(Row(dialog, kField2), (std::vector<std::string>{"Zigbee", "4800", "8O1", "an"}));
        EXPECT_TRUE(::IsWindowEnabled(uitest::Item(dialog, kField1.protocol)));
        uitest::Shot(dialog, "NYXWirelessComPortDlg-read");
        // A typed text equal to an entry counts as that entry.
        Type(dialog, kMbus.baud, "19200");
        Press(dialog, IDC_NYX_WIRELESS_SET_PORTS);
        EXPECT_EQ(Status(dialog), "Daten erfolgreich geschrieben.");
        Press(dialog, IDOK);
    });
    // The entries now stand in port order 1, 2, 3, whereas the device had port 2 first. The fifth
    // bytes 9, 7, 5 keep their positions and do not move with their ports: 9 came with port 2 and
    // now stands in the entry of port 1. The typed rate changes 0x20 to 0x30.
    EXPECT_EQ(DeviceTable(), (sim::Bytes{1, 1, 0, 0x30, 9, 2, 2, 1, 0x61, 7, 3, 3, 1, 0x12, 5}));
    EXPECT_EQ(TablesSent(), 1);
}

TEST_F(NYXWirelessComPortDlgTest, TheTableStaysDisabledUntilAReadSucceeds) {
    // 72 is the read request. Refusing it before the dialog opens makes the first read fail, which
    // leaves the twelve row controls disabled.
    WithReceiver([](sim::WirelessReceiver& receiver) { receiver.refusing = {72}; });
    OpenPorts([&](HWND dialog) {
        for (const RowIds& row : {kMbus, kField1, kField2})
            for (int id : {row.protocol, row.baud, row.format, row.active})
                EXPECT_FALSE(::IsWindowEnabled(uitest::Item(dialog, id))) << id;
        Press(dialog, IDC_NYX_WIRELESS_READ_PORTS);
        EXPECT_EQ(Status(dialog), "Daten konnten nicht gelesen werden!");
        // The refusal is lifted while the dialog is open, so the same button succeeds on the
        // second press and enables the rows.
        WithReceiver([](sim::WirelessReceiver& receiver) { receiver.refusing.clear(); });
        Press(dialog, IDC_NYX_WIRELESS_READ_PORTS);
        EXPECT_EQ(Status(dialog), "Daten erfolgreich gelesen");
        EXPECT_TRUE(::IsWindowEnabled(uitest::Item(dialog, kField2.active)));
        Press(dialog, IDOK);
    });
    EXPECT_EQ(TablesSent(), 0) << "OK sends nothing";
}

TEST_F(NYXWirelessComPortDlgTest, ATypedTextThatIsNoEntryIsRefusedAndNothingIsSent) {
    WithReceiver([](sim::WirelessReceiver& receiver) { receiver.portTable = kDeviceTable; });
    OpenPorts([&](HWND dialog) {
        // The combo box accepts free text, so the check happens when the table is to be written,
        // not while typing.
        Type(dialog, kField2.protocol, "LoRa");
        // The box opens during the press below, so its answer has to be queued beforehand. The
        // expected text names both the rejected entry and its row.
        responder.ExpectMessageBox(IDOK, "\"LoRa\" in der Zeile \"Field2\"");
        Press(dialog, IDC_NYX_WIRELESS_SET_PORTS);
        EXPECT_EQ(Status(dialog), "Schreiben Fehlgeschlagen!");
        Press(dialog, IDOK);
    });
    // One bad row holds back the whole table; the two valid rows are not sent either.
    EXPECT_EQ(TablesSent(), 0);
    EXPECT_EQ(DeviceTable(), kDeviceTable);
}

TEST_F(NYXWirelessComPortDlgTest, ATableTheDeviceRefusesIsReportedAsAFailedWrite) {
    WithReceiver([](sim::WirelessReceiver& receiver) {
        receiver.portTable = kDeviceTable;
        // 73 is the write request. The read stays allowed, so the rows are filled and valid, and
        // the failure can come only from the device.
        receiver.refusing = {73};
    });
    OpenPorts([&](HWND dialog) {
        Press(dialog, IDC_NYX_WIRELESS_SET_PORTS);
        EXPECT_EQ(Status(dialog), "Schreiben Fehlgeschlagen!");
        Press(dialog, IDOK);
    });
    // The status text is the same as for a refused typed text; the count of 1 shows that this time
    // the table did go out.
    EXPECT_EQ(TablesSent(), 1);
    EXPECT_EQ(DeviceTable(), kDeviceTable);
}

TEST_F(NYXWirelessComPortDlgTest, WithoutAConnectionTheDeviceButtonsAreOff) {
    // The null connection picks the two-argument overload. The dialog still opens and can be
    // closed with OK.
    OpenPorts(nullptr, [&](HWND dialog) {
        EXPECT_EQ(Status(dialog), "Keine Verbindung");
        EXPECT_FALSE(::IsWindowEnabled(uitest::Item(dialog, IDC_NYX_WIRELESS_READ_PORTS)));
        EXPECT_FALSE(::IsWindowEnabled(uitest::Item(dialog, IDC_NYX_WIRELESS_SET_PORTS)));
        EXPECT_FALSE(::IsWindowEnabled(uitest::Item(dialog, kMbus.protocol)));
        Press(dialog, IDOK);
    });
}

TEST(NYXWirelessAboutDlgTest, TheBoxNamesTheThreeRadioProtocols) {
    // No fixture here, so the test builds its own surroundings. The configuration folder is
    // declared before the application and is therefore destroyed after it.
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    CVARDOManagerApp app;
    afxwin::testing::ModalResponder responder;
    CString text;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        // The text is taken while the dialog is open, since its controls do not outlast DoModal.
        text = uitest::TextOf(uitest::Item(dialog, IDC_NYX_WIRELESS_ABOUT_TEXT));
        EXPECT_FALSE(::IsWindowEnabled(uitest::Item(dialog, IDC_NYX_WIRELESS_ABOUT_TEXT)));
        uitest::Click(uitest::Item(dialog, IDOK));
    });
    NYXWirelessAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    // The search respects upper and lower case, so the names must appear in exactly these
    // spellings.
    for (const char* protocol : {"EnOcean", "M-Bus", "ZigBee"})
        EXPECT_NE(std::string(text).find(protocol), std::string::npos) << text;
}

} // namespace
