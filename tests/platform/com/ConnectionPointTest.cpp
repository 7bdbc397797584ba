/*
 * Tests event delivery from a counter to its sinks through a connection point. A sink is
 * registered with `Advise`, which returns a cookie; each `Add` then reports the new running total
 * to the registered sinks until `Unadvise` is called with that cookie. The fixture supplies a
 * fresh counter and its event point for each test, and `CSink` records what it was told, so the
 * tests compare the recorded totals.
 */
#include "CCounter.h"
#include "TrackedUnknown.h"

#include "com/CComPtr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A client's event sink: records every total it is told.
class CSink : public CComObjectRootEx<CComMultiThreadModel>, public IDispatchImpl<ICounterEvents> {
public:
    BEGIN_COM_MAP(CSink)
    COM_INTERFACE_ENTRY(ICounterEvents)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(Changed)(LONG total) override {
        totals.push_back(total);
        // Disconnects from within the callback, while the point is still delivering the event. The
        // total is recorded first, so the event that triggers this is still counted.
        if (unadviseInEvent != nullptr)
            unadviseInEvent->Unadvise(cookie);
        return S_OK;
    }

    std::vector<LONG> totals;
    IConnectionPoint* unadviseInEvent = nullptr;
    DWORD cookie = 0;
};

// `CreateInstance` returns the object without a reference; converting the raw pointer to the
// returned smart pointer takes the first one.
CComPtr<CComObject<CSink>> NewSink() {
    CComObject<CSink>* sink = nullptr;
    CComObject<CSink>::CreateInstance(&sink);
    return sink;
}

class ConnectionPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CCounter::CreateInstance(nullptr, IID_ICounter, reinterpret_cast<void**>(&counter)), S_OK);
        CComQIPtr<IConnectionPointContainer> container(counter);
        ASSERT_TRUE(container);
        ASSERT_EQ(container->FindConnectionPoint(IID_ICounterEvents, &point), S_OK);
    }

    CComPtr<ICounter> counter;
    CComPtr<IConnectionPoint> point;
};

TEST_F(ConnectionPointTest, FiresToAdvisedSinksUntilUnadvised) {
    auto first = NewSink();
    auto second = NewSink();
    DWORD firstCookie = 0, secondCookie = 0;
    ASSERT_EQ(point->Advise(first, &firstCookie), S_OK);
    ASSERT_EQ(point->Advise(second, &secondCookie), S_OK);
    EXPECT_NE(firstCookie, secondCookie);

    counter->Add(5);
    EXPECT_EQ(first->totals, std::vector<LONG>{5});
    EXPECT_EQ(second->totals, std::vector<LONG>{5});

    ASSERT_EQ(point->Unadvise(firstCookie), S_OK);
    counter->Add(2);
    EXPECT_EQ(first->totals, std::vector<LONG>{5});
    // Events carry the running total, not the amount added: 5, then 5 + 2 = 7. The first sink
    // stays at 5 because it left before the second call.
    EXPECT_EQ(second->totals, (std::vector<LONG>{5, 7}));
    EXPECT_EQ(point->Unadvise(firstCookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point->Unadvise(secondCookie), S_OK);
}

TEST_F(ConnectionPointTest, SinkMayUnadviseInsideItsEvent) {
    auto sink = NewSink();
    ASSERT_EQ(point->Advise(sink, &sink->cookie), S_OK);
    // A plain pointer without a reference of its own; the fixture's `point` outlives the calls
    // that use it.
    sink->unadviseInEvent = point;
    counter->Add(1);
    counter->Add(1);
    // The second `Add` brings the total to 2, but the sink removed itself during the first event
    // and must not hear of it.
    EXPECT_EQ(sink->totals, std::vector<LONG>{1});
}

TEST_F(ConnectionPointTest, RefusesSinksWithoutTheEventInterface) {
    TrackedUnknown notASink;
    DWORD cookie = 99;
    EXPECT_EQ(point->Advise(&notASink, &cookie), CONNECT_E_CANNOTCONNECT);
    // The failed call has to overwrite the preset 99 with 0, and the reference count below shows
    // that the refused object is not held.
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(notASink.references, 0u);

    CComQIPtr<IConnectionPointContainer> container(counter);
    IConnectionPoint* none = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(IID_ICounter, &none), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(none, nullptr);
}

TEST_F(ConnectionPointTest, EnumeratesConnectionsAndPoints) {
    auto sink = NewSink();
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink, &cookie), S_OK);
    CComPtr<IEnumConnections> connections;
    ASSERT_EQ(point->EnumConnections(&connections), S_OK);
    CONNECTDATA data[2] = {};
    ULONG fetched = 0;
    // Two entries are asked for and one exists, so the result is S_FALSE with `fetched` at 1; the
    // entry delivered is still valid.
    EXPECT_EQ(connections->Next(2, data, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(data[0].dwCookie, cookie);
    // Each entry returned carries a reference that the caller must release.
    data[0].pUnk->Release();

    IID iid = GUID_NULL;
    ASSERT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IID_ICounterEvents);
    CComPtr<IConnectionPointContainer> owner;
    ASSERT_EQ(point->GetConnectionPointContainer(&owner), S_OK);
    CComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(owner->EnumConnectionPoints(&points), S_OK);
    IConnectionPoint* listed = nullptr;
    // The fetched count may be null because just one element is requested.
    ASSERT_EQ(points->Next(1, &listed, nullptr), S_OK);
    EXPECT_EQ(listed, static_cast<IConnectionPoint*>(point));
    listed->Release();
    EXPECT_EQ(points->Next(1, &listed, nullptr), S_FALSE);
    point->Unadvise(cookie);
}

TEST(ConnectionPoint, ObjectReleasesItsSinksWhenItGoes) {
    auto sink = NewSink();
    {
        CComPtr<ICounter> counter;
        ASSERT_EQ(CCounter::CreateInstance(nullptr, IID_ICounter, reinterpret_cast<void**>(&counter)), S_OK);
        CComQIPtr<IConnectionPointContainer> container(counter);
        CComPtr<IConnectionPoint> point;
        ASSERT_EQ(container->FindConnectionPoint(IID_ICounterEvents, &point), S_OK);
        DWORD cookie = 0;
        ASSERT_EQ(point->Advise(sink, &cookie), S_OK);
        EXPECT_EQ(sink->AddRef(), 3u); // this test, the point, and the call itself
        sink->Release();
    }
    // With the counter gone its reference to the sink is gone too: the test's own and this call's
    // make 2, where it was 3 before.
    EXPECT_EQ(sink->AddRef(), 2u);
    sink->Release();
}

} // namespace
