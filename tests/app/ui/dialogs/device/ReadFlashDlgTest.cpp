// The flash read-out dialog on the document connected to the device simulator through the real
// device server: the device's work table rebuilt into programs, its flash ring read and decoded,
// the data file compared with one written by hand, the folder setting, the card-folder checks and
// a data file that cannot be written.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"
#include "FlashChunkWriter.h"
#include "LittleEndian.h"
#include "OfflineTestSupport.h"
#include "ProgramHandlers.h"

#include "afx/COleDateTime.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/instructions/CVARDOIO24Counter.h"
#include "app/programs/CVARDOProgram.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOReadFlashDlg.h"
#include "com/CComVariant.h"
#include "zukcommon/CDateTime.h"

#include <QFileDialog>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using afxwin::ModalKind;
using dialogtest::Checked;
using dialogtest::Enabled;
using dialogtest::Press;

constexpr std::uint16_t kReadBlocks = 11;
constexpr double kDeviceEpoch = 29221.0; // 1 January 1980
constexpr std::uint32_t kTenMinutes = 600;

std::uint32_t DeviceTimeOf(double date) {
    return static_cast<std::uint32_t>(std::llround((date - kDeviceEpoch) * 86400.0));
}

std::string ReadOutText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Page 1 holds entry 30; page 0 entries 20 and 21 and entry 22, which does not log to flash.
// The ring holds three records of 20 and 21 from 1 June 2026 10:00 on, ten minutes apart, and
// two of 30.
constexpr const char* kGoldenTabComma =
    "ID\t20\tID\t21\tID\t30\t\r\n"
    "Einheit\t[ml/h]\tEinheit\t[ml/h]\tEinheit\t[ml/h]\t\r\n"
    "Name\tMessung 20\tName\tMessung 21\tName\tMessung 30\t\r\n"
    "Datum Zeit\tWert\tDatum Zeit\tWert\tDatum Zeit\tWert\t\r\n"
    "01.06.2026 10:00:00\t0,000000\t01.06.2026 10:00:00\t20,000000\t01.06.2026 10:00:00\t5,250000\t\r\n"
    "01.06.2026 10:10:00\t1,500000\t01.06.2026 10:10:00\t21,000000\t01.06.2026 10:10:00\t6,250000\t\r\n"
    "01.06.2026 10:20:00\t3,000000\t01.06.2026 10:20:00\t22,000000\t\t\t\r\n";

class ReadFlashDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        // The program's instruction names, which the program made at its start.
        NYXVardoGlobalData::CreateInstance();
        ASSERT_TRUE(ConnectTcpIp());
        view.ConnectedUnit().SetDevice(model);
        app.SetDocument(&doc);
        folder = fs::path(config.Folder()) / "export";
        fs::create_directories(folder);
        first = DeviceTimeOf(COleDateTime(2026, 6, 1, 10, 0, 0));
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        NYXVardoGlobalData::ReleaseInstance();
        DocumentDevice::TearDown();
    }

    void AddEntry(CComPtr<IWorkingTableSet>& set, std::uint16_t id, long x, long z, int flash, int type = 1) {
        CVARDOWorkTableEntry entry(type);
        CString text;
        text.Format("%u", id);
        entry.SetId(text);
        text.Format("Messung %u", id);
        entry.SetName(text);
        entry.SetUnit("ml/h");
        entry.SetXPosition(x);
        entry.SetYPosition(0);
        entry.SetZPosition(z);
        entry.SetLCDPosition(1);
        entry.SetTypeCycle("DEF_MINUTES");
        entry.SetCycle("10");
        entry.SetActive(1);
        entry.SetFlash(flash);
        CComPtr<IWorkingTableEntry> server;
        ASSERT_EQ(set->Add(static_cast<WorkingTableType>(entry.getWorkTableType()), &server), S_OK);
        ASSERT_EQ(server->put_FirmwareVersion(CComVariant(devicedoc::kFirmware)), S_OK);
        ASSERT_TRUE(entry.FillWorkingTableEntry(server, devicedoc::kFirmware));
    }
    void WriteWorkTable(const std::function<void(CComPtr<IWorkingTableSet>&)>& fill) {
        CComPtr<IWorkingTableSet> set;
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        fill(set);
        CComVariant written;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
    }
    void WriteKnownDevice() {
        WriteWorkTable([&](CComPtr<IWorkingTableSet>& set) {
            AddEntry(set, 20, 0, 0, 1);
            AddEntry(set, 21, 1, 0, 1);
            AddEntry(set, 22, 2, 0, 0);
            AddEntry(set, 30, 0, 1, 1);
        });
        std::lock_guard guard(installed.flash->lock);
        for (std::uint32_t step = 0; step < 3; ++step) {
            const std::uint32_t time = first + step * kTenMinutes;
            std::vector<flashtest::Bytes> records{flashtest::Record(time, 20, 1, flashtest::FloatBytes(1.5f * step)),
                                                  flashtest::Record(time, 21, 1, flashtest::FloatBytes(20.0f + step))};
            if (step < 2)
                records.push_back(flashtest::Record(time, 30, 1, flashtest::FloatBytes(5.25f + step)));
            flashtest::FlashChunkWriter writer;
            writer.AddRecords(records);
            const std::string chunk = writer.Take(0);
            installed.flash->blocks.emplace_back(chunk.begin() + 4, chunk.end());
            installed.flash->times.push_back(time);
        }
    }
    void ExpectSave(const fs::path& path) {
        responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QString::fromStdString(path.string()));
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    // The message dialog that follows, its text kept.
    void ExpectMessage(std::string& text) {
        responder.ExpectDriven(ModalKind::Dialog, [&text](HWND shown) {
            text = devicedoc::MessageText(shown);
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
    }
    // The dialog up: `act` drives it, then "Beenden"; `then` queues the dialogs that `act` opens.
    INT_PTR Run(CVARDOReadFlashDlg& dialog, const std::function<void(HWND)>& act,
                const std::function<void()>& then = {}) {
        responder.ExpectDriven(ModalKind::Dialog, [act](HWND shown) {
            act(shown);
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
        if (then)
            then();
        return dialog.DoModal();
    }
    // Saving to `path`, then the message that follows.
    std::function<void()> SaveThenMessage(const fs::path& path, std::string& message) {
        return [this, path, &message] {
            ExpectSave(path);
            ExpectMessage(message);
        };
    }
    // From the connected device, with "Komplett" so that the whole ring is read.
    static void DownloadFromDevice(HWND shown) {
        Press(shown, IDC_VARDO_READFLASH_SOURCE);
        Press(shown, IDC_VARDO_READFLASH_READ_ALL);
        Press(shown, IDC_VARDO_READFLASH_DOWNLOAD);
    }

    fs::path folder;
    std::uint32_t first = 0;
};

TEST_F(ReadFlashDlgTest, TheDevicesRingBecomesTheHandWrittenFileAndItsFolderIsKept) {
    WriteKnownDevice();
    CVARDOReadFlashDlg dialog;
    const fs::path output = folder / "daten.txt";
    std::string message;
    EXPECT_EQ(Run(
                  dialog,
                  [&](HWND shown) {
                      EXPECT_TRUE(Enabled(shown, IDC_VARDO_READFLASH_SOURCE)) << "a device is connected";
                      EXPECT_TRUE(Checked(shown, IDC_VARDO_READFLASH_SOURCE));
                      EXPECT_FALSE(Enabled(shown, IDC_VARDO_READFLASH_DOWNLOAD));
                      EXPECT_TRUE(Checked(shown, IDC_VARDO_READFLASH_COMMA));
                      afxwin::testing::SaveScreenshot(shown, "CVARDOReadFlashDlg");
                      DownloadFromDevice(shown);
                      EXPECT_TRUE(Enabled(shown, IDC_VARDO_READFLASH_DOWNLOAD));
                  },
                  SaveThenMessage(output, message)),
              IDOK);
    EXPECT_EQ(ReadOutText(output), kGoldenTabComma);
    EXPECT_NE(message.find("erfolgreich herunter geladen"), std::string::npos) << message;
    EXPECT_EQ(app.GetProfileString("Settings", "LastReadFlashDir", ""), CString((folder.string() + "/").c_str()));
    const auto requests = Received(kReadBlocks);
    ASSERT_FALSE(requests.empty());
    ASSERT_GE(requests[0].size(), 9u);
    EXPECT_EQ(sim::GetLe<std::uint32_t>(requests[0], 0).value_or(1), 0u) << "Komplett starts at 0";
    EXPECT_EQ(sim::GetLe<std::uint32_t>(requests[0], 5).value_or(0), 82u) << "with continuation 82";
    EXPECT_TRUE(events.Has("view:stop idle check"));
    EXPECT_EQ(dialog.m_programs.GetCount(), 0) << "emptied after the file was written";
}

TEST_F(ReadFlashDlgTest, PunktSwapsTheSeparatorsAndTheDisconnectBoxEndsTheConnection) {
    WriteKnownDevice();
    CVARDOReadFlashDlg dialog;
    const fs::path output = folder / "punkt.txt";
    std::string message;
    Run(
        dialog,
        [&](HWND shown) {
            Press(shown, IDC_VARDO_READFLASH_POINT);
            EXPECT_FALSE(Checked(shown, IDC_VARDO_READFLASH_COMMA));
            Press(shown, IDC_VARDO_READFLASH_DISCONNECT);
            DownloadFromDevice(shown);
            EXPECT_TRUE(Checked(shown, IDC_VARDO_READFLASH_SOURCE)) << "back to the directory source";
            EXPECT_FALSE(Enabled(shown, IDC_VARDO_READFLASH_SOURCE));
            EXPECT_TRUE(Enabled(shown, IDC_VARDO_READFLASH_DIRECTORY));
        },
        SaveThenMessage(output, message));
    const std::string text = ReadOutText(output);
    EXPECT_NE(text.find("\t1.500000\t"), std::string::npos) << text;
    EXPECT_EQ(text.find("1,500000"), std::string::npos);
    EXPECT_FALSE(doc.IsDeviceConnected());
}

// The folder of the data file is stored as a folder, even when its name repeats in the path.
TEST_F(ReadFlashDlgTest, TheStoredFolderIsTheDirectoryPartOfThePath) {
    WriteKnownDevice();
    const fs::path nested = folder / "daten.txt";
    fs::create_directories(nested);
    CVARDOReadFlashDlg dialog;
    std::string message;
    Run(dialog, DownloadFromDevice, SaveThenMessage(nested / "daten.txt", message));
    EXPECT_EQ(ReadOutText(nested / "daten.txt"), kGoldenTabComma);
    EXPECT_EQ(app.GetProfileString("Settings", "LastReadFlashDir", ""), CString((nested.string() + "/").c_str()));
}

// A file that cannot be written says so, and neither the folder nor a success is claimed.
TEST_F(ReadFlashDlgTest, AFileInAMissingFolderShowsTheFailureAndStoresNothing) {
    WriteKnownDevice();
    CVARDOReadFlashDlg dialog;
    std::string message;
    Run(dialog, DownloadFromDevice, SaveThenMessage(folder / "fehlt" / "daten.txt", message));
    EXPECT_NE(message.find("konnte nicht geschrieben werden"), std::string::npos) << message;
    EXPECT_EQ(message.find("erfolgreich"), std::string::npos);
    EXPECT_EQ(app.GetProfileString("Settings", "LastReadFlashDir", "(none)"), "(none)");
    EXPECT_FALSE(fs::exists(folder / "fehlt"));
}

// The same device's work table and ring copied to a card folder give the same file.
TEST_F(ReadFlashDlgTest, ACardFolderOfTheSameDataGivesTheSameFile) {
    WriteKnownDevice();
    sim::Bytes table;
    device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });
    ASSERT_FALSE(table.empty());
    const fs::path card = folder / "karte";
    fs::create_directories(card);
    {
        // The ring at the block numbers the device gives it, among erased blocks as on a card.
        std::lock_guard guard(installed.flash->lock);
        std::vector<offline_test::Bytes> blocks(installed.flash->firstNumber, offline_test::EmptyBlock());
        blocks.insert(blocks.end(), installed.flash->blocks.begin(), installed.flash->blocks.end());
        blocks.resize(blocks.size() + 20, offline_test::EmptyBlock());
        offline_test::WriteMemoryCard(card.string(), blocks, table);
    }
    const std::size_t devicesReads = Received(kReadBlocks).size();
    CVARDOReadFlashDlg dialog;
    const fs::path output = folder / "karte.txt";
    std::string message;
    Run(
        dialog,
        [&](HWND shown) {
            dialogtest::Type(shown, IDC_VARDO_READFLASH_DIRECTORY, CString(card.string().c_str()));
            Press(shown, IDC_VARDO_READFLASH_READ_ALL);
            Press(shown, IDC_VARDO_READFLASH_DOWNLOAD);
        },
        SaveThenMessage(output, message));
    EXPECT_EQ(ReadOutText(output), kGoldenTabComma);
    EXPECT_EQ(Received(kReadBlocks).size(), devicesReads) << "the device is not asked";
}

// The requests the loop sends against scripted answers: the block numbers asked, in order.
TEST_F(ReadFlashDlgTest, TheRequestLoopContinuesAndGivesUpAsTheDeviceAnswers) {
    WriteKnownDevice();
    sim::Bytes block;
    {
        std::lock_guard guard(installed.flash->lock);
        block = installed.flash->blocks.front();
    }
    struct Case {
        const char* name;
        std::function<std::optional<sim::SimReply>(const sim::SimFrame&)> answer;
        std::vector<std::uint32_t> asked;
    };
    const Case cases[] = {
        // The same block again with the number it was asked for: the number is moved on by 1,
        // then by 2, and the third repetition ends the loop.
        {"echo",
         [&](const sim::SimFrame& request) {
             sim::SimReply reply{1, {}};
             sim::PutLe<std::uint32_t>(reply.payload, sim::GetLe<std::uint32_t>(request.payload, 5).value_or(0));
             reply.payload.insert(reply.payload.end(), block.begin(), block.end());
             return std::optional<sim::SimReply>(reply);
         },
         {82, 82, 83, 85}},
        // No answer three times in a row ends the loop; the read-out still writes its file.
        {"silent",
         [](const sim::SimFrame&) {
             return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(-1), {}});
         },
         {82, 82, 82}},
    };
    for (const Case& c : cases) {
        device.SetHandler(kReadBlocks,
                          [&c](const sim::SimFrame& request, sim::DeviceState&) { return c.answer(request); });
        const std::size_t before = Received(kReadBlocks).size();
        CVARDOReadFlashDlg dialog;
        std::string message;
        const fs::path output = folder / (std::string(c.name) + ".txt");
        Run(dialog, DownloadFromDevice, SaveThenMessage(output, message));
        const auto requests = Received(kReadBlocks);
        std::vector<std::uint32_t> asked;
        for (std::size_t i = before; i < requests.size(); ++i)
            asked.push_back(sim::GetLe<std::uint32_t>(requests[i], 5).value_or(0));
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_TRUE(fs::exists(output)) << c.name;
        EXPECT_NE(message.find("erfolgreich"), std::string::npos) << c.name;
    }
}

// Data that reach the present end the loop after one request.
TEST_F(ReadFlashDlgTest, DataUpToNowEndTheLoopAtOnce) {
    zuk::CDateTime now;
    now.SetCurrentTime(false, false);
    first = DeviceTimeOf(now.GetDATE()) - 3 * kTenMinutes;
    WriteKnownDevice();
    {
        // The whole ring in one answer, which ends the data.
        std::lock_guard guard(installed.flash->lock);
        installed.flash->blocksPerReply = installed.flash->blocks.size();
    }
    CVARDOReadFlashDlg dialog;
    std::string message;
    Run(dialog, DownloadFromDevice, SaveThenMessage(folder / "jetzt.txt", message));
    EXPECT_EQ(Received(kReadBlocks).size(), 1u);
    EXPECT_NE(message.find("erfolgreich"), std::string::npos);
}

TEST_F(ReadFlashDlgTest, AFolderWithoutCardFilesIsRefusedBeforeTheFileDialog) {
    CVARDOReadFlashDlg dialog;
    std::string message;
    const std::string empty = folder.string();
    Run(
        dialog,
        [&](HWND shown) {
            dialogtest::Type(shown, IDC_VARDO_READFLASH_DIRECTORY, CString(empty.c_str()));
            EXPECT_TRUE(Enabled(shown, IDC_VARDO_READFLASH_DOWNLOAD));
            Press(shown, IDC_VARDO_READFLASH_DOWNLOAD);
        },
        [&] { ExpectMessage(message); });
    EXPECT_EQ(message, "Das Verzeichnis \"" + empty + "\" ist ung\xFCltig. Bitte erneut eingeben.") << message;
    EXPECT_TRUE(Received(kReadBlocks).empty());
}

// Without a connected device only a folder can be read, and clearing the box is not offered.
TEST_F(ReadFlashDlgTest, WithoutAConnectedDeviceOnlyAFolderIsOffered) {
    view.ConnectedUnit().SetDevice(NYXAutoRelease<CVARDOTroviBox>());
    doc.m_pConnection.Release();
    CVARDOReadFlashDlg dialog;
    Run(dialog, [](HWND shown) {
        EXPECT_TRUE(Checked(shown, IDC_VARDO_READFLASH_SOURCE));
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_READFLASH_SOURCE));
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_READFLASH_DOWNLOAD));
        Press(shown, IDC_VARDO_READFLASH_READ_ALL);
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_READFLASH_START_DATE)) << "Komplett ignores the start date";
    });
}

// A page of 105 entries gives two programs, each with its own ID and position, and every channel.
TEST_F(ReadFlashDlgTest, APageOfMoreThan104EntriesGivesTwoProgramsWithEveryChannel) {
    WriteWorkTable([&](CComPtr<IWorkingTableSet>& set) {
        for (std::uint16_t id = 1; id <= 105; ++id)
            AddEntry(set, id, (id - 1) % 8, 0, 1);
    });
    CVARDOReadFlashDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_READFLASH_SOURCE);
        Press(shown, IDC_VARDO_READFLASH_READ_ALL);
        // The ring is empty: every channel stays, without data.
        EXPECT_EQ(dialog.Download(false), 1);
        ASSERT_EQ(dialog.m_programs.GetCount(), 2);
        int channels = 0;
        for (const char* id : {"1", "2"}) {
            CVARDOProgram* program = nullptr;
            ASSERT_TRUE(dialog.m_programs.Lookup(id, program)) << id;
            EXPECT_EQ(program->GetId(), id);
            EXPECT_EQ(dialog.GetProgramFromPosition(id), program);
            channels += program->GetCountChannels();
        }
        EXPECT_EQ(channels, 105);
        EXPECT_NE(dialog.getChannelWithId("1234::105"), nullptr);
        ::PostMessage(shown, WM_COMMAND, IDOK, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_programs.GetCount(), 0) << "emptied when the dialog closed";
}

// A key that matches only when case is ignored takes the program and its own key out of the map;
// a key that matches none is removed anyway and reported as not found.
TEST_F(ReadFlashDlgTest, RemovingAProgramTakesTheKeyItMatched) {
    CVARDOReadFlashDlg dialog;
    auto* program = new CVARDOProgram;
    program->SetId("Abc");
    dialog.m_programs.SetAt("Abc", program);
    dialog.m_programs.SetAt("Leer", nullptr);
    EXPECT_EQ(dialog.RemoveProgramWithId("ABC"), 1);
    CVARDOProgram* left = nullptr;
    EXPECT_FALSE(dialog.m_programs.Lookup("Abc", left)) << "no key is left behind with a deleted program";
    EXPECT_EQ(dialog.m_programs.GetCount(), 1);
    EXPECT_EQ(dialog.RemoveProgramWithId("Fehlt"), 0);
    EXPECT_EQ(dialog.RemoveProgramWithId("Leer"), 1);
    EXPECT_EQ(dialog.m_programs.GetCount(), 0);
}

// One CL-Bus data set: start byte, text, ETX and the block check over text and ETX.
std::string CLBusDataSet(const std::string& text) {
    unsigned char check = 0x03;
    for (char c : text)
        check ^= static_cast<unsigned char>(c);
    return "\x02" + text + "\x03" + static_cast<char>(check);
}

flashtest::Bytes TextBytes(const std::string& text) {
    return flashtest::Bytes(text.begin(), text.end());
}

// The kinds whose records hold several values or a value of their own form: the CL-Bus meter's
// registers, a field bus answer, the PID controller's output and the active VE24 counters, each
// read through its instruction's interface and written as the channel's values.
TEST_F(ReadFlashDlgTest, CLBusFieldBusPidAndVE24CounterRecordsGiveTheirValues) {
    constexpr std::uint16_t kCLBus = 40, kField = 41, kPid = 42, kCounters = 43;
    WriteWorkTable([&](CComPtr<IWorkingTableSet>& set) {
        AddEntry(set, kCLBus, 0, 0, 1, 14);
        AddEntry(set, kField, 1, 0, 1, 20);
        AddEntry(set, kPid, 2, 0, 1, 59);
        AddEntry(set, kCounters, 3, 0, 1, 199);
    });
    CVARDOIO24CounterCollection* counters = model->GetCalibrationCollection()->GetVE24CounterCollection();
    ASSERT_NE(counters, nullptr);
    counters->GetVE24CounterWitIndex("0")->SetUnit("kWh");
    counters->GetVE24CounterWitIndex("2")->SetUnit("m3");
    {
        std::lock_guard guard(installed.flash->lock);
        flashtest::FlashChunkWriter writer;
        writer.AddRecords({
            flashtest::Record(first, kCLBus, 14,
                              TextBytes(CLBusDataSet("1.8.0(001234.5*kWh)\r\n2.8.0(10.25*kWh)\r\n"))),
            flashtest::Record(first, kField, 20, TextBytes("A+12.5-3.25")),
            flashtest::Record(first, kPid, 59,
                              flashtest::Concat({flashtest::FloatBytes(42.5f), flashtest::FloatBytes(1.0f)})),
            // Counters 0 and 2 active: each a whole part and a fraction.
            flashtest::Record(first, kCounters, 199,
                              flashtest::Concat({{0x05, 0x00, 0x00},
                                                 flashtest::U32Bytes(12),
                                                 flashtest::FloatBytes(0.5f),
                                                 flashtest::U32Bytes(7),
                                                 flashtest::FloatBytes(0.25f)})),
        });
        const std::string chunk = writer.Take(0);
        installed.flash->blocks.emplace_back(chunk.begin() + 4, chunk.end());
        installed.flash->times.push_back(first);
    }
    CVARDOReadFlashDlg dialog;
    const fs::path output = folder / "arten.txt";
    std::string message;
    Run(dialog, DownloadFromDevice, SaveThenMessage(output, message));
    EXPECT_NE(message.find("erfolgreich herunter geladen"), std::string::npos) << message;
    // The PID record's first value only; the counters with their device's units.
    EXPECT_EQ(ReadOutText(output),
              "ID\t40\tID\t41\tID\t42\tID\t43\t\r\n"
              "Einheit\t[ml/h]\tEinheit\t[ml/h]\tEinheit\t[ml/h]\tEinheit\t[ml/h]\t\r\n"
              "Name\tMessung 40\tName\tMessung 41\tName\tMessung 42\tName\tMessung 43\t\r\n"
              "Datum Zeit\tWert\tDatum Zeit\tWert\tDatum Zeit\tWert\tDatum Zeit\tWert\t\r\n"
              "01.06.2026 10:00:00\t1234,500000 [kWh] 10,250000 [kWh] \t01.06.2026 10:00:00\t12,500000 -3,250000 "
              "\t01.06.2026 10:00:00\t42,500000\t01.06.2026 10:00:00\t12,500000 [kWh] 7,250000 [m3] \t\r\n");
}

} // namespace
