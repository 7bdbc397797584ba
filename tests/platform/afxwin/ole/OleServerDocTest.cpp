// The OLE server document: compound files and automation switch on, the application lock, and
// the document's IDispatch answering IUnknown, IDispatch and the interface map's identifiers.
#include "afxwin/ole/COleServerDoc.h"

#include "com/Guid.h"

#include <gtest/gtest.h>

namespace {

constexpr IID kOwnIid = com::MakeGuid("1960A340-0281-46F5-BE28-B3A882DA8344");
constexpr IID kBaseIid = com::MakeGuid("0A0B0C0D-1111-2222-3333-444455556666");
constexpr IID kOtherIid = com::MakeGuid("99999999-8888-7777-6666-555544443333");

class BaseServerDoc : public COleServerDoc {
public:
    COleServerItem* OnGetEmbeddedItem() override { return nullptr; }
    BOOL CompoundFile() const { return m_bCompoundFile; }
    BOOL Automation() const { return m_bAutomation; }
    DECLARE_INTERFACE_MAP()
};

BEGIN_INTERFACE_MAP(BaseServerDoc, COleServerDoc)
INTERFACE_PART(BaseServerDoc, kBaseIid, Dispatch)
END_INTERFACE_MAP()

class ServerDoc : public BaseServerDoc {
public:
    explicit ServerDoc(bool automation) {
        EnableCompoundFile(TRUE);
        if (automation)
            EnableAutomation();
        AfxOleLockApp();
    }
    ~ServerDoc() override { AfxOleUnlockApp(); }
    DECLARE_INTERFACE_MAP()
    DECLARE_DISPATCH_MAP()
};

BEGIN_INTERFACE_MAP(ServerDoc, BaseServerDoc)
INTERFACE_PART(ServerDoc, kOwnIid, Dispatch)
END_INTERFACE_MAP()

BEGIN_DISPATCH_MAP(ServerDoc, BaseServerDoc)
END_DISPATCH_MAP()

TEST(OleServerDocTest, TheDispatchAnswersItsOwnAndItsBasesInterfacesAndNothingElse) {
    ServerDoc doc(true);
    EXPECT_TRUE(doc.CompoundFile());
    LPDISPATCH dispatch = doc.GetIDispatch(FALSE);
    ASSERT_NE(dispatch, nullptr);
    struct Case {
        const IID* iid;
        HRESULT result;
    };
    for (const Case& c : {Case{&kOwnIid, S_OK}, Case{&kBaseIid, S_OK}, Case{&IID_IUnknown, S_OK},
                          Case{&IID_IDispatch, S_OK}, Case{&kOtherIid, E_NOINTERFACE}}) {
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(dispatch->QueryInterface(*c.iid, &object), c.result) << com::GuidToString(*c.iid);
        EXPECT_EQ(object, c.result == S_OK ? static_cast<void*>(dispatch) : nullptr);
        if (object != nullptr)
            static_cast<IUnknown*>(object)->Release();
    }
    EXPECT_EQ(doc.GetExternalReferenceCount(), 0u);
}

TEST(OleServerDocTest, ReferencesCountOnTheDocumentWithoutDeletingIt) {
    ServerDoc doc(true);
    LPDISPATCH dispatch = doc.GetIDispatch(TRUE);
    EXPECT_EQ(doc.GetExternalReferenceCount(), 1u);
    void* again = nullptr;
    ASSERT_EQ(doc.InternalQueryInterface(&kOwnIid, &again), S_OK);
    EXPECT_EQ(doc.GetExternalReferenceCount(), 2u);
    EXPECT_EQ(dispatch->Release(), 1u);
    EXPECT_EQ(static_cast<IDispatch*>(again)->Release(), 0u);
    EXPECT_EQ(dispatch->Release(), 0u) << "a surplus release stays at 0";
}

TEST(OleServerDocTest, WithoutAutomationNothingIsAnswered) {
    ServerDoc doc(false);
    EXPECT_FALSE(doc.Automation());
    EXPECT_EQ(doc.GetIDispatch(FALSE), nullptr);
    void* object = nullptr;
    EXPECT_EQ(doc.InternalQueryInterface(&IID_IDispatch, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST(OleServerDocTest, TheApplicationLockIsHeldWhileADocumentLivesAndNothingEmbeds) {
    ASSERT_TRUE(AfxOleCanExitApp());
    {
        ServerDoc first(true);
        ServerDoc second(true);
        EXPECT_FALSE(AfxOleCanExitApp());
        EXPECT_EQ(second.GetDocObjectServer(nullptr), nullptr);
        EXPECT_EQ(second.OnGetEmbeddedItem(), nullptr);
    }
    EXPECT_TRUE(AfxOleCanExitApp());
    AfxOleUnlockApp();
    EXPECT_TRUE(AfxOleCanExitApp()) << "an unlock without a lock does not go below 0";
}

TEST(OleServerDocTest, TheDispatchHasNoMembersToCall) {
    ServerDoc doc(true);
    LPDISPATCH dispatch = doc.GetIDispatch(FALSE);
    UINT count = 7;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(dispatch->Invoke(1, GUID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
}

} // namespace
