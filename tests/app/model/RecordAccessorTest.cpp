// The records' accessors and rules that no file shows: BOOL setters, indexed getters, the
// modem's GPRS/list exclusion, the server lists, kinds of connection, the password key
// setting, reference counting and identities.
#include "ModelTestSupport.h"
#include "AppTestSupport.h"

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOElement.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "win/Registry.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include "app/records/CVARDOModelSettings.h"
#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace {

// The tests read and write SmsGateway and PasswordKey under this key directly, so it has to be the
// one the settings class uses.
constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";

// A failed ASSERT leaves only this function: the test is marked as failed, but its caller goes on
// with the old number.
void SetGateway(const char* number) {
    HKEY settings = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &settings, nullptr),
              ERROR_SUCCESS);
    // The size of a REG_SZ value counts the closing zero, so "111" is stored with 4 bytes.
    ASSERT_EQ(RegSetValueEx(settings, "SmsGateway", 0, REG_SZ, reinterpret_cast<const BYTE*>(number),
                            static_cast<DWORD>(std::strlen(number) + 1)),
              ERROR_SUCCESS);
    RegCloseKey(settings);
}

class Records : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no settings pass from one to the next. The
    // password key test needs this, as it expects to find no key at its start.
    apptest::ScopedConfigHome m_config;
};

// One BOOL setter and the getter of the same flag.
struct FlagCase {
    const char* name;
    std::function<void(BOOL)> set;
    // std::function turns the getter's result into a bool, so getters of different return types
    // fit one table.
    std::function<bool()> get;
};

// BOOL is an int. These setters take 1 alone as true, so 2 and -1, which a plain condition would
// accept, store false.
TEST_F(Records, BoolSettersStoreTrueOnlyForOne) {
    CVARDOTcpIp* tcpIp = new CVARDOTcpIp;
    // This record is counted by reference and lives on the heap; the holder's release at the end
    // of the test deletes it. The other records are plain locals.
    NYXAutoRelease<CVARDOTcpIp> holder(tcpIp);
    CVARDOErrorState errors;
    CVARDORouter router;
    CVARDOCounter counter;
    CVARDOTime time;
    CVARDORelay relay;
    const FlagCase cases[] = {
        {"DHCP", [&](BOOL v) { tcpIp->SetDHCP(v); }, [&] { return tcpIp->IsDHCP(); }},
        {"HardwareErrorRelay1", [&](BOOL v) { errors.SetHardwareErrorRelay1(v); },
         [&] { return errors.IsHardwareErrorRelay1(); }},
        {"HardwareErrorRelay2", [&](BOOL v) { errors.SetHardwareErrorRelay2(v); },
         [&] { return errors.IsHardwareErrorRelay2(); }},
        {"CommonErrorRelay1", [&](BOOL v) { errors.SetCommonErrorRelay1(v); },
         [&] { return errors.IsCommonErrorRelay1(); }},
        {"CommonErrorRelay2", [&](BOOL v) { errors.SetCommonErrorRelay2(v); },
         [&] { return errors.IsCommonErrorRelay2(); }},
        {"DeviceErrorRelay1", [&](BOOL v) { errors.SetDeviceErrorRelay1(v); },
         [&] { return errors.IsDeviceErrorRelay1(); }},
        {"DeviceErrorRelay2", [&](BOOL v) { errors.SetDeviceErrorRelay2(v); },
         [&] { return errors.IsDeviceErrorRelay2(); }},
        {"WarningsRelay1", [&](BOOL v) { errors.SetWarningsRelay1(v); }, [&] { return errors.IsWarningsRelay1(); }},
        {"WarningsRelay2", [&](BOOL v) { errors.SetWarningsRelay2(v); }, [&] { return errors.IsWarningsRelay2(); }},
        {"SignalAtRelay1", [&](BOOL v) { errors.SetSignalAtRelay1(v); }, [&] { return errors.IsSignalAtRelay1(); }},
        {"SignalAtRelay2", [&](BOOL v) { errors.SetSignalAtRelay2(v); }, [&] { return errors.IsSignalAtRelay2(); }},
        {"UdpSlave", [&](BOOL v) { router.SetUdpSlave(v); }, [&] { return router.IsUdpSlave(); }},
        {"RS485Slave", [&](BOOL v) { router.SetRS485Slave(v); }, [&] { return router.IsRS485Slave(); }},
        {"Tariff1", [&](BOOL v) { counter.SetInput1TypeTariff(v); }, [&] { return counter.IsInput1TypeTariff(); }},
        {"Tariff3", [&](BOOL v) { counter.SetInput3TypeTariff(v); }, [&] { return counter.IsInput3TypeTariff(); }},
        {"Tariff5", [&](BOOL v) { counter.SetInput5TypeTariff(v); }, [&] { return counter.IsInput5TypeTariff(); }},
        {"Synchron7", [&](BOOL v) { counter.SetInput7TypeSynchron(v); },
         [&] { return counter.IsInput7TypeSynchron(); }},
        {"AutoCorrection", [&](BOOL v) { time.SetAutoCorrection(v); }, [&] { return time.IsAutoCorrection(); }},
        {"UseSntp", [&](BOOL v) { time.SetUseSntp(v); }, [&] { return time.IsUseSntp(); }},
        {"SummerTime", [&](BOOL v) { time.SetSummerTime(v); }, [&] { return time.IsSummerTime(); }},
        {"AdaptiveTimeCorrection", [&](BOOL v) { time.SetAdaptiveTimeCorrection(v); },
         [&] { return time.IsAdaptiveTimeCorrection(); }},
        {"Relay1", [&](BOOL v) { relay.SetRelay1(v); }, [&] { return relay.GetRelay1(); }},
        {"Relay2", [&](BOOL v) { relay.SetRelay2(v); }, [&] { return relay.GetRelay2(); }},
    };
    for (const FlagCase& flag : cases) {
        // The order matters: 2 after 1 shows that another value clears a set flag, and 1 after 0
        // that it can be set again. 257 is 0x101, so a setter that narrowed it to one byte would
        // see 1 and wrongly store true.
        for (const BOOL value : {1, 2, -1, 0, 1, 257}) {
            flag.set(value);
            EXPECT_EQ(flag.get(), value == 1) << flag.name << " given " << value;
        }
    }
    // The receiver switches take a bool: any true stores true.
    errors.SetCheckEmail1(true);
    EXPECT_TRUE(errors.IsCheckEmail1());
}

// Inputs count from 0 to 7 here though their setters are numbered 1 to 8, so SetInput8Unit is read
// at index 7. Relays count from 0 to 1 in the same way, but the receivers of the three target
// records keep their numbers 1 to 3.
TEST_F(Records, IndexedGettersGiveNothingOutsideTheirRange) {
    CVARDOADConverter adc;
    CVARDOCounter counter;
    CVARDOTempSensor temp;
    CVARDOErrorState errors;
    CVARDORelay relay;
    CVARDOTcpIpTargets tcpIpTargets;
    CVARDOTelephoneTargets telephoneTargets;
    CVARDOEmailTargets emailTargets;
    // The outermost slots get values unlike the out-of-range answers, so a getter that pulled
    // index 8 back to 7, or -1 up to 0, would show up below.
    adc.SetInput8Unit("last");
    adc.SetInput1Offset(2.5);
    temp.SetInput8CableOffset(-1.5);
    errors.SetHardwareErrorRelay1(TRUE);
    errors.SetHardwareErrorRelay2(TRUE);
    relay.SetRelay1(1);
    relay.SetRelay2(1);
    counter.SetInput1TypeTariff(TRUE);
    counter.SetInput3TypeTariff(TRUE);
    counter.SetInput5TypeTariff(TRUE);
    counter.SetInput7TypeSynchron(TRUE);
    tcpIpTargets.SetName2("second");
    tcpIpTargets.SetAddress3("third");
    telephoneTargets.SetNumber1("first");
    emailTargets.SetEmailTo3("third");

    EXPECT_EQ(adc.GetInputUnit(7), "last");
    EXPECT_EQ(adc.GetInputOffset(0), 2.5);
    EXPECT_EQ(adc.GetInputType(0), "VOLTAGE");
    EXPECT_EQ(temp.GetInputCableOffset(7), -1.5);
    // The sensor's general offset getter answers with the cable offset.
    EXPECT_EQ(temp.GetInputOffset(7), -1.5);
    EXPECT_TRUE(errors.IsHardwareErrorRelay(0));
    EXPECT_TRUE(errors.IsHardwareErrorRelay(1));
    // An untouched duration is the text "0", while a relay out of range gives an empty text, so
    // the two can be told apart.
    EXPECT_EQ(errors.GetDurationRelay(0), "0");
    EXPECT_TRUE(relay.GetStartState(1));
    EXPECT_EQ(tcpIpTargets.GetName(2), "second");
    EXPECT_EQ(tcpIpTargets.GetAddress(3), "third");
    EXPECT_EQ(telephoneTargets.GetNumber(1), "first");
    EXPECT_EQ(emailTargets.GetEmailTo(3), "third");
    // 8 is the first index past the end. The large values catch a check made after scaling: (1 <<
    // 30) * 4 is 2^32, which cut to 32 bits is 0 and would look like the first slot.
    for (const int index : {8, -1, 1 << 30, -(1 << 30)}) {
        EXPECT_EQ(adc.GetInputType(index), "") << index;
        EXPECT_EQ(adc.GetInputRange(index), "") << index;
        EXPECT_EQ(adc.GetInputUnit(index), "") << index;
        EXPECT_EQ(adc.GetInputOffset(index), 0.0) << index;
        EXPECT_EQ(adc.GetInputFactor(index), 0.0) << index;
        EXPECT_EQ(counter.GetInputUnit(index), "") << index;
        EXPECT_EQ(counter.GetInputFactor(index), 0.0) << index;
        EXPECT_EQ(temp.GetInputCableOffset(index), 0.0) << index;
    }
    // Both relays were switched on above, so a false here cannot come from an unset flag.
    for (const int relayIndex : {2, -1}) {
        EXPECT_EQ(errors.GetDurationRelay(relayIndex), "");
        EXPECT_FALSE(errors.IsHardwareErrorRelay(relayIndex));
        EXPECT_FALSE(errors.IsSignalAtRelay(relayIndex));
        EXPECT_FALSE(relay.GetRelay(relayIndex));
    }
    // 0 belongs to the bad numbers here, since receivers count from 1.
    for (const int receiver : {0, 4, -1}) {
        EXPECT_EQ(tcpIpTargets.GetAddress(receiver), "") << receiver;
        EXPECT_EQ(tcpIpTargets.GetName(receiver), "") << receiver;
        EXPECT_EQ(telephoneTargets.GetNumber(receiver), "") << receiver;
        EXPECT_EQ(telephoneTargets.GetName(receiver), "") << receiver;
        EXPECT_EQ(emailTargets.GetEmailTo(receiver), "") << receiver;
    }
    // Only the numbers of the pairs' first inputs name a flag.
    for (const int number : {1, 3, 5, 7})
        EXPECT_EQ(counter.IsInputTypeTariffOrSynchron(number), TRUE) << number;
    // The four flags are still set from above, so a getter that took 2 for its pair's first input
    // 1, or dropped the sign of -7, would answer TRUE.
    for (const int number : {0, 2, 4, 6, 8, 9, -1, -7})
        EXPECT_EQ(counter.IsInputTypeSet(number), FALSE) << number;
}

// Each side clears the other only when it is really put to use: a list with text switches GPRS
// off, and switching GPRS on empties the list. An empty list or GPRS set to false leaves the other
// side alone.
TEST_F(Records, ModemGprsAndTheBlackAndWhiteListExcludeEachOther) {
    CVARDOModem modem;
    // Where char is signed, the code 255 reads as -1, so it is compared as an unsigned char.
    EXPECT_EQ(static_cast<unsigned char>(modem.GetTypeChar()), 255);
    modem.SetWhiteAndBlackList("+0441");
    EXPECT_FALSE(modem.IsUseGPRS());
    modem.SetUseGPRS(false);
    // Set under one spelling of the name and read under the other: both lead to the same list.
    EXPECT_EQ(modem.GetBlackAndWhiteList(), "+0441");
    modem.SetUseGPRS(true);
    EXPECT_TRUE(modem.IsUseGPRS());
    EXPECT_EQ(modem.GetWhiteAndBlackList(), "");
    modem.SetBlackAndWhiteList("");
    EXPECT_TRUE(modem.IsUseGPRS());
    modem.SetBlackAndWhiteList("-0442");
    EXPECT_FALSE(modem.IsUseGPRS());
    modem.SetTypeChar(3);
    EXPECT_EQ(modem.GetTypeChar(), 3);
}

TEST_F(Records, ServerListsLeaveOutEmptyEntriesAndTakeAtMostFour) {
    CVARDOTime time;
    CStringArray list;
    // The result is true with no server at all, so it does not tell whether the list holds
    // anything.
    EXPECT_TRUE(time.GetSntpServers(list));
    EXPECT_EQ(list.GetSize(), 0);

    CStringArray six;
    for (const char* server : {"a", "b", "c", "d", "e", "f"})
        six.Add(server);
    // Slots 1 to 4 take "a" to "d"; "e" and "f" are dropped without an error.
    time.SetSntpServers(six);
    EXPECT_EQ(time.GetSntp4(), "d");
    EXPECT_TRUE(time.GetSntpServers(list));
    EXPECT_EQ(list.GetSize(), 4);

    CStringArray two;
    two.Add("x");
    two.Add("");
    // The new list replaces all four slots. "c" and "d" from the call before must not stay behind
    // in slots 3 and 4.
    time.SetSntpServers(two);
    EXPECT_EQ(time.GetSntp1(), "x");
    EXPECT_EQ(time.GetSntp3(), "");
    EXPECT_EQ(time.GetSntp4(), "");

    // Now slots 2 and 4 alone are filled, so the getter has to close the gaps: "host2" comes out
    // at index 0, not 1.
    time.SetSntp1("");
    time.SetSntp2("host2");
    time.SetSntp4("host4");
    // The list still holds the four servers read before. With this one it has 5 entries, and the
    // getter must empty it before it adds its 2.
    list.Add("stale");
    EXPECT_TRUE(time.GetSntpServers(list));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0], "host2");
    EXPECT_EQ(list[1], "host4");

    CStringArray protocols;
    protocols.Add("3");
    time.SetSntpProtocols(protocols);
    EXPECT_EQ(time.GetSntp1Protocol(), "3");
    // One protocol was given and one comes back, so slots without a protocol are left out just as
    // those without a server are.
    EXPECT_TRUE(time.GetSntpProtocols(list));
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(time.GetDeviceTime().GetStatus(), COleDateTime::valid);
    // A device time that was never set is the zero date, 30 December 1899 at midnight, with a
    // valid status. Testing the status therefore does not reveal an unset time.
    EXPECT_EQ(static_cast<DATE>(time.GetDeviceTime()), 0.0);
}

TEST_F(Records, ConnectionWritesTheFieldsOfItsKindOnly) {
    CVARDOConnection connection;
    std::ostringstream fresh;
    ASSERT_TRUE(connection.streamElement(fresh, "CONNECTION", 0));
    // A new connection is of the kind TCP_IP, and its empty fields are still written as elements.
    EXPECT_EQ(fresh.str(), "<CONNECTION TYPE = \"TCP_IP\">\n\t<IP></IP>\n\t<PORT></PORT>\n\t<PASSWORD></PASSWORD>\n"
                           "</CONNECTION>\n");

    // The fields are filled under one kind and written under another. The kind decides what is
    // written but erases nothing, so the user and the device number are still there after the
    // change.
    connection.SetType("PROXY");
    connection.SetUser("user");
    connection.SetDeviceNum(5);
    connection.SetPassword("conn-secret");
    connection.SetType("TCP_IP");
    std::ostringstream switched;
    ASSERT_TRUE(connection.streamElement(switched, "CONNECTION", 1));
    EXPECT_EQ(switched.str().find("USER"), std::string::npos);
    EXPECT_EQ(connection.GetUser(), "user");
    EXPECT_EQ(connection.GetDeviceNum(), 5);

    CVARDOConnection copy;
    copy = connection;
    // The getter of the copy gives the plain text, so assignment carries the password over in a
    // form that the copy can read.
    EXPECT_EQ(copy.GetPassword(), "conn-secret");
    EXPECT_EQ(copy.GetIP(), connection.GetIp());
}

TEST_F(Records, PasswordKeyIsMadeOnceAndServesEveryRecord) {
    EXPECT_EQ(apptest::ReadUserText(kSettingsKey, "PasswordKey"), "");
    // Starts before the secret is first used, so that the last check of the test covers all that
    // was logged meanwhile.
    apptest::LogCapture log;
    // Constructing a password record is enough to make the key and store it; no password has been
    // set yet.
    CVARDOPassword password;
    const CString key = apptest::ReadUserText(kSettingsKey, "PasswordKey");
    EXPECT_EQ(key.GetLength(), 25);
    password.SetPassword("admin-secret");

    // Another record keyed later finds the same key and reads what the first enciphered.
    CVARDOEmailTargets mail;
    EXPECT_EQ(apptest::ReadUserText(kSettingsKey, "PasswordKey"), key);
    std::ostringstream written;
    ASSERT_TRUE(password.streamElement(written, "PASSWORD", 0));
    const std::string line = written.str();
    // 11 is the length of the searched text: one tab and the ten characters of the tag. The tab
    // picks the child, as the enclosing element has the same name but stands at depth 0 without
    // one.
    const std::size_t start = line.find("\t<PASSWORD>") + 11;
    // The text is cut out as it stands in the XML, with any escapes, so it can go into the
    // documents below unchanged.
    const std::string stored = line.substr(start, line.find("</PASSWORD>", start) - start);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("admin-secret"), std::string::npos);
    // The text is read back through another class and another element name, which works only if
    // both records use the same key.
    modeltest::Tree root;
    root.Add("EMAIL_TARGETS", &mail);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0")
                    .ReadDataString(
                        "<R><EMAIL_TARGETS><LOGINPASSWORD>" + stored + "</LOGINPASSWORD></EMAIL_TARGETS></R>", true));
    EXPECT_EQ(mail.GetLoginPassword(), "admin-secret");

    // Under another key, the stored text no longer deciphers.
    HKEY settings = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_WRITE, &settings), ERROR_SUCCESS);
    // This key has 25 characters like the one made, so what fails below is its content and not its
    // length.
    const char other[] = "OtherKeyOtherKeyOtherKey1";
    ASSERT_EQ(RegSetValueEx(settings, "PasswordKey", 0, REG_SZ, reinterpret_cast<const BYTE*>(other), sizeof other),
              ERROR_SUCCESS);
    RegCloseKey(settings);
    // Made after the key was changed, so it works with the new one, whether it fetches the key now
    // or later.
    CVARDOEmailTargets otherKey;
    modeltest::Tree otherRoot;
    otherRoot.Add("EMAIL_TARGETS", &otherKey);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&otherRoot, "1.0")
                    .ReadDataString(
                        "<R><EMAIL_TARGETS><LOGINPASSWORD>" + stored + "</LOGINPASSWORD></EMAIL_TARGETS></R>", true));
    // A text under the wrong key gives an empty password rather than garbage, and the reading
    // itself still succeeds.
    EXPECT_EQ(otherKey.GetLoginPassword(), "");
    EXPECT_EQ(log.Lines().find("admin-secret"), std::string::npos);
}

// A store that takes nothing must not give every record a key of its own: what the run
// enciphers has to decipher in it, and the run knows that later runs will not have the key.
TEST_F(Records, AKeyTheStoreCannotTakeServesTheWholeRunAndIsToldAsNotKept) {
    // XDG_CONFIG_HOME has to be set by now, since a path cannot be made from a null pointer.
    const std::filesystem::path registry =
        std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "ostrel" / "registry";
    // A plain file where the folder belongs stops the store even for root, whom file permissions
    // would not hold back. The folder has to go first, because a stream cannot open a directory
    // for writing.
    std::filesystem::remove_all(registry);
    std::filesystem::create_directories(registry.parent_path());
    std::ofstream(registry) << "not a folder";
    // No key has been refused so far. The answer turns to false once a record has needed a key
    // that could not be stored.
    EXPECT_TRUE(CVARDOModelSettings::PasswordKeyKept());

    CVARDOPassword password;
    password.SetPassword("admin-secret");
    EXPECT_FALSE(CVARDOModelSettings::PasswordKeyKept());
    const CString key = CVARDOModelSettings::PasswordKey();
    EXPECT_EQ(key.GetLength(), 25);
    // Asking again must not make a new key, or the password set above could no longer be read.
    EXPECT_EQ(CVARDOModelSettings::PasswordKey(), key);
    EXPECT_EQ(password.GetPassword(), "admin-secret");
    CVARDOPassword copy;
    copy = password;
    EXPECT_EQ(copy.GetPassword(), "admin-secret");
}

// Under a snapshot the settings stay as they stood at its first read, but for what the thread
// itself writes; once it ends, a change of the store shows again.
TEST_F(Records, ASnapshotReadsTheStoreOnceButItsOwnWrites) {
    SetGateway("111");
    // Declared outside the block so that the key made under the snapshot can be compared with the
    // stored one afterwards.
    CString key;
    {
        // The object needs a name: an unnamed one would be destroyed at the end of this statement
        // and hold nothing steady.
        const CVARDOModelSettings::Snapshot snapshot;
        EXPECT_EQ(CVARDOModelSettings::SmsGateway(), "111");
        // This goes to the registry past the settings class, so it does not count as a write of
        // the thread's own and stays unseen until the block ends.
        SetGateway("222");
        EXPECT_EQ(CVARDOModelSettings::SmsGateway(), "111");
        // No key stored yet: the one made is written and read back as the store has it.
        key = CVARDOModelSettings::PasswordKey();
        EXPECT_EQ(key.GetLength(), 25);
        EXPECT_EQ(CVARDOModelSettings::PasswordKey(), key);
    }
    EXPECT_EQ(CVARDOModelSettings::SmsGateway(), "222");
    // The key outlives the snapshot, so it was written to the store itself and not just to the
    // snapshot's picture of it.
    EXPECT_EQ(CVARDOModelSettings::PasswordKey(), key);
    EXPECT_TRUE(CVARDOModelSettings::PasswordKeyKept());
}

// What another thread reads of a changed store leaves a snapshot's reads as they stood.
TEST_F(Records, AnotherThreadsReadLeavesASnapshotAsItStood) {
    SetGateway("111");
    const CVARDOModelSettings::Snapshot snapshot;
    // This read fixes the value. Without it the first read would come after the other thread's
    // change and find "222".
    EXPECT_EQ(CVARDOModelSettings::SmsGateway(), "111");
    // The new thread has no snapshot of its own and sees the change at once. It is joined within
    // the statement, so the last check certainly runs after the change.
    std::thread([] {
        SetGateway("222");
        EXPECT_EQ(CVARDOModelSettings::SmsGateway(), "222");
    }).join();
    EXPECT_EQ(CVARDOModelSettings::SmsGateway(), "111");
}

TEST_F(Records, SmsCentreIsTheSettingOrEmpty) {
    // A new record is made for each check, so the test holds whether the number is fetched on
    // construction or by the getter.
    EXPECT_EQ(CVARDOTelephoneTargets().GetSmsGateway(), "");
    HKEY settings = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &settings, nullptr),
              ERROR_SUCCESS);
    const char number[] = "012345678901";
    // sizeof counts the closing zero, here 12 digits and 1. As text, the number keeps its leading
    // 0.
    ASSERT_EQ(RegSetValueEx(settings, "SmsGateway", 0, REG_SZ, reinterpret_cast<const BYTE*>(number), sizeof number),
              ERROR_SUCCESS);
    RegCloseKey(settings);
    EXPECT_EQ(CVARDOTelephoneTargets().GetSmsGateway(), number);
}

// Counts the deletions of the records it makes.
class CountedTcpIp : public CVARDOTcpIp {
public:
    explicit CountedTcpIp(int& deletions) : m_deletions(deletions) {}
    // The record is deleted through a CVARDOTcpIp pointer, and the virtual destructor is what
    // brings that deletion here.
    ~CountedTcpIp() override { ++m_deletions; }

private:
    // The count lives outside the record because it is read after the record is gone, so the
    // integer has to outlive it.
    int& m_deletions;
};

TEST_F(Records, TcpIpRecordLivesUntilItsLastHolderLetsGo) {
    int deletions = 0;
    // The raw pointer counts for nothing: the count is 0 until the first holder takes the record.
    CountedTcpIp* record = new CountedTcpIp(deletions);
    {
        NYXAutoRelease<CVARDOTcpIp> first(record);
        {
            NYXAutoRelease<CVARDOTcpIp> second(first);
            // The two holders make the count 2. Assigning a holder to itself, or one that has the
            // same record, must leave it there, so AddRef then gives 3 and Release goes back to 2.
            second = second;
            second = first;
            EXPECT_EQ(record->AddRef(), 3);
            EXPECT_EQ(record->Release(), 2);
        }
        EXPECT_EQ(deletions, 0);
        // The inner holder is gone and the count is down to 1. get() adds nothing, so AddRef gives
        // 2.
        EXPECT_EQ(first.get()->AddRef(), 2);
        EXPECT_EQ(first.get()->Release(), 1);
    }
    // Exactly 1 also rules out a second deletion.
    EXPECT_EQ(deletions, 1);
}

TEST_F(Records, NewObjectsHaveTheirOwnIdsAndReadOnlyWhatTheyHold) {
    std::set<std::string> ids;
    // Both classes fill one set, so an id shared between them is found as well. The objects follow
    // each other quickly, so ids made from a coarse clock alone would repeat.
    for (int i = 0; i < 500; ++i) {
        const CString id = (i % 2 == 0 ? CVARDOElement().GetId() : CVARDORoot().GetId());
        EXPECT_FALSE(id.IsEmpty());
        EXPECT_TRUE(ids.insert(id.GetString()).second) << id.GetString();
    }
    CVARDOInfo info;
    EXPECT_EQ(info.GetInfoText1(), "");
    info.SetInfoText12("7");
    EXPECT_EQ(info.GetInfoText12(), "7");
    EXPECT_EQ(info.GetInfoText11(), "");
}

} // namespace
