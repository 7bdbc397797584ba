// The network identity a device reports, copied into the model through the server's device
// information object as the simulated device answers it, and the vocabularies of the server's
// codes.
#include "ReadoutFixture.h"

#include "RouterState.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"

namespace readouttest {
namespace {

// Puts made-up network settings into the simulated device, fetches them through the document's
// connection and checks what SetTroviboxDeviceInfo changes in the TCP/IP record, the device name,
// the workspace and the tree. The default and active addresses differ in every field, so a mix-up
// between the two sets shows. Reported uses the document's connection, so a test has to call
// Connect before it. The vocabulary test at the end uses no fixture and checks the view's
// code-to-name lookups alone.
sim::NetworkSettings Settings(const std::string& host) {
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    settings.hostName = host;
    settings.dhcp = true;
    settings.defaultIp = "10.0.0.9";
    settings.defaultRouter = "10.0.0.1";
    settings.defaultNetmask = "255.0.0.0";
    settings.domain = "site";
    settings.activeIp = {10, 0, 0, 77};
    settings.activeRouter = {10, 0, 0, 2};
    settings.activeNetmask = {255, 255, 0, 0};
    return settings;
}

class DeviceInfo : public Readout {
protected:
    // The record is written before the request goes out, so the answer carries these settings. A
    // failed request is only recorded here and the pointer may come back empty, which is why the
    // first test asserts it before use.
    CComPtr<IDeviceInfo> Reported(const std::string& host) {
        device.WithState([&](sim::DeviceState& state) {
            state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(Settings(host));
        });
        CComPtr<IDeviceInfo> info;
        EXPECT_EQ(doc.m_pConnection->GetIPSettings(&info), S_OK);
        return info;
    }
    // A reference to the model's own record, so reading it after the call shows what the call
    // wrote.
    CVARDOTcpIp& TcpIp() { return *Model().GetConfigurationCollection()->GetTcpIp().get(); }
};

// The host name differs from the device's name, so it replaces it, and that change marks the
// workspace modified and has the tree entry replaced.
TEST_F(DeviceInfo, TheReportedIdentityGoesIntoTheTcpIpRecordAndRenamesTheDevice) {
    Connect();
    Model().SetName("Gerät 1");
    const CComPtr<IDeviceInfo> info = Reported("trv-cellar");
    ASSERT_TRUE(info);
    ASSERT_TRUE(view.SetTroviboxDeviceInfo(model, info));
    const CVARDOTcpIp& record = TcpIp();
    EXPECT_EQ(record.GetHostName(), "trv-cellar");
    EXPECT_TRUE(record.IsDHCP());
    EXPECT_EQ(record.GetDomain(), "site");
    EXPECT_EQ(record.GetDefaultIP(), "10.0.0.9");
    EXPECT_EQ(record.GetDefaultRouter(), "10.0.0.1");
    EXPECT_EQ(record.GetDefaultNetmask(), "255.0.0.0");
    EXPECT_EQ(record.GetActiveIP(), "10.0.0.77");
    EXPECT_EQ(record.GetActiveRouter(), "10.0.0.2");
    EXPECT_EQ(record.GetActiveNetmask(), "255.255.0.0");
    // Six bytes as two upper-case hex digits each, parted by blanks.
    EXPECT_EQ(record.GetMacAddress(), "00 1A 2B 3C 4D 5E");
    EXPECT_EQ(Model().GetName(), "trv-cellar");
    EXPECT_TRUE(doc.GetWorkSpace()->IsModified());
    // Comparing the whole list also proves that the tree was told exactly once, and about this
    // device.
    EXPECT_EQ(frame.tree.replaced, std::vector<CVARDOTroviBox*>{model.get()});
}

// The names are compared without regard to letter case, so the device keeps its own spelling. The
// TCP/IP record still takes the host name as reported, and that alone doesn't mark the workspace
// modified.
TEST_F(DeviceInfo, ANameDifferingOnlyInLetterCaseStaysAndLeavesTheWorkspaceUnmodified) {
    Connect();
    Model().SetName("TRV-Cellar");
    ASSERT_TRUE(view.SetTroviboxDeviceInfo(model, Reported("trv-cellar")));
    EXPECT_EQ(Model().GetName(), "TRV-Cellar");
    EXPECT_FALSE(doc.GetWorkSpace()->IsModified());
    EXPECT_EQ(TcpIp().GetHostName(), "trv-cellar");
}

// Each call lacks just one of the two arguments, so each log line can be tied to its own cause.
// The host name still being empty shows that the valid information of the first call wasn't copied
// either.
TEST_F(DeviceInfo, WithoutDeviceOrInformationNothingIsWritten) {
    Connect();
    const CComPtr<IDeviceInfo> info = Reported("trv-cellar");
    testsupport::LogCapture log;
    EXPECT_FALSE(view.SetTroviboxDeviceInfo(NYXAutoRelease<CVARDOTroviBox>(), info));
    EXPECT_FALSE(view.SetTroviboxDeviceInfo(model, nullptr));
    EXPECT_TRUE(log.Logged("CVARDOManagerView::SetTroviboxDeviceInfo - Invalid device\n"));
    EXPECT_TRUE(log.Logged("CVARDOManagerView::SetTroviboxDeviceInfo - Invalid device info object"));
    EXPECT_EQ(TcpIp().GetHostName(), "");
    EXPECT_TRUE(frame.tree.replaced.empty());
}

TEST(Vocabularies, CodesOfTheServerGiveTheModelsNames) {
    struct Case {
        CString (*lookup)(int);
        int code;
        const char* expected;
    };
    // Several rows pair the last known code with the one after it, such as 4 and 5 for line types
    // or 7 and 8 for severities. Others hit a gap: 15 is no timer mode, though 10 and 60 are. An
    // unknown code gives an empty text.
    const Case cases[] = {
        {&CVARDOManagerView::GetLineTypeDefName, 0, "DEF_NOLINE"},
        {&CVARDOManagerView::GetLineTypeDefName, 4, "DEF_SMS"},
        {&CVARDOManagerView::GetLineTypeDefName, 5, ""},
        {&CVARDOManagerView::GetSeverityText, 0, "Kein"},
        {&CVARDOManagerView::GetSeverityText, 7, "Emergency"},
        {&CVARDOManagerView::GetSeverityText, 8, ""},
        {&CVARDOManagerView::GetTimerModeName, 10, "DEF_START_DELAYED"},
        {&CVARDOManagerView::GetTimerModeName, 60, "DEF_STOP_PULSE"},
        {&CVARDOManagerView::GetTimerModeName, 15, ""},
        {&CVARDOManagerView::GetModBusFunctionText, 15, "[0x0F] Write Multiple Coils"},
        {&CVARDOManagerView::GetModBusFunctionText, 4, "[0x04] Read Input Registers"},
        {&CVARDOManagerView::GetModBusFunctionText, 7, ""},
        {&CVARDOManagerView::GetModBusValueTypeName, 0, "ONE_BIT"},
        {&CVARDOManagerView::GetModBusValueTypeName, 7, "EN_VAL_32BIT_FLOAT"},
        {&CVARDOManagerView::GetModBusValueTypeName, 8, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(c.code), c.expected) << c.code;

    // A second table is needed because a pointer to a function taking a BYTE doesn't convert to
    // one taking an int.
    struct ByteCase {
        CString (*lookup)(BYTE);
        BYTE code;
        const char* expected;
    };
    // Here an unknown code falls back to a default and not to an empty text: 7 gives "DEF_FIELD1",
    // 'X' gives "None[N]". The transport layer is accepted as the number 1 and as the character
    // '1' alike.
    const ByteCase bytes[] = {
        {&CVARDOManagerView::GetModBusTransportLayerName, 1, "DEF_UDP"},
        {&CVARDOManagerView::GetModBusTransportLayerName, '1', "DEF_UDP"},
        {&CVARDOManagerView::GetModBusTransportLayerName, '2', "DEF_FIELD2"},
        {&CVARDOManagerView::GetModBusTransportLayerName, 0, "DEF_FIELD1"},
        {&CVARDOManagerView::GetModBusTransportLayerName, 7, "DEF_FIELD1"},
        {&CVARDOManagerView::GetParityText, 'E', "Even[E]"},
        {&CVARDOManagerView::GetParityText, '2', "Stop[2]"},
        {&CVARDOManagerView::GetParityText, 'X', "None[N]"},
    };
    // The code is cast to int for the failure message, since a BYTE would be printed as a
    // character.
    for (const ByteCase& c : bytes)
        EXPECT_EQ(c.lookup(c.code), c.expected) << int(c.code);
}

} // namespace
} // namespace readouttest
