/*
 * Tests the conversion between the library's own arrays and strings and the automation types
 * SAFEARRAY, VARIANT and BSTR. Most cases go out and back again and compare the result with the
 * start, with a look at the element type in between. The element type must match exactly and the
 * array must have one dimension; otherwise the conversion reports failure. Ownership is part of
 * each test: arrays and BSTRs handed out are released here, either directly or through
 * OwnedVariant.
 */
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zuk::CStringUtility;
using zuk::CVariantUtilities;

// A variant that frees its array at the end of the test.
struct OwnedVariant {
    // Tests fill this directly. VariantClear destroys an array stored in it, so an array must not
    // be owned by two of these objects at once.
    VARIANT value;
    OwnedVariant() { VariantInit(&value); }
    ~OwnedVariant() { VariantClear(&value); }
};

TEST(VariantConversion, IntAndDoubleArraysRoundTrip) {
    zuk::CIntArray ints;
    // The largest int and a negative number show that the full 32 bits are kept.
    for (int v : {7, -1, 2147483647, 0})
        ints.Add(v);
    SAFEARRAY* array = nullptr;
    ASSERT_TRUE(CVariantUtilities::SafeArrayFromCIntArray(&array, ints));
    VARTYPE kind = VT_EMPTY;
    SafeArrayGetVartype(array, &kind);
    EXPECT_EQ(kind, VT_I4);
    zuk::CIntArray back;
    // The old element must vanish, or the size would be 5 instead of 4.
    back.Add(99);
    ASSERT_TRUE(CVariantUtilities::CIntArrayFromSafeArray(back, array));
    ASSERT_EQ(back.GetSize(), 4);
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(back[i], ints[i]);

    zuk::CDoubleArray doubles;
    EXPECT_FALSE(CVariantUtilities::CDoubleArrayFromSafeArray(doubles, array)) << "an int array holds no doubles";
    // Released only now, because the refused conversion above still needed the array.
    SafeArrayDestroy(array);

    doubles.Add(0.1);
    doubles.Add(-2.5e300);
    OwnedVariant variant;
    ASSERT_TRUE(CVariantUtilities::VariantFromCDoubleArray(variant.value, doubles));
    EXPECT_EQ(variant.value.vt, VT_ARRAY | VT_R8);
    zuk::CDoubleArray doublesBack;
    ASSERT_TRUE(CVariantUtilities::CDoubleArrayFromVariant(doublesBack, variant.value));
    ASSERT_EQ(doublesBack.GetSize(), 2);
    // Exact comparison is right here: the values are stored as doubles and no arithmetic takes
    // place.
    EXPECT_EQ(doublesBack[0], 0.1);
    EXPECT_EQ(doublesBack[1], -2.5e300);

    zuk::CIntArray none;
    SAFEARRAY* empty = nullptr;
    ASSERT_TRUE(CVariantUtilities::SafeArrayFromCIntArray(&empty, none));
    // Success with no elements has to be told apart from failure, so the return value and the size
    // are both checked.
    EXPECT_TRUE(CVariantUtilities::CIntArrayFromSafeArray(back, empty));
    EXPECT_EQ(back.GetSize(), 0) << "an empty array is a valid array";
    SafeArrayDestroy(empty);
}

TEST(VariantConversion, ByteArraysKeepEveryByte) {
    zuk::DString bytes;
    for (int i = 0; i < 256; ++i)
        bytes << static_cast<char>(i);
    SAFEARRAY* array = nullptr;
    ASSERT_TRUE(CVariantUtilities::SafeArrayFromDString(&array, bytes));
    LONG upper = 0;
    SafeArrayGetUBound(array, 1, &upper);
    // The bound is the last index, not the count: 256 bytes from index 0 end at 255.
    EXPECT_EQ(upper, 255);
    zuk::DString back("old");
    ASSERT_TRUE(CVariantUtilities::DStringFromSafeArray(back, array));
    // The length is passed because the very first byte is zero.
    EXPECT_EQ(std::string(back.getstr(), 256), std::string(bytes.getstr(), 256));
    zuk::CIntArray ints;
    EXPECT_FALSE(CVariantUtilities::CIntArrayFromSafeArray(ints, array));
    SafeArrayDestroy(array);
}

TEST(VariantConversion, StringArraysInOrderAndWrongKinds) {
    CStringArray texts;
    texts.Add("eins");
    texts.Add("");
    // Split after \xDF because the e that follows is a hexadecimal digit and would extend the
    // escape.
    texts.Add("Gr\xFC\xDF"
              "e");
    OwnedVariant variant;
    ASSERT_TRUE(CVariantUtilities::VariantFromCStringArray(variant.value, texts));
    EXPECT_EQ(variant.value.vt, VT_ARRAY | VT_BSTR);
    // Index 2 is the third text, as this array counts from 0.
    LONG index = 2;
    BSTR third = nullptr;
    // SafeArrayGetElement returns a copy of the BSTR, which is why it is freed separately from the
    // array.
    SafeArrayGetElement(variant.value.parray, &index, &third);
    EXPECT_EQ(std::u16string(third), u"Gr\u00fc\u00dfe") << "cp1252 becomes UTF-16 in the array";
    SysFreeString(third);

    CStringArray back;
    back.Add("stale");
    ASSERT_TRUE(CStringUtility::CStringArrayFromVariant(back, variant.value));
    ASSERT_EQ(back.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
        EXPECT_EQ(back[i], texts[i]);

    // The same array held by reference.
    VARIANT byRef;
    // Borrows the array through a pointer and is never cleared; the variant above remains the
    // owner.
    VariantInit(&byRef);
    byRef.vt = VT_ARRAY | VT_BSTR | VT_BYREF;
    byRef.pparray = &variant.value.parray;
    CStringArray viaRef;
    EXPECT_TRUE(CVariantUtilities::CStringArrayFromVariant(viaRef, byRef));
    EXPECT_EQ(viaRef.GetSize(), 3);

    // An array of VARIANTs that hold texts, and one whose element is not a text.
    OwnedVariant mixed;
    mixed.value.vt = VT_ARRAY | VT_VARIANT;
    // The lower bound is 1, so the valid indexes are 1 and 2, and the conversion has to follow the
    // array's own bounds.
    mixed.value.parray = SafeArrayCreateVector(VT_VARIANT, 1, 2);
    VARIANT element;
    VariantInit(&element);
    element.vt = VT_BSTR;
    element.bstrVal = SysAllocString(u"a");
    LONG at = 1;
    // The array stores a copy, so the element can be cleared and used again for the next value.
    SafeArrayPutElement(mixed.value.parray, &at, &element);
    VariantClear(&element);
    element.vt = VT_I4;
    element.lVal = 5;
    at = 2;
    SafeArrayPutElement(mixed.value.parray, &at, &element);
    CStringArray untouched;
    untouched.Add("keep");
    EXPECT_FALSE(CVariantUtilities::CStringArrayFromVariant(untouched, mixed.value));
    ASSERT_EQ(untouched.GetSize(), 1) << "a failed conversion leaves the output alone";
    element.vt = VT_BSTR;
    element.bstrVal = SysAllocString(u"b");
    // The index is still 2, so this text takes the place of the integer and makes the array
    // convertible.
    SafeArrayPutElement(mixed.value.parray, &at, &element);
    VariantClear(&element);
    ASSERT_TRUE(CVariantUtilities::CStringArrayFromVariant(untouched, mixed.value));
    // Two texts and no "keep": a successful conversion replaces the old content.
    EXPECT_EQ(untouched.GetSize(), 2);

    // Kinds that hold no array of texts.
    OwnedVariant number;
    number.value.vt = VT_I4;
    EXPECT_FALSE(CVariantUtilities::CStringArrayFromVariant(untouched, number.value));
    OwnedVariant ints;
    ints.value.vt = VT_ARRAY | VT_I4;
    ints.value.parray = SafeArrayCreateVector(VT_I4, 0, 3);
    EXPECT_FALSE(CStringUtility::CStringArrayFromVariant(untouched, ints.value));
    // Borrows the array owned by the variant above to test a type tag that contradicts the array's
    // own element type.
    OwnedVariant lying;
    lying.value.vt = VT_ARRAY | VT_BSTR; // the variant says texts, the array holds integers
    lying.value.parray = ints.value.parray;
    EXPECT_FALSE(CVariantUtilities::CStringArrayFromVariant(untouched, lying.value));
    // Drops the borrowed array before the destructors run; otherwise both variants would destroy
    // it. The check above is an EXPECT, so this line is reached even if it fails.
    lying.value.vt = VT_EMPTY;
    zuk::CDoubleArray doubles;
    EXPECT_FALSE(CVariantUtilities::CDoubleArrayFromVariant(doubles, number.value));

    // Each pair holds the element count and the lower bound, so this is a two by two array
    // counting from 0.
    SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
    SAFEARRAY* square = SafeArrayCreate(VT_I4, 2, bounds);
    zuk::CIntArray flat;
    EXPECT_FALSE(CVariantUtilities::CIntArrayFromSafeArray(flat, square)) << "two dimensions";
    SafeArrayDestroy(square);
    EXPECT_FALSE(CVariantUtilities::CIntArrayFromSafeArray(flat, nullptr));
    EXPECT_FALSE(CVariantUtilities::SafeArrayFromCIntArray(nullptr, flat));
}

TEST(StringUtility, BstrAndCString) {
    // A null BSTR counts as an empty string by convention.
    EXPECT_EQ(CStringUtility::bstrToCString(nullptr), CString());
    BSTR text = CStringUtility::cStringToBSTR(CString("\xB0"
                                                      "C \x80"));
    // The degree sign keeps its number, B0, while the euro sign moves from 80 in cp1252 to 20AC,
    // so a plain widening of bytes would fail here.
    EXPECT_EQ(std::u16string(text), u"\u00b0C \u20ac");
    EXPECT_EQ(CStringUtility::bstrToCString(text), CString("\xB0"
                                                           "C \x80"));
    SysFreeString(text);
}

} // namespace
