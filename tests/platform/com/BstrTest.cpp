#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/_bstr_t.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Bstr, Cp1252RoundTripKeepsUmlautsAndMapsToUnicode) {
    // "Grüße ÄÖÜ 20°C €" in Windows-1252 bytes.
    const std::string text = "Gr\xFC\xDF"
                             "e \xC4\xD6\xDC 20\xB0"
                             "C \x80";
    BSTR wide = com::BstrFromCp1252(text);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(com::BstrView(wide), u"Grüße ÄÖÜ 20°C €");
    EXPECT_EQ(SysStringLen(wide), 16u);
    EXPECT_EQ(SysStringByteLen(wide), 32u);
    EXPECT_EQ(wide[SysStringLen(wide)], 0) << "a BSTR is zero-terminated";
    EXPECT_EQ(com::Cp1252FromBstr(wide), text);
    SysFreeString(wide);
}

TEST(Bstr, CharacterOutsideCp1252BecomesQuestionMark) {
    BSTR wide = SysAllocString(u"a\u0416b");
    EXPECT_EQ(com::Cp1252FromBstr(wide), "a?b");
    SysFreeString(wide);
}

TEST(Bstr, EmbeddedZerosKeepTheLength) {
    const char16_t data[] = {u'a', 0, u'b', 0, 0};
    BSTR wide = SysAllocStringLen(data, 4);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(SysStringLen(wide), 4u);
    EXPECT_EQ(com::BstrView(wide), std::u16string_view(data, 4));
    EXPECT_EQ(com::Cp1252FromBstr(wide), std::string("a\0b\0", 4));

    BSTR back = com::BstrFromCp1252(std::string("x\0y", 3));
    EXPECT_EQ(SysStringLen(back), 3u);
    EXPECT_EQ(back[1], 0);
    SysFreeString(back);
    SysFreeString(wide);
}

TEST(Bstr, NullIsTheEmptyText) {
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(com::Cp1252FromBstr(nullptr), "");
    SysFreeString(nullptr);

    BSTR zeros = SysAllocStringLen(nullptr, 3);
    ASSERT_NE(zeros, nullptr);
    EXPECT_EQ(com::BstrView(zeros), std::u16string_view(u"\0\0\0", 3));
    SysFreeString(zeros);
}

TEST(Bstr, ByteLengthMayBeOdd) {
    BSTR bytes = SysAllocStringByteLen("abc", 3);
    EXPECT_EQ(SysStringByteLen(bytes), 3u);
    EXPECT_EQ(SysStringLen(bytes), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 3), "abc");
    SysFreeString(bytes);
}

TEST(Bstr, LengthBeyondThe32BitPrefixFails) {
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000u), nullptr);
}

TEST(CComBSTR, CopiesOwnTheirTextAndAppendKeepsZeros) {
    CComBSTR first("\xC4pfel");
    CComBSTR copy(first);
    EXPECT_NE(copy.m_str, first.m_str);
    EXPECT_TRUE(copy == first);
    const char16_t tail[] = {0, u'z'};
    ASSERT_EQ(copy.Append(tail, 2), S_OK);
    EXPECT_EQ(copy.Length(), 7u);
    EXPECT_EQ(com::BstrView(copy), std::u16string_view(u"Äpfel\0z", 7));
    EXPECT_EQ(first.Length(), 5u);

    BSTR taken = copy.Detach();
    EXPECT_EQ(copy.m_str, nullptr);
    SysFreeString(taken);
}

TEST(BstrT, SharesTextAndGivesTheCp1252Form) {
    _bstr_t text("Stra\xDF"
                 "e");
    _bstr_t shared = text;
    EXPECT_EQ(shared.GetBSTR(), text.GetBSTR());
    EXPECT_STREQ(static_cast<const char*>(shared), "Stra\xDF"
                                                   "e");
    EXPECT_EQ(text.length(), 6u);
    shared += _bstr_t(u" 1");
    EXPECT_STREQ(static_cast<const char*>(shared), "Stra\xDF"
                                                   "e 1");
    EXPECT_EQ(text.length(), 6u) << "appending gives the holder its own text";

    BSTR detached = text.Detach();
    EXPECT_EQ(com::BstrView(detached), u"Straße");
    EXPECT_TRUE(!text);
    SysFreeString(detached);
    EXPECT_EQ(static_cast<const char*>(_bstr_t()), nullptr);
}

} // namespace
