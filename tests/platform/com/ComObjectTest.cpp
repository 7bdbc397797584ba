/*
 * Exercises the object framework through a counter class, created alone, through a class factory
 * and as the aggregated part of an outer object. The module lock count serves as the measure of
 * life: it rises by one for each live object here and must return to its starting value once the
 * last reference is gone. The aggregation tests build on `CreateCounterPart`, which the outer
 * object calls while it is being constructed.
 */
#include "CCounter.h"
#include "COuter.h"

#include "com/CComClassFactory.h"
#include "com/CComPtr.h"

#include <gtest/gtest.h>

namespace {

// Asks for IID_IUnknown because an aggregated part may be handed out only as its own IUnknown; the
// outer keeps that pointer and uses it to reach the part's other interfaces.
HRESULT CreateCounterPart(IUnknown* outer, IUnknown** inner) {
    return CCounter::CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(inner));
}

using CLocalOuter = COuter<&CreateCounterPart>;

TEST(ComObject, AnswersItsInterfaceMapWithOneIdentity) {
    const LONG locksBefore = com::ModuleLock::Count();
    {
        CComPtr<ICounter> counter;
        ASSERT_EQ(CCounter::CreateInstance(nullptr, IID_ICounter, reinterpret_cast<void**>(&counter)), S_OK);
        EXPECT_EQ(com::ModuleLock::Count(), locksBefore + 1);

        CComQIPtr<IDispatch> dispatch(counter);
        CComQIPtr<ISupportErrorInfo> errorInfo(counter);
        CComQIPtr<IConnectionPointContainer> container(counter);
        ASSERT_TRUE(dispatch && errorInfo && container);
        // COM identity rule: asking for IUnknown through two different interfaces of one object
        // must give the same pointer, so these two are comparable while the interface pointers
        // themselves need not be equal.
        CComQIPtr<IUnknown> viaCounter(counter);
        CComQIPtr<IUnknown> viaContainer(static_cast<IUnknown*>(container));
        EXPECT_EQ(static_cast<IUnknown*>(viaCounter), static_cast<IUnknown*>(viaContainer));

        // Starts as a non-null dummy so that the check below proves the failed query wrote null
        // into it.
        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(counter->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(IID_ICounter), S_OK);
        EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);

        counter->Add(4);
        LONG total = 0;
        ASSERT_EQ(counter->get_Total(&total), S_OK);
        EXPECT_EQ(total, 4);
    }
    EXPECT_EQ(com::ModuleLock::Count(), locksBefore) << "the last release destroys the object";
}

TEST(ComObject, DispatchHalfHasNoTypeInformation) {
    CComPtr<IDispatch> dispatch;
    ASSERT_EQ(CCounter::CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    // Preset to 9 so that the zero below must come from the call.
    UINT count = 9;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    OLECHAR name[] = u"Add";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(GUID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
}

// Fails in its construction step, after the object itself exists, to drive the cleanup path of
// `CreateInstance`.
class CFailing : public CComObjectRootEx<CComMultiThreadModel>,
                 public CComCoClass<CFailing, &CLSID_Unserved>,
                 public INamed {
public:
    BEGIN_COM_MAP(CFailing)
    COM_INTERFACE_ENTRY(INamed)
    END_COM_MAP()
    HRESULT FinalConstruct() { return E_OUTOFMEMORY; }
    STDMETHOD(get_Name)(BSTR*) override { return E_NOTIMPL; }
};

TEST(ComObject, FailedFinalConstructDestroysTheObject) {
    const LONG locksBefore = com::ModuleLock::Count();
    void* object = nullptr;
    EXPECT_EQ(CFailing::CreateInstance(nullptr, IID_INamed, &object), E_OUTOFMEMORY);
    EXPECT_EQ(object, nullptr);
    // An equal count shows that the half-built object was destroyed and gave its module lock back.
    EXPECT_EQ(com::ModuleLock::Count(), locksBefore);
}

TEST(ClassFactory, RefusesAggregationWhereTheClassDoes) {
    CComPtr<IUnknown> outer;
    ASSERT_EQ(CreateOuter<CLocalOuter>(IID_IUnknown, reinterpret_cast<void**>(&outer)), S_OK);

    CComPtr<IClassFactory> solo;
    ASSERT_EQ(CComClassFactory<CSoloCounter>::GetClassObject(IID_IClassFactory, reinterpret_cast<void**>(&solo)), S_OK);
    void* object = nullptr;
    // A non-null outer asks for aggregation, which this class refuses whatever interface is
    // requested; the next call shows that the same factory still creates a standalone object.
    EXPECT_EQ(solo->CreateInstance(outer, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(solo->CreateInstance(nullptr, IID_ICounter, &object), S_OK);
    static_cast<ICounter*>(object)->Release();

    CComPtr<IClassFactory> counter;
    ASSERT_EQ(CComClassFactory<CCounter>::GetClassObject(IID_IClassFactory, reinterpret_cast<void**>(&counter)), S_OK);
    // This class does allow aggregation, so here it is the requested interface that causes the
    // refusal: with an outer, anything but IID_IUnknown is turned down.
    EXPECT_EQ(counter->CreateInstance(outer, IID_ICounter, &object), CLASS_E_NOAGGREGATION)
        << "a part is handed out only as its own IUnknown";

    const LONG locks = com::ModuleLock::Count();
    counter->LockServer(TRUE);
    EXPECT_EQ(com::ModuleLock::Count(), locks + 1);
    counter->LockServer(FALSE);
    EXPECT_EQ(com::ModuleLock::Count(), locks);
}

TEST(Aggregation, PartDelegatesIdentityAndLifeToTheOuter) {
    const LONG locksBefore = com::ModuleLock::Count();
    CComPtr<INamed> named;
    ASSERT_EQ(CreateOuter<CLocalOuter>(IID_INamed, reinterpret_cast<void**>(&named)), S_OK);
    EXPECT_EQ(com::ModuleLock::Count(), locksBefore + 2) << "outer and part";

    // The query goes to the outer, whose interface map passes ICounter on to the part; asking the
    // part for INamed then has to lead back to the outer.
    CComQIPtr<ICounter> counter(named);
    ASSERT_TRUE(counter);
    counter->Add(2);
    CComQIPtr<INamed> backToOuter(counter);
    EXPECT_EQ(static_cast<INamed*>(backToOuter), static_cast<INamed*>(named));
    CComQIPtr<IUnknown> partIdentity(counter);
    CComQIPtr<IUnknown> outerIdentity(named);
    EXPECT_EQ(static_cast<IUnknown*>(partIdentity), static_cast<IUnknown*>(outerIdentity));

    // Every reference except `counter` is dropped first. The part's AddRef counts on the outer, so
    // this one pointer must keep both objects alive until it is released below.
    named.Release();
    backToOuter.Release();
    partIdentity.Release();
    outerIdentity.Release();
    LONG total = 0;
    ASSERT_EQ(counter->get_Total(&total), S_OK) << "a reference to the part keeps the outer alive";
    EXPECT_EQ(total, 2);
    counter.Release();
    EXPECT_EQ(com::ModuleLock::Count(), locksBefore);
}

} // namespace
