// The M-Bus read-out test against the simulated device through the real server: the record the
// device receives for the entry's settings at each firmware, a real meter telegram decoded by the
// server as the dialog shows it, the device's failure codes, the clipboard and the resizing.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOMBusTestDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace mbustestdlg {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using bustest::ClipboardText;

constexpr std::uint16_t kReadMBus = 60;
const char* const kTelegram = "EFE_Engelmann-WaterStar";

std::string FixtureText(const std::string& name) {
    const char* root = std::getenv("ZUK_TEST_DATA");
    std::ifstream file(std::string(root == nullptr ? "/work/shared" : root) + "/fixtures/mbus/frames/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

sim::Bytes HexBytes(const std::string& text) {
    sim::Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    return bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

CVARDOMBusTestDlg& Dialog(HWND shown) {
    return *dynamic_cast<CVARDOMBusTestDlg*>(CWnd::FromHandlePermanent(shown));
}

struct Settings {
    const char* page = "5b";
    const char* medium = "07";
    const char* port = "DEF_FIELD2";
};

std::unique_ptr<CVARDOMbusInstruction> Meter(const Settings& settings) {
    auto meter = std::make_unique<CVARDOMbusInstruction>();
    meter->SetAddress("4990254");
    meter->SetBaud("2400");
    meter->SetManufacturer("EFE");
    meter->SetVersion("0");
    meter->SetMedium(settings.medium);
    meter->SetPage(settings.page);
    meter->SetPort(settings.port);
    meter->SetSecondary(1);
    meter->SetSynchronise(1);
    return meter;
}

class MBusTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void AnswerTelegram() {
        const sim::Bytes telegram = HexBytes(FixtureText(std::string(kTelegram) + ".hex"));
        ASSERT_FALSE(telegram.empty());
        device.WithState([&](sim::DeviceState& state) { state.records[kReadMBus] = telegram; });
    }
    void Run(const Settings& settings, const std::function<void(HWND)>& drive) {
        BusTestDlgFixture::Run<CVARDOMBusTestDlg>(Meter(settings).release(), drive);
    }
    sim::Bytes LastRecord() { return LastReceived(kReadMBus); }
};

// The record: baud / 300, flags, selection length, page, then address, maker, version, medium.
TEST_F(MBusTestDlgTest, PortAndSynchroniseReachTheRecordOnlyFromTheirFirmware) {
    struct Case {
        int firmware;
        std::uint8_t flags;
    };
    // 0x53 is the old form's secondary addressing, which carries no port; 0x08 is port 2 and
    // 0x10 the synchronise flag of the new form.
    const Case cases[] = {{2022, 0x53}, {2023, 0x0B}, {2024, 0x1B}};
    for (const Case& c : cases) {
        ConnectAt(c.firmware);
        Run({}, [](HWND shown) { Press(shown, IDC_VARDO_MBUS_TEST_START); });
        const sim::Bytes record = LastRecord();
        ASSERT_EQ(record.size(), 12u) << c.firmware;
        EXPECT_EQ(record[0], 2400 / 300) << c.firmware;
        EXPECT_EQ(record[1], c.flags) << c.firmware;
        EXPECT_EQ(record[2], 8) << c.firmware;
    }
}

TEST_F(MBusTestDlgTest, PageAndMediumGoAsHexadecimalBytes) {
    ConnectAt(2024);
    struct Case {
        Settings settings;
        std::uint8_t page;
        std::uint8_t medium;
    };
    const Case cases[] = {{{"0x5B", "07"}, 0x5B, 0x07},
                          {{"5b", "07"}, 0x5B, 0x07},
                          {{"5B", "101"}, 0x5B, 0x01},
                          {{"7B", "0x0e"}, 0x7B, 0x0E},
                          // 100 goes as 0, which the server's object takes as "any medium".
                          {{"5B", "100"}, 0x5B, 0xFF}};
    for (const Case& c : cases) {
        Run(c.settings, [](HWND shown) { Press(shown, IDC_VARDO_MBUS_TEST_START); });
        const sim::Bytes record = LastRecord();
        ASSERT_EQ(record.size(), 12u) << c.settings.page;
        EXPECT_EQ(record[3], c.page) << c.settings.page;
        EXPECT_EQ(record[11], c.medium) << c.settings.medium;
    }
}

TEST_F(MBusTestDlgTest, ARealTelegramFillsTheFieldsTheRowsAndTheClipboard) {
    ConnectAt(2024);
    AnswerTelegram();
    const std::string expected = FixtureText(std::string(kTelegram) + ".expected.xml");
    std::size_t records = 0;
    for (std::size_t at = expected.find("<DataRecord"); at != std::string::npos; at = expected.find("<DataRecord", at + 1))
        ++records;
    Run({}, [&](HWND shown) {
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_MBUS_TEST_COPY));
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_MBUS_TEST_HEXFRAME));
        Press(shown, IDC_VARDO_MBUS_TEST_START);
        EXPECT_FALSE(Text(shown, IDC_VARDO_MBUS_TEST_STATUS).IsEmpty());
        EXPECT_NE(Text(shown, IDC_VARDO_MBUS_TEST_STATUS), "Keine Antwort");
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_MANUFACTURER).Left(5), "EFE: ");
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_ID), "4990254");
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_ACCESS), "12");
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_SIZE), "87");
        EXPECT_FALSE(Text(shown, IDC_VARDO_MBUS_TEST_TIME).IsEmpty());
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_MBUS_TEST_START));
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_MBUS_TEST_COPY));
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_MBUS_TEST_HEXFRAME));

        CVARDOListCtrl& list = Dialog(shown).GetListCtrl();
        ASSERT_EQ(static_cast<std::size_t>(list.GetItemCount()), records);
        EXPECT_EQ(list.GetItemText(0, 0), "1");
        EXPECT_EQ(list.GetItemText(2, 1), "0.332000") << "a volume with six decimals";
        // The meter's time point, and its dates of the storage records, in German.
        int dates = 0;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            const std::string unit(list.GetItemText(row, 2));
            const std::string value(list.GetItemText(row, 1));
            if (unit == "date & time")
                EXPECT_EQ(value, "13.03.2014 12:10:00");
            if (unit.find("date") != std::string::npos) {
                ++dates;
                EXPECT_TRUE(std::regex_match(value, std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)"))) << value;
            }
        }
        EXPECT_GE(dates, 2);
        afxwin::testing::SaveScreenshot(shown, "CVARDOMBusTestDlg");

        Press(shown, IDC_VARDO_MBUS_TEST_COPY);
        const std::vector<std::string> lines = Lines(ClipboardText());
        ASSERT_EQ(lines.size(), records + 2);
        EXPECT_EQ(lines[0], "Vendor short;Vendor long;Medium;Version;Page");
        EXPECT_EQ(lines[1].substr(0, 4), "EFE;");
        EXPECT_EQ(lines[1].substr(lines[1].size() - 3), ";5b");
        EXPECT_EQ(lines[4], std::string(list.GetItemText(2, 2)) + ";" + std::string(list.GetItemText(2, 3)));

        Press(shown, IDC_VARDO_MBUS_TEST_HEXFRAME);
        std::string frame = FixtureText(std::string(kTelegram) + ".hex");
        frame.erase(frame.find_last_not_of(" \r\n") + 1);
        EXPECT_EQ(ClipboardText(), frame + " ");
    });
}

TEST_F(MBusTestDlgTest, FailureCodesShowTheirMessageThenKeineAntwort) {
    ConnectAt(2024);
    struct Case {
        std::int16_t code;
        const char* message;
        const char* log;
    };
    const Case cases[] = {
        {-5, "M-Bus Ger\xe4t antwortet nicht", "CVARDOMBusTestDlg::Initialize -  MBus device does not answer"},
        {-6, "M-Bus Ger\xe4t antwortet nicht", "CVARDOMBusTestDlg::Initialize -  MBus device does not answer"},
        {-4, "Unzul\xe4ssiger Befehlsatz", "CVARDOMBusTestDlg::Initialize -  invalid instruction set"},
        {-2, "Die serielle Schnittstelle wird gerade verwendet",
         "CVARDOMBusTestDlg::Initialize -  serial MBus line is occupied by another task"},
        {-3, nullptr, "CVARDOMBusTestDlg::Initialize -  failed on unknown error"},
    };
    for (const Case& c : cases) {
        AnswerCode(kReadMBus, c.code);
        testsupport::LogCapture log;
        Run({}, [&](HWND shown) {
            std::string shownText;
            if (c.message != nullptr)
                responder.ExpectDriven(ModalKind::Dialog, [&](HWND message) {
                    shownText = devicedoc::MessageText(message);
                    EXPECT_EQ(dialogtest::Text(message, IDOK), "Beenden");
                    EXPECT_FALSE(dialogtest::Visible(message, IDCANCEL));
                    Press(message, IDOK);
                });
            Press(shown, IDC_VARDO_MBUS_TEST_START);
            if (c.message != nullptr)
                EXPECT_EQ(shownText, c.message) << c.code;
            EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_STATUS), "Keine Antwort") << c.code;
            EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_MANUFACTURER), "") << c.code;
            EXPECT_FALSE(Text(shown, IDC_VARDO_MBUS_TEST_TIME).IsEmpty()) << c.code;
            EXPECT_FALSE(Enabled(shown, IDC_VARDO_MBUS_TEST_COPY)) << c.code;
            EXPECT_FALSE(Enabled(shown, IDC_VARDO_MBUS_TEST_HEXFRAME)) << c.code;
            EXPECT_TRUE(Enabled(shown, IDC_VARDO_MBUS_TEST_START)) << c.code;
        });
        EXPECT_TRUE(log.Logged(c.log)) << c.code;
    }
}

TEST_F(MBusTestDlgTest, WithoutADeviceStartOnlyDisablesItselfAndHexFrame) {
    testsupport::LogCapture log;
    Run({}, [&](HWND shown) {
        Press(shown, IDC_VARDO_MBUS_TEST_START);
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_MBUS_TEST_START));
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_MBUS_TEST_HEXFRAME));
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_STATUS), "");
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_TIME), "");
    });
    EXPECT_TRUE(log.Logged("CVARDOMBusTestDlg::OnButtonStart - Invalid connection"));
    EXPECT_TRUE(Received(kReadMBus).empty());
}

TEST_F(MBusTestDlgTest, AnEntryWithoutAnInstructionFailsWithoutARead) {
    ConnectAt(2024);
    testsupport::LogCapture log;
    BusTestDlgFixture::Run<CVARDOMBusTestDlg>(nullptr, [&](HWND shown) {
        Press(shown, IDC_VARDO_MBUS_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_MBUS_TEST_STATUS), "Keine Antwort");
    });
    EXPECT_TRUE(log.Logged("CVARDOMBusTestDlg::Initialize - Invalid MBus instruction"));
    EXPECT_TRUE(Received(kReadMBus).empty());
}

// The columns keep 1:5:5:5 of the list's width, which grows with the dialog's height only.
TEST_F(MBusTestDlgTest, ResizingKeepsTheSharesAndTheFirstWidth) {
    Run({}, [&](HWND shown) {
        CVARDOMBusTestDlg& dialog = Dialog(shown);
        CRect opened;
        dialog.GetWindowRect(&opened);
        MINMAXINFO info{};
        ::SendMessage(shown, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMaxTrackSize.x, opened.Width());
        dialog.MoveWindow(opened.left, opened.top, opened.Width() - 40, opened.Height() + 120, TRUE);
        CVARDOListCtrl& list = dialog.GetListCtrl();
        CRect listRect;
        list.GetWindowRect(&listRect);
        const int width = listRect.Width() - 1;
        const int shares[] = {1, 5, 5, 5};
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(list.GetColumnWidth(column), width * shares[column] / 16) << column;
        afxwin::testing::SaveScreenshot(shown, "CVARDOMBusTestDlg-resized");
    });
}

} // namespace mbustestdlg
