// RS232Listen end to end: the root object listens on COM8, a socat pseudo-terminal pair whose
// far end is the modem simulator. A device calls (RING), the line answers, and the calling
// device's alarm frame comes down the line; what the listener answers goes through the modem
// to the device simulator standing in for the caller, which records it.
#include "Wait.h"
#include "DeviceSimulator.h"
#include "ListenerTestSupport.h"
#include "ModemSimulator.h"
#include "PtyPair.h"
#include "SimFrame.h"

#include "com/CComVariant.h"
#include "devicecom/api/CVardo.h"
#include "devicecom/api/CVardoListener.h"
#include "win/Clock.h"

#include <algorithm>

namespace listenertest {
namespace {

using namespace std::chrono_literals;

constexpr int kCom = 8;

using testsupport::WaitUntil;

class SerialListen : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PtyPair::UseTemporaryRegistry();
        ASSERT_TRUE(m_pair.Start());
        ASSERT_TRUE(sim::PtyPair::MapCom(kCom, m_pair.Near()));
        // The caller takes the response codes without answering them.
        for (std::uint16_t code :
             {CVardoListener::kHandled, CVardoListener::kMalformed, CVardoListener::kNotDispatched})
            m_caller.SetHandler(code, [](const sim::SimFrame&, sim::DeviceState&) { return std::nullopt; });
        ASSERT_TRUE(m_caller.Start());
        sim::ModemBehaviour line;
        line.devicePort = m_caller.Port();
        m_modem.SetBehaviour(line);
        ASSERT_TRUE(m_modem.OpenLine(m_pair.Far()));
        win::Clock::SetScale(20.0);
        CComObject<CVardo>* created = nullptr;
        ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
        m_vardo = created;
    }
    void TearDown() override {
        m_vardo.Release();
        m_modem.Stop();
        m_caller.Stop();
        win::Clock::SetScale(1.0);
    }

    // The device rings, the listener's line answers, and the frame comes down the line.
    void Call(const std::string& text) {
        m_modem.Ring();
        ASSERT_TRUE(WaitUntil([this] { return m_modem.InDataMode(); }));
        SendFrame(text);
    }
    void SendFrame(const std::string& text) {
        const sim::Bytes frame = sim::EncodeSimFrame(sim::MakeSimFrame(17, sim::Bytes(text.begin(), text.end())));
        m_modem.SendToLine(std::string(frame.begin(), frame.end()));
    }

    std::vector<std::uint16_t> Responses() const {
        std::vector<std::uint16_t> codes;
        for (const sim::SimFrame& frame : m_caller.Requests()) {
            codes.push_back(frame.code);
            EXPECT_TRUE(frame.payload.empty());
        }
        return codes;
    }

    std::size_t HangUps() const {
        const std::vector<std::string> commands = m_modem.Commands();
        return static_cast<std::size_t>(std::count_if(commands.begin(), commands.end(),
                                                      [](const std::string& c) { return c.rfind("ATH", 0) == 0; }));
    }

    sim::PtyPair m_pair;
    sim::DeviceSimulator m_caller;
    sim::ModemSimulator m_modem;
    CComPtr<IVardo> m_vardo;
};

TEST_F(SerialListen, IncomingAlarm_ReachesTheSinkAndTheCallerGets2001AndIsHungUp) {
    CComPtr<IVardoListener> listener;
    ASSERT_EQ(m_vardo->RS232Listen(CComVariant(kCom), CComVariant(9600), &listener), S_OK);
    ASSERT_NE(listener, nullptr);
    CComPtr<AlarmSink> sink = NewSink();
    ASSERT_NE(Advise(listener, EVENT_ALL, sink), 0u);
    ASSERT_TRUE(m_modem.WaitForCommands(1, 20s)); // the listener's line is set up

    Call(AlarmText("C: Critical"));
    ASSERT_TRUE(sink->WaitForAlarms(1));
    const ReadAlarm alarm = sink->Alarms().front();
    EXPECT_EQ(alarm.device, "Trovibox");
    EXPECT_EQ(alarm.name, " Boiler house");
    EXPECT_EQ(alarm.id, "4711");
    EXPECT_EQ(alarm.type, EVENT_CONDITION);
    EXPECT_EQ(alarm.severity, SEV_CRITICAL);
    EXPECT_GT(alarm.messageTime, 0.0);
    EXPECT_EQ(alarm.message, "Burner fault\n");
    EXPECT_EQ(alarm.condition, " T1 > 95");
    ASSERT_TRUE(WaitUntil([this] { return !Responses().empty(); }));
    EXPECT_EQ(Responses(), std::vector<std::uint16_t>{CVardoListener::kHandled});
    // Hung up: the line leaves the call and the modem is told to hang up.
    ASSERT_TRUE(WaitUntil([this] { return !m_modem.InDataMode() && HangUps() == 1; }));

    // The next call brings a malformed message: 2002, and the line stays up for the device. The
    // listener's line opens again after the hang-up with a modem reset; a ring before it would be
    // purged with the reset's answer.
    const std::size_t hangUps = HangUps();
    const std::size_t commandsAtHangUp = m_modem.Commands().size();
    ASSERT_TRUE(m_modem.WaitForCommands(commandsAtHangUp + 1, 20s));
    Call("Trovibox;only one line");
    ASSERT_TRUE(WaitUntil([this] { return Responses().size() == 2; }));
    EXPECT_EQ(Responses().back(), CVardoListener::kMalformed);
    // A second message in the same call is answered too, which it could not be had the line hung up.
    SendFrame("Trovibox;still one line");
    ASSERT_TRUE(WaitUntil([this] { return Responses().size() == 3; }));
    EXPECT_EQ(Responses().back(), CVardoListener::kMalformed);
    EXPECT_TRUE(m_modem.InDataMode());
    EXPECT_EQ(HangUps(), hangUps);
    EXPECT_EQ(sink->Alarms().size(), 1u);

    VARIANT stopped;
    EXPECT_EQ(listener->Stop(&stopped), S_OK);
    EXPECT_EQ(stopped.boolVal, VARIANT_TRUE);
}

} // namespace
} // namespace listenertest
