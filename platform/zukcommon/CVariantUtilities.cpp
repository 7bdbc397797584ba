/*
 * Moves data between SAFEARRAYs and the program's own arrays. Reading goes through ArrayReader,
 * which checks dimension, element kind and element size, then keeps the array's data locked while
 * the elements are copied. Plain values are written as one block by NewVector, whereas strings are
 * stored one at a time because each array element owns its own BSTR. The VARIANT functions unwrap
 * or wrap an array around these same steps.
 */
#include "zukcommon/CVariantUtilities.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace zuk {

namespace {

// Read access to a one-dimensional array whose element kind is one of the accepted ones.
class ArrayReader {
public:
    // A failed check leaves open() false and nothing to unlock. The size is compared as well as
    // the kind because data<T>() is a bare cast and callers step through the memory by sizeof(T).
    ArrayReader(SAFEARRAY* array, std::initializer_list<VARTYPE> kinds, std::size_t elementSize) : m_array(array) {
        VARTYPE kind = VT_EMPTY;
        LONG lower = 0;
        LONG upper = -1;
        if (array == nullptr || SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != elementSize ||
            FAILED(SafeArrayGetVartype(array, &kind)) || FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
            FAILED(SafeArrayGetUBound(array, 1, &upper)))
            return;
        bool accepted = false;
        for (VARTYPE k : kinds)
            accepted = accepted || k == kind;
        if (!accepted || FAILED(SafeArrayAccessData(array, &m_data)))
            return;
        m_kind = kind;
        // Both bounds are inclusive: 1 to 5 gives 5 elements, and 0 to -1, an empty array, gives
        // 0. Widening first keeps the subtraction from overflowing when the lower bound is very
        // negative.
        m_count = static_cast<std::size_t>(static_cast<LONGLONG>(upper) - lower + 1);
        m_open = true;
    }
    // Balances the lock taken by SafeArrayAccessData; an array that stays locked cannot be
    // destroyed.
    ~ArrayReader() {
        if (m_open)
            SafeArrayUnaccessData(m_array);
    }
    ArrayReader(const ArrayReader&) = delete;
    ArrayReader& operator=(const ArrayReader&) = delete;

    bool open() const { return m_open; }
    VARTYPE kind() const { return m_kind; }
    std::size_t count() const { return m_count; }
    template <typename T> const T* data() const { return static_cast<const T*>(m_data); }

private:
    SAFEARRAY* m_array;
    void* m_data = nullptr;
    VARTYPE m_kind = VT_EMPTY;
    std::size_t m_count = 0;
    bool m_open = false;
};

// The array a variant holds directly or by reference, or null.
SAFEARRAY* HeldArray(const VARIANT& variant) {
    if ((variant.vt & VT_ARRAY) == 0)
        return nullptr;
    // By reference, the variant holds the address of a SAFEARRAY pointer, which may itself be
    // null. Ownership does not pass to the caller in either case.
    if ((variant.vt & VT_BYREF) != 0)
        return variant.pparray != nullptr ? *variant.pparray : nullptr;
    return variant.parray;
}

// T must be plain data, since the elements are copied as bytes. The caller's array is replaced
// only at the end, so an unusable input leaves it as it was.
template <typename T, typename ARG> bool CopyOut(const ArrayReader& reader, CArray<T, ARG>& values) {
    if (!reader.open())
        return false;
    CArray<T, ARG> result;
    result.SetSize(static_cast<INT_PTR>(reader.count()));
    if (reader.count() > 0)
        std::memcpy(result.GetData(), reader.data<T>(), reader.count() * sizeof(T));
    values.Copy(result);
    return true;
}

// A new vector of `kind` holding the plain values; null on failure.
SAFEARRAY* NewVector(VARTYPE kind, const void* values, std::size_t count, std::size_t elementSize) {
    SAFEARRAY* array = SafeArrayCreateVector(kind, 0, static_cast<ULONG>(count));
    void* data = nullptr;
    if (array == nullptr || FAILED(SafeArrayAccessData(array, &data))) {
        // The vector may exist even though locking it failed; it has to be destroyed here, as the
        // caller only sees null.
        if (array != nullptr)
            SafeArrayDestroy(array);
        return nullptr;
    }
    // An empty source may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0)
        std::memcpy(data, values, count * elementSize);
    SafeArrayUnaccessData(array);
    return array;
}

// The old value of *array is overwritten without being freed, so the caller must not pass a
// pointer that still owns an array.
bool StoreVector(SAFEARRAY** array, VARTYPE kind, const void* values, std::size_t count, std::size_t elementSize) {
    if (array == nullptr)
        return false;
    *array = NewVector(kind, values, count, elementSize);
    return *array != nullptr;
}

bool ElementText(const ArrayReader& reader, std::size_t index, CString& text) {
    if (reader.kind() == VT_BSTR) {
        text = CString(com::Cp1252FromBstr(reader.data<BSTR>()[index]));
        return true;
    }
    const VARIANT& element = reader.data<VARIANT>()[index];
    // No conversion is tried: a number, an empty VARIANT or a string held by reference makes the
    // element fail.
    if (element.vt != VT_BSTR)
        return false;
    text = CString(com::Cp1252FromBstr(element.bstrVal));
    return true;
}

// ArrayReader expects a single size, but the two accepted kinds differ in theirs, so the variant's
// own type chooses. The mask strips VT_ARRAY and VT_BYREF; if the array's real element size
// disagrees, ArrayReader refuses it.
std::size_t ElementSizeOf(const VARIANT& variant) {
    return (variant.vt & VT_TYPEMASK) == VT_VARIANT ? sizeof(VARIANT) : sizeof(BSTR);
}

} // namespace

bool CVariantUtilities::CIntArrayFromSafeArray(CIntArray& values, SAFEARRAY* array) {
    // CopyOut copies the array's LONG elements straight into ints.
    static_assert(sizeof(int) == sizeof(LONG));
    return CopyOut(ArrayReader(array, {VT_I4, VT_INT}, sizeof(int)), values);
}

bool CVariantUtilities::SafeArrayFromCIntArray(SAFEARRAY** array, const CIntArray& values) {
    return StoreVector(array, VT_I4, values.GetData(), static_cast<std::size_t>(values.GetSize()), sizeof(int));
}

bool CVariantUtilities::CDoubleArrayFromSafeArray(CDoubleArray& values, SAFEARRAY* array) {
    return CopyOut(ArrayReader(array, {VT_R8}, sizeof(double)), values);
}

bool CVariantUtilities::CDoubleArrayFromVariant(CDoubleArray& values, const VARIANT& variant) {
    // A variant without an array yields null here, which ArrayReader turns into a false result.
    return CDoubleArrayFromSafeArray(values, HeldArray(variant));
}

bool CVariantUtilities::SafeArrayFromCDoubleArray(SAFEARRAY** array, const CDoubleArray& values) {
    return StoreVector(array, VT_R8, values.GetData(), static_cast<std::size_t>(values.GetSize()), sizeof(double));
}

bool CVariantUtilities::VariantFromCDoubleArray(VARIANT& variant, const CDoubleArray& values) {
    // Leaves VT_EMPTY behind, and the type is set only once the array exists, so a failure never
    // leaves a type without its data. On success the variant owns the array, and its next
    // VariantClear frees it.
    VariantClear(&variant);
    SAFEARRAY* array = nullptr;
    if (!SafeArrayFromCDoubleArray(&array, values))
        return false;
    variant.vt = VT_ARRAY | VT_R8;
    variant.parray = array;
    return true;
}

bool CVariantUtilities::DStringFromSafeArray(DString& bytes, SAFEARRAY* array) {
    const ArrayReader reader(array, {VT_UI1, VT_I1}, 1);
    if (!reader.open())
        return false;
    bytes.putstr(reader.data<char>(), static_cast<long>(reader.count()));
    return true;
}

bool CVariantUtilities::SafeArrayFromDString(SAFEARRAY** array, const DString& bytes) {
    return StoreVector(array, VT_UI1, bytes.getstr(), static_cast<std::size_t>(bytes.laenge()), 1);
}

bool CVariantUtilities::CStringArrayFromVariant(CStringArray& texts, const VARIANT& variant) {
    const ArrayReader reader(HeldArray(variant), {VT_BSTR, VT_VARIANT}, ElementSizeOf(variant));
    if (!reader.open())
        return false;
    // Collected aside: if the third element is not a string, the two already converted are
    // discarded and texts is unchanged.
    CStringArray result;
    for (std::size_t i = 0; i < reader.count(); ++i) {
        CString text;
        if (!ElementText(reader, i, text))
            return false;
        result.Add(text);
    }
    texts.Copy(result);
    return true;
}

bool CVariantUtilities::VariantFromCStringArray(VARIANT& variant, const CStringArray& texts) {
    VariantClear(&variant);
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(texts.GetSize()));
    if (array == nullptr)
        return false;
    for (LONG i = 0; i < static_cast<LONG>(texts.GetSize()); ++i) {
        BSTR text = com::BstrFromCp1252(texts[i].StdString());
        // SafeArrayPutElement stores its own copy of the string, so the local BSTR is freed
        // whether or not the call succeeded.
        const HRESULT stored = SafeArrayPutElement(array, &i, text);
        SysFreeString(text);
        if (FAILED(stored)) {
            // Also frees the strings stored in earlier rounds.
            SafeArrayDestroy(array);
            return false;
        }
    }
    variant.vt = VT_ARRAY | VT_BSTR;
    variant.parray = array;
    return true;
}

} // namespace zuk
