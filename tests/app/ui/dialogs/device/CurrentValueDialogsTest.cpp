// The dialogs of the connected device's values and modem against the simulated device through the
// real server: one entry's current value read (247) and written (23), the GSM strength (150)
// polled on the fast clock, and the choice of how the program view reads current values.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOCurrentValueMonitoringDlg.h"
#include "app/ui/dialogs/bustests/CVARDOGSMStrenghtDlg.h"
#include "app/ui/dialogs/device/NYXDlgChannelCurrValue.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <regex>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

constexpr std::uint16_t kEntryValueCode = 247;
constexpr std::uint16_t kSetValueCode = 23;
constexpr std::uint16_t kGsmStrengthCode = 150;

// Every test starts with a live connection, so doc.GetConnection() can be handed to a dialog at
// once. Dialogs run modally: the checks sit in a handler registered before DoModal, which returns
// only when that handler has closed the dialog.
class ValueDialogsTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        ASSERT_TRUE(ConnectTcpIp());
    }
    // The ID and value of the last value write the device received.
    std::pair<int, float> LastWrite() const {
        // A write carries six bytes: the ID in two, low byte first, then a four-byte float. With
        // no write received, or a shorter one, the result is the pair -1 and 0, which matches no
        // entry.
        const auto writes = Received(kSetValueCode);
        if (writes.empty() || writes.back().size() < 6)
            return {-1, 0.0f};
        const sim::Bytes& payload = writes.back();
        float value = 0;
        // Copied bytewise, since the float starts at offset 2 and need not be aligned.
        std::memcpy(&value, payload.data() + 2, sizeof value);
        // Bytes 7 and 0 give the ID 7; bytes 44 and 1 give 44 + 256 = 300.
        return {payload[0] | payload[1] << 8, value};
    }
};

TEST_F(ValueDialogsTest, TheEntryValueIsReadOnceAtOpeningWithThePcTimeAndRefreshedOnRequest) {
    device.WithState([](sim::DeviceState& state) { state.entryValues[12] = sim::EntryValue{21.25, false}; });
    NYXDlgChannelCurrValue dialog(doc.GetConnection(), nullptr);
    dialog.m_strId = "12";
    dialog.m_strName = "Vorlauf";
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the C would become part of the character code.
    dialog.m_strUnit = "\xb0" "C"; // cp1252, as the model holds it
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Received(kEntryValueCode).size(), 1u);
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_ID), "12");
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_NAME), "Vorlauf");
        // The value is shown with six decimals, whatever its precision.
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_VALUE), "21.250000");
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_STATUS), "Keine Fehler");
        const std::string readTime(Text(shown, IDC_NYX_CHANNEL_READ_TIME));
        EXPECT_TRUE(std::regex_match(readTime, std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)"))) << readTime;
        // The first 14 characters, "dd.mm.yyyy hh:", are compared with the current time; the rest
        // is taken from the shown text itself, so minutes and seconds may differ.
        EXPECT_EQ(readTime, std::string(CTime::GetCurrentTime().Format("%d.%m.%Y %H:%M:%S")).substr(0, 14) +
                                readTime.substr(14)); // the same day, hour and minute tens as now
        afxwin::testing::SaveScreenshot(shown, "NYXDlgChannelCurrValue");
        // An entry the device has no value for: an empty value and "Fehler".
        device.WithState([](sim::DeviceState& state) { state.entryValues.erase(12); });
        // The entry was erased from the device while the dialog was open, so only a new request
        // can reveal it. The request count rising from 1 to 2 shows that the button asked again.
        Press(shown, IDC_NYX_CHANNEL_REFRESH);
        EXPECT_EQ(Received(kEntryValueCode).size(), 2u);
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_VALUE), "");
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_STATUS), "Fehler");
        Press(shown, IDOK);
    });
    dialog.DoModal();
    // A read names its entry by the digits of its ID as text, unlike a write, which carries the ID
    // as a binary number.
    EXPECT_EQ(Received(kEntryValueCode).front(), sim::Bytes({'1', '2'}));
}

// The leading number with a point is sent; the status tells whether the device took it, and the
// typed text stays until "Aktualisieren".
TEST_F(ValueDialogsTest, TransferSendsTheLeadingNumberAndShowsTheWriteResult) {
    struct Case {
        const char* typed;
        float sent;
    };
    // Reading stops at the first character that does not fit a number with a decimal point: "12,5"
    // gives 12, "x12" gives 0 and is still sent, and "-3.25e1" gives -32.5. All four results are
    // exact as floats, so they can be compared for equality.
    const Case cases[] = {{"12.5", 12.5f}, {"12,5", 12.0f}, {"x12", 0.0f}, {"-3.25e1", -32.5f}};
    NYXDlgChannelCurrValue dialog(doc.GetConnection(), nullptr);
    dialog.m_strId = "7";
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // Kept to show that a transfer does not count as a read: the time must stay the same
        // through all the cases.
        const CString readTime = Text(shown, IDC_NYX_CHANNEL_READ_TIME);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            Type(shown, IDC_NYX_CHANNEL_VALUE, c.typed);
            Press(shown, IDC_NYX_CHANNEL_TRANSFER);
            EXPECT_EQ(LastWrite(), std::make_pair(7, c.sent));
            EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_STATUS), "Keine Fehler");
            EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_VALUE), c.typed);
            EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_READ_TIME), readTime);
        }
        // A device that refuses the write: the status says so.
        device.SetHandler(kSetValueCode, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            // A reply of 0 without data stands for the refusal; the dialog must turn it into
            // "Fehler".
            return sim::SimReply{0, {}};
        });
        Type(shown, IDC_NYX_CHANNEL_VALUE, "4");
        Press(shown, IDC_NYX_CHANNEL_TRANSFER);
        EXPECT_EQ(Text(shown, IDC_NYX_CHANNEL_STATUS), "Fehler");
        Press(shown, IDOK);
    });
    dialog.DoModal();
    // Four cases and the refused write: the device records a request even when its handler turns
    // it down.
    EXPECT_EQ(Received(kSetValueCode).size(), 5u);
}

// A guest writes nothing to the unit: the dialog shows the value, its transfer is off.
TEST_F(ValueDialogsTest, AGuestSeesTheValueAndCannotTransferOne) {
    // SetUp has already connected with full rights, so that connection is closed and a new one
    // made with the guest password. The check for right 1 makes sure that the disabled button is
    // tested for a guest.
    doc.DisconnectFromDevice();
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    ASSERT_TRUE(ConnectTcpIp("gast"));
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    // The dialog receives only the connection, so the document, which knows the right of access,
    // is set at the application as well. It is taken back after DoModal, before the fixture goes.
    app.SetDocument(&doc);
    NYXDlgChannelCurrValue dialog(doc.GetConnection(), nullptr);
    dialog.m_strId = "7";
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_FALSE(Enabled(shown, IDC_NYX_CHANNEL_TRANSFER));
        Press(shown, IDOK);
    });
    dialog.DoModal();
    app.SetDocument(nullptr);
    EXPECT_TRUE(Received(kSetValueCode).empty());
}

// Both ends of the range count as valid. Values beyond it are not clamped to the nearer end: 101
// shows 0, not 100.
TEST(GsmStrength, AnswersOutsideThePercentRangeShowZero) {
    const std::pair<int, int> cases[] = {{57, 57}, {0, 0}, {100, 100}, {-1, 0}, {101, 0}, {150, 0}};
    for (const auto& [answer, shown] : cases)
        EXPECT_EQ(CVARDOGSMStrenghtDlg::ShownStrength(answer), shown) << answer;
}

// The device's "CSQ:" answer goes through the server's conversion (18 of 31 is 58 %, 99 is
// unknown); each request comes 2 s after the previous answer, and an unchanged answer leaves the
// field alone.
TEST_F(ValueDialogsTest, TheGsmStrengthIsPolledTwoSecondsApartAndShownWhenItChanges) {
    // Guards requestTimes, which the device's handler fills while the test reads it from the
    // dialog's side.
    std::mutex lock;
    std::vector<ULONGLONG> requestTimes;
    device.SetHandler(kGsmStrengthCode, [&](const sim::SimFrame& request, sim::DeviceState& state) {
        {
            std::lock_guard<std::mutex> guard(lock);
            requestTimes.push_back(win::Clock::TickCount64());
        }
        // The handler replaces the simulator's own answer, so it has to return the stored record
        // itself. That keeps the answer changeable while the dialog is polling.
        return std::optional<sim::SimReply>(sim::SimReply{1, state.records[request.code]});
    });
    const auto answer = [&](const std::string& text) {
        device.WithState([&](sim::DeviceState& state) {
            state.records[kGsmStrengthCode] = sim::Bytes(text.begin(), text.end());
        });
    };
    const auto requests = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return requestTimes.size();
    };
    // Set before the dialog runs, since the first request goes out as it opens. 18 * 100 / 31 is
    // 58.06, shown as 58.
    answer("+CSQ: 18,0");
    CVARDOGSMStrenghtDlg dialog(doc.GetConnection(), nullptr);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(requests(), 1u);
        EXPECT_EQ(Text(shown, IDC_VARDO_GSM_STRENGTH), "58");
        afxwin::testing::SaveScreenshot(shown, "CVARDOGSMStrenghtDlg");
        // The same answer again: the field is not written, so a text put there stays.
        CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_GSM_STRENGTH))->SetWindowText("marked");
        // Waiting for the third request matters: it goes out only after the second answer has been
        // handled, so by then the dialog has had its chance to overwrite "marked".
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return requests() >= 3; }, 10000));
        EXPECT_EQ(Text(shown, IDC_VARDO_GSM_STRENGTH), "marked");
        answer("+CSQ: 99,99");
        // 99 is converted to 0, which differs from the last strength of 58, so this time the field
        // is written and "marked" disappears.
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return Text(shown, IDC_VARDO_GSM_STRENGTH) == "0"; }, 10000));
        Press(shown, IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_nStrength, 0);
    std::lock_guard<std::mutex> guard(lock);
    // Starts at 1 because each request is compared with the one before it. The limit of 1900 ms
    // leaves 100 ms of tolerance below the two seconds.
    for (std::size_t i = 1; i < requestTimes.size(); ++i)
        EXPECT_GE(requestTimes[i] - requestTimes[i - 1], 1900u) << i;
}

TEST_F(ValueDialogsTest, WithoutAConnectionTheGsmFieldShowsZeroAndNothingIsAsked) {
    CVARDOGSMStrenghtDlg dialog(nullptr, nullptr);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // Without a connection the dialog still opens and shows 0, and it is closed here through
        // WM_CLOSE instead of OK.
        EXPECT_EQ(Text(shown, IDC_VARDO_GSM_STRENGTH), "0");
        ::PostMessage(shown, WM_CLOSE, 0, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(Received(kGsmStrengthCode).empty());
}

using GsmFrameCommand = dialogstest::ConnectedFrame;

TEST_F(GsmFrameCommand, OpensTheGsmDialogOverTheDocumentsConnection) {
    // 31 is the top of the scale, so the dialog must show 100. The record is set before the
    // command, whose dialog asks at once.
    device.WithState([](sim::DeviceState& state) {
        const std::string text = "+CSQ: 31,0";
        state.records[kGsmStrengthCode] = sim::Bytes(text.begin(), text.end());
    });
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_GSM_STRENGTH), "100");
        Press(shown, IDOK);
    });
    Command(ID_VARDO_GSM_STRENGTH);
    // The dialog is closed right after opening, so the one request is the one made at opening.
    EXPECT_EQ(Received(kGsmStrengthCode).size(), 1u);
}

TEST_F(ValueDialogsTest, TheCurrentValueChoiceGivesItsFlagsAndTheShownInterval) {
    CVARDOCurrentValueMonitoringDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_TRUE(dialogtest::Checked(shown, IDC_VARDO_CURRENT_VALUE_PROGRAM));
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL));
        EXPECT_EQ(Text(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL), "5");
        // The interval list stands at 58,62 beside "Alle".
        CRect expected(58, 62, 108, 122);
        // The template's position is in dialog units, which depend on the dialog's font, so it is
        // converted to pixels before comparing.
        CWnd::FromHandle(shown)->MapDialogRect(&expected);
        CRect placed;
        ::GetWindowRect(::GetDlgItem(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL), &placed);
        CWnd::FromHandle(shown)->ScreenToClient(&placed);
        // Only the corner is compared: a drop-down's template height includes its opened list,
        // while the window rectangle covers the closed control.
        EXPECT_EQ(placed.TopLeft(), expected.TopLeft());
        Press(shown, IDC_VARDO_CURRENT_VALUE_ALL);
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL));
        // CB_SETCURSEL does not notify the parent, so the test sends CBN_SELCHANGE itself, as a
        // user's choice would. Entry 3 is "30", and the member must follow while the dialog is
        // still open.
        const HWND list = ::GetDlgItem(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL);
        ::SendMessage(list, CB_SETCURSEL, 3, 0);
        ::SendMessage(shown, WM_COMMAND, static_cast<WPARAM>(MAKELONG(IDC_VARDO_CURRENT_VALUE_INTERVAL, CBN_SELCHANGE)),
                      reinterpret_cast<LPARAM>(list));
        EXPECT_EQ(dialog.m_strInterval, "30");
        afxwin::testing::SaveScreenshot(shown, "CVARDOCurrentValueMonitoringDlg");
        Press(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Exactly one of the three flags is 1, here the one for "Alle".
    EXPECT_EQ(std::make_tuple(dialog.m_nProgramValue, dialog.m_nOnce, dialog.m_nAll), std::make_tuple(0, 0, 1));
    EXPECT_EQ(dialog.m_strInterval, "30");
}

// "Einmal" after "Alle" disables the list again; the shown entry stays the interval.
TEST_F(ValueDialogsTest, OnceAfterAllDisablesTheListAndKeepsItsEntry) {
    CVARDOCurrentValueMonitoringDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_CURRENT_VALUE_ALL);
        ::SendMessage(::GetDlgItem(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL), CB_SETCURSEL, 4, 0);
        // Entry 4 was selected without a CBN_SELCHANGE, so the "60" expected after OK has to be
        // taken from the list itself, even though it is disabled by then.
        Press(shown, IDC_VARDO_CURRENT_VALUE_ONCE);
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_CURRENT_VALUE_INTERVAL));
        Press(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::make_tuple(dialog.m_nProgramValue, dialog.m_nOnce, dialog.m_nAll), std::make_tuple(0, 1, 0));
    EXPECT_EQ(dialog.m_strInterval, "60");
}

} // namespace
