#include "com/SafeArray.h"

#include "com/VarTypeInfo.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The element kind lives in front of the descriptor, where SafeArrayGetVartype finds it; the
// bounds of further dimensions follow the descriptor.
struct ArrayBlock {
    VARTYPE type;
    SAFEARRAY header;
};

std::size_t BlockSize(UINT dimensions) {
    return offsetof(ArrayBlock, header) + sizeof(SAFEARRAY) + (dimensions - 1) * sizeof(SAFEARRAYBOUND);
}

ArrayBlock* BlockOf(SAFEARRAY* array) {
    return reinterpret_cast<ArrayBlock*>(reinterpret_cast<char*>(array) - offsetof(ArrayBlock, header));
}

// Bound of a dimension counted from 0, leftmost first.
SAFEARRAYBOUND& BoundOf(SAFEARRAY* array, UINT dimension) {
    return array->rgsabound[array->cDims - 1 - dimension];
}

bool ElementCount(SAFEARRAY* array, std::size_t& count) {
    count = 1;
    for (UINT d = 0; d < array->cDims; ++d) {
        if (__builtin_mul_overflow(count, std::size_t{BoundOf(array, d).cElements}, &count))
            return false;
    }
    return true;
}

// Offset in elements of the cell at `indices`, or false when an index lies outside its bounds.
bool CellIndex(SAFEARRAY* array, const LONG* indices, std::size_t& cell) {
    cell = 0;
    std::size_t stride = 1;
    for (UINT d = 0; d < array->cDims; ++d) {
        const SAFEARRAYBOUND& bound = BoundOf(array, d);
        const LONGLONG offset = LONGLONG{indices[d]} - bound.lLbound;
        if (offset < 0 || offset >= LONGLONG{bound.cElements})
            return false;
        cell += static_cast<std::size_t>(offset) * stride;
        stride *= bound.cElements;
    }
    return true;
}

void* CellAddress(SAFEARRAY* array, std::size_t cell) {
    return static_cast<char*>(array->pvData) + cell * array->cbElements;
}

void FreeElement(USHORT features, void* element) {
    if (features & FADF_BSTR) {
        BSTR& text = *static_cast<BSTR*>(element);
        SysFreeString(text);
        text = nullptr;
    } else if (features & FADF_VARIANT) {
        VariantClear(static_cast<VARIANT*>(element));
    } else if (features & (FADF_UNKNOWN | FADF_DISPATCH)) {
        IUnknown*& unknown = *static_cast<IUnknown**>(element);
        if (unknown != nullptr)
            unknown->Release();
        unknown = nullptr;
    }
}

// Copies one element into storage that holds nothing owned.
HRESULT CopyElement(USHORT features, ULONG size, const void* from, void* to) {
    if (features & FADF_BSTR) {
        const BSTR text = *static_cast<const BSTR*>(from);
        BSTR copy = nullptr;
        if (text != nullptr) {
            copy = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(text), SysStringByteLen(text));
            if (copy == nullptr)
                return E_OUTOFMEMORY;
        }
        *static_cast<BSTR*>(to) = copy;
        return S_OK;
    }
    if (features & FADF_VARIANT) {
        VariantInit(static_cast<VARIANT*>(to));
        return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
    }
    if (features & (FADF_UNKNOWN | FADF_DISPATCH)) {
        IUnknown* unknown = *static_cast<IUnknown* const*>(from);
        if (unknown != nullptr)
            unknown->AddRef();
        *static_cast<IUnknown**>(to) = unknown;
        return S_OK;
    }
    std::memcpy(to, from, size);
    return S_OK;
}

SAFEARRAY* Allocate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* leftmostFirst) {
    const com::detail::VarTypeInfo* kind = com::detail::FindVarType(type);
    if (kind == nullptr || dimensions == 0 || dimensions > 0xFFFF || leftmostFirst == nullptr)
        return nullptr;
    auto* block = static_cast<ArrayBlock*>(std::calloc(1, BlockSize(dimensions)));
    if (block == nullptr)
        return nullptr;
    block->type = type;
    SAFEARRAY* array = &block->header;
    array->cDims = static_cast<USHORT>(dimensions);
    array->fFeatures = FADF_HAVEVARTYPE | kind->arrayFeatures;
    array->cbElements = kind->size;
    for (UINT d = 0; d < dimensions; ++d)
        BoundOf(array, d) = leftmostFirst[d];
    std::size_t count = 0;
    std::size_t bytes = 0;
    if (!ElementCount(array, count) || __builtin_mul_overflow(count, std::size_t{kind->size}, &bytes)) {
        std::free(block);
        return nullptr;
    }
    // calloc zeroes: null texts, VT_EMPTY variants and null interfaces need no further start.
    array->pvData = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (array->pvData == nullptr) {
        std::free(block);
        return nullptr;
    }
    return array;
}

void FreeArray(SAFEARRAY* array) {
    std::size_t count = 0;
    ElementCount(array, count);
    for (std::size_t cell = 0; cell < count; ++cell)
        FreeElement(array->fFeatures, CellAddress(array, cell));
    std::free(array->pvData);
    std::free(BlockOf(array));
}

bool ValidDimension(SAFEARRAY* array, UINT dimension) {
    return dimension >= 1 && dimension <= array->cDims;
}

} // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, SAFEARRAYBOUND* bounds) {
    return Allocate(type, dimensions, bounds);
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements) {
    const SAFEARRAYBOUND bound{elements, lowerBound};
    return Allocate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (array == nullptr)
        return S_OK;
    if (array->cLocks > 0)
        return DISP_E_ARRAYISLOCKED;
    FreeArray(array);
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy) {
    if (copy == nullptr)
        return E_INVALIDARG;
    *copy = nullptr;
    if (source == nullptr)
        return S_OK;
    std::vector<SAFEARRAYBOUND> bounds(source->cDims);
    for (UINT d = 0; d < source->cDims; ++d)
        bounds[d] = BoundOf(source, d);
    SAFEARRAY* target = Allocate(BlockOf(source)->type, source->cDims, bounds.data());
    if (target == nullptr)
        return E_OUTOFMEMORY;
    std::size_t count = 0;
    ElementCount(source, count);
    for (std::size_t cell = 0; cell < count; ++cell) {
        const HRESULT hr =
            CopyElement(source->fFeatures, source->cbElements, CellAddress(source, cell), CellAddress(target, cell));
        if (FAILED(hr)) {
            FreeArray(target);
            return hr;
        }
    }
    *copy = target;
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* array) {
    if (array == nullptr)
        return E_INVALIDARG;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array) {
    if (array == nullptr)
        return E_INVALIDARG;
    if (array->cLocks == 0)
        return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (array == nullptr || data == nullptr)
        return E_INVALIDARG;
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
    return SafeArrayUnlock(array);
}

UINT SafeArrayGetDim(SAFEARRAY* array) {
    return array == nullptr ? 0 : array->cDims;
}

UINT SafeArrayGetElemsize(SAFEARRAY* array) {
    return array == nullptr ? 0 : array->cbElements;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
    if (array == nullptr || type == nullptr)
        return E_INVALIDARG;
    *type = BlockOf(array)->type;
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* lowerBound) {
    if (array == nullptr || lowerBound == nullptr)
        return E_INVALIDARG;
    if (!ValidDimension(array, dimension))
        return DISP_E_BADINDEX;
    *lowerBound = BoundOf(array, dimension - 1).lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* upperBound) {
    if (array == nullptr || upperBound == nullptr)
        return E_INVALIDARG;
    if (!ValidDimension(array, dimension))
        return DISP_E_BADINDEX;
    const SAFEARRAYBOUND& bound = BoundOf(array, dimension - 1);
    *upperBound = static_cast<LONG>(LONGLONG{bound.lLbound} + bound.cElements - 1);
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* element) {
    if (array == nullptr || indices == nullptr || element == nullptr)
        return E_INVALIDARG;
    std::size_t cell = 0;
    if (!CellIndex(array, indices, cell))
        return DISP_E_BADINDEX;
    return CopyElement(array->fFeatures, array->cbElements, CellAddress(array, cell), element);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* element) {
    if (array == nullptr || indices == nullptr)
        return E_INVALIDARG;
    std::size_t cell = 0;
    if (!CellIndex(array, indices, cell))
        return DISP_E_BADINDEX;
    // Texts and interfaces come as the pointer itself (null allowed), other kinds by address.
    const bool byPointerValue = array->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH);
    if (element == nullptr && !byPointerValue)
        return E_INVALIDARG;
    const void* source = byPointerValue ? static_cast<const void*>(&element) : element;
    // Copy first, so that a failed copy leaves the old element in place.
    alignas(VARIANT) unsigned char copy[sizeof(VARIANT)] = {};
    const HRESULT hr = CopyElement(array->fFeatures, array->cbElements, source, copy);
    if (FAILED(hr))
        return hr;
    void* target = CellAddress(array, cell);
    FreeElement(array->fFeatures, target);
    std::memcpy(target, copy, array->cbElements);
    return S_OK;
}
