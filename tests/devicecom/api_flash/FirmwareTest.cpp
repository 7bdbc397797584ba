// The firmware upload against the simulated device's loader, with generated images, boot
// programs and checksum files, and a progress control that records what it is shown.
#include "ApiFlashFixture.h"
#include "OfflineTestSupport.h"
#include "ProgressStandIn.h"
#include "com/CComObject.h"
#include "com/Dispatch.h"

#include <zlib.h>

#include <cstdio>
#include <sys/stat.h>

namespace apitest {
namespace {

// Stands in for the progress control: keeps the texts and counts the steps.
class RecordingProgress : public CComObjectRootEx<CComSingleThreadModel>, public ProgressStandIn {
public:
    BEGIN_COM_MAP(RecordingProgress)
    COM_INTERFACE_ENTRY(IZukProgressCtrl)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(SetRange)(VARIANT, VARIANT maximum, VARIANT) override {
        ranges.push_back(maximum.lVal);
        return S_OK;
    }
    STDMETHOD(SetText)(BSTR text) override {
        texts.push_back(Text(text));
        return S_OK;
    }
    STDMETHOD(StepIt)() override {
        ++steps;
        return S_OK;
    }

    std::vector<std::string> texts;
    std::vector<std::int32_t> ranges;
    int steps = 0;
};

std::uint32_t Crc32(const offline_test::Bytes& bytes) {
    return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

void WriteText(const std::string& path, const std::string& text) {
    offline_test::WriteBytes(path, offline_test::Bytes(text.begin(), text.end()));
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%08X", value);
    return text;
}

// Public, so that the cases of a table can prepare the files through it.
class Firmware : public ApiFlash {
public:
    void SetUp() override {
        ApiFlash::SetUp();
        CComObject<RecordingProgress>* created = nullptr;
        ASSERT_EQ(CComObject<RecordingProgress>::CreateInstance(&created), S_OK);
        progress = created;
        control = created;
        image = offline_test::NoiseBytes(65536, 3);
        boot = offline_test::NoiseBytes(16384 + 700, 4);
        offline_test::WriteBytes(folder.File("x.bin.DCZ"), image);
        offline_test::WriteBytes(folder.File("RAMDLM.bin"), boot);
        WriteSums("BOARD=trv-500\nFIRMWARECRC=" + Hex(Crc32(image)) + "\nDLMCRC=" + Hex(Crc32(boot)) + "\n");
    }
    void TearDown() override {
        control.Release();
        ApiFlash::TearDown();
    }

    void WriteSums(const std::string& text) { WriteText(folder.File("x.crc"), text); }

    bool Upload(const std::string& path) {
        CComVariant result;
        EXPECT_EQ(connection->UploadNewFirmware(CComBSTR(path.c_str()), control, &result), S_OK);
        EXPECT_EQ(result.vt, VT_BOOL);
        return result.boolVal == VARIANT_TRUE;
    }

    std::string LastText() const { return progress->texts.empty() ? std::string() : progress->texts.back(); }

    offline_test::TempFolder folder;
    offline_test::Bytes image;
    offline_test::Bytes boot;
    RecordingProgress* progress = nullptr;
    CComPtr<IZukProgressCtrl> control;
};

TEST_F(Firmware, UploadSendsImageAndBootProgram) {
    ASSERT_TRUE(Upload(folder.File("x.bin.DCZ")));
    // The last boot packet goes out unanswered; an echo behind it shows the device has taken it.
    CComBSTR echo;
    ASSERT_EQ(connection->Echo(CComBSTR("after"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "after");
    // 64 whole packets of 1012 bytes and one of 768.
    const std::vector<sim::Bytes> packets = Received(701);
    ASSERT_EQ(packets.size(), 65u);
    EXPECT_EQ(packets.back().size(), 768u);
    EXPECT_EQ(Record(sim::kFirmwareImageRecord), sim::Bytes(image.begin(), image.end()));
    EXPECT_EQ(Record(sim::kBootProgramRecord), sim::Bytes(boot.begin(), boot.end()));
    EXPECT_EQ(Received(703).size(), 18u);
    EXPECT_EQ(progress->ranges, (std::vector<std::int32_t>{145, 64 + 17 + 15}));
    EXPECT_EQ(progress->texts.front(), "\xDC"
                                       "berpr\xFC"
                                       "fe neue Firmware Dateien ...");
    EXPECT_EQ(progress->texts.back(), "Sende den Bootloader ...");
    EXPECT_EQ(progress->steps, static_cast<int>(progress->texts.size()));
}

// The files' folder has an umlaut: the connection takes the path as cp1252 text, the file
// system holds its name in UTF-8.
TEST_F(Firmware, UploadFromAFolderWithAnUmlaut) {
    const std::string folderOnDisk = folder.File("Z\xC3\xA4hler");
    ASSERT_EQ(::mkdir(folderOnDisk.c_str(), 0700), 0);
    for (const char* name : {"x.bin.DCZ", "RAMDLM.bin", "x.crc"})
        offline_test::WriteBytes(folderOnDisk + "/" + name, offline_test::ReadBytes(folder.File(name)));
    ASSERT_TRUE(Upload(folder.File("Z\xE4hler/x.bin.DCZ")));
    CComBSTR echo;
    ASSERT_EQ(connection->Echo(CComBSTR("after"), &echo), S_OK);
    EXPECT_EQ(Record(sim::kFirmwareImageRecord), sim::Bytes(image.begin(), image.end()));
    EXPECT_EQ(Record(sim::kBootProgramRecord), sim::Bytes(boot.begin(), boot.end()));
}

TEST_F(Firmware, UploadWithoutControlStillWorks) {
    CComVariant result;
    ASSERT_EQ(connection->UploadNewFirmware(CComBSTR(folder.File("x.bin.DCZ").c_str()), nullptr, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
}

TEST_F(Firmware, FileRefusalsShowTheirTexts) {
    struct Case {
        const char* name;
        std::function<void(Firmware&)> prepare;
        std::string path;
        std::string text;
    };
    const std::string imagePath = folder.File("x.bin.DCZ");
    const Case cases[] = {
        {"missing image", [](Firmware&) {}, folder.File("y.bin.DCZ"), "Die Firmwaredatei ist nicht vorhanden."},
        {"name", [](Firmware& t) { offline_test::WriteBytes(t.folder.File("plain.bin"), t.image); },
         folder.File("plain.bin"), "Die Firmwaredatei ist ung\xFCltig."},
        {"board", [](Firmware& t) { t.WriteSums("BOARD=other\n"); }, imagePath,
         "Das verbundene Ger\xE4t ist mit diese Firmware inkompatibel!"},
        {"image crc",
         [](Firmware& t) {
             t.WriteSums("FIRMWARECRC=" + Hex(Crc32(t.image) ^ 1) + "\nDLMCRC=" + Hex(Crc32(t.boot)) + "\n");
         },
         imagePath, "Die Firmware hat einen ung\xFCltigen CRC."},
        {"boot crc",
         [](Firmware& t) {
             t.WriteSums("FIRMWARECRC=" + Hex(Crc32(t.image)) + "\nDLMCRC=" + Hex(Crc32(t.boot) + 1) + "\n");
         },
         imagePath, "Der Bootloader hat einen ung\xFCltigen CRC."},
        {"missing sum", [](Firmware& t) { t.WriteSums("FIRMWARECRC=" + Hex(Crc32(t.image)) + "\n"); }, imagePath,
         "Die CRC Datei ist unvollst\xE4ndig."},
        {"short image",
         [](Firmware& t) {
             t.image.resize(65535);
             offline_test::WriteBytes(t.folder.File("x.bin.DCZ"), t.image);
             t.WriteSums("FIRMWARECRC=" + Hex(Crc32(t.image)) + "\nDLMCRC=" + Hex(Crc32(t.boot)) + "\n");
         },
         imagePath, "Die neue Firmware ist ung\xFCltig."},
        {"short boot",
         [](Firmware& t) {
             t.boot.resize(16383);
             offline_test::WriteBytes(t.folder.File("RAMDLM.bin"), t.boot);
             t.WriteSums("FIRMWARECRC=" + Hex(Crc32(t.image)) + "\nDLMCRC=" + Hex(Crc32(t.boot)) + "\n");
         },
         imagePath, "Die Bootloaderdatei ist ung\xFCltig."},
        {"missing sums", [](Firmware& t) { std::remove(t.folder.File("x.crc").c_str()); }, imagePath,
         "Die Datei mit den Checksummen ist nicht vorhanden."},
        {"missing boot", [](Firmware& t) { std::remove(t.folder.File("RAMDLM.bin").c_str()); }, imagePath,
         "Das Bootloader Programm wurde nicht gefunden."},
    };
    // Each case breaks the check it names; later cases keep the files that earlier ones left.
    for (const Case& c : cases) {
        c.prepare(*this);
        EXPECT_FALSE(Upload(c.path)) << c.name;
        EXPECT_EQ(LastText(), c.text) << c.name;
    }
    EXPECT_TRUE(Received(701).empty());
}

TEST_F(Firmware, BoardTroviboxAlsoAcceptsQV) {
    WriteSums("BOARD=qv\nFIRMWARECRC=" + Hex(Crc32(image)) + "\nDLMCRC=" + Hex(Crc32(boot)) + "\n");
    sim::SetTextRecord(device, sim::kFirmwareRecord, "Trovibox;V2.5.17;ZukMaker;4711");
    CComBSTR board, firmware, company, serial;
    CComVariant read;
    ASSERT_EQ(connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &read), S_OK);
    EXPECT_TRUE(Upload(folder.File("x.bin.DCZ")));
}

TEST_F(Firmware, AcknowledgementRefusals) {
    struct Case {
        const char* name;
        std::function<sim::SimReply(const sim::Bytes& image, const sim::Bytes& packet)> answer;
        std::string text;
    };
    const auto ack = [](std::uint16_t code, std::uint32_t held, std::uint16_t crc) {
        sim::Bytes payload = Le(held, 4);
        const sim::Bytes crcBytes = Le(crc, 2);
        payload.insert(payload.end(), crcBytes.begin(), crcBytes.end());
        return sim::SimReply{code, payload};
    };
    const Case cases[] = {
        {"behind",
         [ack](const sim::Bytes& held, const sim::Bytes& packet) {
             return ack(1, static_cast<std::uint32_t>(held.size() - packet.size()), sim::SimCrc16(packet));
         },
         "Ein vorrangegangener Upload schlug bereits fehl! Warten Sie mindestens 60 Sekunden!"},
        {"crc",
         [ack](const sim::Bytes& held, const sim::Bytes& packet) {
             return ack(1, static_cast<std::uint32_t>(held.size()), sim::SimCrc16(packet) ^ 1);
         },
         "Ein Packet konnte nicht gesendet werden. Warten Sie mindestens 60 Sekunden vor einem erneuten Versuch!"},
        {"resend forever",
         [ack](const sim::Bytes& held, const sim::Bytes& packet) {
             return ack(2, static_cast<std::uint32_t>(held.size() - packet.size()), 0);
         },
         "Ein Packet konnte nicht gesendet werden. Warten Sie mindestens 60 Sekunden vor einem erneuten Versuch!"},
        {"invalid",
         [](const sim::Bytes&, const sim::Bytes&) {
             return sim::SimReply{0, {}};
         },
         "Ung\xFCltige Antwort erhalten. Der Upload wird abgebrochen."},
    };
    for (const Case& c : cases) {
        auto received = std::make_shared<sim::Bytes>();
        device.SetHandler(
            701, [received, c](const sim::SimFrame& request, sim::DeviceState&) -> std::optional<sim::SimReply> {
                received->insert(received->end(), request.payload.begin(), request.payload.end());
                return c.answer(*received, request.payload);
            });
        EXPECT_FALSE(Upload(folder.File("x.bin.DCZ"))) << c.name;
        EXPECT_EQ(LastText(), c.text) << c.name;
    }
    EXPECT_TRUE(Received(703).empty());
}

TEST_F(Firmware, ResentPacketIsSentAgainOnce) {
    auto asked = std::make_shared<bool>(false);
    device.SetHandler(701,
                      [asked](const sim::SimFrame& request, sim::DeviceState& state) -> std::optional<sim::SimReply> {
                          sim::Bytes& held = state.records[sim::kFirmwareImageRecord];
                          sim::SimReply reply{1, {}};
                          if (!*asked && held.size() == 1012) {
                              // Ask for the second packet again, keeping only the first.
                              *asked = true;
                              reply.code = 2;
                          } else {
                              held.insert(held.end(), request.payload.begin(), request.payload.end());
                          }
                          reply.payload = Le(static_cast<std::uint32_t>(held.size()), 4);
                          const sim::Bytes crc = Le(sim::SimCrc16(request.payload), 2);
                          reply.payload.insert(reply.payload.end(), crc.begin(), crc.end());
                          return reply;
                      });
    ASSERT_TRUE(Upload(folder.File("x.bin.DCZ")));
    EXPECT_EQ(Received(701).size(), 66u);
    EXPECT_EQ(Record(sim::kFirmwareImageRecord), sim::Bytes(image.begin(), image.end()));
}

} // namespace
} // namespace apitest
