// Opening and closing the transceiver's line over and over while the peer's answer is still on
// its way, on the serial classes and on the port library by turns: the listener and the
// library's thread must be gone before the objects they use. Under ThreadSanitizer a shutdown
// that only waits long enough is reported here.
#include "MasterTestSupport.h"
#include "mbus/CMBusFrame.h"
#include "mbus/CMBusTransceiver_MBUS.h"

#include <memory>

using namespace masters_test;

namespace {

constexpr int kRounds = 1000;
constexpr std::uint32_t kMeterId = 24681357;
constexpr int kMeterPrimary = 11;
constexpr DWORD kConnectDeadlineMs = 5000;

TEST(PortShutdownTest, OpenAndCloseInALoop_WithTheAnswerUnderWay) {
    mbussim::MBusSlaveSimulator simulator;
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", kMeterId, kMeterPrimary));
    ASSERT_TRUE(simulator.Start());
    MapPort(simulator.SlavePath());
    const HANDLE connected = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        auto master = std::make_unique<CMBusTransceiver_MBUS>();
        master->m_bUsePortLibrary = round % 2 == 1;
        master->m_hConnectEvent = connected;
        ResetEvent(connected);
        CString number;
        CString port(kPort);
        CString init;
        ASSERT_TRUE(master->OpenConnection(number, port, kBaud, init, "8e1"));
        // The port library's line comes up on its own thread.
        ASSERT_EQ(WaitForSingleObject(connected, kConnectDeadlineMs), WAIT_OBJECT_0);
        CMBusFrame request; // REQ_UD2
        request.m_ucC = 0x5B;
        request.m_ucA = kMeterPrimary;
        ASSERT_TRUE(master->SendFrame(request));
        EXPECT_TRUE(master->Disconnect());
        master.reset();
    }
    CloseHandle(connected);
    // The line still serves a whole exchange afterwards.
    CMBusTransceiver_MBUS master;
    ASSERT_TRUE(Connect(master, simulator));
    CString page("5B");
    CMBusFrameData data;
    ASSERT_TRUE(master.ReadPrimary(kMeterPrimary, page, data, 3));
    EXPECT_EQ(data.m_ulIdentNumber, kMeterId);
    master.Disconnect();
}

} // namespace
