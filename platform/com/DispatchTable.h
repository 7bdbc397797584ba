// IDispatch::Invoke answered from a table: one entry per member and dispatch identifier, with the
// kinds of call it answers (method, property get, property put), the types of its arguments and
// of its result. The table checks the call, converts the arguments to the declared types and
// hands them to the member in declaration order, so a member reads args[i] of its declared type
// and never looks at DISPPARAMS.
//
//     static std::span<const com::DispatchEntry> Table() {
//         static constexpr com::DispatchEntry entries[] = {
//             com::DispatchMethod<&CThing::Add>(1, VT_I4, {VT_I4, VT_I4}),
//             com::DispatchProperty<&CThing::GetCount, nullptr>(2, VT_I4),
//         };
//         return entries;
//     }
//     STDMETHOD(Invoke)(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e, UINT* a) {
//         return com::InvokeFromTable(this, Table(), id, flags, p, r, e, a);
//     }
#pragma once

#include "com/Dispatch.h"

#include <array>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#define DISPATCH_PROPERTYPUTREF 0x8
#define DISPID_PROPERTYPUT (-3)
#define DISP_E_NONAMEDARGS (static_cast<HRESULT>(0x80020007L))

namespace com {

inline constexpr std::size_t kMaxDispatchArguments = 8;

// A member's work: `kind` is the one kind of call being answered, `args` the arguments in
// declaration order already of their declared types (a property put's new value last), `result`
// an empty variant to fill. A failure that is not a dispatch error reaches the caller as
// DISP_E_EXCEPTION with the failure in EXCEPINFO's scode.
using DispatchCall = HRESULT (*)(void* object, WORD kind, VARIANT* args, VARIANT* result);

struct DispatchEntry {
    DISPID dispid;
    WORD kinds;   // DISPATCH_METHOD, or DISPATCH_PROPERTYGET and/or DISPATCH_PROPERTYPUT
    VARTYPE type; // a method's result (VT_EMPTY: none), a property's value
    std::array<VARTYPE, kMaxDispatchArguments> params;
    UINT paramCount;
    // Trailing VT_VARIANT arguments the caller may leave out: they arrive as VT_ERROR
    // DISP_E_PARAMNOTFOUND, as a missing argument does.
    UINT optionalCount;
    DispatchCall call;
    // The member's name for callers that bind by name (GetIDsOfNames); null: none.
    const char* name;
};

// Answers Invoke for `object` (handed to the entries' calls as it is given) from `table`.
// DISP_E_MEMBERNOTFOUND for an identifier or a kind the table does not have (also a put of a
// read-only property), DISP_E_BADPARAMCOUNT for a wrong number of arguments, DISP_E_NONAMEDARGS
// for named arguments other than a put's value, DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW with
// *argErr at the argument that cannot become its declared type.
HRESULT InvokeFromTable(void* object, std::span<const DispatchEntry> table, DISPID dispid, WORD flags,
                        DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr);

// Converts the positional arguments of `params` (last argument first, as DISPPARAMS holds them)
// into `args` in declaration order, each of its type in `types`: a VT_VARIANT argument is copied
// as given, a VT_BYREF one must be of exactly that type (it is passed on as the same
// reference), the others are converted by VariantChangeType. Missing trailing arguments (at most
// `optional`) become VT_ERROR DISP_E_PARAMNOTFOUND. On failure *argErr is the failing argument's
// place in `params` and `args` is left empty. The caller clears what `args` holds.
// The identifiers of `names` (the member's name first; argument names are not known, so a call
// with more names fails) as GetIDsOfNames answers them, names compared without case;
// DISP_E_UNKNOWNNAME with DISPID_UNKNOWN for a name the table lacks.
HRESULT IdsOfNamesFromTable(std::span<const DispatchEntry> table, LPOLESTR* names, UINT count, DISPID* ids);

HRESULT CoerceArguments(const DISPPARAMS& params, std::span<const VARTYPE> types, UINT optional,
                        std::vector<VARIANT>& args, UINT* argErr);

namespace detail {

constexpr std::array<VARTYPE, kMaxDispatchArguments> ParamArray(std::initializer_list<VARTYPE> params) {
    std::array<VARTYPE, kMaxDispatchArguments> result{};
    std::size_t i = 0;
    for (VARTYPE type : params)
        result[i++] = type;
    return result;
}

// Whether a member was given: a left-out one is nullptr, of its own type (a comparison of a
// member pointer with nullptr is no constant expression in every build).
template <auto M> constexpr bool kGiven = !std::is_null_pointer_v<decltype(M)>;

template <class M> struct MemberClass;
template <class C, class R, class... A> struct MemberClass<R (C::*)(A...)> { using Type = C; };

// The object as the entry's class: `Root` is the type the owner of the table hands to
// InvokeFromTable.
template <class Class, class Root> Class* As(void* object) {
    return static_cast<Class*>(static_cast<Root*>(object));
}

// A whole-number field as VT_I4 (the table converts it to the entry's type), and back from a
// VT_BOOL (TRUE or FALSE), VT_I2 or VT_I4.
HRESULT FieldToVariant(LONG value, VARIANT* out);
LONG FieldFromVariant(const VARIANT& value);

} // namespace detail

// A method HRESULT Class::M(VARIANT* args, VARIANT* result).
template <auto Method, class Root = typename detail::MemberClass<decltype(Method)>::Type>
constexpr DispatchEntry DispatchMethod(DISPID dispid, VARTYPE result, std::initializer_list<VARTYPE> params = {},
                                       UINT optional = 0, const char* name = nullptr) {
    using Class = typename detail::MemberClass<decltype(Method)>::Type;
    return {dispid,
            DISPATCH_METHOD,
            result,
            detail::ParamArray(params),
            static_cast<UINT>(params.size()),
            optional,
            [](void* object, WORD, VARIANT* args, VARIANT* out) -> HRESULT {
                return (detail::As<Class, Root>(object)->*Method)(args, out);
            },
            name};
}

// A property of `type` with a getter HRESULT Class::Get(VARIANT* args, VARIANT* result) and a
// setter HRESULT Class::Put(VARIANT* args) (the value is args[paramCount]); either may be
// nullptr for a property that cannot be read or set. `params` index the property.
template <class Class, auto Get, auto Put, class Root = Class>
constexpr DispatchEntry DispatchProperty(DISPID dispid, VARTYPE type, std::initializer_list<VARTYPE> params = {},
                                         const char* name = nullptr) {
    constexpr WORD kinds =
        (detail::kGiven<Get> ? DISPATCH_PROPERTYGET : 0) | (detail::kGiven<Put> ? DISPATCH_PROPERTYPUT : 0);
    return {dispid,
            kinds,
            type,
            detail::ParamArray(params),
            static_cast<UINT>(params.size()),
            0,
            [](void* object, WORD kind, VARIANT* args, VARIANT* out) -> HRESULT {
                Class* self = detail::As<Class, Root>(object);
                if constexpr (detail::kGiven<Get>) {
                    if (kind == DISPATCH_PROPERTYGET)
                        return (self->*Get)(args, out);
                }
                if constexpr (detail::kGiven<Put>) {
                    if (kind == DISPATCH_PROPERTYPUT)
                        return (self->*Put)(args);
                }
                return DISP_E_MEMBERNOTFOUND;
            },
            name};
}

// A whole-number field (BOOL, LONG, SHORT) read and written as a property of `type` (VT_BOOL,
// VT_I4 or VT_I2); after a put, `Changed` (void Class::Changed(), or nullptr) runs.
template <class Class, auto Field, auto Changed, class Root = Class>
constexpr DispatchEntry DispatchField(DISPID dispid, VARTYPE type, const char* name = nullptr) {
    return {dispid,
            DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT,
            type,
            {},
            0,
            0,
            [](void* object, WORD kind, VARIANT* args, VARIANT* out) -> HRESULT {
                Class* self = detail::As<Class, Root>(object);
                if (kind == DISPATCH_PROPERTYGET)
                    return detail::FieldToVariant(static_cast<LONG>(self->*Field), out);
                self->*Field =
                    static_cast<std::remove_reference_t<decltype(self->*Field)>>(detail::FieldFromVariant(args[0]));
                if constexpr (detail::kGiven<Changed>)
                    (self->*Changed)();
                return S_OK;
            },
            name};
}

} // namespace com
