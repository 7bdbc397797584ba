// The device network record, and the search and the write broadcast against simulated devices,
// each test's on a loopback address of its own, port 2084.
#include "ApiCoreFixture.h"
#include "LogCapture.h"
#include "SearchPeer.h"
#include "devicecom/api/CDeviceInfo.h"

#include "win/Clock.h"
#include "win/Registry.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <chrono>
#include <cstring>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace apitest {
namespace {

sim::Bytes Concat(std::initializer_list<sim::Bytes> parts) {
    sim::Bytes all;
    for (const sim::Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const sim::Bytes kMac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

// A read-form record up to and including the domain field.
sim::Bytes NetworkRecord(const std::string& name, const std::string& domain) {
    return Concat({kMac,
                   Bytes(name),
                   {0x00, 0x01, '0', 0x09},
                   Bytes("10.1.1.17"),
                   {0x08},
                   Bytes("10.1.1.1"),
                   {0x0D},
                   Bytes("255.255.255.0"),
                   {0x07},
                   Bytes("8.8.8.8"),
                   {0x04},
                   Bytes("trv9"),
                   {static_cast<std::uint8_t>(domain.size())},
                   Bytes(domain)});
}

CComObject<CDeviceInfo>* NewInfo(CComPtr<IDeviceInfo>& holder) {
    CComObject<CDeviceInfo>* info = nullptr;
    EXPECT_EQ(CComObject<CDeviceInfo>::CreateInstance(&info), S_OK);
    holder = info;
    return info;
}

std::string Property(IDeviceInfo* info, HRESULT (IDeviceInfo::*get)(BSTR*)) {
    CComBSTR text;
    (info->*get)(&text);
    return Text(text);
}

TEST(DeviceInfoRecord, ReadsTheFieldsAndTheActiveAddresses) {
    CComPtr<IDeviceInfo> holder;
    CComObject<CDeviceInfo>* info = NewInfo(holder);
    const sim::Bytes record = Concat(
        {NetworkRecord("box", "site"), {17, 1, 1, 10}, {1, 1, 1, 10}, {0, 255, 255, 255}, {8, 8, 8, 8}, {4, 4, 8, 8}});
    ASSERT_TRUE(info->BuildFromStream(record.data(), static_cast<long>(record.size())));
    EXPECT_EQ(Property(info, &IDeviceInfo::get_MacAddress), "00 1A 2B 3C 4D 5E");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_HostName), "trv9");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_DefaultIP), "10.1.1.17");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_Domain), "site");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_ActiveIP), "10.1.1.17");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_ActiveNetmask), "255.255.255.0");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_Nameserver), "8.8.8.8;8.8.4.4");
}

// The name servers in use are shown; put back as shown, the record's own name server is written.
TEST(DeviceInfoRecord, TheNameServerShownAsInUseGoesBackAsTheRecordsOwn) {
    CComPtr<IDeviceInfo> holder;
    CComObject<CDeviceInfo>* info = NewInfo(holder);
    const sim::Bytes record = Concat({NetworkRecord("box", "site"),
                                      {17, 1, 1, 10},
                                      {1, 1, 1, 10},
                                      {0, 255, 255, 255},
                                      {53, 0, 1, 10},
                                      {54, 0, 1, 10}});
    ASSERT_TRUE(info->BuildFromStream(record.data(), static_cast<long>(record.size())));
    const auto written = [&] {
        zuk::DString out;
        EXPECT_TRUE(info->Stream(out, false));
        const std::string bytes(out.getstr(), static_cast<std::size_t>(out.laenge()));
        const std::size_t field = 2 + 10 + 9 + 14; // DHCP, default IP, router and net mask
        return bytes.substr(field + 1, static_cast<unsigned char>(bytes[field]));
    };
    const std::string shown = Property(info, &IDeviceInfo::get_Nameserver);
    EXPECT_EQ(shown, "10.1.0.53;10.1.0.54");
    EXPECT_EQ(written(), "8.8.8.8");
    info->put_Nameserver(CComBSTR("9.9.9.9"));
    EXPECT_EQ(written(), "9.9.9.9");
    info->put_Nameserver(CComBSTR(shown.c_str()));
    EXPECT_EQ(written(), "8.8.8.8");
}

TEST(DeviceInfoRecord, EdgesOfTheRecord) {
    struct Case {
        const char* what;
        sim::Bytes record;
        bool accepted;
        const char* domain;
    };
    const sim::Bytes withoutZero = Concat({kMac, Bytes("name-without-end")});
    const Case cases[] = {
        {"nine bytes", sim::Bytes(9, 1), false, ""},
        {"name without zero byte inside the record", withoutZero, false, ""},
        // The domain's last byte is the record's last byte: the field is taken.
        {"record ending with the domain", NetworkRecord("box", "site"), true, "site"},
        {"record ending after the name", Concat({kMac, Bytes("box"), {0x00}}), false, ""},
        {"field running past the record", Concat({NetworkRecord("box", ""), {0x09, 'a'}}), true, ""},
    };
    for (const Case& c : cases) {
        CComPtr<IDeviceInfo> holder;
        CComObject<CDeviceInfo>* info = NewInfo(holder);
        EXPECT_EQ(info->BuildFromStream(c.record.data(), static_cast<long>(c.record.size())), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(Property(info, &IDeviceInfo::get_Domain), c.domain) << c.what;
        }
    }
    // A default IP of length 0 stays empty; the router after it is still read.
    CComPtr<IDeviceInfo> holder;
    CComObject<CDeviceInfo>* info = NewInfo(holder);
    const sim::Bytes shifted =
        Concat({kMac, Bytes("box"), {0x00, 0x01, '0', 0x00, 0x08}, Bytes("10.1.1.1"), {0x00, 0x00, 0x00, 0x01, 'x'}});
    ASSERT_TRUE(info->BuildFromStream(shifted.data(), static_cast<long>(shifted.size())));
    EXPECT_EQ(Property(info, &IDeviceInfo::get_DefaultIP), "");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_DefaultRouter), "10.1.1.1");
    EXPECT_EQ(Property(info, &IDeviceInfo::get_Domain), "x");
}

TEST(DeviceInfoRecord, CheckEmptiesAnInvalidRouterOnly) {
    CComPtr<IDeviceInfo> holder;
    CComObject<CDeviceInfo>* info = NewInfo(holder);
    info->put_DefaultIP(CComBSTR("192.168.1.20"));
    info->put_DefaultNetMask(CComBSTR("255.255.255.0"));
    info->put_DefaultRouter(CComBSTR("192.168.1"));
    EXPECT_TRUE(info->checkdata());
    EXPECT_EQ(Property(info, &IDeviceInfo::get_DefaultRouter), "");
    info->put_DefaultNetMask(CComBSTR("255.255.256.0"));
    EXPECT_FALSE(info->checkdata());
}

// The server settings that stand in for an empty local address and an empty subnet,
// and the search port that only tests set.
void SetSearchSetting(const char* name, const char* value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\VARDO\\VARDOinterface\\Settings", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>(std::strlen(value) + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// A UDP port no socket of this machine holds now.
std::uint16_t FreeSearchPort() {
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Each test has a search port and a peer address of its own, so that tests run side by side do
// not share a port.
class DeviceSearch : public ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        port = FreeSearchPort();
        SetSearchSetting("SearchPort", std::to_string(port).c_str());
    }
    void TearDown() override {
        peer.Stop();
        ApiCore::TearDown();
    }

    std::uint16_t port = 0;
    sim::SearchPeer peer;
};

TEST_F(DeviceSearch, FindsTheSimulatedDeviceOncePerMacAddress) {
    ASSERT_TRUE(peer.Start("127.0.0.2", port));
    const sim::Bytes header = Bytes("ansVARD");
    peer.SetAnswers({Concat({header, NetworkRecord("box", "first")}), Concat({header, NetworkRecord("box", "later")}),
                     sim::Bytes(13, 'x')});
    CComPtr<IDeviceList> list;
    ASSERT_EQ(vardo->Search(CComBSTR("127.0.0.1"), CComBSTR("127.0.0.2"), &list), S_OK);
    ASSERT_TRUE(list);
    EXPECT_EQ(peer.Searches(), 1u);
    CComVariant count;
    list->get_Count(&count);
    ASSERT_EQ(count.lVal, 1);
    CComPtr<IDeviceInfo> found;
    ASSERT_EQ(list->GetDeviceAt(CComVariant(0), &found), S_OK);
    EXPECT_EQ(Property(found, &IDeviceInfo::get_Domain), "later");
    CComPtr<IDeviceInfo> none;
    EXPECT_EQ(list->GetDeviceAt(CComVariant(1), &none), E_FAIL);
    CComPtr<IDeviceList> current;
    ASSERT_EQ(vardo->GetDeviceList(&current), S_OK);
    EXPECT_EQ(current.p, list.p);
}

TEST_F(DeviceSearch, WriteBroadcastCarriesMacAndRecord) {
    ASSERT_TRUE(peer.Start("127.0.0.3", port));
    CComPtr<IDeviceInfo> info;
    NewInfo(info);
    info->put_MacAddress(CComBSTR("00 1A 2B 3C 4D 5E"));
    info->put_DHCP(CComVariant(true));
    info->put_DefaultIP(CComBSTR("10.0.0.5"));
    info->put_HostName(CComBSTR("trv"));
    CComVariant result;
    ASSERT_EQ(vardo->SetDeviceInfo(info, CComBSTR("127.0.0.3"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes golden = Concat(
        {Bytes("wrVARDO"), kMac, {0x01, '1', 0x08}, Bytes("10.0.0.5"), {0x00, 0x00, 0x00, 0x03}, Bytes("trv"), {0x00}});
    for (int wait = 0; wait < 200 && peer.Writes().empty(); ++wait)
        win::Clock::SleepMs(10);
    ASSERT_EQ(peer.Writes().size(), 1u);
    EXPECT_EQ(peer.Writes()[0], golden);

    info->put_MacAddress(CComBSTR("00 1A 2B 3C 4D"));
    ASSERT_EQ(vardo->SetDeviceInfo(info, CComBSTR("127.0.0.3"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
}

// Settings that fail the check are the unit's to judge: logged as a warning and sent.
TEST_F(DeviceSearch, AWriteThatFailsTheCheckIsLoggedAndSentAllTheSame) {
    ASSERT_TRUE(peer.Start("127.0.0.10", port));
    CComPtr<IDeviceInfo> info;
    NewInfo(info);
    info->put_MacAddress(CComBSTR("00 1A 2B 3C 4D 5E"));
    info->put_DefaultIP(CComBSTR("10.0.0.999"));
    testsupport::LogCapture log;
    CComVariant result;
    ASSERT_EQ(vardo->SetDeviceInfo(info, CComBSTR("127.0.0.10"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_TRUE(log.Logged("CDeviceInfo::Stream - device info data incomplete")) << log.text();
    for (int wait = 0; wait < 200 && peer.Writes().empty(); ++wait)
        win::Clock::SleepMs(10);
    EXPECT_EQ(peer.Writes().size(), 1u);
}

TEST_F(DeviceSearch, EmptyArgumentsTakeTheSearchSettings) {
    ASSERT_TRUE(peer.Start("127.0.0.4", port));
    peer.SetAnswers({Concat({Bytes("ansVARD"), NetworkRecord("box", "site")})});
    SetSearchSetting("SearchLocalAddress", "127.0.0.1");
    SetSearchSetting("SearchSubnet", "127.0.0.4");
    CComPtr<IDeviceList> list;
    ASSERT_EQ(vardo->Search(CComBSTR(""), CComBSTR(""), &list), S_OK);
    EXPECT_EQ(peer.Searches(), 1u);
    CComVariant count;
    list->get_Count(&count);
    EXPECT_EQ(count.lVal, 1);

    CComPtr<IDeviceInfo> info;
    NewInfo(info);
    info->put_MacAddress(CComBSTR("00 1A 2B 3C 4D 5E"));
    info->put_DHCP(CComVariant(true));
    info->put_DefaultIP(CComBSTR("10.0.0.5"));
    info->put_HostName(CComBSTR("trv"));
    CComVariant result;
    ASSERT_EQ(vardo->SetDeviceInfo(info, CComBSTR(""), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    for (int wait = 0; wait < 200 && peer.Writes().empty(); ++wait)
        win::Clock::SleepMs(10);
    EXPECT_EQ(peer.Writes().size(), 1u);
}

// Without the settings an empty subnet is the broadcast address, which a peer on a loopback
// address of its own never hears.
TEST_F(DeviceSearch, WithoutTheSettingsEmptyArgumentsBroadcast) {
    ASSERT_TRUE(peer.Start("127.0.0.5", port));
    peer.SetAnswers({Concat({Bytes("ansVARD"), NetworkRecord("box", "site")})});
    CComPtr<IDeviceList> list;
    ASSERT_EQ(vardo->Search(CComBSTR(""), CComBSTR(""), &list), S_OK);
    EXPECT_EQ(peer.Searches(), 0u);
}

// An answer of the unit with MAC 00 1A hi lo 4D 5E.
sim::Bytes AnswerOf(unsigned unit, const std::string& domain = "site") {
    sim::Bytes answer = Concat({Bytes("ansVARD"), NetworkRecord("box", domain)});
    answer[7 + 2] = static_cast<std::uint8_t>(unit >> 8);
    answer[7 + 3] = static_cast<std::uint8_t>(unit);
    return answer;
}

std::vector<std::string> Macs(IDeviceList* list) {
    CComVariant count;
    list->get_Count(&count);
    std::vector<std::string> macs;
    for (long i = 0; i < count.lVal; ++i) {
        CComPtr<IDeviceInfo> info;
        EXPECT_EQ(list->GetDeviceAt(CComVariant(i), &info), S_OK);
        macs.push_back(Property(info, &IDeviceInfo::get_MacAddress));
    }
    return macs;
}

// A unit address that answers a search with a stream of answers that lasts as long as the search:
// the answers of 3,000 units, over and over, until the test ends it, so that every unit's answer
// arrives however many of them a loaded machine drops.
class FloodingUnit {
public:
    static constexpr unsigned kUnits = 3000;

    ~FloodingUnit() {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    bool Start(const char* address, std::uint16_t port) {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(port);
        local.sin_addr.s_addr = inet_addr(address);
        timeval wait{0, 20000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        // As the other simulated units of the machine, which may hold the port on every address.
        const int reuse = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0)
            return false;
        m_thread = std::thread(&FloodingUnit::Run, this);
        return true;
    }

private:
    void Run() {
        char request[64];
        sockaddr_in sender{};
        socklen_t length = sizeof(sender);
        while (m_running &&
               ::recvfrom(m_socket, request, sizeof(request), 0, reinterpret_cast<sockaddr*>(&sender), &length) <= 0)
            length = sizeof(sender);
        for (unsigned i = 0; m_running; ++i) {
            const sim::Bytes answer = AnswerOf(i % kUnits);
            ::sendto(m_socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&sender), length);
            // Pacing of the flood, not a wait for a condition: the answers keep coming for longer
            // than the search may last.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    int m_socket = -1;
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

// However long answers keep coming, the search ends at its limit with each unit once and no more
// units than its bound.
TEST_F(DeviceSearch, FloodOfAnswersEndsAtTheLimitWithTheBoundKept) {
    // The search's 15 s pass four times as fast (not twenty, as the fixture has it): the flood
    // must be able to send more than the bound's thousand answers within them on a loaded machine.
    win::Clock::SetScale(4.0);
    FloodingUnit flood;
    ASSERT_TRUE(flood.Start("127.0.0.6", port));
    testsupport::LogCapture log;
    CComPtr<IDeviceList> list;
    const ULONGLONG start = win::Clock::TickCount64();
    ASSERT_EQ(vardo->Search(CComBSTR("127.0.0.1"), CComBSTR("127.0.0.6"), &list), S_OK);
    const auto elapsed = static_cast<long long>(win::Clock::TickCount64() - start);
    EXPECT_LE(elapsed, CVardo::kSearchLimitMs + 2000);
    EXPECT_TRUE(log.Logged("CVardo::Search - search ended after 15000 ms")) << log.text().substr(0, 2000);
    const std::vector<std::string> macs = Macs(list);
    // 3,000 units answered: the list is full, and no fuller.
    EXPECT_EQ(macs.size(), CVardo::kMaxSearchDevices);
    EXPECT_EQ(std::set<std::string>(macs.begin(), macs.end()).size(), macs.size());
}

// A unit outside the PC's subnet answers by broadcast to the search port, from a port of its
// own: the search hears it, and two searches at once, both sent from the search port, both do.
TEST_F(DeviceSearch, ABroadcastAnswerToTheSearchPortIsHeardByEverySearchAtOnce) {
    ASSERT_TRUE(peer.Start("127.0.0.7", port));
    peer.AnswerByBroadcast("127.255.255.255");
    peer.SetAnswers({AnswerOf(7, "seven")});
    CComObject<CVardo>* created = nullptr;
    ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
    CComPtr<IVardo> second(created);
    CComPtr<IDeviceList> firstList;
    CComPtr<IDeviceList> secondList;
    std::thread running([&] { second->Search(CComBSTR("127.0.0.1"), CComBSTR("127.0.0.7"), &secondList); });
    ASSERT_EQ(vardo->Search(CComBSTR("127.0.0.1"), CComBSTR("127.0.0.7"), &firstList), S_OK);
    running.join();
    ASSERT_TRUE(firstList && secondList);
    EXPECT_EQ(peer.Searches(), 2u);
    EXPECT_EQ(Macs(firstList), std::vector<std::string>{"00 1A 00 07 4D 5E"});
    EXPECT_EQ(Macs(secondList), std::vector<std::string>{"00 1A 00 07 4D 5E"});
}

// The answers' wait: 5 s for the first datagram only, then 2 s; a datagram too short to be an
// answer still ends the first wait.
TEST_F(DeviceSearch, OnlyTheFirstCycleWaitsFiveSeconds) {
    // Four times as fast, not twenty: a loaded machine's pause must not read as seconds.
    win::Clock::SetScale(4.0);
    ASSERT_TRUE(peer.Start("127.0.0.9", port));
    peer.SetAnswers({sim::Bytes(13, 'x')});
    CComPtr<IDeviceList> list;
    const ULONGLONG start = win::Clock::TickCount64();
    ASSERT_EQ(vardo->Search(CComBSTR("127.0.0.1"), CComBSTR("127.0.0.9"), &list), S_OK);
    const auto took = static_cast<long long>(win::Clock::TickCount64() - start);
    EXPECT_GE(took, 2000);
    EXPECT_LT(took, 4500) << "the short datagram ended the first cycle; the second waits 2 s";
}

// A network namespace joined to this one by a veth pair: a LAN of its own, with a unit in it.
class UnitOnAnotherNetwork {
public:
    UnitOnAnotherNetwork()
        : m_id(std::to_string(::getpid())), m_namespace("devsearch" + m_id), m_near("dsa" + m_id),
          m_subnet("10." + std::to_string(200 + ::getpid() % 50) + "." + std::to_string(::getpid() / 50 % 250)) {}
    ~UnitOnAnotherNetwork() {
        m_unit.Stop();
        Run("ip link del " + m_near);
        Run("ip netns del " + m_namespace);
    }

    // False when this machine does not let the test make the network.
    bool Start() {
        if (!Run("ip netns add " + m_namespace))
            return false;
        const std::string far = "dsb" + m_id;
        const std::string inside = "ip netns exec " + m_namespace + " ";
        return Run("ip link add " + m_near + " type veth peer name " + far) &&
               Run("ip link set " + far + " netns " + m_namespace) &&
               Run("ip addr add " + m_subnet + ".2/24 brd + dev " + m_near) && Run("ip link set " + m_near + " up") &&
               Run(inside + "ip addr add " + m_subnet + ".1/24 brd + dev " + far) &&
               Run(inside + "ip link set " + far + " up");
    }
    // The unit listens on every address of the other network, as a unit on a LAN does.
    bool StartUnit(const sim::Bytes& answer, std::uint16_t port) {
        bool started = false;
        std::thread inside([&] {
            const int network = ::open(("/var/run/netns/" + m_namespace).c_str(), O_RDONLY);
            started = network >= 0 && ::setns(network, CLONE_NEWNET) == 0 && m_unit.Start("0.0.0.0", port);
            if (network >= 0)
                ::close(network);
        });
        inside.join();
        m_unit.SetAnswers({answer});
        return started;
    }
    std::size_t Searches() const { return m_unit.Searches(); }

private:
    static bool Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }

    std::string m_id;
    std::string m_namespace;
    std::string m_near;
    std::string m_subnet;
    sim::SearchPeer m_unit;
};

// With no address and no subnet the search goes to the broadcast address of each interface and
// finds a unit on another network, not only on loopback. Other units of the machine may answer
// as well; this test's own unit must be among them.
TEST_F(DeviceSearch, EmptyArgumentsFindAUnitOnAnotherNetwork) {
    UnitOnAnotherNetwork network;
    if (!network.Start())
        GTEST_SKIP() << "this machine does not let the test make a network namespace with a veth pair";
    ASSERT_TRUE(network.StartUnit(AnswerOf(0x4242, "lan"), port));
    CComPtr<IDeviceList> list;
    ASSERT_EQ(vardo->Search(CComBSTR(""), CComBSTR(""), &list), S_OK);
    // Searches of other programs on this machine may reach the unit too.
    EXPECT_GE(network.Searches(), 1u);
    const std::vector<std::string> macs = Macs(list);
    EXPECT_NE(std::find(macs.begin(), macs.end(), "00 1A 42 42 4D 5E"), macs.end());
}

} // namespace
} // namespace apitest
