/*
 * Checks who owns what a VARIANT holds: texts are duplicated on copy, interfaces are counted, and
 * a locked array cannot be cleared. The same rules are then followed through CComVariant, which
 * releases its value when it goes out of scope, and _variant_t, whose conversions raise _com_error
 * where the plain functions return a code.
 */
#include "TrackedUnknown.h"

#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "com/_variant_t.h"

#include <gtest/gtest.h>

namespace {

TEST(Variant, CopyDuplicatesTextAndClearFreesIt) {
    // The zero in the middle shows that the copy goes by the stored length; copying up to the
    // first zero would keep only "x".
    const char16_t data[] = {u'x', 0, u'y'};
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocStringLen(data, 3);
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    ASSERT_EQ(copy.vt, VT_BSTR);
    EXPECT_NE(copy.bstrVal, source.bstrVal);
    EXPECT_EQ(com::BstrView(copy.bstrVal), std::u16string_view(data, 3));
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(copy.vt, VT_EMPTY);
    VariantClear(&source);
}

TEST(Variant, InterfacesGainAndLoseReferences) {
    TrackedUnknown object;
    {
        CComVariant held(static_cast<IUnknown*>(&object));
        EXPECT_EQ(object.references, 1u);
        CComVariant second(held);
        EXPECT_EQ(object.references, 2u);
        VARIANT byRef;
        VariantInit(&byRef);
        byRef.vt = VT_BYREF | VT_UNKNOWN;
        // Points into held, so byRef and its copy are valid only while held lives and keeps its
        // value.
        byRef.ppunkVal = &held.punkVal;
        CComVariant reference(byRef);
        EXPECT_EQ(object.references, 2u) << "a by-reference copy owns nothing";
        // The new reference replaces the one second already had, so the count stays at 2.
        ASSERT_EQ(second.ChangeType(VT_UNKNOWN, &byRef), S_OK);
        EXPECT_EQ(object.references, 2u);
    }
    EXPECT_EQ(object.references, 0u);
}

TEST(Variant, ClearRefusesALockedArray) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ARRAY | VT_R8;
    v.parray = SafeArrayCreateVector(VT_R8, 0, 4);
    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(v.parray, &data), S_OK);
    // A refused clear must leave the array in place, otherwise the unlock and the second clear
    // would have nothing to work on.
    EXPECT_EQ(VariantClear(&v), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(v.vt, VT_ARRAY | VT_R8);
    SafeArrayUnaccessData(v.parray);
    EXPECT_EQ(VariantClear(&v), S_OK);
}

TEST(CComVariant, ConstructorsChooseTheKinds) {
    struct Kind {
        CComVariant value;
        VARTYPE vt;
    };
    // The last literal is split because the c after \xFC would be read as another hex digit. Its
    // index, 10, is used below, so new rows belong after it.
    const Kind kinds[] = {
        {CComVariant(true), VT_BOOL},
        {CComVariant(BYTE{7}), VT_UI1},
        {CComVariant(SHORT{-7}), VT_I2},
        {CComVariant(USHORT{7}), VT_UI2},
        {CComVariant(7), VT_I4},
        {CComVariant(7, VT_INT), VT_INT},
        {CComVariant(7u), VT_UI4},
        {CComVariant(2.5f), VT_R4},
        {CComVariant(2.5), VT_R8},
        {CComVariant(45351.5, VT_DATE), VT_DATE},
        {CComVariant("K\xFC"
                     "che"),
         VT_BSTR},
    };
    for (const Kind& kind : kinds)
        EXPECT_EQ(kind.value.vt, kind.vt);
    EXPECT_EQ(CComVariant(true).boolVal, VARIANT_TRUE);
    EXPECT_EQ(com::BstrView(kinds[10].value.bstrVal), u"Küche");
}

TEST(CComVariant, DetachMovesTheValueOut) {
    CComVariant text("abc");
    VARIANT out;
    VariantInit(&out);
    ASSERT_EQ(text.Detach(&out), S_OK);
    // The text now belongs to out alone; had it stayed here too, it would be freed twice.
    EXPECT_EQ(text.vt, VT_EMPTY);
    EXPECT_EQ(out.vt, VT_BSTR);
    EXPECT_EQ(com::Cp1252FromBstr(out.bstrVal), "abc");
    VariantClear(&out);
}

TEST(VariantT, ExtractorsConvertAndRaiseOnFailure) {
    const _variant_t text("41.5");
    EXPECT_EQ(static_cast<double>(text), 41.5);
    EXPECT_EQ(static_cast<INT>(text), 42);
    EXPECT_EQ(static_cast<SHORT>(_variant_t(true)), -1);
    // The temporaries live until the whole statement ends, so the pointer is still valid during
    // the comparison.
    EXPECT_STREQ(static_cast<const char*>(static_cast<_bstr_t>(_variant_t(12))), "12");
    try {
        static_cast<void>(static_cast<BYTE>(_variant_t(300)));
        FAIL() << "an overflow must raise";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), DISP_E_OVERFLOW);
    }
    EXPECT_THROW(static_cast<void>(static_cast<bool>(_variant_t("maybe"))), _com_error);
}

} // namespace
