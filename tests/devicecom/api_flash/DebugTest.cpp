// The device's debug log with its catalogue texts, the flash map check, the bridge's refusals and
// the file table, against the simulated device.
#include "ApiFlashFixture.h"
#include "LogCapture.h"
#include "OfflineTestSupport.h"

#include <fstream>
#include <sstream>

namespace apitest {
namespace {

constexpr std::uint32_t kSecondDay = 86400; // 02.01.1980 00:00:00

sim::Bytes DebugRecord(std::uint32_t time, std::uint8_t level, const sim::Bytes& rest) {
    sim::Bytes record = {3};
    const sim::Bytes stamp = Le(time, 4);
    record.insert(record.end(), stamp.begin(), stamp.end());
    record.push_back(3);
    record.push_back(level);
    record.insert(record.end(), rest.begin(), rest.end());
    return record;
}

sim::Bytes Join(std::initializer_list<sim::Bytes> parts) {
    sim::Bytes all;
    for (const sim::Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class Debugging : public ApiFlash {
protected:
    void QueueDebug(const sim::Bytes& batch) {
        std::lock_guard guard(ring->lock);
        ring->debugBatches.push_back(batch);
    }
    std::string Messages() {
        CComBSTR messages;
        EXPECT_EQ(connection->GetDbgMsges(&messages), S_OK);
        return Text(messages);
    }
};

TEST_F(Debugging, RecordsComeNewestFirstWithCatalogueTexts) {
    QueueDebug(Join({Bytes("noise"), DebugRecord(kSecondDay, 0xB3, Join({Le(0x0402, 2), Bytes("abc")})),
                     DebugRecord(kSecondDay + 3661, '4', Bytes("hello\r"))}));
    EXPECT_EQ(Messages(), "02.01.1980 01:01:01 INFO      hello\r\n"
                          "02.01.1980 00:00:00 WARNING   Debug is off. There are no debug messages.abc\r\n");
}

TEST_F(Debugging, EachBatchIsReadOnceAsTheBufferDrains) {
    QueueDebug(DebugRecord(0, '4', Bytes("A")));
    QueueDebug(DebugRecord(0, '4', Bytes("B")));
    EXPECT_EQ(Messages(), "01.01.1980 00:00:00 INFO      A\r\n");
    EXPECT_EQ(Messages(), "01.01.1980 00:00:00 INFO      B\r\n");
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Received(114).size(), 3u);
}

TEST_F(Debugging, UnknownLevelsNumbersAndDamagedRecords) {
    struct Case {
        sim::Bytes reply;
        std::string messages;
    };
    const Case cases[] = {
        {DebugRecord(0, 0x37, Bytes("x")), "01.01.1980 00:00:00 ----------x\r\n"},
        // 484 after keeping ten bits has no text; 483 is the catalogue's last.
        {DebugRecord(0, 0xB5, Le(0x05E4, 2)), "01.01.1980 00:00:00 DEBUG     \r\n"},
        {DebugRecord(0, 0xB1, Le(483, 2)), "01.01.1980 00:00:00 EMERGENCY chkGPRSCon - sending alive msg\r\n"},
        {DebugRecord(0, 0xB1, Le(0, 2)), "01.01.1980 00:00:00 EMERGENCY \r\n"},
        // A sixth byte other than 3, and a record cut short at the end, are dropped.
        {Join({sim::Bytes{3, 1, 2, 3, 4, 9, '4'}, DebugRecord(0, '2', Bytes("ok")), sim::Bytes{3, 0, 0, 0, 0, 3}}),
         "01.01.1980 00:00:00 ERROR     ok\r\n"},
        {DebugRecord(0, 0xB2, {0x01}), ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        QueueDebug(c.reply);
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(Debugging, SwitchingTheLogAndMissingLink) {
    EXPECT_EQ(connection->DbgOnOff(CComVariant(true)), S_OK);
    EXPECT_EQ(connection->DbgOnOff(CComVariant(0)), S_OK);
    EXPECT_EQ(Received(113).size(), 1u);
    EXPECT_EQ(Received(115).size(), 1u);
    CComPtr<IVardoConnection> bare;
    ASSERT_EQ(bare.CoCreateInstance(CLSID_VardoConnection, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    EXPECT_EQ(bare->DbgOnOff(CComVariant(true)), S_FALSE);
    CComBSTR none;
    EXPECT_EQ(bare->GetDbgMsges(&none), S_OK);
    EXPECT_FALSE(none);
}

TEST_F(Debugging, SwitchingFailsWhenTheDeviceRefuses) {
    device.SetHandler(113, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{static_cast<std::uint16_t>(-1), {}};
    });
    testsupport::LogCapture log;
    EXPECT_EQ(connection->DbgOnOff(CComVariant(true)), S_FALSE);
    EXPECT_TRUE(log.Logged("CVardoConnection::DbgOnOff - Send-Receive Failed"));
    // Another answer of the device is its own: the switch counts as done.
    device.SetHandler(113, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{0, {}};
    });
    EXPECT_EQ(connection->DbgOnOff(CComVariant(true)), S_OK);
}

TEST_F(Debugging, FlashMapIsWrittenToTheFile) {
    offline_test::TempFolder folder;
    const std::string target = folder.File("map.csv");
    SetRecord(337, Join({{0xF4, 0xC1, 0x1B}, Le(kSecondDay, 4), {0xFF, 0x23, 0x00}, Le(0, 4), {0x01, 0x02}}));
    CComVariant p1(0x04030201), p2(static_cast<BYTE>(5)), p3(9);
    CComVariant result;
    ASSERT_EQ(connection->Debug(CComBSTR("check_flash"), p1, p2, p3, CComBSTR(target.c_str()), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Received(337).back(), (sim::Bytes{1, 2, 3, 4, 5, 9, 0, 0, 0}));
    EXPECT_EQ(FileText(target), "offset;datalength;blocksize;time\r\n"
                                "111;500;512;02.01.1980 00:00:00\r\n"
                                "0;1023;528;01.01.1980 00:00:00\r\n");
}

TEST_F(Debugging, FlashCheckSucceedsOnlyOnTheDevicesSuccess) {
    offline_test::TempFolder folder;
    const std::string target = folder.File("map.csv");
    device.SetHandler(337, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{static_cast<std::uint16_t>(-2), {}};
    });
    CComVariant result;
    ASSERT_EQ(connection->Debug(CComBSTR("CHECK_FLASH"), CComVariant(0), CComVariant(0), CComVariant(0),
                                CComBSTR(target.c_str()), &result),
              S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(FileText(target), "");
    ASSERT_EQ(connection->Debug(CComBSTR("OTHER"), CComVariant(0), CComVariant(0), CComVariant(0),
                                CComBSTR(target.c_str()), &result),
              S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);
}

TEST_F(Debugging, BridgeRefusalsLeaveNoBridge) {
    CComVariant result;
    SetFirmware(2503);
    ASSERT_EQ(connection->StartVirtualCom(CComVariant(1), CComVariant(9600), CComVariant(0), CComVariant(0),
                                          CComVariant(5), CComBSTR("COM7"), &result),
              S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_TRUE(Received(334).empty());
    SetFirmware(2517);
    // A local port that cannot be opened: the device is told to start and stop again.
    ASSERT_EQ(connection->StartVirtualCom(CComVariant(1), CComVariant(9600), CComVariant(0), CComVariant(0),
                                          CComVariant(5), CComBSTR("/nonexistent/tty"), &result),
              S_OK);
    EXPECT_EQ(result.lVal, 0);
    // The link still serves the device's commands; the echo's answer also shows that the device
    // has taken the start request sent before it.
    CComBSTR echo;
    EXPECT_EQ(connection->Echo(CComBSTR("hi"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "hi");
    ASSERT_EQ(Received(334).size(), 1u);
    EXPECT_EQ(Received(334).back(), (sim::Bytes{0x80, 0x25, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}));
    CComVariant running;
    connection->get_VirtualComRunning(&running);
    EXPECT_EQ(running.lVal, -1);
    CComVariant stopped;
    connection->StopVirtualCom(&stopped);
    EXPECT_EQ(stopped.vt, VT_I4);
    EXPECT_EQ(stopped.lVal, 0);
}

TEST_F(Debugging, FilesMoveThroughTheFileTable) {
    device.WithState([](sim::DeviceState& state) { state.memoryAreas[2] = sim::Bytes(0x200000, 0); });
    offline_test::TempFolder folder;
    const offline_test::Bytes body = offline_test::SampleBytes(3000);
    offline_test::WriteBytes(folder.File("local.bin"), body);
    CComVariant result;
    ASSERT_EQ(connection->PutFile(CComBSTR(folder.File("local.bin").c_str()), CComBSTR("dev.bin"), CComVariant(false),
                                  CComVariant(true), &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    SAFEARRAY* names = nullptr;
    SAFEARRAY* sizes = nullptr;
    CComVariant freeSpace;
    ASSERT_EQ(connection->GetDirectory(&names, &sizes, &freeSpace, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->rgsabound[0].cElements, 1u);
    SafeArrayDestroy(names);
    SafeArrayDestroy(sizes);
    ASSERT_EQ(connection->GetFile(CComBSTR(folder.File("back.bin").c_str()), CComBSTR("dev.bin"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(offline_test::ReadBytes(folder.File("back.bin")), body);
    ASSERT_EQ(connection->nyxDeleteMyFile(CComBSTR("dev.bin"), CComVariant(true), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_EQ(connection->GetFile(CComBSTR(folder.File("gone.bin").c_str()), CComBSTR("dev.bin"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
}

} // namespace
} // namespace apitest
