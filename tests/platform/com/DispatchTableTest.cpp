// Invoke answered from a dispatch table: members found by dispatch identifier and kind, their
// arguments converted to the declared types, the dispatch errors a caller gets for a wrong call.
#include "com/CComVariant.h"
#include "com/DispatchTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An object with a method, an indexed property, a field property with a change handler, a
// read-only property, a method that fails and one that writes through a reference.
class CTableObject {
public:
    // Reads `lVal` without checking `vt`, relying on the table to have converted both arguments to
    // the declared VT_I4 and put them in declaration order.
    HRESULT Subtract(VARIANT* args, VARIANT* result) {
        result->vt = VT_I4;
        result->lVal = args[0].lVal - args[1].lVal;
        return S_OK;
    }
    HRESULT Describe(VARIANT* args, VARIANT* result) {
        // `args[1]` can be read even when the caller left it out, since the table fills the place
        // of an omitted optional argument with a "missing" value.
        lastOptional = args[1];
        result->vt = VT_BSTR;
        result->bstrVal = com::BstrFromCp1252(com::Cp1252FromBstr(args[0].bstrVal) + "!");
        return S_OK;
    }
    HRESULT GetCell(VARIANT* args, VARIANT* result) {
        result->vt = VT_R8;
        result->dblVal = cells.at(static_cast<std::size_t>(args[0].lVal));
        return S_OK;
    }
    // For an indexed put the new value follows the indices: `args[0]` is the index and `args[1]`
    // the value, already converted to the property's VT_R8.
    HRESULT PutCell(VARIANT* args) {
        cells.at(static_cast<std::size_t>(args[0].lVal)) = args[1].dblVal;
        return S_OK;
    }
    HRESULT GetCount(VARIANT*, VARIANT* result) {
        // The table converts the member's value to the declared VT_I4.
        result->vt = VT_I2;
        result->iVal = static_cast<SHORT>(cells.size());
        return S_OK;
    }
    HRESULT Fail(VARIANT*, VARIANT*) { return E_ACCESSDENIED; }
    // The argument stays a reference, so writing through `pboolVal` changes the caller's own
    // variable and not a converted copy.
    HRESULT Veto(VARIANT* args, VARIANT*) {
        *args[0].pboolVal = VARIANT_TRUE;
        return S_OK;
    }
    // Named in the table as the change handler of the field property; counting the calls lets a
    // test see that one put runs it once.
    void OnReadOnlyChanged() { ++changes; }

    static std::span<const com::DispatchEntry> Table() {
        // Static storage keeps the entries alive after the return, which the span needs as it only
        // points at them. The numbers 1 to 7 are the dispatch identifiers used by the tests.
        // `Describe` declares one optional argument, counted from the end of its list, and
        // `GetCount` has no setter, which makes identifier 4 read-only.
        static constexpr com::DispatchEntry entries[] = {
            com::DispatchMethod<&CTableObject::Subtract>(1, VT_I4, {VT_I4, VT_I4}, 0, "Subtract"),
            com::DispatchMethod<&CTableObject::Describe>(2, VT_BSTR, {VT_BSTR, VT_VARIANT}, 1),
            com::DispatchProperty<CTableObject, &CTableObject::GetCell, &CTableObject::PutCell>(3, VT_R8, {VT_I4}),
            com::DispatchProperty<CTableObject, &CTableObject::GetCount, nullptr>(4, VT_I4),
            com::DispatchField<CTableObject, &CTableObject::readOnly, &CTableObject::OnReadOnlyChanged>(5, VT_BOOL),
            com::DispatchMethod<&CTableObject::Fail>(6, VT_EMPTY),
            com::DispatchMethod<&CTableObject::Veto>(7, VT_EMPTY, {VT_BYREF | VT_BOOL}),
        };
        return entries;
    }

    // Takes the arguments in declaration order, as a reader would write them, and builds the
    // reversed layout that `InvokeFromTable` expects. `reversed` holds shallow copies whose
    // strings still belong to `args`, so `args` has to live until the call returns.
    HRESULT Invoke(DISPID dispid, WORD flags, std::vector<CComVariant> args, VARIANT* result,
                   std::vector<DISPID> named = {}) {
        // DISPPARAMS holds the last argument first.
        std::vector<VARIANT> reversed(args.rbegin(), args.rend());
        DISPPARAMS params{reversed.data(), named.data(), static_cast<UINT>(reversed.size()),
                          static_cast<UINT>(named.size())};
        // 99 is no valid argument position in these tests, so finding it afterwards means the call
        // did not report one. Both outputs are reset because an object may be invoked several
        // times.
        argErr = 99;
        excepInfo = EXCEPINFO{};
        return com::InvokeFromTable(this, Table(), dispid, flags, &params, result, &excepInfo, &argErr);
    }
    // The value comes last in `args`, so after the reversal it is element 0, the one that the
    // single named identifier DISPID_PROPERTYPUT refers to.
    HRESULT Put(DISPID dispid, std::vector<CComVariant> args) {
        return Invoke(dispid, DISPATCH_PROPERTYPUT, std::move(args), nullptr, {DISPID_PROPERTYPUT});
    }

    std::vector<double> cells{1.5, 2.5};
    BOOL readOnly = FALSE;
    int changes = 0;
    CComVariant lastOptional;
    UINT argErr = 0;
    EXCEPINFO excepInfo{};
};

TEST(DispatchTable, MethodGetsArgumentsInDeclarationOrderConvertedToTheirTypes) {
    CTableObject object;
    CComVariant result;
    // The text "10" and the 16-bit 3 both have to become VT_I4 before the member runs: 10 - 3 = 7.
    // Swapped arguments would give -7.
    ASSERT_EQ(object.Invoke(1, DISPATCH_METHOD, {CComVariant("10"), CComVariant(static_cast<SHORT>(3))}, &result),
              S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 7);
    // Script callers ask for a method and a get at once.
    ASSERT_EQ(object.Invoke(1, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {CComVariant(1), CComVariant(2)}, &result),
              S_OK);
    // 1 - 2 = -1: with both flags set the identifier still finds the method.
    EXPECT_EQ(result.lVal, -1);
}

TEST(DispatchTable, OptionalArgumentLeftOutArrivesAsMissing) {
    CTableObject object;
    CComVariant result;
    ASSERT_EQ(object.Invoke(2, DISPATCH_METHOD, {CComVariant("count")}, &result), S_OK);
    EXPECT_EQ(com::Cp1252FromBstr(result.bstrVal), "count!");
    // A left-out optional argument follows the Automation convention: VT_ERROR with
    // DISP_E_PARAMNOTFOUND, which a member can tell apart from an empty value.
    EXPECT_EQ(object.lastOptional.vt, VT_ERROR);
    EXPECT_EQ(object.lastOptional.scode, DISP_E_PARAMNOTFOUND);

    ASSERT_EQ(object.Invoke(2, DISPATCH_METHOD, {CComVariant("a"), CComVariant(4.5)}, &result), S_OK);
    // The parameter is declared VT_VARIANT, so the value arrives with the caller's type unchanged.
    EXPECT_EQ(object.lastOptional.vt, VT_R8);
}

TEST(DispatchTable, IndexedPropertyIsReadAndWritten) {
    CTableObject object;
    // Writes cell 1: the index passes as it is, and the text "7.25" is converted to the double
    // that the getter returns below.
    ASSERT_EQ(object.Put(3, {CComVariant(1), CComVariant("7.25")}), S_OK);
    CComVariant value;
    ASSERT_EQ(object.Invoke(3, DISPATCH_PROPERTYGET, {CComVariant(1)}, &value), S_OK);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_DOUBLE_EQ(value.dblVal, 7.25);

    CComVariant count;
    ASSERT_EQ(object.Invoke(4, DISPATCH_PROPERTYGET, {}, &count), S_OK);
    // The getter answers with a VT_I2; the caller must still see the declared VT_I4.
    EXPECT_EQ(count.vt, VT_I4);
    EXPECT_EQ(count.lVal, 2);
}

TEST(DispatchTable, FieldPropertyStoresTrueAsOneAndRunsItsChangeHandler) {
    CTableObject object;
    ASSERT_EQ(object.Put(5, {CComVariant(true)}), S_OK);
    // VARIANT_TRUE is -1, while the BOOL field has to hold 1 so that comparisons with TRUE work.
    // Reading it back turns the 1 into VARIANT_TRUE again.
    EXPECT_EQ(object.readOnly, TRUE);
    EXPECT_EQ(object.changes, 1);
    CComVariant value;
    ASSERT_EQ(object.Invoke(5, DISPATCH_PROPERTYGET, {}, &value), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.boolVal, VARIANT_TRUE);
}

TEST(DispatchTable, WrongCallsGetTheirDispatchErrors) {
    struct Case {
        const char* what;
        DISPID dispid;
        WORD flags;
        std::vector<CComVariant> args;
        std::vector<DISPID> named;
        HRESULT expected;
        UINT argErr; // 99: not set
    };
    // `argErr` counts in the reversed order of DISPPARAMS. In {1, "x"} the bad text is last and is
    // reported as 0; in {1e12, 1} the number too large for VT_I4 is first and is reported as 1.
    // Errors that concern no single argument leave the 99 in place.
    const std::vector<Case> cases = {
        {"unknown member", 77, DISPATCH_METHOD, {}, {}, DISP_E_MEMBERNOTFOUND, 99},
        {"put of a read-only property",
         4,
         DISPATCH_PROPERTYPUT,
         {CComVariant(1)},
         {DISPID_PROPERTYPUT},
         DISP_E_MEMBERNOTFOUND,
         99},
        {"property called as a method", 4, DISPATCH_METHOD, {}, {}, DISP_E_MEMBERNOTFOUND, 99},
        {"too few arguments", 1, DISPATCH_METHOD, {CComVariant(1)}, {}, DISP_E_BADPARAMCOUNT, 99},
        {"too many arguments",
         1,
         DISPATCH_METHOD,
         {CComVariant(1), CComVariant(2), CComVariant(3)},
         {},
         DISP_E_BADPARAMCOUNT,
         99},
        {"text that is no number", 1, DISPATCH_METHOD, {CComVariant(1), CComVariant("x")}, {}, DISP_E_TYPEMISMATCH, 0},
        {"number beyond the range", 1, DISPATCH_METHOD, {CComVariant(1e12), CComVariant(1)}, {}, DISP_E_OVERFLOW, 1},
        {"named argument of a method",
         1,
         DISPATCH_METHOD,
         {CComVariant(1), CComVariant(2)},
         {5},
         DISP_E_NONAMEDARGS,
         99},
        {"put without its named value", 5, DISPATCH_PROPERTYPUT, {CComVariant(true)}, {}, DISP_E_PARAMNOTOPTIONAL, 99},
        {"reference of the wrong type", 7, DISPATCH_METHOD, {CComVariant(true)}, {}, DISP_E_TYPEMISMATCH, 0},
    };
    for (const Case& c : cases) {
        // A new object and an empty result for each case, so that neither `argErr` nor `result`
        // can carry over; a failed call must leave the result empty.
        CTableObject object;
        CComVariant result;
        EXPECT_EQ(object.Invoke(c.dispid, c.flags, c.args, &result, c.named), c.expected) << c.what;
        EXPECT_EQ(object.argErr, c.argErr) << c.what;
        EXPECT_EQ(result.vt, VT_EMPTY) << c.what;
    }
}

TEST(DispatchTable, NamesAreFoundWithoutRegardToCase) {
    OLECHAR subtract[] = u"SUBTRACT";
    OLECHAR missing[] = u"Add";
    OLECHAR argument[] = u"first";
    // The first name is the member, any further ones are names of its arguments.
    LPOLESTR names[] = {subtract, argument};
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(com::IdsOfNamesFromTable(CTableObject::Table(), names, 1, ids), S_OK);
    EXPECT_EQ(ids[0], 1);
    // Argument names are not known: the member's identifier is still given.
    EXPECT_EQ(com::IdsOfNamesFromTable(CTableObject::Table(), names, 2, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    names[0] = missing;
    EXPECT_EQ(com::IdsOfNamesFromTable(CTableObject::Table(), names, 1, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST(DispatchTable, MemberFailureComesBackAsAnException) {
    CTableObject object;
    // A member's own failure code is not returned directly: the caller gets DISP_E_EXCEPTION and
    // finds the original code in `scode`. The result pointer may be null.
    EXPECT_EQ(object.Invoke(6, DISPATCH_METHOD, {}, nullptr), DISP_E_EXCEPTION);
    EXPECT_EQ(object.excepInfo.scode, E_ACCESSDENIED);
}

TEST(DispatchTable, ReferenceArgumentIsWrittenThrough) {
    CTableObject object;
    VARIANT_BOOL flag = VARIANT_FALSE;
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_BOOL;
    byRef.pboolVal = &flag;
    // Wrapping `byRef` copies the pointer and the VT_BYREF flag, not the value behind it, so the
    // member still reaches `flag`.
    ASSERT_EQ(object.Invoke(7, DISPATCH_METHOD, {CComVariant(byRef)}, nullptr), S_OK);
    EXPECT_EQ(flag, VARIANT_TRUE);
}

} // namespace
