// The connection's proxy hands out the VE24 module and the wireless gateway of the server's
// connection wrapped as well, so that their calls, too, are made on the session thread.
#include "ApiCoreFixture.h"

#include "app/device/CVARDOConnectionProxy.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr std::uint16_t kVE24Revision = 10012;
constexpr std::uint16_t kGatewayBufferSize = 32542;

// Counts the exchanges it was asked to wait for: those that ran on the session thread longer
// than a glance.
class CountingWaiter : public CVARDODeviceSession::Waiter {
public:
    void Wait(CVARDODeviceSession&, const CVARDODeviceSession::Request& request, bool) override {
        ++waits;
        WaitForSingleObject(request.done, INFINITE);
    }
    void OperationEnded() override {}
    void WakeUp() override {}

    std::atomic<int> waits{0};
};

class ConnectionProxy : public apitest::ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        session->SetWaiter(&waiter);
        proxy = CVARDOConnectionProxy::Create(session, Connect(""));
        ASSERT_TRUE(proxy);
    }
    void TearDown() override {
        proxy.Release();
        session->Run([] { return S_OK; });
        session->SetWaiter(nullptr);
        ApiCore::TearDown();
    }

    // Whether a call asked of `wrapped` waited for the session thread while the unit answered
    // late.
    template <class Call> bool RanOnTheSession(std::uint16_t code, Call&& call) {
        device.InjectFault(code, sim::Fault{sim::FaultKind::LateAnswer, 1, 200});
        const int before = waiter.waits;
        call();
        return waiter.waits > before;
    }

    CountingWaiter waiter;
    std::shared_ptr<CVARDODeviceSession> session = std::make_shared<CVARDODeviceSession>();
    CComPtr<IVardoConnection> proxy;
};

TEST_F(ConnectionProxy, TheModuleAndTheGatewayAskedOfItAreCalledOnTheSessionThread) {
    CComPtr<IIO24Connection> module;
    ASSERT_EQ(proxy->QueryInterface(IID_IIO24Connection, reinterpret_cast<void**>(&module)), S_OK);
    ASSERT_TRUE(module);
    EXPECT_TRUE(RanOnTheSession(kVE24Revision, [&] {
        CComBSTR revision;
        module->get_VE24FirmwareRevision(&revision);
    }));

    CComPtr<IWTXgateway> gateway;
    ASSERT_EQ(proxy->QueryInterface(IID_IWTXgateway, reinterpret_cast<void**>(&gateway)), S_OK);
    ASSERT_TRUE(gateway);
    EXPECT_TRUE(RanOnTheSession(kGatewayBufferSize, [&] {
        CComVariant size, result;
        gateway->GetBufferSize(&size, &result);
    }));

    // Back from the module to the connection: the proxy again, not the server's object.
    CComPtr<IVardoConnection> again;
    ASSERT_EQ(module->QueryInterface(IID_IVardoConnection, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_TRUE(RanOnTheSession(100, [&] {
        CComBSTR echo;
        again->Echo(CComBSTR("x"), &echo);
    }));
    CComPtr<IUnknown> none;
    EXPECT_EQ(proxy->QueryInterface(IID_IDeviceInfo, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
}

} // namespace
