#include "afx/CException.h"
#include "afx/CObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class CAnimal : public CObject {
    DECLARE_DYNAMIC(CAnimal)
};
IMPLEMENT_DYNAMIC(CAnimal, CObject)

class CDog : public CAnimal {
    DECLARE_DYNCREATE(CDog)
public:
    int legs = 4;
};
IMPLEMENT_DYNCREATE(CDog, CAnimal)

class CPuppy : public CDog {
    DECLARE_DYNCREATE(CPuppy)
};
IMPLEMENT_DYNCREATE(CPuppy, CDog)

TEST(CObject, IsKindOfFollowsTheBaseChain) {
    CPuppy puppy;
    const CObject& object = puppy;
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CPuppy)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CDog)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CAnimal)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(nullptr));
    CDog dog;
    EXPECT_FALSE(dog.IsKindOf(RUNTIME_CLASS(CPuppy)));
    EXPECT_FALSE(dog.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CPuppy");
    EXPECT_EQ(object.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CDog));
}

TEST(CObject, IsKindOfKnowsAnotherModulesCopyOfAClass) {
    // What a shared library linking its own copy of this layer holds for CAnimal.
    const CRuntimeClass otherModulesAnimal = {"CAnimal", 0, 0xFFFF, nullptr, nullptr};
    const CRuntimeClass otherModulesCat = {"CCat", 0, 0xFFFF, nullptr, &otherModulesAnimal};
    EXPECT_TRUE(CPuppy().IsKindOf(&otherModulesAnimal));
    EXPECT_FALSE(CPuppy().IsKindOf(&otherModulesCat));
}

TEST(CObject, CreateObjectOnlyForDynamicCreation) {
    std::unique_ptr<CObject> created(RUNTIME_CLASS(CDog)->CreateObject());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRuntimeClass(), RUNTIME_CLASS(CDog));
    EXPECT_EQ(static_cast<CDog*>(created.get())->legs, 4);
    EXPECT_EQ(RUNTIME_CLASS(CAnimal)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(CException, MessagesAreCutToTheBufferAndTerminated) {
    CException* e = new CInvalidArgException;
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    UINT help = 99;
    EXPECT_TRUE(e->GetErrorMessage(buffer, sizeof buffer, &help));
    EXPECT_STREQ(buffer, "Invalid");
    EXPECT_EQ(help, 0u);
    EXPECT_FALSE(e->GetErrorMessage(buffer, 0));
    EXPECT_FALSE(e->GetErrorMessage(nullptr, 8));
    e->Delete(); // ASan reports a leak if Delete does not free it

    CException plain(FALSE);
    EXPECT_FALSE(plain.GetErrorMessage(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    plain.Delete(); // not auto-deleting: stays alive on the stack
}

} // namespace
