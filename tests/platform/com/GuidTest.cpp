/*
 * Checks that identifiers declared from text and from numbers are equal, and that they convert to
 * and from the braced text form. One identifier serves all tests, so each conversion is compared
 * with the same known value.
 */
#include "com/Guid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DEFINE_GUID(kNumericForm, 0x1789DBE9, 0x8FFA, 0x4969, 0xBC, 0xFF, 0x62, 0xEA, 0xC3, 0x93, 0x15, 0x14);
constexpr GUID kTextForm = com::MakeGuid("1789dbe9-8ffa-4969-bcff-62eac3931514");

TEST(Guid, TextAndNumericDeclarationsAgree) {
    // Compared at compile time, which also proves that the text is parsed in a constant
    // expression.
    static_assert(kTextForm == kNumericForm);
    EXPECT_EQ(kTextForm.Data1, 0x1789DBE9u);
    EXPECT_EQ(kTextForm.Data4[7], 0x14);
    EXPECT_FALSE(IsEqualGUID(kTextForm, GUID_NULL));
}

TEST(Guid, StringFromGuid2WritesTheBracedUpperCaseForm) {
    OLECHAR text[39];
    // 38 characters plus the terminator make 39, and the returned count includes the terminator.
    ASSERT_EQ(StringFromGUID2(kTextForm, text, 39), 39);
    EXPECT_EQ(std::u16string(text), u"{1789DBE9-8FFA-4969-BCFF-62EAC3931514}");
    EXPECT_EQ(StringFromGUID2(kTextForm, text, 38), 0) << "no room for the terminator";
    EXPECT_EQ(com::GuidToString(kTextForm), "{1789DBE9-8FFA-4969-BCFF-62EAC3931514}");
}

TEST(Guid, ClsidFromStringReadsOnlyTheBracedForm) {
    CLSID read = GUID_NULL;
    ASSERT_EQ(CLSIDFromString(u"{1789dbe9-8FFA-4969-BCFF-62EAC3931514}", &read), NOERROR);
    EXPECT_EQ(read, kTextForm);
    // Each entry breaks one rule, such as missing braces, a digit too few or too many, a wrong
    // separator or a non-hex digit.
    const char16_t* const bad[] = {
        u"1789DBE9-8FFA-4969-BCFF-62EAC3931514",
        u"{1789DBE9-8FFA-4969-BCFF-62EAC393151}",
        u"{1789DBE9-8FFA-4969-BCFF-62EAC39315145}",
        u"{1789DBE9+8FFA-4969-BCFF-62EAC3931514}",
        u"{1789DBE9-8FFA-4969-BCFF-62EAC393151G}",
        u"{1789DBE9-8FFA-4969-BCFF-62EAC3931514\u00FC",
        u"",
    };
    for (const char16_t* text : bad) {
        read = GUID_NULL;
        EXPECT_EQ(CLSIDFromString(text, &read), CO_E_CLASSSTRING);
        // A text that goes wrong near its end must not leave the fields parsed so far behind.
        EXPECT_EQ(read, GUID_NULL);
    }
    EXPECT_EQ(CLSIDFromString(nullptr, &read), CO_E_CLASSSTRING);
}

} // namespace
