/*
 * Tests the array functions on their own, from creation through element access to destruction.
 * Plain kinds are checked for bounds, element size and zeroed storage; texts, variants and
 * interface pointers for ownership, since the array copies or references what is put in and
 * releases it when destroyed. Further tests cover the lock count, the memory order of two
 * dimensions and the sizes that must be refused.
 */
#include "TrackedUnknown.h"

#include "com/SafeArray.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A type together with the element size in bytes that the array must report for it.
struct PlainKind {
    VARTYPE vt;
    UINT size;
};

const PlainKind kPlainKinds[] = {
    {VT_UI1, 1}, {VT_I2, 2}, {VT_I4, 4}, {VT_INT, 4}, {VT_R4, 4}, {VT_R8, 8}, {VT_BOOL, 2}, {VT_DATE, 8},
};

TEST(SafeArray, VectorsOfPlainKindsKeepBoundsAndValues) {
    for (const PlainKind& kind : kPlainKinds) {
        SCOPED_TRACE(kind.vt);
        // The arguments are lower bound and element count: five elements from 1 give the valid
        // indices 1 to 5.
        SAFEARRAY* array = SafeArrayCreateVector(kind.vt, 1, 5);
        ASSERT_NE(array, nullptr);
        VARTYPE vt = VT_EMPTY;
        ASSERT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
        EXPECT_EQ(vt, kind.vt);
        EXPECT_EQ(SafeArrayGetElemsize(array), kind.size);
        EXPECT_EQ(SafeArrayGetDim(array), 1u);
        LONG lower = 0, upper = 0;
        ASSERT_EQ(SafeArrayGetLBound(array, 1, &lower), S_OK);
        ASSERT_EQ(SafeArrayGetUBound(array, 1, &upper), S_OK);
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 5);

        // Eight bytes hold the widest kind in the table. Narrower kinds use just the first bytes,
        // which is why the comparison below stops at `kind.size`.
        unsigned char value[8];
        std::memset(value, 0xA5, sizeof value);
        LONG index = 5;
        ASSERT_EQ(SafeArrayPutElement(array, &index, value), S_OK);
        unsigned char read[8] = {};
        ASSERT_EQ(SafeArrayGetElement(array, &index, read), S_OK);
        EXPECT_EQ(std::memcmp(read, value, kind.size), 0);
        index = 1;
        ASSERT_EQ(SafeArrayGetElement(array, &index, read), S_OK);
        EXPECT_EQ(read[0], 0) << "elements start zeroed";

        // The nearest indices on both sides of 1 to 5, to catch bounds that are off by one.
        for (LONG outside : {0, 6}) {
            EXPECT_EQ(SafeArrayGetElement(array, &outside, read), DISP_E_BADINDEX);
            EXPECT_EQ(SafeArrayPutElement(array, &outside, value), DISP_E_BADINDEX);
        }
        // Dimensions are numbered from 1, so both 2 and 0 are wrong for a vector.
        EXPECT_EQ(SafeArrayGetLBound(array, 2, &lower), DISP_E_BADINDEX);
        EXPECT_EQ(SafeArrayGetLBound(array, 0, &lower), DISP_E_BADINDEX);
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    }
}

TEST(SafeArray, AccessDataCountsLocks) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 3);
    LONG* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
    ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
    data[2] = 42;
    // Two accesses need two matching releases. A refused destroy must leave the array intact,
    // since the test goes on using it.
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
    // One release too many is refused, so the count cannot fall below zero; the array can still be
    // read and destroyed.
    EXPECT_EQ(SafeArrayUnaccessData(array), E_UNEXPECTED);
    LONG index = 2, value = 0;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &value), S_OK);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, TwoDimensionsWithTheLeftmostIndexFastest) {
    // Each bound is an element count followed by the lower bound, so {3, -1} covers -1, 0 and 1.
    SAFEARRAYBOUND bounds[] = {{3, -1}, {2, 5}}; // rows -1..1, columns 5..6
    SAFEARRAY* array = SafeArrayCreate(VT_I2, 2, bounds);
    ASSERT_NE(array, nullptr);
    LONG lower = 0, upper = 0;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    EXPECT_EQ(lower, -1);
    EXPECT_EQ(upper, 1);
    SafeArrayGetLBound(array, 2, &lower);
    SafeArrayGetUBound(array, 2, &upper);
    EXPECT_EQ(lower, 5);
    EXPECT_EQ(upper, 6);
    for (LONG row = -1; row <= 1; ++row) {
        for (LONG column = 5; column <= 6; ++column) {
            LONG indices[] = {row, column};
            // Gives each cell its own value, for example row -1, column 5: -10 + 5 = -5.
            SHORT value = static_cast<SHORT>(row * 10 + column);
            ASSERT_EQ(SafeArrayPutElement(array, indices, &value), S_OK);
        }
    }
    SHORT* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
    // The row index moves fastest, so the three rows of column 5 come before those of column 6.
    // Row 0, column 6 lies at (0 + 1) + (6 - 5) * 3 = 4, where the 6 stands.
    const SHORT expected[] = {-5, 5, 15, -4, 6, 16};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data[i], expected[i]) << i;
    SafeArrayUnaccessData(array);
    // Column 5 is valid and row 2 is one past the end, so a single bad index is enough for
    // refusal.
    LONG outside[] = {2, 5};
    SHORT value = 0;
    EXPECT_EQ(SafeArrayGetElement(array, outside, &value), DISP_E_BADINDEX);
    SafeArrayDestroy(array);
}

TEST(SafeArray, TextsAreCopiedInAndOut) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 2);
    BSTR name = com::BstrFromCp1252("Z\xE4hler");
    LONG index = 1;
    // For texts the BSTR itself is passed, not its address as with plain kinds; reading takes the
    // address of a BSTR and fills it with a copy the caller must free.
    ASSERT_EQ(SafeArrayPutElement(array, &index, name), S_OK);
    SysFreeString(name); // the array holds its own copy
    BSTR read = nullptr;
    ASSERT_EQ(SafeArrayGetElement(array, &index, &read), S_OK);
    EXPECT_EQ(com::BstrView(read), u"Zähler");
    SysFreeString(read);

    // Replacing an element frees the one before; leak checking builds see a leak otherwise.
    BSTR second = SysAllocString(u"second");
    ASSERT_EQ(SafeArrayPutElement(array, &index, second), S_OK);
    SysFreeString(second);

    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
    BSTR* texts = nullptr;
    ASSERT_EQ(SafeArrayAccessData(copy, reinterpret_cast<void**>(&texts)), S_OK);
    // Element 0 was not set, and the copy keeps it as null.
    EXPECT_EQ(texts[0], nullptr);
    EXPECT_EQ(com::BstrView(texts[1]), u"second");
    SafeArrayUnaccessData(copy);
    // The copy has texts of its own, so it can be destroyed before the original without either
    // freeing the other's.
    EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST(SafeArray, VariantsAndInterfacesAreOwnedByTheArray) {
    TrackedUnknown object;
    SAFEARRAY* objects = SafeArrayCreateVector(VT_UNKNOWN, 0, 2);
    SAFEARRAY* values = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    LONG index = 0;
    // Interface pointers are passed directly, like texts, and the array adds a reference for each
    // element even when both hold the same object.
    ASSERT_EQ(SafeArrayPutElement(objects, &index, static_cast<IUnknown*>(&object)), S_OK);
    index = 1;
    ASSERT_EQ(SafeArrayPutElement(objects, &index, static_cast<IUnknown*>(&object)), S_OK);
    EXPECT_EQ(object.references, 2u);

    VARIANT element;
    VariantInit(&element);
    element.vt = VT_UNKNOWN;
    // Borrows the pointer without a reference, so `element` must not be cleared afterwards.
    element.punkVal = &object;
    index = 0;
    ASSERT_EQ(SafeArrayPutElement(values, &index, &element), S_OK);
    EXPECT_EQ(object.references, 3u);
    VARIANT read;
    VariantInit(&read);
    ASSERT_EQ(SafeArrayGetElement(values, &index, &read), S_OK);
    // Two from `objects`, one from `values` and one from the variant just read make 4; clearing
    // `read` and destroying both arrays takes it back to 0.
    EXPECT_EQ(object.references, 4u);
    VariantClear(&read);

    SafeArrayDestroy(objects);
    SafeArrayDestroy(values);
    EXPECT_EQ(object.references, 0u);
}

TEST(SafeArray, RefusesKindsAndSizesItCannotHold) {
    EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_NULL, 0, 1), nullptr);
    // Three such counts multiplied with 8-byte elements come to about 2^99 bytes, beyond even
    // 64-bit arithmetic, so the size must be checked for overflow and not allowed to wrap to a
    // small allocation.
    SAFEARRAYBOUND huge[] = {{0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_R8, 3, huge), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_R8, 0, huge), nullptr);
    SAFEARRAY* empty = SafeArrayCreateVector(VT_I4, 0, 0);
    ASSERT_NE(empty, nullptr);
    LONG upper = 0;
    SafeArrayGetUBound(empty, 1, &upper);
    // An array without elements is valid; its upper bound is lower + count - 1 = 0 + 0 - 1 = -1,
    // so a loop from lower to upper does not run.
    EXPECT_EQ(upper, -1);
    SafeArrayDestroy(empty);
}

} // namespace
