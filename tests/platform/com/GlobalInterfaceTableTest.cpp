// The global interface table: registrations made on one thread and fetched on others, the
// references it keeps, and calls back into the table from an object's own Release.
#include "CCounter.h"
#include "TrackedUnknown.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/GlobalInterfaceTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

IGlobalInterfaceTable* Table() {
    IGlobalInterfaceTable* table = nullptr;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_EQ(com::CreateStdGlobalInterfaceTable(IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&table)), S_OK);
    return table;
}

CComPtr<ICounter> NewCounter() {
    CComObject<CCounter>* created = nullptr;
    EXPECT_EQ(CComObject<CCounter>::CreateInstance(&created), S_OK);
    // The new object has no reference yet; the smart pointer takes the first and so owns it.
    return CComPtr<ICounter>(created);
}

TEST(GlobalInterfaceTable, IsOneTableForTheProcess) {
    IUnknown* asUnknown = nullptr;
    ASSERT_EQ(com::CreateStdGlobalInterfaceTable(IID_IUnknown, reinterpret_cast<void**>(&asUnknown)), S_OK);
    // Two requests for different interfaces must lead to the same object, compared here by its
    // IUnknown pointer.
    EXPECT_EQ(asUnknown, static_cast<IUnknown*>(Table()));
    void* other = nullptr;
    EXPECT_EQ(com::CreateStdGlobalInterfaceTable(IID_ICounter, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(com::CreateStdGlobalInterfaceTable(IID_IUnknown, nullptr), E_POINTER);
    // Callers reach the same table by class identifier, as on the platform.
    IUnknown* created = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&created)),
              S_OK);
    EXPECT_EQ(created, asUnknown);
    created->Release();
}

// Follows the count through a registration: 1 while the table holds the object, 2 while a fetched
// pointer is also out, and 0 after both are given back.
TEST(GlobalInterfaceTable, KeepsOneReferenceFromRegistrationToRevocation) {
    TrackedUnknown object;
    DWORD cookie = 0;
    ASSERT_EQ(Table()->RegisterInterfaceInGlobal(&object, IID_IUnknown, &cookie), S_OK);
    EXPECT_NE(cookie, 0u);
    EXPECT_EQ(object.references, 1u);

    IUnknown* fetched = nullptr;
    ASSERT_EQ(Table()->GetInterfaceFromGlobal(cookie, IID_IUnknown, reinterpret_cast<void**>(&fetched)), S_OK);
    EXPECT_EQ(fetched, &object);
    EXPECT_EQ(object.references, 2u);
    // The fetched pointer carries its own reference, separate from the table's, and the caller has
    // to release it.
    fetched->Release();

    ASSERT_EQ(Table()->RevokeInterfaceFromGlobal(cookie), S_OK);
    EXPECT_EQ(object.references, 0u);
    // A cookie is dead once revoked: revoking it again or fetching with it gives E_INVALIDARG, and
    // the failed fetch also sets the output to null.
    EXPECT_EQ(Table()->RevokeInterfaceFromGlobal(cookie), E_INVALIDARG);
    EXPECT_EQ(Table()->GetInterfaceFromGlobal(cookie, IID_IUnknown, reinterpret_cast<void**>(&fetched)), E_INVALIDARG);
    EXPECT_EQ(fetched, nullptr);
}

TEST(GlobalInterfaceTable, RefusesWhatCannotBeRegistered) {
    TrackedUnknown object;
    DWORD cookie = 77;
    // The object must support the interface it is registered for. On refusal the preset 77 becomes
    // 0 and no reference stays behind.
    EXPECT_EQ(Table()->RegisterInterfaceInGlobal(&object, IID_ICounter, &cookie), E_NOINTERFACE);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(object.references, 0u);
    EXPECT_EQ(Table()->RegisterInterfaceInGlobal(nullptr, IID_IUnknown, &cookie), E_INVALIDARG);
    EXPECT_EQ(Table()->RegisterInterfaceInGlobal(&object, IID_IUnknown, nullptr), E_POINTER);
    // 0 is not a cookie the table gives out, so callers can use it for "not registered".
    EXPECT_EQ(Table()->RevokeInterfaceFromGlobal(0), E_INVALIDARG);
}

// Eight threads fetch the same registration 200 times each and add 1, so a lost update or a failed
// fetch shows in the total of 8 * 200 = 1600.
TEST(GlobalInterfaceTable, InterfaceRegisteredOnOneThreadIsCalledFromOthers) {
    CComPtr<ICounter> counter = NewCounter();
    DWORD cookie = 0;
    ASSERT_EQ(Table()->RegisterInterfaceInGlobal(counter, IID_ICounter, &cookie), S_OK);

    constexpr int kThreads = 8;
    constexpr int kCalls = 200;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kCalls; ++i) {
                ICounter* fetched = nullptr;
                // The order of the conditions matters: `Add` is reached only after the fetch has
                // succeeded and the pointer is known not to be null.
                if (FAILED(Table()->GetInterfaceFromGlobal(cookie, IID_ICounter, reinterpret_cast<void**>(&fetched))) ||
                    fetched == nullptr || FAILED(fetched->Add(1)))
                    ++failures;
                // Checked separately from the failure count, so a pointer obtained is released
                // even if `Add` failed.
                if (fetched != nullptr)
                    fetched->Release();
            }
        });
    // All threads must have ended before the total is read and the registration is revoked.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    LONG total = 0;
    counter->get_Total(&total);
    EXPECT_EQ(total, kThreads * kCalls);
    EXPECT_EQ(Table()->RevokeInterfaceFromGlobal(cookie), S_OK);
}

TEST(GlobalInterfaceTable, CookiesOfConcurrentRegistrationsAreDistinct) {
    constexpr int kThreads = 8;
    constexpr int kEach = 100;
    TrackedUnknown objects[kThreads];
    // Sized up front, so each thread appends to its own inner list and needs no lock; growing the
    // outer vector meanwhile would move the lists under the threads. Each thread also registers
    // its own object.
    std::vector<std::vector<DWORD>> cookies(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                DWORD cookie = 0;
                if (SUCCEEDED(Table()->RegisterInterfaceInGlobal(&objects[t], IID_IUnknown, &cookie)))
                    cookies[t].push_back(cookie);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<DWORD> distinct;
    for (const auto& list : cookies)
        distinct.insert(list.begin(), list.end());
    // The set drops duplicates, so its size reaches 8 * 100 = 800 only if no cookie was given out
    // twice and no registration failed.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(distinct.count(0), 0u);
    for (DWORD cookie : distinct)
        EXPECT_EQ(Table()->RevokeInterfaceFromGlobal(cookie), S_OK);
    for (const TrackedUnknown& object : objects)
        EXPECT_EQ(object.references, 0u);
}

// An object whose last release revokes another registration, as a sink that cleans up after
// itself does; the table must not be locked while it runs.
class RevokingOnRelease final : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
        if (iid != IID_IUnknown) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = this;
        return S_OK;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++m_references; }
    // Does not delete the object at zero: the test keeps it on the stack, so the members can still
    // be read after the last release.
    STDMETHOD_(ULONG, Release)() override {
        // `other` at 0 means that there is nothing to revoke.
        if (--m_references == 0 && other != 0)
            revokeResult = Table()->RevokeInterfaceFromGlobal(other);
        return m_references;
    }

    DWORD other = 0;
    // Starts as a failure code, so S_OK later proves that the nested call took place and
    // succeeded.
    HRESULT revokeResult = E_UNEXPECTED;

private:
    ULONG m_references = 0;
};

TEST(GlobalInterfaceTable, ReleaseOfARevokedObjectMayUseTheTable) {
    TrackedUnknown plain;
    RevokingOnRelease revoking;
    DWORD first = 0;
    DWORD second = 0;
    ASSERT_EQ(Table()->RegisterInterfaceInGlobal(&plain, IID_IUnknown, &first), S_OK);
    ASSERT_EQ(Table()->RegisterInterfaceInGlobal(&revoking, IID_IUnknown, &second), S_OK);
    revoking.other = first;
    // Revoking `second` drops the count of `revoking` to 0, and its `Release` then revokes
    // `first`, which releases `plain`. If the table held a non-recursive lock during the outer
    // release, the nested call could not go through.
    EXPECT_EQ(Table()->RevokeInterfaceFromGlobal(second), S_OK);
    EXPECT_EQ(revoking.revokeResult, S_OK);
    EXPECT_EQ(plain.references, 0u);
}

} // namespace
