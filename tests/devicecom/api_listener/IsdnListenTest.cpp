// ISDNListen end to end through the fake CAPI driver: the listener is made by its class
// identifier from the server registered in this program's registry store, a device calls the
// MSN, sends its alarm frame on the B channel, gets the response frame back and is hung up;
// calls from numbers the settings do not allow are refused.
#include "Wait.h"
#include "CapiTestSupport.h"
#include "FakeCapi.h"
#include "ListenerTestSupport.h"
#include "SimFrame.h"

#include "com/CComBSTR.h"
#include "com/ComApi.h"
#include "devicecom/api/CVardo.h"
#include "devicecom/api/CVardoListener.h"
#include "win/Clock.h"

#include <dlfcn.h>

namespace listenertest {
namespace {

constexpr std::uint8_t kConnectB3Active = 0x83, kDisconnectB3 = 0x84, kReq = 0x80, kResp = 0x83;

class IsdnListen : public ::testing::Test {
protected:
    void SetUp() override {
        fakecapi::Reset();
        capitest::UseCapiLibrary(FAKECAPI_LIBRARY);
        void* server = dlopen(VARDOINTERFACE_PATH, RTLD_NOW);
        ASSERT_NE(server, nullptr) << dlerror();
        auto registerServer = reinterpret_cast<DllRegisterServerFunction>(dlsym(server, "DllRegisterServer"));
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
        CoInitialize(nullptr);
        win::Clock::SetScale(20.0);
        fakecapi::SetFarEnd([this](const sim::Bytes& block) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_fromListener.insert(m_fromListener.end(), block.begin(), block.end());
            return sim::Bytes();
        });
        CComObject<CVardo>* created = nullptr;
        ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
        m_vardo = created;
    }
    void TearDown() override {
        m_vardo.Release();
        fakecapi::SetFarEnd(nullptr);
        win::Clock::SetScale(1.0);
        CoUninitialize();
    }

    std::vector<std::uint16_t> Responses() {
        std::lock_guard<std::mutex> guard(m_mutex);
        sim::Bytes buffer = m_fromListener;
        std::size_t skipped = 0;
        std::vector<std::uint16_t> codes;
        while (const auto frame = sim::TakeSimFrame(buffer, skipped))
            codes.push_back(frame->code);
        return codes;
    }

    // A device calls from `number` and sends an alarm; the codes it got back before it was hung
    // up, none when it was not hung up.
    std::vector<std::uint16_t> AlarmCallFrom(const std::string& number) {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_fromListener.clear();
        }
        const std::size_t clearedBefore = fakecapi::Received(kDisconnectB3, kReq).size();
        const std::size_t connectedBefore = fakecapi::Received(kConnectB3Active, kResp).size();
        const std::uint32_t call = fakecapi::IncomingCall("5551", number);
        if (!testsupport::WaitUntil(
                [&] { return fakecapi::Received(kConnectB3Active, kResp).size() > connectedBefore; }))
            return {};
        const std::string text = AlarmText("D:", "0042");
        fakecapi::FarEndSends(sim::EncodeSimFrame(sim::MakeSimFrame(17, sim::Bytes(text.begin(), text.end()))), call);
        if (!testsupport::WaitUntil([&] { return fakecapi::Received(kDisconnectB3, kReq).size() > clearedBefore; }))
            return {};
        testsupport::WaitUntil([] { return fakecapi::Pending() == 0; });
        return Responses();
    }

    std::mutex m_mutex;
    sim::Bytes m_fromListener;
    CComPtr<IVardo> m_vardo;
};

TEST_F(IsdnListen, CalledInAlarm_IsDispatchedAnsweredAndHungUp) {
    CComPtr<IVardoListener> listener;
    ASSERT_EQ(m_vardo->ISDNListen(CComBSTR("5551"), CComBSTR(""), &listener), S_OK);
    ASSERT_NE(listener, nullptr);
    CComPtr<AlarmSink> sink = NewSink();
    ASSERT_NE(Advise(listener, EVENT_DATA, sink), 0u);

    const std::uint32_t call = fakecapi::IncomingCall("5551", "0307654321");
    ASSERT_TRUE(testsupport::WaitUntil([] { return !fakecapi::Received(kConnectB3Active, kResp).empty(); }));
    const std::string text = AlarmText("D:", "0042");
    fakecapi::FarEndSends(sim::EncodeSimFrame(sim::MakeSimFrame(17, sim::Bytes(text.begin(), text.end()))), call);

    ASSERT_TRUE(sink->WaitForAlarms(1));
    EXPECT_EQ(sink->Alarms().front().id, "0042");
    EXPECT_EQ(sink->Alarms().front().type, EVENT_DATA);
    ASSERT_TRUE(testsupport::WaitUntil([this] { return !Responses().empty(); }));
    EXPECT_EQ(Responses(), std::vector<std::uint16_t>{CVardoListener::kHandled});
    EXPECT_TRUE(testsupport::WaitUntil([] { return !fakecapi::Received(kDisconnectB3, kReq).empty(); }));

    VARIANT stopped;
    EXPECT_EQ(listener->Stop(&stopped), S_OK);
    EXPECT_EQ(stopped.boolVal, VARIANT_TRUE);
}

TEST_F(IsdnListen, CallsFromNumbersNotAllowed_AreAnswered2002AndHungUp) {
    CComPtr<IVardoListener> listener;
    ASSERT_EQ(m_vardo->ISDNListen(CComBSTR("5551"), CComBSTR(""), &listener), S_OK);
    ASSERT_NE(listener, nullptr);
    CComPtr<AlarmSink> sink = NewSink();
    ASSERT_NE(Advise(listener, EVENT_ALL, sink), 0u);
    SetListenerSetting("AlarmAllowNumbers", " 0301111 ;0409876");

    const std::vector<std::uint16_t> refused{CVardoListener::kMalformed};
    const std::vector<std::uint16_t> handled{CVardoListener::kHandled};
    struct Case {
        const char* number;
        const std::vector<std::uint16_t>& codes;
    };
    const Case cases[] = {
        {"0307654321", refused}, {"030111", refused}, // not listed, a listed number's prefix
        {"", refused},                                // withheld
        {"0301111", handled},    {"0409876", handled},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlarmCallFrom(c.number), c.codes) << "calling number '" << c.number << "'";
    ASSERT_TRUE(sink->WaitForAlarms(2));
    EXPECT_EQ(sink->Alarms().size(), 2u);

    SetListenerSetting("AlarmAllowNumbers", nullptr);
    EXPECT_EQ(AlarmCallFrom(""), handled);

    VARIANT stopped;
    EXPECT_EQ(listener->Stop(&stopped), S_OK);
}

} // namespace
} // namespace listenertest
