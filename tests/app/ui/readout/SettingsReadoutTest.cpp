// The settings steps of the read-out against the simulated device holding a known configuration:
// each step alone, the whole and the configuration read-out in the driver's order, and what a
// read-out that fails part-way keeps.
#include "DeviceReadoutFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"

namespace devicereadout {
namespace {

// These tests run the view's settings read-out steps against a simulated device and compare what
// arrives in the model with the values written beforehand. SetUp connects first and then writes
// the known configuration, so the tests start from a device whose contents are fixed. A test calls
// a step on the view, requires it to succeed, and then looks at the object in the configuration or
// calibration collection that the step should have filled. References to those objects are kept
// across later steps on the same object, so the steps have to fill the existing objects in place.
class SettingsReadout : public DeviceReadout {
protected:
    // The order matters: the base fixture has to be up before Connect, and the configuration is
    // written over the connection that Connect opens. A test that needs other device contents has
    // to write them after this.
    void SetUp() override {
        DeviceReadout::SetUp();
        Connect();
        WriteKnownConfiguration();
    }
    // Looked up through the model on each call, so a test sees the collection the model holds at
    // that moment. The pointer is dereferenced without a check, so the model must already have its
    // collection.
    CVARDOConfigurationCollection& Configuration() { return *Model().GetConfigurationCollection(); }
    CVARDOCalibrationCollection& Calibration() { return *Model().GetCalibrationCollection(); }
};

TEST_F(SettingsReadout, CommunicationStepsStoreTheDevicesValues) {
    // ASSERT stops the test when the step itself fails, since the comparisons after it would then
    // only report values the device did not deliver. The EXPECT lines let the remaining fields be
    // compared after one of them differs.
    ASSERT_TRUE(view->GetFromConnectedDeviceIPSettings());
    const CVARDOTcpIp& ip = *Configuration().GetTcpIp().get();
    EXPECT_EQ(ip.GetHostName(), "trv-keller");
    EXPECT_EQ(ip.GetMacAddress(), "00 1A 2B 3C 4D 5E");
    EXPECT_TRUE(ip.IsDHCP());
    EXPECT_EQ(ip.GetNameServer(), "10.0.0.3");
    EXPECT_EQ(ip.GetDomain(), "anlage");
    EXPECT_EQ(ip.GetDefaultIP(), "10.0.0.9");
    EXPECT_EQ(ip.GetActiveIP(), "10.0.0.77");
    EXPECT_EQ(ip.GetActiveNetmask(), "255.255.0.0");
    // The IP step reaches beyond the TCP/IP object: the device model takes the host name as its
    // own name.
    EXPECT_EQ(Model().GetName(), "trv-keller");

    ASSERT_TRUE(view->GetFromConnectedTroviBoxRouterSettings());
    const CVARDORouter& router = *Configuration().GetRouter();
    EXPECT_TRUE(router.IsUdpSlave());
    EXPECT_EQ(router.GetUDPByteOrder(), 3);
    EXPECT_EQ(router.GetRS485ByteOrder(), 2);
    EXPECT_EQ(router.GetPort(), "5020");
    EXPECT_EQ(router.GetSpeed(), "19200");
    EXPECT_EQ(router.GetParity(), "Even[E]");
    // The register value types are crossed: TCP has 1 for read and 2 for write, RS485 has 2 and 1.
    // Exchanging read with write, or TCP with RS485, therefore changes a compared value.
    EXPECT_EQ(router.GetTCPReadRegValType(), 1);
    EXPECT_EQ(router.GetTCPWriteRegValType(), 2);
    EXPECT_EQ(router.GetRS485ReadRegValType(), 2);
    EXPECT_EQ(router.GetRS485WriteRegValType(), 1);

    ASSERT_TRUE(view->GetFromConnectedDeviceEmailTargets());
    const CVARDOEmailTargets& email = *Configuration().GetEmailTargets();
    EXPECT_EQ(email.GetLanguage(), "Deutsch");
    EXPECT_EQ(email.GetEmailTo1(), "a@anlage.de");
    EXPECT_EQ(email.GetEmailTo3(), "c@anlage.de");
    EXPECT_EQ(email.GetLoginName(), "trv");
    EXPECT_EQ(email.GetLoginPassword(), "Geheim-7");
    EXPECT_EQ(email.GetLoginServer(), "mail.anlage.de");
    EXPECT_EQ(email.GetEmailFrom(), "trv@anlage.de");
    EXPECT_EQ(email.GetFormats(), 5);

    ASSERT_TRUE(view->GetFromConnectedTroviBoxTcpIpTargets());
    const CVARDOTcpIpTargets& targets = *Configuration().GetTcpIpTargets();
    EXPECT_EQ(targets.GetAddress1(), "10.0.0.5");
    EXPECT_EQ(targets.GetPort2(), "503");
    EXPECT_EQ(targets.GetName3(), "Wartung");

    ASSERT_TRUE(view->GetFromConnectedTroviBoxTelephoneTargets());
    const CVARDOTelephoneTargets& phones = *Configuration().GetTelephoneTargets();
    EXPECT_EQ(phones.GetNumber1(), "0301111");
    EXPECT_EQ(phones.GetName2(), "Tag");
    EXPECT_EQ(phones.GetSmsGateway(), "01712345");
    EXPECT_EQ(phones.GetProtocol(), "UCP");
}

TEST_F(SettingsReadout, TimeModemAndInformationStepsStoreTheDevicesValues) {
    ASSERT_TRUE(view->GetFromConnectedDeviceServerTime());
    const CVARDOTime& time = *Configuration().GetTime();
    EXPECT_EQ(time.GetTimeZone(), 60);
    EXPECT_EQ(time.GetDisplayTimeZone(), 12);
    EXPECT_EQ(time.GetSntp1(), "ntp1.anlage.de");
    EXPECT_EQ(time.GetSntp3(), "ntp3.anlage.de");
    EXPECT_EQ(time.GetSntp4(), "");
    // The device keeps the protocol as one digit after each name; with SNTP it corrects its
    // clock by no other means.
    EXPECT_EQ(time.GetSntp3Protocol(), "3");
    EXPECT_FALSE(time.IsAutoCorrection());
    EXPECT_TRUE(time.IsUseSntp());
    EXPECT_TRUE(time.IsSummerTime());

    ASSERT_TRUE(view->GetFromConnectedTroviBoxTime());
    // The clock is compared with a margin because it can move on between writing and reading. m_dt
    // counts days, so 1.0 / 24 allows one hour either way. The reference from the previous step is
    // used again, as both steps fill the same time object.
    EXPECT_NEAR(time.GetDeviceTime().m_dt, kKnownClock, 1.0 / 24);

    ASSERT_TRUE(view->GetFromConnectedDeviceInfoSettings());
    const CVARDOInfo& info = *Configuration().GetInfo();
    EXPECT_EQ(info.GetInfoText2(), "TRV-500");
    EXPECT_EQ(info.GetInfoText3(), "RFLO");
    EXPECT_EQ(info.GetInfoText4(), "V2.5.17");
    EXPECT_EQ(info.GetInfoText7(), "ZukMaker");
    EXPECT_EQ(info.GetInfoText8(), "4711");
    EXPECT_EQ(info.GetInfoText9(), "1234");
    EXPECT_EQ(info.GetInfoText10(), "20.5");
    EXPECT_EQ(info.GetInfoText1(), "3");
    EXPECT_EQ(info.GetInfoText6(), "1.4");
    EXPECT_EQ(info.GetInfoText5(), "1.07");
    // The information step also fills the numeric fields of the connected unit. They agree with
    // the texts above: "1.07" goes with 107, and "TRV-500" with 500.
    EXPECT_EQ(view->ConnectedUnit().m_nVE24FirmwareVersion, 107);
    EXPECT_EQ(view->ConnectedUnit().m_nHardwareVersion, 500);

    // The GPRS settings, written through the document's setter; a device without "MP" in its
    // firmware text has them.
    CVARDOModem sent;
    // The fields get values that differ from one another, so a setting stored in the wrong field
    // on the way to the device or back shows up below.
    sent.SetUseGPRS(true);
    sent.SetProviderAPN("internet.anbieter.de");
    sent.SetProviderUser("gprs");
    sent.SetProviderPass("Funk-9");
    sent.SetProxy1("10.1.1.1");
    sent.SetProxy1Port(8080);
    sent.PreSharedKey = "psk-4711";
    ASSERT_TRUE(doc.SetSelectedTroviBoxGPRSSettings(&sent));
    ASSERT_TRUE(view->GetFromConnectedTroviBoxModemSettings());
    const CVARDOModem& modem = *Configuration().GetModem();
    EXPECT_TRUE(modem.IsUseGPRS());
    EXPECT_EQ(modem.GetProviderAPN(), "internet.anbieter.de");
    EXPECT_EQ(modem.GetProviderUser(), "gprs");
    EXPECT_EQ(modem.GetProviderPass(), "Funk-9");
    EXPECT_EQ(modem.GetProxy1(), "10.1.1.1");
    EXPECT_EQ(modem.GetProxy1Port(), 8080);
    EXPECT_EQ(modem.PreSharedKey, "psk-4711");
    // This test gives `sent` no PIN, baud rate or type, so these three lines check that the modem
    // step brings more than the GPRS settings.
    EXPECT_EQ(modem.GetPinMsn(), "4711");
    EXPECT_EQ(modem.GetBaud(), "9600");
    EXPECT_EQ(modem.GetTypeChar(), 'I');
}

TEST_F(SettingsReadout, CalibrationStepsStoreTheDevicesValues) {
    ASSERT_TRUE(view->GetFromConnectedDeviceAllCounterFactorsUnitsTarifs());
    const CVARDOCounter& counter = *Calibration().GetCounter();
    // EXPECT_DOUBLE_EQ tolerates only a few units in the last place, so a factor cut to fewer than
    // these six decimals fails.
    EXPECT_DOUBLE_EQ(counter.GetInput1Factor(), 0.123457);
    EXPECT_DOUBLE_EQ(counter.GetInput8Factor(), 7.5);
    EXPECT_FALSE(counter.GetInput1Unit().IsEmpty());
    // The four inputs cover both answers of the tariff test and the synchron type, so a step that
    // gave the inputs one common type would fail.
    EXPECT_TRUE(counter.IsInput1TypeTariff());
    EXPECT_FALSE(counter.IsInput3TypeTariff());
    EXPECT_FALSE(counter.IsInput5TypeTariff());
    EXPECT_TRUE(counter.IsInput7TypeSynchron());

    ASSERT_TRUE(view->GetFromConnectedDeviceAllCounterValuesUnits());
    // Inputs 1 and 8 hold different readings, which shows that the values are not taken from a
    // single input. `counter` is still the object the factors step filled.
    EXPECT_DOUBLE_EQ(counter.GetInput1Value(), 1000.25);
    EXPECT_DOUBLE_EQ(counter.GetInput8Value(), 1007.25);

    ASSERT_TRUE(view->GetFromConnectedDeviceAllTempSensorOffsets());
    const CVARDOTempSensor& sensor = *Calibration().GetTempSensor();
    EXPECT_DOUBLE_EQ(sensor.GetInput1CableOffset(), 0.5);
    // The negative offset checks that the sign survives the transfer.
    EXPECT_DOUBLE_EQ(sensor.GetInput7CableOffset(), -3.0);

    ASSERT_TRUE(view->GetFromConnectedDeviceADSettings());
    const CVARDOADConverter& analog = *Calibration().GetADConverter();
    // The position in this table is the input number counted from zero, unlike the counter and
    // sensor getters, which count from 1. Inputs 4 and 5 share a range, as do 0 and 6, and 3 and
    // 7.
    const char* const ranges[] = {"0...10V",  "0...5V",   "0...1V",  "0...20mA",
                                  "4...20mA", "4...20mA", "0...10V", "0...20mA"};
    for (int input = 0; input < 8; ++input)
        EXPECT_EQ(analog.GetInputRange(input), ranges[input]) << input;
    // The type has to fit the range: input 3 has "0...20mA" and is a current input, input 6 has
    // "0...10V" and is a voltage input.
    EXPECT_EQ(analog.GetInputType(3), "CURRENT");
    EXPECT_EQ(analog.GetInputType(6), "VOLTAGE");

    ASSERT_TRUE(view->GetFromConnectedDeviceADConversions());
    EXPECT_DOUBLE_EQ(analog.GetInputOffset(0), 0.123457);
    EXPECT_DOUBLE_EQ(analog.GetInputFactor(7), 0.25);

    ASSERT_TRUE(view->GetFromConnectedDeviceAllCLBusObisKz());
    const CVARDOCLBusObisKz& obis = *Calibration().GetCLBusObisKz();
    EXPECT_EQ(obis.GetRegister(0), "1.8.0");
    EXPECT_EQ(obis.GetRegister(31), "2.6.0");
    // The step also puts the codes into the list of the global data object. The size is asserted
    // because the next line reads element 29, which must exist.
    ASSERT_EQ(NYXVardoGlobalData::GetInstance()->GetCLBusObisKzList().GetSize(), 32);
    EXPECT_EQ(NYXVardoGlobalData::GetInstance()->GetCLBusObisKzList()[29], "F.F");
}

} // namespace
} // namespace devicereadout
